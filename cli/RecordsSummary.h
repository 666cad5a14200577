#pragma once

#include "line/RecordTally.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// What a line did per day and station, from its records: a record counts on the day (of this computer's time)
// it ended.
class RecordsSummary {
public:
    struct Row : RecordTally {
        QDate day;
        QString station; // empty: records kept without a station's name
    };

    void add(const ResultRecord& record);
    // Oldest day first, then by station.
    QList<Row> rows() const;

    static QString table(const QList<Row>& rows, int width);
    static QString csv(const QList<Row>& rows); // header and lines, without the byte order mark
    static QString jsonLines(const QList<Row>& rows);

private:
    QMap<QPair<QDate, QString>, Row> byDayAndStation;
};
