#pragma once

#include "line/LineSession.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <deque>

// What the station shows of its line, without a widget: a tile per port (its unit's identity and step, the
// bar, the last result in words), counters, the totals and the latest records. It hears the line's session and
// reads its ports; the window only draws it. Counters and records last as long as the window, over every Start
// and Stop.
class StationModel : public QObject, public LineSessionEvents {
    Q_OBJECT
public:
    enum class Result { None, Waiting, Passed, Failed, SameUnit, NotStored, AlreadyUpgraded };

    struct Tile {
        QString port;
        QString identity;
        QString step; // "requesting upgrade", "sending", "waiting for the next unit", "stopped", ...
        int percent = 0;
        QString speed; // "11.3 KB/s, 12 s left" while sending
        Result result = Result::None;
        // The result in a word or two: "PASSED", "FAILED", "SAME UNIT", "NEXT UNIT", "NOT STORED",
        // "ALREADY UPGRADED".
        QString headline;
        QString detail;  // why it failed, or what the unit said
        QString warning; // what the port lacks while it runs: its log
        int passes = 0;
        int failures = 0;
        int alreadyUpgraded = 0;    // left alone: passed with this image before
        bool busy = false;          // a unit is being upgraded
        bool takesNext = false;     // waits for the operator's Next
        bool waitsForLabel = false; // waits for the unit's label to be scanned
        QString labelProblem;       // why the last label scanned was refused
        bool stopped = true;
    };

    struct Totals {
        int passed = 0;
        int failed = 0;
        int alreadyUpgraded = 0;
        int yieldPercent = -1;   // -1 before the first result
        double unitsPerHour = 0; // over the time the station has run
    };

    struct Record {
        QDateTime time;
        QString port;
        QString identity;
        bool ok = false;
        bool alreadyUpgraded = false;
        QString errorCode;
        QString error; // why it failed; for a unit already upgraded, where and when it passed
        double seconds = 0;
        QString notStored; // why its record could not be stored; empty when it was
    };

    static constexpr int kMostRecords = 500;

    // clock: how long the station has run, for its units per hour.
    StationModel(const QStringList& ports, const MonotonicClock& clock, QObject* parent = nullptr);

    const QList<Tile>& tiles() const { return tileList; }
    int indexOf(const QString& port) const;
    Totals totals() const;
    // The latest first.
    const std::deque<Record>& records() const { return recordList; }
    bool running() const { return runningNow; }

    // A run of the line begins (Start) with these ports; it ends when its session says every port has stopped.
    void runStarted(const std::vector<PortLine*>& ports);
    // A label scanned for this port was refused: why (empty when one is taken).
    void labelRefused(const QString& port, const QString& why);

    // LineSessionEvents
    void portChanged(PortLine& port) override;
    void deviceStarted(PortLine& port) override;
    void deviceEnded(PortLine& port, const DeviceResult& result) override;
    void sameDeviceAgain(PortLine& port, const QString& id) override;
    void devicePrinted(PortLine&, const QStringList&) override {}
    void notice(PortLine* port, const QString& text) override;
    void finished() override;

signals:
    void tileChanged(int index);
    void totalsChanged();
    void recordAdded();
    void noticed(const QString& port, const QString& text);
    void runFinished();

private:
    Tile* tileOf(const PortLine& port);

    QList<Tile> tileList;
    std::deque<Record> recordList;
    const MonotonicClock& clock;
    qint64 runStartedMs = 0;
    qint64 ranBeforeMs = 0; // the time of earlier runs
    bool runningNow = false;
};
