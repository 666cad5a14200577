#pragma once

#include "line/ResultRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

// Records as velmora-cli records lists them.
namespace RecordsListing {

// Every key a record has, in the order of the record's own description: id and times first, then where, how it
// went, the image, the figures.
const QStringList& keys();

// The table's columns for one record: when it ended (this computer's time, to the second), station, port, unit,
// result, error code, seconds; "-" where there is nothing.
QStringList tableRow(const ResultRecord& record);
// Those rows under their titles; width: the terminal's, or 0 for no limit.
QString table(const QList<QStringList>& rows, int width);

// CSV: the keys as the header, then one line per record with each key's value as its JSON line has it (times in
// UTC, numbers as JSON writes them), null or absent as an empty field.
QString csvHeader();
QString csvLine(const ResultRecord& record);

} // namespace RecordsListing
