#include "cli/PortRun.h"

#include "cli/PortName.h"

#include <QDateTime>

namespace {

constexpr int kAnswerQuietMs = 500;      // the device has said what it says to the request, or its greeting
constexpr int kNextDeviceQuietMs = 2000; // a line quiet this long, then output: another device has powered up
constexpr int kReopenIntervalMs = 250;   // looking for a port that has gone
constexpr int kLineEndWaitMs = 500;      // a verdict's line, once its text has come, gets this long to end

} // namespace

PortRun::PortRun(const QString& portName, const UpgradeImage& image, const CliOptions& options,
                 const QString& logFilePath, QObject* parent)
    : QObject(parent), name(portName), image(image), options(options),
      upgrade({*this, *this, *this, *this, *this, *this}), idPattern(options.idPattern),
      verdict(options.passTexts, options.failTexts) {
    clock.start();
    upgrade.txTicks().setAnswerDelayMs(options.answerDelayMs);
    // Every device gets the image as it was checked, and a device that asks for one packet again and again
    // is given up instead of kept busy forever.
    upgrade.sender().TxYmodem_UseImage(image.content);
    upgrade.sender().TxRepeatLimit = options.maxResends;
    for (QTimer* timer : {&phaseTimer, &quietTimer, &silenceTimer}) {
        timer->setSingleShot(true);
        // A time-out must never come before its time; coarse timers may fire 5 % early.
        timer->setTimerType(Qt::PreciseTimer);
    }
    silenceTimer.setInterval(options.silenceTimeoutMs);
    reopenTimer.setInterval(kReopenIntervalMs);
    connect(&phaseTimer, &QTimer::timeout, this, &PortRun::onPhaseTimeout);
    connect(&quietTimer, &QTimer::timeout, this, &PortRun::onQuiet);
    connect(&silenceTimer, &QTimer::timeout, this, [this] {
        upgrade.giveUp(QStringLiteral("Cancelled: the device acknowledged nothing for %1.")
                           .arg(TransferFigures::silence(silenceTimer.interval())));
    });
    connect(&reopenTimer, &QTimer::timeout, this, &PortRun::tryReopen);

    if (!logFilePath.isEmpty()) {
        logFile.emplace(logFilePath);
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
    case Phase::Verifying:
        return QStringLiteral("waiting for the verdict");
    case Phase::WaitingForDevice:
        switch (waiting) {
        case Waiting::PortToGo:
            return QStringLiteral("unplug for the next device");
        case Waiting::PortToComeBack:
            return QStringLiteral("waiting for the port");
        case Waiting::QuietLine:
        case Waiting::Greeting:
            return QStringLiteral("waiting for the next device");
        case Waiting::Enter:
            return QStringLiteral("press Enter for the next device");
        }
        break;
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
    answerText.clear();
    verdict.reset();
    verdictLine.clear();
    endPending = false;
    band.reset();
    writeLogNote(QStringLiteral("device %1 started").arg(deviceCount));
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
    lastLineActivityMs = nowMs();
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
        phaseTimer.start(options.answerTimeoutMs);
        break;
    case Phase::Starting:
        phaseTimer.start(options.startTimeoutMs);
        break;
    case Phase::Sending:
        silenceTimer.start();
        break;
    case Phase::Verifying:
        phaseTimer.start(options.verdictTimeoutMs);
        break;
    default:
        break;
    }
    emit changed();
}

void PortRun::answered() {
    // The answer is complete: the last chance to see who this device is before it is upgraded.
    if (sameDeviceFound(true))
        return;
    upgrade.flow().Cmd_Click_Click(0); // "1"
    lastLineActivityMs = nowMs();
    if (upgrade.status().Get_Status() != ST_WAITRECEIVER) {
        endDevice(false, warning);
        return;
    }
    enter(Phase::Starting);
}

void PortRun::onPhaseTimeout() {
    const QString waited = TransferFigures::silence(phaseTimer.interval());
    switch (currentPhase) {
    case Phase::Requesting:
        endDevice(false,
                  options.readyText.isEmpty()
                      ? QStringLiteral("no answer to the upgrade request within %1").arg(waited)
                      : QStringLiteral("the device did not print \"%1\" within %2").arg(options.readyText, waited));
        break;
    case Phase::Starting:
        endDevice(false, QStringLiteral("the device's receiver did not ask for the file within %1").arg(waited));
        break;
    case Phase::Verifying:
        if (const std::optional<DeviceVerdict::Decision> decision = verdict.takeUnfinishedLine())
            decideVerdict(decision);
        else if (verdict.passesWithoutVerdict())
            endDevice(true, {});
        else
            endDevice(false, QStringLiteral("no verdict from the device within %1").arg(waited));
        break;
    default:
        break;
    }
}

