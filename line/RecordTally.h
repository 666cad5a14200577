#pragma once

#include "line/ResultRecord.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <optional>

// Units counted from their records, the one way every face figures a line's yield and pace: velmora-cli
// records --summary per day and station, the shift report per span and per port. A unit left alone as already
// upgraded is counted apart, neither passed nor failed.
struct RecordTally {
    int passed = 0;
    int failed = 0;
    int alreadyUpgraded = 0;
    int records = 0;
    QDateTime firstStart;
    QDateTime lastEnd;
    QMap<QString, int> errorCodes; // of the failed units

    void add(const ResultRecord& record);

    // passed / (passed + failed), to four places; none when no unit was tried.
    std::optional<double> yield() const;
    // The records over the hours from the first one's start to the last one's end (breaks included), to one
    // place; none for no time.
    std::optional<double> unitsPerHour() const;
    // The most frequent error codes, most first (equal counts by name), at most this many.
    QList<QPair<QString, int>> topErrorCodes(int most) const;
};
