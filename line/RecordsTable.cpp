/*
 * Holds the SQL of the records' table and the way between a record and a row, for SQLite and
 * PostgreSQL alike. One column list feeds both the INSERT and the SELECT, while bind() and
 * fromRow() follow it by position, so a new column has to go into all of them at the same place.
 * PostgreSQL's own types are turned into text in the SELECT, which lets one reader serve both
 * databases. Queries that return records run through rowsOf(), which hands a failure back as text.
 */
#include "line/RecordsTable.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace RecordsTable {

namespace {

// Positions count from 0: id is 0, previous_id 23, operator 24. A new column belongs at the end,
// with its schema step; put in earlier, it would shift the numbers that columns() and fromRow()
// use.
const QStringList kColumns{
    QStringLiteral("id"),
    QStringLiteral("started_at"),
    QStringLiteral("ended_at"),
    QStringLiteral("host"),
    QStringLiteral("tool_version"),
    QStringLiteral("station"),
    QStringLiteral("port"),
    QStringLiteral("result"),
    QStringLiteral("error"),
    QStringLiteral("error_code"),
    QStringLiteral("device_id"),
    QStringLiteral("verdict"),
    QStringLiteral("file"),
    QStringLiteral("bytes"),
    QStringLiteral("sha256"),
    QStringLiteral("seconds"),
    QStringLiteral("transfer_seconds"),
    QStringLiteral("bytes_per_second"),
    QStringLiteral("sent_bytes"),
    QStringLiteral("resends"),
    QStringLiteral("device"),
    QStringLiteral("passes"),
    QStringLiteral("failures"),
    QStringLiteral("previous_id"),
    QStringLiteral("operator"), // since version 2
};

// An empty text is stored as NULL, typed as a string. Reading it back with toString() gives an
// empty text again, so the record comes out as it went in.
QVariant textOrNull(const QString& text) {
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

// Takes a time either as a QDateTime from the driver or as the text the table holds, and gives it
// in UTC for the first.
QDateTime timeOf(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDateTime>())
        return value.toDateTime().toUTC();
    return recordTimeFrom(value.toString());
}

} // namespace

// Each step holds only what its version adds, so a new database runs step 1 and then step 2. The
// steps must therefore stay as they are once databases have been made with them; a change to the
// table is a new case.
QStringList stepTo(int version, bool postgres) {
    const QString uuid = postgres ? QStringLiteral("uuid") : QStringLiteral("TEXT");
    const QString time = postgres ? QStringLiteral("timestamptz") : QStringLiteral("TEXT");
    const QString real = postgres ? QStringLiteral("double precision") : QStringLiteral("REAL");
    switch (version) {
    case 1:
        // %2 stands at both id and previous_id: the second holds another record's id, so the two
        // share a type.
        return {
            QStringLiteral("CREATE TABLE %1 ("
                           "id %2 PRIMARY KEY, started_at %3 NOT NULL, ended_at %3 NOT NULL, host TEXT NOT NULL, "
                           "tool_version TEXT NOT NULL, station TEXT, port TEXT NOT NULL, result TEXT NOT NULL, "
                           "error TEXT, error_code TEXT, device_id TEXT, verdict TEXT, file TEXT NOT NULL, "
                           "bytes BIGINT NOT NULL, sha256 TEXT NOT NULL, seconds %4 NOT NULL, transfer_seconds %4, "
                           "bytes_per_second BIGINT NOT NULL, sent_bytes BIGINT NOT NULL, resends INTEGER NOT NULL, "
                           "device INTEGER NOT NULL, passes INTEGER NOT NULL, failures INTEGER NOT NULL, "
                           "previous_id %2)")
                .arg(kTable, uuid, time, real),
            // "Has this unit passed with this image?", and a unit's history, at a million records and more.
            QStringLiteral("CREATE INDEX velmora_records_unit ON %1 (device_id, sha256)").arg(kTable),
            QStringLiteral("CREATE INDEX velmora_records_ended ON %1 (ended_at)").arg(kTable),
            QStringLiteral("CREATE INDEX velmora_records_station ON %1 (station, ended_at)").arg(kTable),
        };
    case 2:
        // Who did the work: the operator signed on when the unit started.
        return {QStringLiteral("ALTER TABLE %1 ADD COLUMN operator TEXT").arg(kTable)};
    // A version without a step gives an empty list, not an error.
    default:
        return {};
    }
}

