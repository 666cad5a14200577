#pragma once

#include "line/RecordTally.h"
#include "line/ResultRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

// What a line or a station did over a span of time, from its records: who worked, which images went out, the
// totals, the pace hour by hour, why units failed, each port's counters and the slowest and fastest units. The
// records come in any order, a page at a time; this keeps figures, never the records themselves, so a long span
// costs no more memory than a short one. Plain figures: drawing them is ReportPdf's.
class ShiftReport {
public:
    // What the report was asked for.
    struct Scope {
        QString station; // empty: every station of the line
        QDateTime since; // invalid: from the first record
        QDateTime until; // invalid: to the last record
    };

    // The records that ended in one clock hour of this computer's time.
    struct Hour {
        QDateTime start;
        int passed = 0;
        int failed = 0;
        int alreadyUpgraded = 0;
        int records() const { return passed + failed + alreadyUpgraded; }
    };

    struct Image {
        QString file; // the file's name, without its folder
        QByteArray sha256;
        int records = 0;
    };

    struct Port {
        QString station;
        QString port;
        RecordTally tally;
    };

    // A unit that passed, for the slowest and the fastest.
    struct Unit {
        QDateTime endedAt;
        QString station;
        QString port;
        QString deviceId;
        double seconds = 0;
    };

    // How many of the slowest and of the fastest units are kept.
    static constexpr int kUnitsKept = 5;

    explicit ShiftReport(const Scope& scope) : asked(scope) {}

    void add(const ResultRecord& record);

    const Scope& scope() const { return asked; }
    // Passed, failed, already upgraded, yield, units per hour, first start and last end of all the records.
    const RecordTally& totals() const { return all; }
    // In name order; a station without a name and nobody signed on are left out.
    QStringList stations() const;
    QStringList operators() const;
    // Most records first.
    QList<Image> images() const;
    // Every clock hour from the first record's end to the last record's, the empty ones between included.
    QList<Hour> hours() const;
    // Failed units by error_code, most first, equal counts by name.
    QList<QPair<QString, int>> errorCodes() const { return all.topErrorCodes(int(all.errorCodes.size())); }
    // By station, then port (Com2 before Com10).
    QList<Port> ports() const;
    // Passed units by their seconds: the slowest first, and the fastest first.
    const QList<Unit>& slowest() const { return slowestUnits; }
    const QList<Unit>& fastest() const { return fastestUnits; }

private:
    Scope asked;
    RecordTally all;
    QSet<QString> stationNames;
    QSet<QString> operatorNames;
    QMap<QPair<QString, QByteArray>, int> imageRecords;
    QMap<qint64, Hour> byHour; // by the hour's start, ms since the epoch
    QMap<QPair<QString, QString>, Port> byPort;
    QList<Unit> slowestUnits;
    QList<Unit> fastestUnits;
};
