#pragma once

#include "line/IdentityWatch.h"
#include "line/LineSettings.h"
#include "line/LineTimers.h"

// What the watch asks of its port.
class WatchedPort {
public:
    virtual ~WatchedPort() = default;
    virtual bool isOpen() const = 0;
    // Tries to open the port; true when it is open.
    virtual bool reopen() = 0;
    // The next device is there.
    virtual void deviceThere() = 0;
};

// A production loop's wait for the next device on one port, as an explicit machine per mode: the port going and
// coming back (replug), a quiet line and then output (output), the operator's Enter (enter). The first device of
// a port is there as soon as its port is; after a pause of the line, the unit still on the port is the last one,
// and the next comes as the mode says. It knows nothing of identities: a device that turns out to be the last
// one again is sent back here with restart().
class NextDeviceWatch {
public:
    enum class State {
        Idle,
        FirstPort,          // the first device's port is not there yet
        PortToGo,           // replug: the last device is still plugged in
        PortToComeBack,     // the port has gone (or is not there yet): looked for again and again
        PortToComeBackNext, // enter: the operator has pressed Enter while the port was gone
        QuietLine,          // output: waiting for the line to fall quiet
        LineQuiet,          // output: quiet long enough; output now is the next device
        Greeting,           // output: the next device is printing its greeting
        Enter,              // enter: waiting for the operator (the unit's label, when labels are scanned)
        Label,              // the unit is there: waiting for its label
        There,              // the next device is there, told once the event that showed it is over
    };

    static constexpr int kReopenMs = 250;        // looking for a port that has gone
    static constexpr int kLineQuietMs = 2000;    // quiet this long, then output: another device has powered up
    static constexpr int kGreetingQuietMs = 500; // its greeting is over

    // withLabels: no unit starts before its label has been scanned.
    NextDeviceWatch(NextDevice mode, WatchedPort& port, LineTimers& timers, bool withLabels = false);

    State state() const { return current; }
    // Whether a label given now would start the unit.
    bool waitsForLabel() const { return current == State::Label || (current == State::Enter && withLabels); }
    // How the device that is there came.
    IdentityWatch::HowItCame howItCame() const { return how; }

    void watchFirst(); // the first device of the port
    void watchNext();  // after a device
    // The line goes on after a pause: the unit on the port (its port opened again) is the last one.
    void resume();
    void restart(); // the device that came was the last one again: go on waiting
    void stop();

    void deviceText();
    void portLost();
    void enterPressed();
    // The unit's label, taken: the unit is there (in enter mode, the scan is the operator's Next).
    void labelGiven();
    void timeout(LineTimer timer);

private:
    void enter(State next);
    // The unit is there as the mode says: it starts, or first waits for its label.
    void unitIsThere();
    void portIsBack();
    void waitInMode();

    NextDevice mode;
    bool withLabels;
    WatchedPort& port;
    LineTimers& timers;
    State current = State::Idle;
    IdentityWatch::HowItCame how = IdentityWatch::HowItCame::ShownByOperator;
};
