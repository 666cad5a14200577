#include "line/NextDeviceWatch.h"

NextDeviceWatch::NextDeviceWatch(NextDevice mode, WatchedPort& port, LineTimers& timers, bool withLabels)
    : mode(mode), withLabels(withLabels), port(port), timers(timers) {}

void NextDeviceWatch::unitIsThere() {
    enter(withLabels ? State::Label : State::There);
}

void NextDeviceWatch::enter(State next) {
    current = next;
    for (LineTimer t : {LineTimer::Reopen, LineTimer::LineQuiet, LineTimer::GreetingOver, LineTimer::WatchEnd})
        timers.disarm(t);
    switch (next) {
    case State::FirstPort:
    case State::PortToComeBack:
    case State::PortToComeBackNext:
        timers.arm(LineTimer::Reopen, kReopenMs);
        break;
    case State::QuietLine:
        timers.arm(LineTimer::LineQuiet, kLineQuietMs);
        break;
    case State::Greeting:
        timers.arm(LineTimer::GreetingOver, kGreetingQuietMs);
        break;
    case State::There:
        // Starting the device must not run inside the port's own event that brought the news.
        timers.arm(LineTimer::WatchEnd, 0);
        break;
    default:
        break;
    }
}

void NextDeviceWatch::watchFirst() {
    how = IdentityWatch::HowItCame::ShownByOperator;
    if (port.isOpen() || port.reopen())
        unitIsThere();
    else
        enter(State::FirstPort);
}

void NextDeviceWatch::watchNext() {
    how = IdentityWatch::HowItCame::ShownByOperator;
    if (!port.isOpen())
        enter(State::PortToComeBack);
    else
        waitInMode();
}

void NextDeviceWatch::resume() {
    how = IdentityWatch::HowItCame::ShownByOperator;
    // The pause closed the port: opened again at once, it is the same unit's, not one that came back. A port
    // that is not there has lost its unit meanwhile, and the next one comes with it.
    if (port.isOpen() || port.reopen())
        waitInMode();
    else
        enter(State::PortToComeBack);
}

void NextDeviceWatch::restart() {
    watchNext();
}

void NextDeviceWatch::waitInMode() {
    switch (mode) {
    case NextDevice::Replug:
        enter(State::PortToGo);
        break;
    case NextDevice::Output:
        // The device's replies to the tool's last words are no sign of another device: the quiet starts now.
        enter(State::QuietLine);
        break;
    case NextDevice::Enter:
        enter(State::Enter);
        break;
    }
}

void NextDeviceWatch::stop() {
    enter(State::Idle);
}

void NextDeviceWatch::portIsBack() {
    // A port that has come back holds a device put in meanwhile: the next one, unless the operator says when.
    if (mode == NextDevice::Enter && current == State::PortToComeBack)
        enter(State::Enter);
    else
        unitIsThere();
}

void NextDeviceWatch::deviceText() {
    switch (current) {
    case State::QuietLine:
        timers.arm(LineTimer::LineQuiet, kLineQuietMs); // not quiet yet: still the last device talking
        break;
    case State::LineQuiet:
        how = IdentityWatch::HowItCame::ByItsOwnOutput;
        enter(State::Greeting);
        break;
    case State::Greeting:
        timers.arm(LineTimer::GreetingOver, kGreetingQuietMs);
        break;
    default:
        break;
    }
}

void NextDeviceWatch::labelGiven() {
    if (waitsForLabel())
        enter(State::There);
}

void NextDeviceWatch::portLost() {
    switch (current) {
    case State::Label:
    case State::PortToGo:
    case State::QuietLine:
    case State::LineQuiet:
    case State::Greeting:
    case State::Enter:
    case State::There:
        // The device is unplugged: the next one comes with the port.
        how = IdentityWatch::HowItCame::ShownByOperator;
        enter(State::PortToComeBack);
        break;
    default:
        break;
    }
}

void NextDeviceWatch::enterPressed() {
    if (mode != NextDevice::Enter || withLabels)
        return; // with labels, the scan is the Next
    if (current == State::Enter)
        enter(State::There);
    else if (current == State::PortToComeBack)
        enter(State::PortToComeBackNext);
}

void NextDeviceWatch::timeout(LineTimer timer) {
    switch (timer) {
    case LineTimer::Reopen:
        if (current != State::FirstPort && current != State::PortToComeBack && current != State::PortToComeBackNext)
            break;
        if (port.reopen())
            portIsBack();
        else
            timers.arm(LineTimer::Reopen, kReopenMs);
        break;
    case LineTimer::LineQuiet:
        if (current == State::QuietLine)
            enter(State::LineQuiet);
        break;
    case LineTimer::GreetingOver:
        if (current == State::Greeting)
            unitIsThere();
        break;
    case LineTimer::WatchEnd:
        if (current == State::There) {
            enter(State::Idle);
            port.deviceThere();
        }
        break;
    default:
        break;
    }
}
