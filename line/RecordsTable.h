#pragma once

#include "line/PreviousPass.h"
#include "line/ResultRecord.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <optional>

// The records' table, as the station's SQLite database and the line's PostgreSQL server both hold it: its
// columns are the record's keys. The schema has a version; each later version adds to it in place, never drops,
// and a database of a newer version than this tool knows is refused.
namespace RecordsTable {

inline constexpr int kSchemaVersion = 2;
inline const QString kTable = QStringLiteral("velmora_records");

// The statements that bring a database from the version before to this one.
// postgres: the server's types (uuid, timestamptz), else SQLite's.
QStringList stepTo(int version, bool postgres);

// INSERT of one record; a second arrival of the same id changes nothing.
QString insertStatement();
// Binds the record's values, in the order of insertStatement()'s placeholders.
void bind(QSqlQuery& query, const ResultRecord& record);
// The columns, for SELECT, as fromRow() reads them; table: "r." when the table has a name in the query.
QString columns(bool postgres, const QString& table = {});
ResultRecord fromRow(const QSqlQuery& query);

// The records by a condition on the table's columns, with ? for each value ("" for all), newest first.
QList<ResultRecord> select(const QSqlDatabase& db, bool postgres, const QString& condition, const QVariantList& values,
                           int most, QString* problem);
// Reads every row of a query that selected columns(); problem set when it failed.
QList<ResultRecord> rowsOf(QSqlQuery& query, QString* problem);
// The latest pass of a unit with an image: the statement, with ? for the unit and the image; and its answer from
// a query prepared with it (none when it has not passed, or the question failed: problem).
QString passStatement(bool postgres);
std::optional<PreviousPass> passedBefore(QSqlQuery& prepared, const QString& deviceId, const QByteArray& sha256,
                                         QString* problem);

// Why a query failed, for people; never with a password in it.
QString problemOf(const QSqlError& error);

} // namespace RecordsTable
