#include "station/HistoryRecords.h"

#include <QCoreApplication>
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
    //: A yield in percent
    return QCoreApplication::translate("HistoryRecords", "%1 %").arg((passed * 100 + units / 2) / units);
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
    // error_code is the records' field of that name, as the results file and scripts know it.
    return {QCoreApplication::translate("HistoryRecords", "Time"),
            QCoreApplication::translate("HistoryRecords", "Station"),
            QCoreApplication::translate("HistoryRecords", "Port"),
            QCoreApplication::translate("HistoryRecords", "Result"),
            QStringLiteral("error_code"),
            QCoreApplication::translate("HistoryRecords", "Image"),
            QStringLiteral("SHA-256"),
            QCoreApplication::translate("HistoryRecords", "Seconds")};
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
        return QCoreApplication::translate("HistoryRecords", "passed");
    if (r.result == QLatin1String("already_upgraded"))
        return QCoreApplication::translate("HistoryRecords", "already upgraded");
    if (r.result == QLatin1String("failed"))
        return r.error.isEmpty() ? QCoreApplication::translate("HistoryRecords", "failed")
                                 : QCoreApplication::translate("HistoryRecords", "failed: %1").arg(r.error);
    return r.result;
}

UserText sourceText(const LineRecords::Found& found) {
    if (found.fromTheLine)
        return UserText::translate("HistoryRecords", "From the line's records");
    if (found.problem.isEmpty())
        return UserText::translate("HistoryRecords", "From this station's records");
    // libpq's reasons come on several lines: the label and the station's messages have one.
    return UserText::translate("HistoryRecords", "From this station's records only: %1")
        .arg(found.problem.simplified());
}

UserText unitText(const QString& identity, const LineRecords::Found& found) {
    // A sentence for each count and each source, whole: a translation puts its words where its language wants them.
    const qsizetype count = found.records.size();
    const QString n = QString::number(count);
    if (found.fromTheLine)
        return count == 0
                   ? UserText::translate("HistoryRecords", "%1: no records, from the line's records").arg(identity)
               : count == 1
                   ? UserText::translate("HistoryRecords", "%1: 1 record, from the line's records").arg(identity)
                   : UserText::translate("HistoryRecords", "%1: %2 records, from the line's records").arg(identity, n);
    if (found.problem.isEmpty())
        return count == 0
                   ? UserText::translate("HistoryRecords", "%1: no records, from this station's records").arg(identity)
               : count == 1
                   ? UserText::translate("HistoryRecords", "%1: 1 record, from this station's records").arg(identity)
                   : UserText::translate("HistoryRecords", "%1: %2 records, from this station's records")
                         .arg(identity, n);
    // libpq's reasons come on several lines: the label and the station's messages have one.
    const QString why = found.problem.simplified();
    return count == 0 ? UserText::translate("HistoryRecords", "%1: no records, from this station's records only: %2")
                            .arg(identity, why)
           : count == 1 ? UserText::translate("HistoryRecords", "%1: 1 record, from this station's records only: %2")
                              .arg(identity, why)
                        : UserText::translate("HistoryRecords", "%1: %2 records, from this station's records only: %3")
                              .arg(identity, n, why);
}

} // namespace HistoryRecords
