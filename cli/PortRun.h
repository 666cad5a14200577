#pragma once

#include "cli/CliOptions.h"
#include "cli/DeviceVerdict.h"
#include "cli/UpgradeImage.h"
#include "flow/TransferFigures.h"
#include "flow/UpgradeEngine.h"
#include "serial/ReadableDeviceText.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QRegularExpression>
#include <QTimer>
#include <optional>

// One --port of velmora-cli. It drives the port's engine through the window's sequence (open the port,
// "upgrade" and a carriage return, the device's answer, "1", the receiver's start signal, the transfer), adds
// the time-outs and limits that the sender itself never has, waits for the device's verdict when asked to, and
// in a production loop watches for the next device. It is the engine's face: what the window shows in
// widgets, it keeps for the command line's lines.
class PortRun : public QObject,
                private StatusControls,
                private MainView,
                private OperatorPrompts,
                private DeviceLog,
                private ProgressDisplay,
                private UpgradeEvents {
    Q_OBJECT
public:
    enum class Phase { Idle, Requesting, Starting, Sending, Verifying, WaitingForDevice, Stopped };

    struct Result {
        bool ok = false;
        QString error;          // why it failed; empty when ok
        int device = 0;         // the device's number on this port, from 1
        QString deviceId;       // as --id-pattern found it; empty when not found
        QString verdict;        // the device's line that decided, with --pass-text or --fail-text
        qint64 sentBytes = 0;   // of the image, in data blocks written
        qint64 runMs = 0;       // from the start of this device to its result
        qint64 transferMs = -1; // from block 0 to the end; -1 when block 0 was never sent
        int resends = 0;
    };

    PortRun(const QString& portName, const UpgradeImage& image, const CliOptions& options,
            const QString& logFilePath = {}, QObject* parent = nullptr);
    ~PortRun() override;

    const QString& portName() const { return name; }
    Phase phase() const { return currentPhase; }
    // What the port is doing, for its live line: "requesting upgrade", "sending", "waiting for the next device".
    QString stateText() const;
    const TransferFigures& figures() const { return band; }
    qint64 nowMs() const { return clock.elapsed(); }
    int passes() const { return passCount; }
    int failures() const { return failCount; }
    const QString& deviceId() const { return currentId; }
    bool waitsForEnter() const { return currentPhase == Phase::WaitingForDevice && waiting == Waiting::Enter; }
    UpgradeEngine& engine() { return upgrade; }
    const UpgradeEngine& engine() const { return upgrade; }

    // Starts the next device: opens the port unless it is open, and runs the sequence.
    void startDevice();
    // Production loop: watches the port for the next device; nextDeviceThere() says when it is there. The first
    // device of a port is there as soon as its port is.
    void waitForNextDevice(bool first = false);
    // The operator pressed Enter: the next device is in place.
    void enterPressed();
    // No more devices on this port: closes it.
    void stop();
    // Ctrl-C: a running transfer is cancelled on its line; whatever else the port does ends at once.
    void interrupt();

signals:
    void changed();
    // Complete lines the device printed, as a person reads them.
    void devicePrinted(const QStringList& lines);
    void deviceEnded(const PortRun::Result& result);
    void nextDeviceThere();
    // The device that came is the one upgraded last on this port: it was left alone, and the port waits on.
    void sameDeviceAgain(const QString& id);
    void stopped();

private:
    // What a production loop is waiting for on this port.
    enum class Waiting { PortToGo, PortToComeBack, QuietLine, Greeting, Enter };

    // StatusControls: the command line has no controls to enable.
    void setControlEnabled(CommandControl, bool) override {}
    void focusControl(CommandControl) override {}
    // MainView: no port list and no file label; the device's text goes to the log file and stderr.
    void selectPortEntry(int) override {}
    int selectedPortIndex() const override { return 0; }
    void clearDeviceLog() override {}
    void setFileLabel(const QString&) override {}
    // OperatorPrompts: the file is the one given; a warning is why this device failed.
    std::optional<QString> chooseUpgradeFile(const QString&) override { return image.path; }
    void warn(const QString& text, const QString& detail) override;
    // DeviceLog
    void appendText(const QString& text) override;
    void moveCaretToEnd() override {}
    // ProgressDisplay
    void Show_TxStart() override;
    void Show_SizeTotal(std::int32_t size) override;
    void Show_PacketNo(std::uint8_t) override {}
    void Show_SizeTx(std::int32_t count) override;
    void Show_TxComplete() override;
    void Show_TxFailed(const QString& reason) override;
    void Show_TxCancelled() override;
    // UpgradeEvents
    void transferStarting() override { enter(Phase::Sending); }
    void deviceAnswered() override {}
    void transferProgressed() override;
    void portLost() override;

    bool openPort();
    void enter(Phase phase);
    void answered();
    void onPhaseTimeout();
    void onQuiet();
    void tryReopen();
    void portIsBack();
    void deviceIsThere();
    // Looks for the device's identity in what it has printed; true when it has just been found.
    bool findIdentity(bool lineComplete);
    // ... and true when it is the device upgraded last here, which has then been left alone.
    bool sameDeviceFound(bool lineComplete);
    void decideVerdict(const std::optional<DeviceVerdict::Decision>& decision);
    // Whatever the device was doing when this one ends before its transfer: out of upgrade mode ("2"), or
    // its receiver cancelled (CAN). After a transfer nothing is written.
    void leaveDevice();
    // The transfer has ended inside the sender: the result follows once its last bytes have gone to the line.
    void endAfterThisEvent(bool ok, const QString& error);
    void endDevice(bool ok, const QString& error);
    void writeLog(const QString& shownText);
    void writeLogNote(const QString& note);

    QString name;
    const UpgradeImage& image;
    const CliOptions& options;
    UpgradeEngine upgrade;
    Phase currentPhase = Phase::Idle;
    Waiting waiting = Waiting::PortToGo;
    bool firstDevice = false;
    bool enterPending = false; // Enter pressed while the port was gone
    QElapsedTimer clock;
    qint64 deviceStartedMs = 0;
    qint64 transferStartedMs = -1;
    qint64 lastLineActivityMs = 0; // the last byte either way on the line
    TransferFigures band;
    qint64 sent = 0;
    QString warning;
    QString answerText;
    QString deviceText; // what this device has printed before its transfer, where its identity shows
    QRegularExpression idPattern;
    QString currentId;
    QString lastPassedId; // the device upgraded last on this port
    DeviceVerdict verdict;
    QString verdictLine;
    bool endPending = false;
    int deviceCount = 0;
    int passCount = 0;
    int failCount = 0;
    QTimer phaseTimer;   // the answer, start or verdict time-out
    QTimer quietTimer;   // the device has been quiet for a moment
    QTimer silenceTimer; // no progress during the transfer
    QTimer reopenTimer;  // production loop: the port has gone, look for it again
    ReadableDeviceText readable;
    QString partialLine;
    std::optional<QFile> logFile;
    bool logAtLineStart = true;
};
