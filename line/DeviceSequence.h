#pragma once

#include "line/DeviceVerdict.h"
#include "line/ErrorCode.h"
#include "line/IdentityWatch.h"
#include "line/LineSettings.h"
#include "line/LineTimers.h"
#include "line/PreviousPass.h"

#include <QString>
#include <QStringList>
#include <optional>

class LineSplitter;

// What one device's sequence asks of its line.
class DeviceLine {
public:
    virtual ~DeviceLine() = default;
    virtual void requestUpgrade() = 0;               // "upgrade" and a carriage return
    virtual void startReceiver() = 0;                // "1"
    virtual void leaveUpgradeMode() = 0;             // "2"
    virtual void cancelReceiver() = 0;               // CAN to a receiver that waits for a transfer
    virtual void giveUp(const UserText& reason) = 0; // a running transfer cancelled on the line
    virtual void awaitReceiver() = 0;                // no request: the device waits in its receiver already
};

// What the sequence asks of the line's records: whether a unit passed with this image before, on any station.
class UnitRecords {
public:
    virtual ~UnitRecords() = default;
    virtual bool canAsk() const = 0;
    // The answer comes back through DeviceSequence::recordsAnswered(), later.
    virtual void askPassed(const QString& id) = 0;
};

// What the sequence tells its owner.
class SequenceEvents {
public:
    virtual ~SequenceEvents() = default;
    virtual void identified(const QString& id) = 0; // the device's identity, once known
    virtual void sequenceEnded() = 0;               // the step is Ended: the outcome can be read
};

// Where one device is, from the request to its result, as an explicit machine. Each step arms exactly its own
// timers; events (the device's text, a time-out, the transfer's start, progress and end, a lost port, an
// interrupt) move it on, and what it does goes to the line seam. It knows nothing of ports, Qt or clocks.
//
// The request is written again every second until the device answers it. Any device may still be booting when
// it is started (its port has just appeared, it was powered up a moment before Next, or it reboots after the
// last upgrade) and not hear the first request: its boot banner is then no answer, so the request goes again
// once the device has spoken and fallen quiet, and the answer is what follows a request it heard. A device that
// hears the request twice answers twice, and the answer is read until the line is quiet.
//
// A unit may come with its label scanned: the label is its identity, and the records are asked about it before a
// byte goes out. When the line matches labels, the identity the unit prints must be its label's, or the unit is
// left alone: the wrong unit may be on the port.
//
// A unit whose identity is known before "1" goes is not upgraded twice anywhere on the line: the line's records
// are asked first, and one that passed with this image before is left alone (out of upgrade mode), unless the
// line upgrades such units all the same. The records always answer, from this station's alone when the line's
// cannot be asked in time; should they not, the unit is upgraded rather than the line held up.
//
// A device that refuses the transfer cancels it (CAN CAN) instead of starting its receiver, and says why with
// its cancel or right after it; it ends as soon as it has said it, with the last line it printed as the reason.
class DeviceSequence {
public:
    enum class Step {
        Idle,
        Labelled,   // its label is its identity: the line's records are asked before a byte goes out
        Booting,    // requested, but the device may not listen yet
        Requesting, // requested of a device that listens: waiting for its answer
        Answering,  // the answer is coming; with a ready text: it came, and the identity may follow it
        Checking,   // the answer came: the line's records are asked whether this unit passed before
        Starting,   // "1" sent: waiting for the receiver
        Refusing,   // the device cancelled instead of receiving: its reason is coming
        Sending,    // the transfer runs
        Verifying,  // the transfer is complete: waiting for the device's verdict
        Ending,     // decided: the result follows once the event that decided it is over
        Ended,
    };
    // How the transfer ended inside the sender.
    enum class TransferEnd { Complete, CancelledByDevice, GivenUp, LineLost, RepeatLimit, ImageProblem };

    struct Outcome {
        ErrorCode code = ErrorCode::None;
        UserText error;
        QString verdict;                             // the line that decided, with pass or fail texts
        bool sameDevice = false;                     // left alone: no result, not counted
        std::optional<PreviousPass> alreadyUpgraded; // left alone: it passed with this image before
        QString onlyThisStation; // why only this station's records were asked, or none; empty when the line's were
        bool ok() const { return code == ErrorCode::None && !sameDevice && !alreadyUpgraded; }
    };

    static constexpr int kAnswerQuietMs = 500;   // the device has said what it says to the request
    static constexpr int kRequestAgainMs = 1000; // no answer yet: the request again
    static constexpr int kRefusalMs = 2000;      // the longest a refusing device is heard out
    static constexpr int kCheckMs = 10000;       // the records have not answered: upgraded rather than held up

    DeviceSequence(const LineSettings& settings, DeviceLine& line, SequenceEvents& events, LineTimers& timers,
                   IdentityWatch& identities, const LineSplitter& lines, UnitRecords& records);

    Step step() const { return current; }
    const Outcome& outcome() const { return result; }
    const QString& deviceId() const { return id; }

    // A new device, which may still be booting. knownId: the identity it showed already; label: the one scanned
    // from its label (then its identity).
    void start(IdentityWatch::HowItCame how, const QString& knownId = {}, const QString& label = {});

    // A device that could not even be started (its port would not open): its result, with nothing written.
    void failBeforeStart(ErrorCode code, const UserText& error);

    void deviceText(const QString& shown, const QStringList& wholeLines);
    void timeout(LineTimer timer);
    void transferStarted();
    void transferProgressed();
    void transferEnded(TransferEnd end, const UserText& reason);
    void portLost(bool refusedWrite, const QString& portName);
    void interrupt();
    void recordsAnswered(const PassAnswer& answer);

private:
    void enter(Step next);
    void request();
    void answerComplete();
    void startReceiver();
    void requestUpgrade();
    // The label is matched against what the unit prints: not printed yet.
    bool matchingLabel() const;
    // True when an identity was found in these lines and taken for a new device.
    bool lookForIdentity(const QStringList& wholeLines);
    bool takeIdentity(const QString& found);
    // Leaves the device as it was (out of upgrade mode, or its receiver cancelled) and ends so.
    void leave(ErrorCode code, const UserText& error, bool sameDevice = false);
    void decide(const DeviceVerdict::Decision& decision);
    void end(ErrorCode code, const UserText& error);
    void endWith(Outcome outcome);
    void timedOut();
    bool requestPhase() const;
    // Keeps the last line that says something: a refusing device's reason.
    void hearRefusal(const QStringList& wholeLines);
    void endRefusal();

    const LineSettings& settings;
    DeviceLine& line;
    SequenceEvents& events;
    LineTimers& timers;
    IdentityWatch& identities;
    const LineSplitter& lines;
    UnitRecords& records;
    DeviceVerdict verdict;

    Step current = Step::Idle;
    IdentityWatch::HowItCame came = IdentityWatch::HowItCame::ShownByOperator;
    QString id;
    QString label;      // scanned from the unit's label; empty for none
    QString printedId;  // with labels matched: what the unit printed
    QString recentText; // the end of what the device printed, as long as the ready text can straddle two reads
    QString refusal;    // the last line a refusing device printed
    std::optional<DeviceVerdict::Decision> verdictLine; // the first line that decides, from the end of the data on
    ErrorCode pendingGiveUp = ErrorCode::None;          // why the tool gives the running transfer up
    QString onlyThisStation;                            // how the records answered
    Outcome result;
};
