#pragma once

#include "LinePacer.h"
#include "PreciseWake.h"
#include "YmodemReceiver.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <memory>

class QSocketNotifier;

// A device with an upgrade boot loader, played on the controlling side of a serial line (a pseudo-terminal).
// It prints a banner; "upgrade" CR makes it answer that it is ready; then "1" receives a file with YMODEM
// (polling "C") and "2" leaves upgrade mode. Everything else is ignored and not echoed. Until its firmware has
// started (the boot delay) it hears nothing at all.
class SimulatedDevice : public QObject {
    Q_OBJECT
public:
    struct Options {
        int pollIntervalMs = 1000;
        int baud = 0;         // pace both directions to this line speed; 0 for none
        int turnaroundMs = 0; // the receiver answers each packet this long after it has fully arrived
        YmodemReceiver::Faults faults;
        YmodemReceiver::Strictness strictness = YmodemReceiver::Strictness::Strict;
        bool useRb = false; // hand the line to lrzsz's rb --ymodem instead of our own receiver
        QString rbProgram = QStringLiteral("rb");
        QString outputDir; // where received files are written; none when empty
        QString serial;    // a line "Serial: <serial>" in the answer to "upgrade"; none when empty
        enum class Verdict { None, Pass, Reject } verdict = Verdict::None; // printed after a complete transfer
        int verdictDelayMs = 300;                                          // checking the image takes a while
        bool chatterWhenSilent = false; // once silent (a fault), print a dot every 200 ms all the same
        int rebootAfterMs = -1;         // boots again (its banner) this long after a complete transfer; -1 for never
        int bootDelayMs = 0;            // from power-up (start()) and from each reboot to its banner; deaf meanwhile
        QString
            refusal; // refuses the transfer at "1" with CAN CAN and this line, instead of receiving; none when empty
        // The tool's side of the line, to tell whether the tool has read an answer yet; -1 when not at hand.
        int terminalFd = -1;
    };

    struct Summary {
        QString name;
        qint64 size = -1;
        QByteArray sha256;
        int blocks = 0;
        int naks = 0;
        qint64 milliseconds = 0;
        bool complete = false;
        QString outcome; // "complete", "cancelled by the sender", ...
        QString savedPath;
        QStringList violations;
    };

    SimulatedDevice(int lineFd, Options options, QObject* parent = nullptr);
    ~SimulatedDevice() override;

    void start();
    // Writes bytes to the line as the device.
    void send(const QByteArray& bytes);

    const YmodemReceiver* receiver() const { return ymodem.get(); }
    // Faults for the transfers that start from now on.
    void setFaults(const YmodemReceiver::Faults& faults) { options.faults = faults; }
    const Summary& lastSummary() const { return summary; }
    int transfersEnded() const { return endedCount; }
    // Bytes the tool sent after a transfer had ended that no command explains (a late block, EOT or resend),
    // counted until the next "upgrade" command.
    int bytesAfterTransfer() const { return afterTransfer; }

    static QString summaryText(const Summary& s);

    // Everything the device has said is on the line: no answer held back, nothing still crossing it.
    bool saidAll() const { return unwritten.isEmpty() && heldAnswers.empty() && toTool.nextDueNs() < 0; }
    // Its verdict on the image it has taken is still to come.
    bool verdictDue() const { return verdictTimer.isActive(); }

signals:
    // What the device does, as one line for a person or a test watching it: "upgrade mode", "receiving", ...
    void traced(const QString& event);
    void headerReceived();
    void dataBlockReceived(int index); // 1 for the first data block taken
    void transferEnded(const SimulatedDevice::Summary& summary);

private:
    enum class Mode { Booting, Command, Upgrade, Receiving, RbStarting, RbRunning };

    void boot();
    void onReadable();
    void onWritable();
    void onPaceWake();
    void schedulePacing();
    void writeToLine(const QByteArray& bytes);
    void answerAfterTurnaround(const QByteArray& answer);
    void onTurnaroundWake();
    void handleIncoming(const QByteArray& bytes);
    void handleCommandBytes(const QByteArray& bytes);
    void countAfterTransfer(char c);
    void startReceiving();
    void onPoll();
    void finishOwnTransfer();
    void startRb();
    void onRbOutput();
    void onRbFinished(int exitCode, QProcess::ExitStatus status);
    void closeRbSocket();
    void endTransfer(Summary s);
    // Every byte the device has answered with is on the line and read by the tool.
    bool answerDelivered() const;

    int fd;
    Options options;
    Mode mode = Mode::Command;
    QSocketNotifier* notifier;
    QSocketNotifier* writeNotifier;
    QByteArray unwritten; // accepted for the line, waiting for room in it
    LinePacer toTool;
    LinePacer fromTool;
    PreciseWake paceWake;
    PreciseWake turnaroundWake;
    std::deque<std::pair<qint64, QByteArray>> heldAnswers; // when each is due (PreciseWake::nowNs), and what
    QTimer pollTimer;
    QByteArray line;
    std::unique_ptr<YmodemReceiver> ymodem;
    QElapsedTimer clock;
    bool headerSeen = false;
    bool canBeforeHeader = false; // the last byte before block 0 was a CAN
    bool silenceTraced = false;
    int rbPollsLeft = 0;
    QProcess* rb = nullptr;
    std::unique_ptr<QTemporaryDir> rbFolder;
    int rbSocket = -1;
    QSocketNotifier* rbNotifier = nullptr;
    Summary summary;
    int endedCount = 0;
    int afterTransfer = 0;
    bool watchingAfterTransfer = false;
    bool answerOutstanding = false; // a packet has been answered; the tool cannot have read it yet
    QTimer chatterTimer;
    QTimer verdictTimer;
    QTimer rebootTimer;
    QTimer bootTimer;
};
