/*
 * Turns a question into an SQL condition with its values, and puts it to the server or the SQLite
 * file that the place names. condition() writes one placeholder for each field that is set, and
 * values() lists those fields by the same tests in the same order, so a change to one needs the
 * same change in the other. The caller gets the records or the reason the question failed.
 */
#include "line/RecordsQuery.h"

#include "line/LineServer.h"
#include "line/LocalDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>

// With a station and a since this gives "station = ? AND ended_at >= ?"; with no field set, an
// empty string.
QString RecordsQuery::condition() const {
    QStringList parts;
    if (!unit.isEmpty())
        parts << QStringLiteral("device_id = ?");
    if (!station.isEmpty())
        parts << QStringLiteral("station = ?");
    if (since.isValid())
        parts << QStringLiteral("ended_at >= ?");
    // The since bound is included and this one is not, so two spans that meet share no record.
    if (until.isValid())
        parts << QStringLiteral("ended_at < ?");
    return parts.join(QStringLiteral(" AND "));
}

QVariantList RecordsQuery::values() const {
    QVariantList list;
    if (!unit.isEmpty())
        list << unit;
    if (!station.isEmpty())
        list << station;
    if (since.isValid())
        list << recordTime(since);
    if (until.isValid())
        list << recordTime(until);
    return list;
}

std::variant<QList<ResultRecord>, QString> selectRecords(const QString& place, const RecordsQuery& query) {
    QString problem;
    QList<ResultRecord> records;
    if (LineServer::namesServer(place)) {
        if (const std::optional<QString> named = LineServer::problemWith(place))
            return *named;
        LineServer server(place);
        if (const std::optional<QString> notConnected = server.connect())
            //: %1: why the line's database cannot be reached or used
            return QCoreApplication::translate("RecordsQuery", "the line's database: %1").arg(*notConnected);
        records = server.select(query.condition(), query.values(), query.most, &problem);
    } else {
        // Asking makes nothing: a database that is not there is said, not made empty.
        if (!QFileInfo::exists(place))
            return QCoreApplication::translate("RecordsQuery", "%1: no such records database").arg(place);
        LocalDatabase database;
        if (const std::optional<QString> notOpen = database.open(place, LocalDatabase::Use::Read))
            return *notOpen;
        records = database.select(query.condition(), query.values(), query.most, &problem);
    }
    // Looked at before the list is returned: an empty list then means that nothing matched.
    if (!problem.isEmpty())
        return problem;
    return records;
}
