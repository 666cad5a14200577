#include "line/DeviceSequence.h"

#include "line/LineSplitter.h"
#include "line/TimeoutText.h"

namespace {

// CAN as the device's text shows it (a control character is shown as its symbol): two in a row cancel.
const QString kTwoCancels = QStringLiteral("\u2418\u2418");

// A line of the device's as a reason: without the symbols of control characters, such as its CANs.
QString reasonIn(const QString& line) {
    QString reason;
    for (const QChar c : line)
        if (c.unicode() < 0x2400 || c.unicode() > 0x243F)
            reason += c;
    return reason.trimmed();
}

} // namespace

DeviceSequence::DeviceSequence(const LineSettings& settings, DeviceLine& line, SequenceEvents& events,
                               LineTimers& timers, IdentityWatch& identities, const LineSplitter& lines,
                               UnitRecords& records)
    : settings(settings), line(line), events(events), timers(timers), identities(identities), lines(lines),
      records(records), verdict(settings.passTexts, settings.failTexts) {}

bool DeviceSequence::requestPhase() const {
    return current == Step::Booting || current == Step::Requesting || current == Step::Answering ||
           current == Step::Checking;
}

void DeviceSequence::enter(Step next) {
    const bool wasRequesting = requestPhase();
    current = next;
    timers.disarm(LineTimer::Quiet);
    timers.disarm(LineTimer::RequestAgain);
    timers.disarm(LineTimer::Silence);
    timers.disarm(LineTimer::EndOfEvent);
    switch (next) {
    case Step::Booting:
    case Step::Requesting:
        if (!wasRequesting)
            timers.arm(LineTimer::Deadline, settings.answerTimeoutMs);
        timers.arm(LineTimer::RequestAgain, kRequestAgainMs);
        break;
    case Step::Answering:
        timers.arm(LineTimer::Quiet, kAnswerQuietMs);
        break;
    case Step::Labelled:
    case Step::Checking:
        timers.arm(LineTimer::Deadline, kCheckMs);
        break;
    case Step::Starting:
        timers.arm(LineTimer::Deadline, settings.startTimeoutMs);
        break;
    case Step::Refusing:
        timers.arm(LineTimer::Deadline, kRefusalMs);
        timers.arm(LineTimer::Quiet, kAnswerQuietMs);
        break;
    case Step::Sending:
        timers.disarm(LineTimer::Deadline);
        timers.arm(LineTimer::Silence, settings.silenceTimeoutMs);
        break;
    case Step::Verifying:
        timers.arm(LineTimer::Deadline, settings.verdictTimeoutMs);
        break;
    case Step::Ending:
        timers.disarm(LineTimer::Deadline);
        timers.arm(LineTimer::EndOfEvent, 0);
        break;
    case Step::Idle:
    case Step::Ended:
        timers.disarm(LineTimer::Deadline);
        break;
    }
}

void DeviceSequence::start(IdentityWatch::HowItCame how, const QString& knownId, const QString& scanned) {
    came = how;
    id.clear();
    label = scanned;
    printedId.clear();
    recentText.clear();
    refusal.clear();
    onlyThisStation.clear();
    verdictLine.reset();
    pendingGiveUp = ErrorCode::None;
    result = {};
    current = Step::Idle;
    const QString identity = label.isEmpty() ? knownId : label;
    if (!identity.isEmpty() && !takeIdentity(identity))
        return;
    if (!label.isEmpty() && !settings.reupgrade && records.canAsk()) {
        enter(Step::Labelled);
        records.askPassed(id);
        return;
    }
    requestUpgrade();
}

void DeviceSequence::requestUpgrade() {
    if (settings.noRequest) {
        line.awaitReceiver();
        enter(Step::Starting);
        return;
    }
    line.requestUpgrade();
    enter(Step::Booting);
}

bool DeviceSequence::matchingLabel() const {
    return settings.scan == Scan::Match && !label.isEmpty() && printedId.isEmpty();
}

