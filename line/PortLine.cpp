#include "line/PortLine.h"

#include "serial/PortName.h"

#include <QUuid>

PortLine::PortLine(QString portName, const UpgradeImage& image, const LineSettings& settings, Platform platform,
                   PortLineEvents& events, IdentityClaims* claims, PortMemory* memory, RecordStore* records,
                   const QString& logPath, DeviceLogFile::Clock wallClock)
    : name(std::move(portName)), image(image), settings(settings), logic(platform.logic), port(platform.port),
      clock(platform.clock), events(events), memory(memory ? *memory : ownMemory), records(records),
      wallClock(wallClock ? std::move(wallClock) : [] { return QDateTime::currentDateTimeUtc(); }),
      commands(platform.logic, platform.port), identities(settings.idPattern, name, claims, &this->memory),
      sequence(settings, commands, *this, platform.timers, identities, lines, *this),
      watch(settings.nextDevice, *this, platform.timers, settings.scan != Scan::Off), log(logPath, this->wallClock),
      labels(settings.scanPattern) {
    platform.face.attach(*this, image.path);
    logic.txTicks().setAnswerDelayMs(settings.answerDelayMs);
    // Every device gets the image as it was checked, and a device that asks for one packet again and again is
    // given up instead of kept busy for ever.
    logic.sender().TxYmodem_UseImage(image.content);
    logic.sender().TxRepeatLimit = settings.maxResends;
}

PortLine::Phase PortLine::phase() const {
    switch (activity) {
    case Activity::Idle:
        return Phase::Idle;
    case Activity::Waiting:
        return Phase::WaitingForDevice;
    case Activity::Stopped:
        return Phase::Stopped;
    case Activity::Device:
        break;
    }
    switch (sequence.step()) {
    case DeviceSequence::Step::Booting:
    case DeviceSequence::Step::Requesting:
    case DeviceSequence::Step::Answering:
        return Phase::Requesting;
    case DeviceSequence::Step::Labelled:
    case DeviceSequence::Step::Checking:
        return Phase::Checking;
    case DeviceSequence::Step::Starting:
    case DeviceSequence::Step::Refusing:
        return Phase::Starting;
    case DeviceSequence::Step::Sending:
        return Phase::Sending;
    case DeviceSequence::Step::Verifying:
        return Phase::Verifying;
    case DeviceSequence::Step::Idle:
    case DeviceSequence::Step::Ending:
    case DeviceSequence::Step::Ended:
        break;
    }
    return Phase::Ending;
}

QString PortLine::stateText() const {
    switch (phase()) {
    case Phase::Idle:
        //: A port's state, as its tile and its line on the terminal show it
        return tr("idle");
    case Phase::Requesting:
        return tr("requesting upgrade");
    case Phase::Checking:
        return tr("asking the line's records");
    case Phase::Starting:
        return tr("waiting for the receiver");
    case Phase::Sending:
        //: A port's state, as its tile and its line on the terminal show it
        return tr("sending");
    case Phase::Verifying:
        return tr("waiting for the verdict");
    case Phase::Ending:
        //: A port's state, as its tile and its line on the terminal show it
        return tr("ending");
    case Phase::Stopped:
        //: A port's state, as its tile and its line on the terminal show it
        return tr("stopped");
    case Phase::WaitingForDevice:
        break;
    }
    switch (watch.state()) {
    case NextDeviceWatch::State::PortToGo:
        return tr("unplug for the next device");
    case NextDeviceWatch::State::FirstPort:
    case NextDeviceWatch::State::PortToComeBack:
    case NextDeviceWatch::State::PortToComeBackNext:
        return tr("waiting for the port");
    case NextDeviceWatch::State::Enter:
        return settings.scan == Scan::Off ? tr("press Enter for the next device") : tr("scan the next device's label");
    case NextDeviceWatch::State::Label:
        return tr("scan the device's label");
    default:
        return tr("waiting for the next device");
    }
}

bool PortLine::openPort() {
    const std::optional<ComPortTarget> target = portTarget(name);
    if (!target) {
        lastOpen = {false, false, UserText::translate("PortLine", "port name not understood")};
        return false;
    }
    // A port is the device it was first opened as: ComN whose mapping entry has gone (with its adapter) is gone
    // too, not the /dev/ttyS device that ComN means without an entry.
    if (openedThroughEntry && target->mappingEntry.isEmpty()) {
        lastOpen = {false, true, UserText::translate("PortLine", "No such device: %1 has gone.").arg(name)};
        return false;
    }
    lastOpen = port.open(*target, settings.baudRate);
    if (!lastOpen.ok)
        return false;
    openedThroughEntry = openedThroughEntry || !target->mappingEntry.isEmpty();
    logic.portOpened();
    return true;
}

bool PortLine::reopen() {
    const UserText toldBefore = lastOpen.noDevice ? UserText() : lastOpen.problem;
    if (openPort())
        return true;
    // A port that is not there is what a loop waits for; any other reason is the operator's to mend, and is told
    // once, and again when it changes.
    if (!lastOpen.noDevice && lastOpen.problem != toldBefore)
        events.notice(*this, tr("cannot open the port: %1; trying again").arg(lastOpen.problem.shown()));
    return false;
}

