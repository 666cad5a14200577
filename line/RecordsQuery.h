#pragma once

#include "line/ResultRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <variant>

// A question to the line's records: one unit's history, a station's, a span of time; newest first.
struct RecordsQuery {
    QString unit;    // device_id; empty for every unit
    QString station; // empty for every station
    QDateTime since; // invalid for no bound
    QDateTime until;
    int most = 100000;

    // The SQL condition on the records' table ("" for all) and its values, in order.
    QString condition() const;
    QVariantList values() const;
};

// Asks a database directly, on the calling thread: an SQLite file, or the line's server as libpq names it.
std::variant<QList<ResultRecord>, QString> selectRecords(const QString& place, const RecordsQuery& query);
