#include "cli/LoopSummary.h"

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

QString LoopSummary::line(const Tally& tally, qint64 elapsedMs) {
    const qsizetype devices = tally.runMs.size();
    QString text = QStringLiteral("%1: %2 passed, %3 failed").arg(tally.name).arg(tally.passes).arg(tally.failures);
    if (devices == 0)
        return text;
    if (elapsedMs > 0)
        text += QStringLiteral(", %1 devices per hour").arg(double(devices) * 3600000.0 / double(elapsedMs), 0, 'f', 1);
    QList<qint64> sorted = tally.runMs;
    std::sort(sorted.begin(), sorted.end());
    const qint64 median =
        devices % 2 ? sorted[devices / 2] : (sorted[devices / 2 - 1] + sorted[devices / 2]) / 2;
    text += QStringLiteral("; time per device: least %1, median %2, most %3")
                .arg(TransferFigures::duration(sorted.first()), TransferFigures::duration(median),
                     TransferFigures::duration(sorted.last()));
    return text;
}

QStringList LoopSummary::lines(qint64 elapsedMs) const {
    QStringList out;
    Tally all{QStringLiteral("all ports"), 0, 0, {}};
    for (const Tally& t : ports) {
        out << line(t, elapsedMs);
        all.passes += t.passes;
        all.failures += t.failures;
        all.runMs += t.runMs;
    }
    out << line(all, elapsedMs);
    return out;
}
