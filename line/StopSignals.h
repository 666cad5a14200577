#pragma once

// Ctrl-C, SIGTERM and SIGHUP (an SSH session that drops, a logout, a shutdown) as requests to stop a line: each
// kind counts once, however often it comes (a hang-up often arrives twice), and the first one is what the
// program says it ended by. None ends the program at once: stopping cancels every transfer on its line and
// stores every result, and the program ends by itself. A signal the program was started with ignored (nohup
// ignores SIGHUP) stays ignored.
class StopSignals {
public:
    enum class Request { None, Interrupt, HangUp }; // Ctrl-C or SIGTERM; SIGHUP

    static void install();
    // The first request to stop; None while none has come.
    static Request requested();
};
