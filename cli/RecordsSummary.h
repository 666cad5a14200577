#pragma once

#include "line/ResultRecord.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <optional>

// What a line did per day and station, from its records: a record counts on the day (of this computer's time)
// it ended.
class RecordsSummary {
public:
    struct Row {
        QDate day;
        QString station; // empty: records kept without a station's name
        int passed = 0;
        int failed = 0;
        int alreadyUpgraded = 0;
        int records = 0;
        QDateTime firstStart;
        QDateTime lastEnd;
        QMap<QString, int> errorCodes; // of the failed units

        // passed / (passed + failed); none when no unit was tried.
        std::optional<double> yield() const;
        // The records over the hours from the first one's start to the last one's end; none for no time.
        std::optional<double> unitsPerHour() const;
        // The most frequent error codes, most first (equal counts by name), at most this many.
        QList<QPair<QString, int>> topErrorCodes(int most = 3) const;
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
