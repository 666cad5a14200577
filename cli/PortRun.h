#pragma once

#include "cli/CliOptions.h"
#include "cli/UpgradeImage.h"
#include "flow/TransferFigures.h"
#include "flow/UpgradeEngine.h"
#include "serial/ReadableDeviceText.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <optional>

// One --port of velmora-cli. It drives the port's engine through the window's sequence (open the port,
// "upgrade" and a carriage return, the device's answer, "1", the receiver's start signal, the transfer), adds
// the time-outs that the sender itself never has, and in a production loop watches for the next device. It
// is the engine's face: what the window shows in widgets, it keeps for the command line's lines.
class PortRun : public QObject,
                private StatusControls,
                private MainView,
                private OperatorPrompts,
                private DeviceLog,
                private ProgressDisplay,
                private UpgradeEvents {
    Q_OBJECT
public:
    enum class Phase { Idle, Requesting, Starting, Sending, WaitingForDevice, Stopped };

    struct Result {
        bool ok = false;
        QString error;          // why it failed; empty when ok
        int device = 0;         // the device's number on this port, from 1
        qint64 sentBytes = 0;   // of the file, in data blocks written
        qint64 runMs = 0;       // from the start of this device to its result
        qint64 transferMs = -1; // from block 0 to the end; -1 when block 0 was never sent
        int resends = 0;
    };

    PortRun(const QString& portName, const UpgradeImage& image, const CliOptions& options, QObject* parent = nullptr);
    ~PortRun() override;

    const QString& portName() const { return name; }
    Phase phase() const { return currentPhase; }
    // What the port is doing, for its live line: "requesting upgrade", "sending", "waiting for the next device".
    QString stateText() const;
    const TransferFigures& figures() const { return band; }
    qint64 nowMs() const { return clock.elapsed(); }
    int passes() const { return passCount; }
    int failures() const { return failCount; }
    UpgradeEngine& engine() { return upgrade; }
    const UpgradeEngine& engine() const { return upgrade; }

    // Starts the next device: opens the port unless it is open, and runs the sequence.
    void startDevice();
    // Production loop: watches the port for the next device; nextDeviceThere() says when it is there.
    void waitForNextDevice();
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
    void stopped();

private:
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
    void deviceAnswered() override { silenceTimer.start(); }
    void portLost() override;

    bool openPort();
    void enter(Phase phase);
    void answered();
    void onPhaseTimeout();
    void onQuiet();
    void tryReopen();
    // The transfer has ended inside the sender: the result follows once its last bytes have gone to the line.
    void endAfterThisEvent(bool ok, const QString& error);
    void endDevice(bool ok, const QString& error);
    void writeLog(const QString& shownText);

    QString name;
    const UpgradeImage& image;
    const CliOptions& options;
    UpgradeEngine upgrade;
    Phase currentPhase = Phase::Idle;
    QElapsedTimer clock;
    qint64 deviceStartedMs = 0;
    qint64 transferStartedMs = -1;
    qint64 lastDeviceByteMs = 0;
    TransferFigures band;
    qint64 sent = 0;
    QString warning;
    QString answerText;
    bool nextDeviceComing = false;
    bool endPending = false;
    int deviceCount = 0;
    int passCount = 0;
    int failCount = 0;
    QTimer phaseTimer;   // the answer or start time-out
    QTimer quietTimer;   // the device has been quiet for half a second
    QTimer silenceTimer; // no byte from the device during the transfer
    QTimer reopenTimer;  // production loop: the port has gone, look for it again
    ReadableDeviceText readable;
    QString partialLine;
    std::optional<QFile> logFile;
    bool logAtLineStart = true;
};