void PortLine::startDevice() {
    ++memory.devices;
    deviceStartedMs = nowMs();
    deviceStartedAt = wallClock();
    deviceRecordId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    deviceOperator = events.signedOn();
    activity = Activity::Device;
    logic.progress().reset();
    log.note(QStringLiteral("device %1 started").arg(memory.devices));
    const QString knownId = std::exchange(greetingId, QString());
    const QString scanned = std::exchange(label, QString());
    if (!scanned.isEmpty())
        log.note(QStringLiteral("label scanned: %1").arg(scanned));
    if (!port.isOpen() && !openPort()) {
        sequence.failBeforeStart(ErrorCode::CannotOpen,
                                 UserText::translate("PortLine", "cannot open the port: %1").arg(lastOpen.problem));
    } else {
        logic.flow().fileChosen(image.path);
        sequence.start(watch.howItCame(), knownId, scanned);
    }
    events.changed(*this);
}

void PortLine::sequenceEnded() {
    activity = Activity::Idle;
    const DeviceSequence::Outcome& outcome = sequence.outcome();
    if (outcome.sameDevice) {
        // The device upgraded last on this port: rebooted, or put back. It is left as it was and not counted.
        const QString id = sequence.deviceId();
        log.note(QStringLiteral("same device again: %1; not upgraded again").arg(id));
        --memory.devices;
        waitForNextDevice();
        events.sameDeviceAgain(*this, id, true);
        return;
    }
    const DeviceResult result = resultOf(outcome);
    if (result.alreadyUpgraded)
        log.note(QStringLiteral("device %1 already upgraded: %2; left alone")
                     .arg(memory.devices)
                     .arg(result.alreadyUpgraded->text().english()));
    else
        log.note(result.ok() ? QStringLiteral("device %1: ok").arg(memory.devices)
                             : QStringLiteral("device %1 failed: %2").arg(memory.devices).arg(result.error.english()));
    if (!lines.unfinished().isEmpty())
        events.devicePrinted(*this, {lines.takeUnfinished()});
    events.deviceEnded(*this, result);
}

DeviceResult PortLine::resultOf(const DeviceSequence::Outcome& outcome) {
    DeviceResult result;
    result.id = deviceRecordId;
    result.operatorName = deviceOperator;
    result.startedAt = deviceStartedAt;
    result.endedAt = wallClock();
    result.alreadyUpgraded = outcome.alreadyUpgraded;
    result.onlyThisStationAsked = !outcome.onlyThisStation.isEmpty();
    result.whyOnlyThisStation = outcome.onlyThisStation;
    result.code = outcome.code;
    result.error = outcome.ok() ? UserText()
                                : (outcome.error.isEmpty() ? UserText::translate("PortLine", "failed") : outcome.error);
    result.device = memory.devices;
    result.deviceId = sequence.deviceId();
    result.verdict = outcome.verdict;
    const TransferFigures& band = figures();
    result.sentBytes = band.sentBytes();
    result.runMs = nowMs() - deviceStartedMs;
    // The transfer's own time: to the final ACK, not to the verdict that may follow it.
    result.transferMs = band.elapsedMs(nowMs());
    result.resends = logic.sender().resends;
    result.percent = band.percent();
    result.howFast = band.speedText(nowMs());
    // A unit left alone because it passed before counts as neither; it is done, as one that passed here.
    if (outcome.ok())
        ++memory.passes;
    else if (!outcome.alreadyUpgraded)
        ++memory.failures;
    memory.last = outcome.code == ErrorCode::None ? PortMemory::Last::Passed : PortMemory::Last::Failed;
    result.passes = memory.passes;
    result.failures = memory.failures;
    return result;
}

void PortLine::waitForNextDevice(bool firstOfRun) {
    // Back to the start, as Restart is after a transfer: nothing is written, the port stays open.
    logic.flow().Clear_ForRestart();
    greetingId.clear();
    activity = Activity::Waiting;
    if (!firstOfRun)
        watch.watchNext();
    else if (memory.last == PortMemory::Last::Passed)
        watch.resume();
    else
        watch.watchFirst(); // a unit that failed, or was stopped, is taken again
    events.changed(*this);
}

void PortLine::deviceThere() {
    // A device that announced who it is in its greeting and is the last one again is left alone before a word.
    if (!lines.unfinished().isEmpty() && greetingId.isEmpty())
        if (const std::optional<QString> found = identities.find(lines.unfinished()))
            greetingId = *found;
    if (!greetingId.isEmpty()) {
        const IdentityWatch::Decision decision = identities.judge(greetingId, watch.howItCame());
        if (decision == IdentityWatch::Decision::SameAsPassed || decision == IdentityWatch::Decision::SameAsFailed) {
            const QString id = std::exchange(greetingId, QString());
            log.note(QStringLiteral("same device again: %1; not upgraded again").arg(id));
            watch.restart();
            events.sameDeviceAgain(*this, id, false);
            return;
        }
    }
    activity = Activity::Idle;
    events.nextDeviceThere(*this);
}