void DeviceSequence::failBeforeStart(ErrorCode code, const UserText& error) {
    id.clear();
    result = {};
    current = Step::Idle;
    end(code, error);
}

void DeviceSequence::request() {
    line.requestUpgrade();
    // Text from before this request must not combine with later text into a ready text.
    recentText.clear();
    // Re-entered for its timers: the next request a second after this one.
    enter(current == Step::Booting ? Step::Booting : Step::Requesting);
}

void DeviceSequence::deviceText(const QString& shown, const QStringList& wholeLines) {
    const bool identified = (requestPhase() || current == Step::Starting) && lookForIdentity(wholeLines);
    switch (current) {
    case Step::Booting:
    case Step::Requesting:
        if (!settings.readyText.isEmpty()) {
            recentText = (recentText + shown).right(settings.readyText.size() - 1 + shown.size());
            if (recentText.contains(settings.readyText)) {
                // The answer has come. An identity may still follow it in the same answer.
                if (identities.active() && id.isEmpty())
                    enter(Step::Answering);
                else
                    answerComplete();
                break;
            }
        }
        if (current == Step::Booting)
            timers.arm(LineTimer::Quiet, kAnswerQuietMs); // a boot banner, or an answer it may not have heard
        else if (settings.readyText.isEmpty())
            enter(Step::Answering);
        break;
    case Step::Answering:
        if (identified && !settings.readyText.isEmpty())
            answerComplete(); // the ready text came before it: nothing more to wait for
        else
            timers.arm(LineTimer::Quiet, kAnswerQuietMs);
        break;
    case Step::Starting: {
        // Its reason comes with its cancel or after it; what came before may be the rest of its answer.
        const QString seen = recentText + shown;
        recentText = seen.right(1);
        if (seen.contains(kTwoCancels)) {
            hearRefusal(wholeLines);
            enter(Step::Refusing);
        }
        break;
    }
    case Step::Refusing:
        hearRefusal(wholeLines);
        timers.arm(LineTimer::Quiet, kAnswerQuietMs);
        break;
    case Step::Sending:
    case Step::Verifying:
        // From the end of the data on: the device may say what it thinks of the image before its last ACK.
        for (const QString& l : wholeLines)
            if (!verdictLine)
                verdictLine = verdict.judge(l);
        if (current == Step::Verifying && verdictLine)
            decide(*verdictLine);
        break;
    default:
        break;
    }
}

bool DeviceSequence::lookForIdentity(const QStringList& wholeLines) {
    if (!identities.active() || (!id.isEmpty() && !matchingLabel()))
        return false;
    for (const QString& l : wholeLines) {
        const std::optional<QString> found = identities.find(l);
        if (!found)
            continue;
        if (!matchingLabel())
            return takeIdentity(*found);
        printedId = *found;
        if (printedId != label)
            leave(ErrorCode::IdentityMismatch, FailureText::identityMismatch(printedId, label, identities.portName()));
        return false;
    }
    return false;
}

bool DeviceSequence::takeIdentity(const QString& found) {
    id = found;
    // The id is announced before it is judged, so the face also learns which device is being left
    // alone.
    events.identified(id);
    switch (identities.judge(id, came)) {
    case IdentityWatch::Decision::New:
        identities.claim(id);
        return true;
    case IdentityWatch::Decision::SameAsPassed:
    case IdentityWatch::Decision::SameAsFailed:
        // Ends without an error, with sameDevice set so that endWith does not record the device a
        // second time.
        leave(ErrorCode::None, {}, true);
        return false;
    case IdentityWatch::Decision::OnAnotherPort:
        leave(ErrorCode::DuplicateIdentity, FailureText::duplicateIdentity(id, identities.otherPort(id)));
        return false;
    }
    return false;
}

