#pragma once

// Ctrl-C, SIGTERM and SIGHUP (an SSH session that drops) as requests to stop the run: each kind counts once,
// however often it comes (a hang-up often arrives twice), and the first one decides the exit status. None ends
// the program at once: stopping cancels every transfer on its line and stores every result, and it ends by
// itself. A signal the program was started with ignored (nohup ignores SIGHUP) stays ignored.
class StopSignals {
public:
    static void install();
    // The exit status the first request to stop asks for; 0 while none has come.
    static int requested();
};
