/*
 * Collects each port's passes, failures and run times, then lays them out as an aligned text
 * table. Ports are added first, since record() finds its tally by name and ignores a name it does
 * not know. lines() formats the ports and the total through the same row(), so both follow the
 * same rules.
 */
#include "cli/LoopSummary.h"

#include "cli/Terminal.h"
#include "flow/TransferFigures.h"

#include <algorithm>

void LoopSummary::addPort(const QString& port) {
    ports.append({port, 0, 0, {}});
}

void LoopSummary::record(const QString& port, bool ok, qint64 runMs) {
    for (Tally& t : ports) {
        if (t.name != port)
            continue;
        ok ? ++t.passes : ++t.failures;
        t.runMs.append(runMs);
    }
}

QStringList LoopSummary::row(const Tally& tally, qint64 elapsedMs) {
    QStringList fields{tally.name, QString::number(tally.passes), QString::number(tally.failures)};
    const qsizetype devices = tally.runMs.size();
    // Without a device there is no least or median to pick, and without elapsed time the rate
    // would divide by zero; both columns show "-".
    if (devices == 0 || elapsedMs <= 0)
        return fields << QStringLiteral("-") << QStringLiteral("-");
    // Failed devices count too: 3 devices in 90000 ms give 120.0 per hour.
    fields << QString::number(double(devices) * 3600000.0 / double(elapsedMs), 'f', 1);
    QList<qint64> sorted = tally.runMs;
    std::sort(sorted.begin(), sorted.end());
    // An even count takes the mean of the middle two: 10, 20, 30 and 50 ms give 25.
    const qint64 median = devices % 2 ? sorted[devices / 2] : (sorted[devices / 2 - 1] + sorted[devices / 2]) / 2;
    fields << QStringLiteral("%1 / %2 / %3")
                  .arg(TransferFigures::duration(sorted.first()), TransferFigures::duration(median),
                       TransferFigures::duration(sorted.last()));
    return fields;
}

QStringList LoopSummary::lines(qint64 elapsedMs) const {
    //: The headings of a production loop's summary: devices passed, failed, devices per hour, and the time
    //: each device took
    QList<QStringList> rows{
        {QString(), tr("passed"), tr("failed"), tr("per hour"), tr("time per device (least / median / most)")}};
    //: The summary's last line, over every port
    Tally all{tr("all ports"), 0, 0, {}};
    for (const Tally& t : ports) {
        rows << row(t, elapsedMs);
        all.passes += t.passes;
        all.failures += t.failures;
        // The run times are pooled, so the total's median is taken over single devices, not over
        // the ports' medians.
        all.runMs += t.runMs;
    }
    rows << row(all, elapsedMs);
    // Names to the left, numbers to the right, the times as they come.
    QList<int> widths(4, 0);
    for (const QStringList& r : rows)
        for (qsizetype i = 0; i < widths.size(); ++i)
            widths[i] = std::max(widths[i], columnsOf(r[i]));
    QStringList out;
    for (const QStringList& r : rows) {
        QString line = padColumns(r[0], widths[0]);
        for (qsizetype i = 1; i < widths.size(); ++i)
            line += QStringLiteral("  ") + padColumns(r[i], widths[i], true);
        out << line + QStringLiteral("  ") + r[4];
    }
    return out;
}