void DeviceSequence::hearRefusal(const QStringList& wholeLines) {
    for (const QString& l : wholeLines)
        if (!reasonIn(l).isEmpty())
            refusal = reasonIn(l);
}

void DeviceSequence::endRefusal() {
    hearRefusal({lines.unfinished()});
    end(ErrorCode::DeviceCancelled, FailureText::cancelledByDevice(refusal));
}

void DeviceSequence::answerComplete() {
    // The device has paused: a line it has not ended is as whole as it will get before the transfer.
    if (!lines.unfinished().isEmpty())
        lookForIdentity({lines.unfinished()});
    if (current == Step::Ending)
        return; // left alone for its identity
    if (matchingLabel()) {
        leave(ErrorCode::IdentityMismatch, FailureText::identityMismatch({}, label, identities.portName()));
        return;
    }
    // A labelled unit was asked about before its request.
    if (!id.isEmpty() && label.isEmpty() && !settings.reupgrade && records.canAsk()) {
        enter(Step::Checking);
        records.askPassed(id);
        return;
    }
    startReceiver();
}

void DeviceSequence::startReceiver() {
    line.startReceiver();
    enter(Step::Starting);
}

void DeviceSequence::recordsAnswered(const PassAnswer& answer) {
    if (current != Step::Checking && current != Step::Labelled)
        return; // too late: the unit went on without it
    onlyThisStation = answer.onlyThisStation ? answer.why : QString();
    if (answer.pass) {
        Outcome alone;
        alone.alreadyUpgraded = answer.pass;
        if (current == Step::Checking)
            line.leaveUpgradeMode(); // a labelled unit has heard nothing yet
        endWith(std::move(alone));
        return;
    }
    current == Step::Labelled ? requestUpgrade() : startReceiver();
}

void DeviceSequence::timeout(LineTimer timer) {
    switch (timer) {
    case LineTimer::Deadline:
        timedOut();
        break;
    case LineTimer::RequestAgain:
        if (current == Step::Booting || current == Step::Requesting)
            request();
        break;
    case LineTimer::Quiet:
        if (current == Step::Booting) {
            // It has spoken and fallen quiet: it listens now, and hears this one.
            current = Step::Requesting;
            request();
        } else if (current == Step::Answering) {
            answerComplete();
        } else if (current == Step::Refusing) {
            endRefusal();
        }
        break;
    case LineTimer::Silence:
        if (current == Step::Sending) {
            pendingGiveUp = ErrorCode::NoProgress;
            line.giveUp(FailureText::noProgress(settings.silenceTimeoutMs));
        }
        break;
    case LineTimer::EndOfEvent:
        if (current == Step::Ending) {
            enter(Step::Ended);
            identities.release();
            events.sequenceEnded();
        }
        break;
    default:
        break;
    }
}

void DeviceSequence::timedOut() {
    switch (current) {
    case Step::Labelled:
    case Step::Checking:
        onlyThisStation = UserText::translate("DeviceSequence", "the records did not answer within %1")
                              .arg(timeoutText(kCheckMs))
                              .shown();
        current == Step::Labelled ? requestUpgrade() : startReceiver();
        break;
    case Step::Booting:
    case Step::Requesting:
    case Step::Answering:
        if (current == Step::Answering && !settings.readyText.isEmpty()) {
            answerComplete(); // the ready text came; an identity after it did not
            break;
        }
        leave(ErrorCode::NoAnswer, FailureText::noAnswer(settings.readyText, settings.answerTimeoutMs));
        break;
    case Step::Starting:
        leave(ErrorCode::NoReceiver, FailureText::noReceiver(settings.startTimeoutMs));
        break;
    case Step::Refusing:
        endRefusal(); // it goes on talking: what it said so far is its reason
        break;
    case Step::Verifying:
        // The time is over: a line not ended decides as it stands.
        if (const std::optional<DeviceVerdict::Decision> decision = verdict.judge(lines.unfinished()))
            decide(*decision);
        else if (verdict.passesWithoutVerdict())
            end(ErrorCode::None, {});
        else
            end(ErrorCode::NoVerdict, FailureText::noVerdict(settings.verdictTimeoutMs));
        break;
    default:
        break;
    }
}

