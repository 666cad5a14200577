#include "station/HistoryRecords.h"

#include <QFileInfo>

namespace HistoryRecords {

namespace {

// As the station's totals bar shows an image's SHA-256: enough to tell images apart at a glance.
constexpr int kShaShown = 12;
// A unit's history is a handful of records; a line's day may be many thousands.
constexpr int kMostOfAUnit = 1000;

} // namespace

void Totals::add(const ResultRecord& record) {
    if (record.result == QLatin1String("ok"))
        ++passed;
    else if (record.result == QLatin1String("failed"))
        ++failed;
    else if (record.result == QLatin1String("already_upgraded"))
        ++alreadyUpgraded;
}

QString Totals::yield() const {
    const int units = passed + failed;
    if (units == 0)
        return QStringLiteral("-");
    return QStringLiteral("%1 %").arg((passed * 100 + units / 2) / units);
}

DayTotals totalsOf(const QList<ResultRecord>& records, const QString& station) {
    DayTotals totals;
    for (const ResultRecord& r : records) {
        totals.line.add(r);
        if (r.station == station)
            totals.station.add(r);
    }
    return totals;
}

RecordsQuery unitQuery(const QString& identity) {
    RecordsQuery query;
    query.unit = identity;
    query.most = kMostOfAUnit;
    return query;
}

RecordsQuery todayQuery(const QDateTime& now) {
    RecordsQuery query;
    query.since = QDateTime(now.toLocalTime().date(), QTime(0, 0));
    return query;
}

QStringList columns() {
    return {QStringLiteral("Time"),    QStringLiteral("Station"),    QStringLiteral("Port"),
            QStringLiteral("Result"),  QStringLiteral("error_code"), QStringLiteral("Image"),
            QStringLiteral("SHA-256"), QStringLiteral("Seconds")};
}

QStringList cells(const ResultRecord& r) {
    return {r.endedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            r.station,
            r.port,
            resultText(r),
            r.errorCode,
            QFileInfo(r.file).fileName(),
            QString::fromLatin1(r.sha256.left(kShaShown)),
            QString::number(r.seconds, 'f', 1)};
}

QString resultText(const ResultRecord& r) {
    if (r.result == QLatin1String("ok"))
        return QStringLiteral("passed");
    if (r.result == QLatin1String("already_upgraded"))
        return QStringLiteral("already upgraded");
    if (r.result == QLatin1String("failed"))
        return r.error.isEmpty() ? QStringLiteral("failed") : QStringLiteral("failed: %1").arg(r.error);
    return r.result;
}

QString sourceText(const LineRecords::Found& found) {
    if (found.fromTheLine)
        return QStringLiteral("the line's records");
    if (found.problem.isEmpty())
        return QStringLiteral("this station's records");
    // libpq's reasons come on several lines: the label and the station's messages have one.
    return QStringLiteral("this station's records only: %1").arg(found.problem.simplified());
}

QString unitText(const QString& identity, const LineRecords::Found& found) {
    const qsizetype count = found.records.size();
    const QString records = count == 0   ? QStringLiteral("no records")
                            : count == 1 ? QStringLiteral("1 record")
                                         : QStringLiteral("%1 records").arg(count);
    return QStringLiteral("%1: %2, from %3").arg(identity, records, sourceText(found));
}

} // namespace HistoryRecords