// The marks are counted from the column list: 25 columns give 25 marks, and bind() must add as
// many values.
QString insertStatement() {
    QStringList marks;
    for (qsizetype i = 0; i < kColumns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (id) DO NOTHING")
        .arg(kTable, kColumns.join(u','), marks.join(u','));
}

void bind(QSqlQuery& q, const ResultRecord& r) {
    q.addBindValue(r.id);
    q.addBindValue(recordTime(r.startedAt));
    q.addBindValue(recordTime(r.endedAt));
    q.addBindValue(r.host);
    q.addBindValue(r.toolVersion);
    q.addBindValue(textOrNull(r.station));
    q.addBindValue(r.port);
    q.addBindValue(r.result);
    q.addBindValue(textOrNull(r.error));
    q.addBindValue(textOrNull(r.errorCode));
    q.addBindValue(textOrNull(r.deviceId));
    q.addBindValue(textOrNull(r.verdict));
    q.addBindValue(r.file);
    q.addBindValue(r.bytes);
    q.addBindValue(QString::fromLatin1(r.sha256));
    q.addBindValue(r.seconds);
    // A transfer time that was never set becomes NULL, not 0, and fromRow() leaves it unset in
    // turn.
    q.addBindValue(r.transferSeconds ? QVariant(*r.transferSeconds) : QVariant(QMetaType::fromType<double>()));
    q.addBindValue(r.bytesPerSecond);
    q.addBindValue(r.sentBytes);
    q.addBindValue(r.resends);
    q.addBindValue(r.device);
    q.addBindValue(r.passes);
    q.addBindValue(r.failures);
    q.addBindValue(textOrNull(r.previousId));
    q.addBindValue(textOrNull(r.operatorName));
}

// The table prefix goes on first, so that the casts and to_char() below wrap the full name, such
// as "r.started_at".
QString columns(bool postgres, const QString& table) {
    QStringList list;
    for (const QString& column : kColumns)
        list << table + column;
    if (postgres) {
        // As text: the same form from both databases, to the millisecond.
        const QString time = QStringLiteral("to_char(%1 AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"')");
        // Items 0 and 23 are the two uuid columns, 1 and 2 the two times; these numbers must
        // follow kColumns.
        list[0] += QStringLiteral("::text");
        list[1] = time.arg(list[1]);
        list[2] = time.arg(list[2]);
        list[23] += QStringLiteral("::text");
    }
    return list.join(u',');
}

// Reads by position, so the query must have selected columns() and stand on a valid row.
ResultRecord fromRow(const QSqlQuery& q) {
    ResultRecord r;
    r.id = q.value(0).toString();
    r.startedAt = timeOf(q.value(1));
    r.endedAt = timeOf(q.value(2));
    r.host = q.value(3).toString();
    r.toolVersion = q.value(4).toString();
    r.station = q.value(5).toString();
    r.port = q.value(6).toString();
    r.result = q.value(7).toString();
    r.error = q.value(8).toString();
    r.errorCode = q.value(9).toString();
    r.deviceId = q.value(10).toString();
    r.verdict = q.value(11).toString();
    r.file = q.value(12).toString();
    r.bytes = q.value(13).toLongLong();
    r.sha256 = q.value(14).toString().toLatin1();
    r.seconds = q.value(15).toDouble();
    if (!q.value(16).isNull())
        r.transferSeconds = q.value(16).toDouble();
    r.bytesPerSecond = q.value(17).toLongLong();
    r.sentBytes = q.value(18).toLongLong();
    r.resends = q.value(19).toInt();
    r.device = q.value(20).toInt();
    r.passes = q.value(21).toInt();
    r.failures = q.value(22).toInt();
    r.previousId = q.value(23).toString();
    r.operatorName = q.value(24).toString();
    return r;
}

// Writes to problem only on failure, so the caller starts with an empty text and tests it
// afterwards.
QList<ResultRecord> rowsOf(QSqlQuery& q, QString* problem) {
    QList<ResultRecord> list;
    if (!q.exec()) {
        *problem = problemOf(q.lastError());
        return list;
    }
    while (q.next())
        list << fromRow(q);
    return list;
}

// The condition becomes part of the statement itself and only the values are bound, one for each ?
// from left to right. In SQLite the times are TEXT, so bounds and order hold only while
// recordTime() writes a form that sorts by time.
QList<ResultRecord> select(const QSqlDatabase& db, bool postgres, const QString& condition, const QVariantList& values,
                           int most, QString* problem) {
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("SELECT %1 FROM %2 %3 ORDER BY ended_at DESC LIMIT %4")
            .arg(columns(postgres), kTable, condition.isEmpty() ? QString() : QStringLiteral("WHERE ") + condition)
            .arg(most));
    for (const QVariant& v : values)
        q.addBindValue(v);
    return rowsOf(q, problem);
}

// Only 'ok' counts as a pass; a unit left alone as "already_upgraded" does not. The two conditions
// are the columns of the table's unit index.
QString passStatement(bool postgres) {
    return QStringLiteral("SELECT %1 FROM %2 WHERE device_id = ? AND sha256 = ? AND result = 'ok' ORDER BY ended_at "
                          "DESC LIMIT 1")
        .arg(columns(postgres), kTable);
}

// The query is prepared once and can be asked again: binding by position replaces the last unit's
// values. Position 0 is the unit and 1 the image, as passStatement() has them.
std::optional<PreviousPass> passedBefore(QSqlQuery& prepared, const QString& deviceId, const QByteArray& sha256,
                                         QString* problem) {
    prepared.bindValue(0, deviceId);
    prepared.bindValue(1, QString::fromLatin1(sha256));
    const QList<ResultRecord> found = rowsOf(prepared, problem);
    // No row can also mean a failed query; problem tells the two apart.
    if (found.isEmpty())
        return std::nullopt;
    const ResultRecord& r = found.first();
    // A station without a name was stored as NULL and reads back empty, so the computer's name
    // stands in.
    return PreviousPass{r.id, r.station.isEmpty() ? r.host : r.station, r.endedAt};
}

// Takes the first text that is not blank: the database's own, then the driver's, then Qt's
// combined one. The result is never empty, which callers need, as they take an empty problem for
// success.
QString problemOf(const QSqlError& error) {
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    // libpq's messages come on several lines; a reason is said on one.
    return text.isEmpty() ? QCoreApplication::translate("RecordsTable", "unknown database error") : text.simplified();
}

} // namespace RecordsTable