void DeviceSequence::transferStarted() {
    if (current == Step::Starting)
        enter(Step::Sending);
}

void DeviceSequence::transferProgressed() {
    if (current == Step::Sending)
        timers.arm(LineTimer::Silence, settings.silenceTimeoutMs);
}

void DeviceSequence::transferEnded(TransferEnd how, const UserText& reason) {
    if (current != Step::Sending)
        return;
    switch (how) {
    case TransferEnd::Complete:
        if (verdictLine) {
            decide(*verdictLine);
        } else if (verdict.wanted()) {
            // Taken on the line is not yet flashed and checked: the device says whether it took the image.
            enter(Step::Verifying);
        } else {
            end(ErrorCode::None, {});
        }
        break;
    case TransferEnd::CancelledByDevice:
        end(ErrorCode::DeviceCancelled, FailureText::cancelledByDevice({}));
        break;
    case TransferEnd::RepeatLimit:
        end(ErrorCode::TooManyResends, reason);
        break;
    case TransferEnd::ImageProblem:
        end(ErrorCode::ImageProblem, reason);
        break;
    case TransferEnd::GivenUp:
    case TransferEnd::LineLost:
        end(pendingGiveUp == ErrorCode::None ? ErrorCode::PortLost : pendingGiveUp, reason);
        break;
    }
}

void DeviceSequence::portLost(bool refusedWrite, const QString& portName) {
    const ErrorCode code = refusedWrite ? ErrorCode::WriteRefused : ErrorCode::PortLost;
    if (current == Step::Refusing) {
        endRefusal(); // it had cancelled already: that is what became of it
        return;
    }
    if (current == Step::Sending) {
        pendingGiveUp = code; // the engine gives the transfer up right after this
        return;
    }
    if (!requestPhase() && current != Step::Labelled && current != Step::Starting && current != Step::Verifying)
        return;
    end(code, FailureText::portLost(refusedWrite, portName));
}

void DeviceSequence::interrupt() {
    switch (current) {
    case Step::Labelled:
    case Step::Booting:
    case Step::Requesting:
    case Step::Answering:
    case Step::Checking:
    case Step::Starting:
        leave(ErrorCode::Interrupted, UserText::translate("DeviceSequence", "interrupted"));
        break;
    case Step::Sending:
        pendingGiveUp = ErrorCode::Interrupted;
        line.giveUp(UserText::translate("DeviceSequence", "Cancelled: interrupted."));
        break;
    case Step::Verifying:
        end(ErrorCode::Interrupted, UserText::translate("DeviceSequence", "interrupted before the device's verdict"));
        break;
    case Step::Refusing:
        endRefusal();
        break;
    default:
        break;
    }
}

void DeviceSequence::leave(ErrorCode code, const UserText& error, bool sameDevice) {
    if (current == Step::Starting)
        line.cancelReceiver();
    else if (requestPhase())
        line.leaveUpgradeMode();
    endWith({code, error, {}, sameDevice, {}, {}});
}

void DeviceSequence::decide(const DeviceVerdict::Decision& decision) {
    endWith({decision.ok ? ErrorCode::None : ErrorCode::DeviceRejected,
             decision.ok ? UserText() : FailureText::rejected(decision.line),
             decision.line,
             false,
             {},
             {}});
}

void DeviceSequence::end(ErrorCode code, const UserText& error) {
    endWith({code, error, {}, false, {}, {}});
}

void DeviceSequence::endWith(Outcome outcome) {
    result = std::move(outcome);
    result.onlyThisStation = onlyThisStation;
    if (!result.sameDevice && !id.isEmpty())
        identities.remember(id, result.code == ErrorCode::None);
    enter(Step::Ending);
}
