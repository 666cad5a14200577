#pragma once

#include "flow/ReadableDeviceText.h"
#include "line/DeviceLogFile.h"
#include "line/DeviceResult.h"
#include "line/DeviceSequence.h"
#include "line/EngineLine.h"
#include "line/HeadlessFace.h"
#include "line/IdentityWatch.h"
#include "line/LinePort.h"
#include "line/LineSplitter.h"
#include "line/NextDeviceWatch.h"
#include "line/PortMemory.h"
#include "line/RecordStore.h"
#include "line/UpgradeImage.h"

#include <QCoreApplication>

class PortLine;

// What one port of a line tells whoever runs the line.
class PortLineEvents {
public:
    virtual ~PortLineEvents() = default;
    virtual void changed(PortLine& port) = 0;
    virtual void deviceEnded(PortLine& port, const DeviceResult& result) = 0;
    virtual void nextDeviceThere(PortLine& port) = 0;
    // The device that came was the last one again: left alone, not counted; the port waits on. counted: it had
    // been started (and so counted) before it showed who it is.
    virtual void sameDeviceAgain(PortLine& port, const QString& id, bool counted) = 0;
    virtual void stopped(PortLine& port) = 0;
    // Whole lines the device printed, as a person reads them.
    virtual void devicePrinted(PortLine& port, const QStringList& lines) = 0;
    // Something the operator should know that is no device's result: why the port cannot be opened.
    virtual void notice(PortLine& port, const QString& text) = 0;
    // Who is signed on at the line now: a unit's record names the operator of the moment it started.
    virtual QString signedOn() const { return {}; }
};

// One port of a production line: its devices one after the other, each through the device sequence, and in a
// loop the wait for the next one. It wires the engine's logic, the two machines, the identity watch and the log
// on the platform's seams (the real port and timers, or a test's), and keeps the port's counts and its last
// result for the faces. It decides nothing the machines decide.
class PortLine : private HeadlessEvents, private SequenceEvents, private WatchedPort, private UnitRecords {
    Q_DECLARE_TR_FUNCTIONS(PortLine)

public:
    // What the port does, as faces show it. Ending: its device is decided, its result not yet handed on; a port
    // is idle only when no device on it is undecided or unrecorded.
    enum class Phase { Idle, Requesting, Checking, Starting, Sending, Verifying, Ending, WaitingForDevice, Stopped };

    struct Platform {
        UpgradeLogic& logic;
        HeadlessFace& face;
        LinePort& port;
        LineTimers& timers;
        const MonotonicClock& clock;
    };

    // memory: what the port knows of its units, kept by whoever runs the line over its pauses; the port's own
    // when none is given. records: the line's records, asked whether a unit passed before. wallClock: the time of
    // day for the log and the records (the system's unless a test gives one).
    PortLine(QString name, const UpgradeImage& image, const LineSettings& settings, Platform platform,
             PortLineEvents& events, IdentityClaims* claims = nullptr, PortMemory* memory = nullptr,
             RecordStore* records = nullptr, const QString& logPath = {}, DeviceLogFile::Clock wallClock = {});

    const QString& portName() const { return name; }
    Phase phase() const;
    // "requesting upgrade", "sending", "waiting for the next device", ...
    QString stateText() const;
    const TransferFigures& figures() const { return logic.progress().figures(); }
    qint64 nowMs() const { return clock.nowNs() / 1000000; }
    int passes() const { return memory.passes; }
    int failures() const { return memory.failures; }
    const QString& deviceId() const { return sequence.deviceId(); }
    bool waitsForEnter() const {
        return activity == Activity::Waiting && watch.state() == NextDeviceWatch::State::Enter &&
               settings.scan == Scan::Off;
    }
    DeviceSequence::Step step() const { return sequence.step(); }
    NextDeviceWatch::State waitState() const { return watch.state(); }
    // Why the log file cannot be written; empty when it can.
    QString logProblem() const { return log.problem(); }

    // Starts the next device: opens the port unless it is open, and runs the sequence.
    void startDevice();
    // Production loop: watches the port for the next device. The first device of a run is there as soon as its
    // port is, unless the port's last unit passed: after a pause of the line that unit is still there, and the
    // next one comes as the mode says.
    void waitForNextDevice(bool firstOfRun = false);
    void enterPressed();
    // The next unit's label, scanned or typed: it becomes the unit's identity, and the unit starts once it is
    // there. Why it is refused: no label is awaited, or it is none of the line's.
    std::optional<QString> giveLabel(const QString& label);
    bool waitsForLabel() const { return activity == Activity::Waiting && watch.waitsForLabel(); }
    // No more devices on this port: closes it.
    void stop();
    // Ctrl-C or Stop: a running transfer is cancelled on its line; whatever else the port does ends at once.
    void interrupt();
    void timeout(LineTimer timer);

private:
    enum class Activity { Idle, Device, Waiting, Stopped };

    // HeadlessEvents
    void commandRefused(const QString& why) override;
    void deviceText(const QString& logText) override;
    void textAtTheEnd(const QString& logText) override;
    void transferStarting() override;
    void transferProgressed() override;
    void transferComplete() override;
    void transferFailed(const UserText& reason) override;
    void transferCancelled() override;
    void portLost() override;
    // SequenceEvents
    void identified(const QString& id) override;
    void sequenceEnded() override;
    // WatchedPort
    bool isOpen() const override { return port.isOpen(); }
    bool reopen() override;
    void deviceThere() override;
    // UnitRecords
    bool canAsk() const override { return records && records->remembersUnits(); }
    void askPassed(const QString& id) override;

    bool openPort();
    // The text as shown, to the log, the faces and whichever machine is listening.
    void shown(const QString& text, bool atTheEnd);
    DeviceResult resultOf(const DeviceSequence::Outcome& outcome);

    QString name;
    const UpgradeImage& image;
    const LineSettings& settings;
    UpgradeLogic& logic;
    LinePort& port;
    const MonotonicClock& clock;
    PortLineEvents& events;
    PortMemory ownMemory;
    PortMemory& memory;
    RecordStore* records;
    DeviceLogFile::Clock wallClock;
    EngineLine commands;
    IdentityWatch identities;
    LineSplitter lines;
    DeviceSequence sequence;
    NextDeviceWatch watch;
    DeviceLogFile log;
    ReadableDeviceText readable;

    Activity activity = Activity::Idle;
    QString greetingId;              // who the device that announces itself is, as its greeting says
    QString label;                   // the next unit's scanned label, until it starts
    QRegularExpression labels;       // what a label must look like
    bool openedThroughEntry = false; // ComN opened through its mapping entry: without it, the port is gone
    LinePort::Opened lastOpen;
    qint64 deviceStartedMs = 0;
    QString deviceRecordId; // the record's id of the device that runs, made when it started
    QDateTime deviceStartedAt;
    QString deviceOperator; // signed on when it started: its work carries on under that name
};