std::optional<QString> PortLine::giveLabel(const QString& text) {
    const QString scanned = text.trimmed();
    if (activity != Activity::Waiting || !watch.waitsForLabel())
        return tr("%1 waits for no label now").arg(name);
    if (scanned.isEmpty())
        return tr("the label is empty");
    // The whole label must be one of the line's: a label read half is refused, not taken for a unit.
    if (labels.isValid() && !labels.pattern().isEmpty() && !labels.match(scanned).hasMatch())
        //: %2: the regular expression the line's labels match
        return tr("the label %1 is none of this line's (%2)").arg(scanned, labels.pattern());
    label = scanned;
    watch.labelGiven();
    events.changed(*this);
    return std::nullopt;
}

void PortLine::enterPressed() {
    if (activity == Activity::Waiting)
        watch.enterPressed();
    events.changed(*this);
}

void PortLine::stop() {
    // A second stop must not report stopped() again, because the session counts those reports to
    // know when the run is over.
    if (activity == Activity::Stopped)
        return;
    // Disarms the watch's timers before the port is closed; a Reopen still running would otherwise
    // look for the port again.
    watch.stop();
    // Set before close(), so that a loss reported while closing would reach neither the sequence
    // nor the watch.
    activity = Activity::Stopped;
    port.close();
    events.changed(*this);
    events.stopped(*this);
}

// With a device in hand the sequence has to end first, and the port stops when the session
// receives that result. Without one there is no transfer to cancel, so the port stops at once.
void PortLine::interrupt() {
    if (activity == Activity::Device)
        sequence.interrupt();
    else
        stop();
}

void PortLine::timeout(LineTimer timer) {
    if (activity == Activity::Device)
        sequence.timeout(timer);
    else if (activity == Activity::Waiting)
        watch.timeout(timer);
    events.changed(*this);
}

void PortLine::shown(const QString& logText, bool atTheEnd) {
    const QString text = readable.next(logText);
    log.deviceText(text);
    const QStringList whole = lines.add(text);
    if (!whole.isEmpty())
        events.devicePrinted(*this, whole);
    if (activity == Activity::Device) {
        // Text that comes during the transfer is logged and told as lines but kept from the
        // sequence, unless it belongs to the transfer's end.
        if (atTheEnd || sequence.step() != DeviceSequence::Step::Sending)
            sequence.deviceText(text, whole);
    } else if (activity == Activity::Waiting) {
        // Comes before the search: the text that breaks the quiet moves the watch to Greeting, so
        // whole lines in that very piece are searched as well. The first identity found is kept.
        watch.deviceText();
        if (watch.state() == NextDeviceWatch::State::Greeting && greetingId.isEmpty())
            for (const QString& line : whole)
                if (const std::optional<QString> found = identities.find(line)) {
                    greetingId = *found;
                    break;
                }
    }
}

void PortLine::commandRefused(const QString& why) {
    log.note(why);
}

void PortLine::deviceText(const QString& logText) {
    shown(logText, false);
}

void PortLine::textAtTheEnd(const QString& logText) {
    shown(logText, true);
}

void PortLine::transferStarting() {
    lines.clear(); // the receiver's polls: no line of the device's
    sequence.transferStarted();
    events.changed(*this);
}

void PortLine::transferProgressed() {
    sequence.transferProgressed();
    events.changed(*this);
}

void PortLine::transferComplete() {
    sequence.transferEnded(DeviceSequence::TransferEnd::Complete, {});
}

void PortLine::transferFailed(const UserText& reason) {
    using Cause = Module_TxYmodem::GiveUpCause;
    using End = DeviceSequence::TransferEnd;
    switch (logic.sender().giveUpCause) {
    case Cause::RepeatLimit:
        sequence.transferEnded(End::RepeatLimit, reason);
        break;
    case Cause::LineLost:
        sequence.transferEnded(End::LineLost, reason);
        break;
    case Cause::FileProblem:
        sequence.transferEnded(End::ImageProblem, reason);
        break;
    default:
        sequence.transferEnded(End::GivenUp, reason);
        break;
    }
}

void PortLine::transferCancelled() {
    sequence.transferEnded(DeviceSequence::TransferEnd::CancelledByDevice, {});
}

// The same loss has two meanings. With a device in hand the sequence judges it, and is told
// whether the port refused a write; during a wait it is the unplugging that replug mode looks for.
void PortLine::portLost() {
    if (activity == Activity::Device)
        sequence.portLost(port.lostOnWrite(), port.deviceName());
    else if (activity == Activity::Waiting)
        watch.portLost();
    events.changed(*this);
}

void PortLine::askPassed(const QString& id) {
    // The answer is for this device only: one that comes after it has gone on is dropped by the sequence.
    records->askPassed(id, image.sha256, [this](const PassAnswer& answer) {
        sequence.recordsAnswered(answer);
        events.changed(*this);
    });
}

void PortLine::identified(const QString& id) {
    log.note(QStringLiteral("device identity: %1").arg(id));
    events.changed(*this);
}