void PortRun::onQuiet() {
    switch (currentPhase) {
    case Phase::Requesting:
        if (options.readyText.isEmpty())
            answered();
        break;
    case Phase::Verifying:
        if (const std::optional<DeviceVerdict::Decision> decision = verdict.takeUnfinishedLine())
            decideVerdict(decision);
        break;
    case Phase::WaitingForDevice:
        if (waiting == Waiting::Greeting)
            deviceIsThere();
        break;
    default:
        break;
    }
}

void PortRun::warn(const QString& text, const QString& detail) {
    warning = detail.isEmpty() ? text : text + QStringLiteral(" ") + detail;
}

void PortRun::appendText(const QString& text) {
    const qint64 now = nowMs();
    const qint64 quietBefore = now - lastLineActivityMs;
    lastLineActivityMs = now;

    const QString shown = readable.next(text);
    writeLog(shown);
    if (options.verbose) {
        partialLine += shown;
        QStringList lines = partialLine.split(u'\n');
        partialLine = lines.takeLast();
        if (!lines.isEmpty())
            emit devicePrinted(lines);
    }

    switch (currentPhase) {
    case Phase::Requesting:
        answerText += shown;
        deviceText += shown;
        if (sameDeviceFound(false))
            return;
        if (options.readyText.isEmpty())
            quietTimer.start(kAnswerQuietMs);
        else if (answerText.contains(options.readyText))
            answered();
        break;
    case Phase::Starting:
        // Still before the transfer: an identity printed after the answer goes with the result, though the
        // device is no longer stopped for it.
        deviceText += shown;
        findIdentity(false);
        break;
    case Phase::Verifying:
        if (const std::optional<DeviceVerdict::Decision> decision = verdict.add(shown))
            decideVerdict(decision);
        else if (verdict.unfinishedLineDecides())
            quietTimer.start(kLineEndWaitMs);
        break;
    case Phase::WaitingForDevice:
        if (options.nextDevice != NextDevice::Output || !upgrade.comm().PortOpen())
            break;
        // Output after a quiet line is the next device powering up. What comes sooner after the tool's own
        // words ("2", a cancel) or the last device's output is still that device talking.
        if (waiting == Waiting::QuietLine && quietBefore >= kNextDeviceQuietMs) {
            waiting = Waiting::Greeting;
            deviceText.clear();
            emit changed();
        }
        if (waiting == Waiting::Greeting) {
            deviceText += shown;
            if (!sameDeviceFound(false))
                quietTimer.start(kAnswerQuietMs); // there once its greeting is over
        }
        break;
    default:
        break;
    }
}

bool PortRun::findIdentity(bool lineComplete) {
    if (options.idPattern.isEmpty() || !currentId.isEmpty())
        return false;
    // Whole lines only, unless the device has said all it will: an identity still arriving is not cut short.
    const QString text = lineComplete ? deviceText : deviceText.left(deviceText.lastIndexOf(u'\n') + 1);
    const QRegularExpressionMatch match = idPattern.match(text);
    if (!match.hasMatch() || match.captured(1).isEmpty())
        return false;
    currentId = match.captured(1);
    writeLogNote(QStringLiteral("device identity: %1").arg(currentId));
    emit changed();
    return true;
}

bool PortRun::sameDeviceFound(bool lineComplete) {
    if (!findIdentity(lineComplete) || currentId != lastPassedId)
        return false;
    // The device upgraded last on this port: rebooted, or put back. It is left as it was and not counted.
    writeLogNote(QStringLiteral("same device again: %1; not upgraded again").arg(currentId));
    if (currentPhase != Phase::WaitingForDevice) {
        leaveDevice();
        --deviceCount;
    }
    emit sameDeviceAgain(currentId);
    waitForNextDevice();
    return true;
}

void PortRun::decideVerdict(const std::optional<DeviceVerdict::Decision>& decision) {
    verdictLine = decision->line;
    endDevice(decision->ok, decision->ok ? QString() : QStringLiteral("the device reported: ") + decision->line);
}

