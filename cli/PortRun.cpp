#include "cli/PortRun.h"

#include "cli/PortName.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

namespace {

constexpr int kAnswerQuietMs = 500;      // the device has said what it says to the request
constexpr int kNextDeviceQuietMs = 2000; // a line quiet this long, then output: another device has powered up
constexpr int kReopenIntervalMs = 250;   // looking for a port that has gone

// A file name for the port's log: "Com1.log", "dev_ttyUSB0.log".
QString logFileName(const QString& port) {
    QString base = port;
    base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]+")), QStringLiteral("_"));
    while (base.startsWith(u'_') || base.startsWith(u'.'))
        base.remove(0, 1);
    return (base.isEmpty() ? QStringLiteral("port") : base) + QStringLiteral(".log");
}

} // namespace

PortRun::PortRun(const QString& portName, const UpgradeImage& image, const CliOptions& options, QObject* parent)
    : QObject(parent), name(portName), image(image), options(options),
      upgrade({*this, *this, *this, *this, *this, *this}) {
    clock.start();
    upgrade.txTicks().setAnswerDelayMs(options.answerDelayMs);
    for (QTimer* timer : {&phaseTimer, &quietTimer, &silenceTimer})
        timer->setSingleShot(true);
    quietTimer.setInterval(kAnswerQuietMs);
    silenceTimer.setInterval(options.silenceTimeoutMs);
    reopenTimer.setInterval(kReopenIntervalMs);
    connect(&phaseTimer, &QTimer::timeout, this, &PortRun::onPhaseTimeout);
    connect(&quietTimer, &QTimer::timeout, this, &PortRun::onQuiet);
    connect(&silenceTimer, &QTimer::timeout, this, [this] {
        upgrade.giveUp(QStringLiteral("Cancelled: no answer from the device for %1.")
                           .arg(TransferFigures::silence(silenceTimer.interval())));
    });
    connect(&reopenTimer, &QTimer::timeout, this, &PortRun::tryReopen);

    if (!options.logDir.isEmpty()) {
        logFile.emplace(QDir(options.logDir).filePath(logFileName(name)));
        if (!logFile->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            qWarning("velmora-cli: cannot write the log %s: %s", qPrintable(logFile->fileName()),
                     qPrintable(logFile->errorString()));
    }
}

PortRun::~PortRun() = default;

QString PortRun::stateText() const {
    switch (currentPhase) {
    case Phase::Idle:
        return QStringLiteral("idle");
    case Phase::Requesting:
        return QStringLiteral("requesting upgrade");
    case Phase::Starting:
        return QStringLiteral("waiting for the receiver");
    case Phase::Sending:
        return QStringLiteral("sending");
    case Phase::WaitingForDevice:
        return upgrade.comm().PortOpen() ? QStringLiteral("waiting for the next device")
                                         : QStringLiteral("waiting for the port");
    case Phase::Stopped:
        return QStringLiteral("stopped");
    }
    return {};
}

bool PortRun::openPort() {
    const std::optional<ComPortTarget> target = portTarget(name);
    if (!target) {
        warning = QStringLiteral("port name not understood");
        return false;
    }
    if (!upgrade.connectTo(*target, options.baudRate)) {
        warning = upgrade.comm().lastOpenFailure();
        return false;
    }
    return true;
}

void PortRun::startDevice() {
    ++deviceCount;
    deviceStartedMs = nowMs();
    transferStartedMs = -1;
    sent = 0;
    warning.clear();
    endPending = false;
    band.reset();
    if (!upgrade.comm().PortOpen() && !openPort()) {
        endDevice(false, QStringLiteral("cannot open the port: ") + warning);
        return;
    }
    upgrade.flow().fileChosen(image.path);
    if (options.noRequest) {
        upgrade.awaitReceiver();
        enter(Phase::Starting);
        return;
    }
    upgrade.flow().CmdStart_Click(); // "upgrade" and a carriage return
    if (upgrade.status().Get_Status() != ST_REQUESTED) {
        endDevice(false, warning);
        return;
    }
    enter(Phase::Requesting);
}

void PortRun::enter(Phase phase) {
    currentPhase = phase;
    phaseTimer.stop();
    quietTimer.stop();
    silenceTimer.stop();
    switch (phase) {
    case Phase::Requesting:
        answerText.clear();
        phaseTimer.start(options.answerTimeoutMs);
        break;
    case Phase::Starting:
        phaseTimer.start(options.startTimeoutMs);
        break;
    case Phase::Sending:
        silenceTimer.start();
        break;
    default:
        break;
    }
    emit changed();
}

void PortRun::answered() {
    upgrade.flow().Cmd_Click_Click(0); // "1"
    if (upgrade.status().Get_Status() != ST_WAITRECEIVER) {
        endDevice(false, warning);
        return;
    }
    enter(Phase::Starting);
}

void PortRun::onPhaseTimeout() {
    const QString waited = TransferFigures::silence(phaseTimer.interval());
    if (currentPhase == Phase::Requesting) {
        endDevice(false,
                  options.readyText.isEmpty()
                      ? QStringLiteral("no answer to the upgrade request within %1").arg(waited)
                      : QStringLiteral("the device did not print \"%1\" within %2").arg(options.readyText, waited));
    } else if (currentPhase == Phase::Starting) {
        endDevice(false, QStringLiteral("the device's receiver did not ask for the file within %1").arg(waited));
    }
}

void PortRun::onQuiet() {
    if (currentPhase == Phase::Requesting && options.readyText.isEmpty()) {
        answered();
    } else if (currentPhase == Phase::WaitingForDevice && nextDeviceComing) {
        nextDeviceComing = false;
        emit nextDeviceThere();
    }
}

void PortRun::warn(const QString& text, const QString& detail) {
    warning = detail.isEmpty() ? text : text + QStringLiteral(" ") + detail;
}

void PortRun::appendText(const QString& text) {
    const qint64 now = nowMs();
    const qint64 quietBefore = now - lastDeviceByteMs;
    lastDeviceByteMs = now;

    const QString shown = readable.next(text);
    writeLog(shown);
    if (options.verbose) {
        partialLine += shown;
        QStringList lines = partialLine.split(u'\n');
        partialLine = lines.takeLast();
        if (!lines.isEmpty())
            emit devicePrinted(lines);
    }

    if (currentPhase == Phase::Requesting) {
        answerText += shown;
        if (options.readyText.isEmpty())
            quietTimer.start();
        else if (answerText.contains(options.readyText))
            answered();
    } else if (currentPhase == Phase::WaitingForDevice && upgrade.comm().PortOpen()) {
        // Output after a quiet line is the next device powering up; it is there once its greeting is over.
        if (quietBefore >= kNextDeviceQuietMs)
            nextDeviceComing = true;
        if (nextDeviceComing)
            quietTimer.start();
    }
}

void PortRun::writeLog(const QString& shownText) {
    if (!logFile || !logFile->isOpen() || shownText.isEmpty())
        return;
    QString stamped;
    for (const QChar c : shownText) {
        if (logAtLineStart) {
            stamped += QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QStringLiteral(" ");
            logAtLineStart = false;
        }
        stamped += c;
        if (c == u'\n')
            logAtLineStart = true;
    }
    logFile->write(stamped.toUtf8());
    logFile->flush();
}

void PortRun::Show_TxStart() {
    transferStartedMs = nowMs();
    band.start(transferStartedMs);
    emit changed();
}

void PortRun::Show_SizeTotal(std::int32_t size) {
    band.setTotal(size);
}

void PortRun::Show_SizeTx(std::int32_t count) {
    sent = count;
    band.setSent(count);
    emit changed();
}

void PortRun::Show_TxComplete() {
    band.complete(nowMs());
    endAfterThisEvent(true, {});
}

void PortRun::Show_TxFailed(const QString& reason) {
    band.givenUp(nowMs());
    endAfterThisEvent(false, reason);
}

void PortRun::Show_TxCancelled() {
    band.cancelledByDevice(nowMs());
    endAfterThisEvent(false, QStringLiteral("Cancelled by the device."));
}

void PortRun::endAfterThisEvent(bool ok, const QString& error) {
    // The sender calls from inside a tick or a receive event; a cancel's CAN bytes go to the line as that
    // event ends, so the port may be closed only after it.
    endPending = true;
    QTimer::singleShot(0, this, [this, ok, error] {
        if (endPending)
            endDevice(ok, error);
    });
}

void PortRun::endDevice(bool ok, const QString& error) {
    endPending = false;
    enter(Phase::Idle);
    Result result;
    result.ok = ok;
    result.error = ok ? QString() : (error.isEmpty() ? QStringLiteral("failed") : error);
    result.device = deviceCount;
    result.sentBytes = sent;
    result.runMs = nowMs() - deviceStartedMs;
    result.transferMs = transferStartedMs < 0 ? -1 : nowMs() - transferStartedMs;
    result.resends = upgrade.sender().resends;
    ok ? ++passCount : ++failCount;
    if (!partialLine.isEmpty()) {
        emit devicePrinted({partialLine});
        partialLine.clear();
    }
    emit deviceEnded(result);
}

void PortRun::waitForNextDevice() {
    // Back to the start, as Restart does: the port stays open for the next device.
    upgrade.flow().CmdRestart_Click();
    nextDeviceComing = false;
    enter(Phase::WaitingForDevice);
    if (!upgrade.comm().PortOpen())
        tryReopen();
}

void PortRun::tryReopen() {
    if (currentPhase != Phase::WaitingForDevice) {
        reopenTimer.stop();
        return;
    }
    if (!openPort()) {
        if (!reopenTimer.isActive())
            reopenTimer.start();
        return;
    }
    // The port has come (back): a device is plugged in.
    reopenTimer.stop();
    emit nextDeviceThere();
}

void PortRun::portLost() {
    switch (currentPhase) {
    case Phase::Requesting:
    case Phase::Starting:
        endDevice(false, (upgrade.comm().lostOnWrite() ? QStringLiteral("the port stopped taking bytes (%1)")
                                                       : QStringLiteral("the port went away (%1)"))
                             .arg(upgrade.comm().portName()));
        break;
    case Phase::WaitingForDevice:
        // The device is unplugged: the next one comes with the port.
        nextDeviceComing = false;
        quietTimer.stop();
        reopenTimer.start();
        emit changed();
        break;
    default:
        break; // a running transfer ends through the sender, which reports the lost line itself
    }
}

void PortRun::stop() {
    if (currentPhase == Phase::Stopped)
        return;
    reopenTimer.stop();
    enter(Phase::Stopped);
    upgrade.comm().close();
    if (logFile)
        logFile->close();
    emit stopped();
}

void PortRun::interrupt() {
    switch (currentPhase) {
    case Phase::Sending:
        upgrade.giveUp(QStringLiteral("Cancelled: interrupted."));
        break;
    case Phase::Requesting:
    case Phase::Starting:
        endDevice(false, QStringLiteral("interrupted"));
        break;
    default:
        if (!endPending)
            stop();
        break;
    }
}
