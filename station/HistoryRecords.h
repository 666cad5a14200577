#pragma once

#include "line/LineRecords.h"
#include "line/RecordsQuery.h"
#include "line/ResultRecord.h"
#include "text/UserText.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// What the History view asks the line's records and how it shows their answers, without a widget: a unit's
// records as the rows of its table, where an answer came from, and today's totals of the line and the station.
namespace HistoryRecords {

// Units counted as the station's totals bar counts them: the yield is passed of passed and failed, a unit left
// alone as already upgraded is neither.
struct Totals {
    int passed = 0;
    int failed = 0;
    int alreadyUpgraded = 0;

    void add(const ResultRecord& record);
    // "80 %"; "-" before the first passed or failed unit.
    QString yield() const;
};

// The whole line's and one station's, from the same records.
struct DayTotals {
    Totals line;
    Totals station;
};
DayTotals totalsOf(const QList<ResultRecord>& records, const QString& station);

// A unit's records on every station, newest first.
RecordsQuery unitQuery(const QString& identity);
// Every station's records since the local midnight that began now's day.
RecordsQuery todayQuery(const QDateTime& now);

// The table's columns, and a record's cells in them: the time it ended (local), station, port, result, error_code,
// the image's file name and the start of its SHA-256, seconds.
QStringList columns();
QStringList cells(const ResultRecord& record);
// "passed", "failed: why", "already upgraded".
QString resultText(const ResultRecord& record);

// Where an answer came from: "From the line's records", "From this station's records" (a station without the
// line's server), "From this station's records only: why" (the line's server could not be asked). Shown, and in
// English among the station's messages.
UserText sourceText(const LineRecords::Found& found);
// "SN-1001: 3 records, from the line's records"; shown, and in English among the station's messages.
UserText unitText(const QString& identity, const LineRecords::Found& found);

} // namespace HistoryRecords