void PortRun::leaveDevice() {
    if (!upgrade.comm().PortOpen())
        return;
    if (currentPhase == Phase::Requesting)
        upgrade.flow().Cmd_Click_Click(1); // "2": leave upgrade mode
    else if (currentPhase == Phase::Starting)
        upgrade.cancelReceiver();
    else
        return;
    lastLineActivityMs = nowMs();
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

void PortRun::writeLogNote(const QString& note) {
    if (!logFile || !logFile->isOpen())
        return;
    // On a line of its own, told apart from what the device printed.
    writeLog(QStringLiteral("%1[velmora-cli] %2\n").arg(logAtLineStart ? QString() : QStringLiteral("\n"), note));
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
    if (options.waitsForVerdict()) {
        // Taken on the line is not yet flashed and checked: the device says whether it took the image. What it
        // printed together with its last ACK comes to the log right after this.
        enter(Phase::Verifying);
        return;
    }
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

void PortRun::transferProgressed() {
    if (currentPhase == Phase::Sending)
        silenceTimer.start();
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
    leaveDevice();
    enter(Phase::Idle);
    Result result;
    result.ok = ok;
    result.error = ok ? QString() : (error.isEmpty() ? QStringLiteral("failed") : error);
    result.device = deviceCount;
    result.deviceId = currentId;
    result.verdict = verdictLine;
    result.sentBytes = sent;
    result.runMs = nowMs() - deviceStartedMs;
    result.transferMs = transferStartedMs < 0 ? -1 : nowMs() - transferStartedMs;
    result.resends = upgrade.sender().resends;
    if (ok && !currentId.isEmpty())
        lastPassedId = currentId;
    ok ? ++passCount : ++failCount;
    writeLogNote(ok ? QStringLiteral("device %1: ok").arg(deviceCount)
                    : QStringLiteral("device %1 failed: %2").arg(deviceCount).arg(result.error));
    if (!partialLine.isEmpty()) {
        emit devicePrinted({partialLine});
        partialLine.clear();
    }
    emit deviceEnded(result);
}

void PortRun::waitForNextDevice(bool first) {
    // Back to the start, as Restart is after a transfer: nothing is written, the port stays open.
    upgrade.flow().Clear_ForRestart();
    firstDevice = first;
    enterPending = false;
    currentId.clear();
    deviceText.clear();
    // The device's replies to what the tool wrote last are no sign of another device.
    lastLineActivityMs = nowMs();
    if (!upgrade.comm().PortOpen()) {
        waiting = Waiting::PortToComeBack;
    } else {
        switch (options.nextDevice) {
        case NextDevice::Replug:
            waiting = Waiting::PortToGo;
            break;
        case NextDevice::Output:
            waiting = Waiting::QuietLine;
            break;
        case NextDevice::Enter:
            waiting = Waiting::Enter;
            break;
        }
    }
    enter(Phase::WaitingForDevice);
    if (waiting == Waiting::PortToComeBack)
        tryReopen();
}

void PortRun::tryReopen() {
    if (currentPhase != Phase::WaitingForDevice) {
        reopenTimer.stop();
        return;
    }
    if (!upgrade.comm().PortOpen() && !openPort()) {
        if (!reopenTimer.isActive())
            reopenTimer.start();
        return;
    }
    reopenTimer.stop();
    portIsBack();
}

void PortRun::portIsBack() {
    lastLineActivityMs = nowMs();
    // A port that has come back holds a device put in meanwhile: the next one, unless the operator says when.
    if (options.nextDevice == NextDevice::Enter && !firstDevice) {
        waiting = Waiting::Enter;
        if (enterPending)
            deviceIsThere();
        else
            emit changed();
        return;
    }
    deviceIsThere();
}

void PortRun::deviceIsThere() {
    quietTimer.stop();
    reopenTimer.stop();
    // After this event: the session may start the device at once, and starting it must not run inside the
    // port's own events that brought the news.
    QTimer::singleShot(0, this, [this] {
        if (currentPhase == Phase::WaitingForDevice)
            emit nextDeviceThere();
    });
}

void PortRun::enterPressed() {
    if (currentPhase != Phase::WaitingForDevice || options.nextDevice != NextDevice::Enter)
        return;
    if (waiting == Waiting::Enter)
        deviceIsThere();
    else if (waiting == Waiting::PortToComeBack)
        enterPending = true;
}

void PortRun::portLost() {
    switch (currentPhase) {
    case Phase::Requesting:
    case Phase::Starting:
    case Phase::Verifying:
        endDevice(false, (upgrade.comm().lostOnWrite() ? QStringLiteral("the port stopped taking bytes (%1)")
                                                       : QStringLiteral("the port went away (%1)"))
                             .arg(upgrade.comm().portName()));
        break;
    case Phase::WaitingForDevice:
        // The device is unplugged: the next one comes with the port.
        waiting = Waiting::PortToComeBack;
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
    case Phase::Verifying:
        endDevice(false, QStringLiteral("interrupted before the device's verdict"));
        break;
    default:
        if (!endPending)
            stop();
        break;
    }
}
