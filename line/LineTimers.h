#pragma once

// The single-shot timers of one port of a line. The machines arm and disarm them and get their time-outs back;
// the real port runs them on Qt's timers, tests on a clock they move.
enum class LineTimer {
    // One device's sequence.
    Deadline,     // the answer, start or verdict time-out of the step
    Quiet,        // the device has been quiet for a moment: its answer is over
    RequestAgain, // no answer yet: the request again
    Silence,      // no progress during the transfer
    EndOfEvent,   // the result, once the event that decided it is over
    // The watch for the next device.
    Reopen,       // the port has gone: look for it again
    LineQuiet,    // the line has been quiet long enough: output now is another device
    GreetingOver, // the new device has finished its greeting
    WatchEnd,     // the next device is there, once the event that showed it is over
};

class LineTimers {
public:
    virtual ~LineTimers() = default;
    // Starts the timer afresh, whether it ran or not.
    virtual void arm(LineTimer timer, int ms) = 0;
    virtual void disarm(LineTimer timer) = 0;
};
