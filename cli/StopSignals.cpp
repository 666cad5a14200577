/*
 * Keeps the exit status of the first stop signal in an atomic that the handler sets and
 * requested() reads; nobody is notified, so callers have to poll.
 */
#include "cli/StopSignals.h"

#include "cli/CliOptions.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<int> firstRequest{0};

void onSignal(int signal) {
#ifdef SIGHUP
    const int code = signal == SIGHUP ? kExitHungUp : kExitInterrupted;
#else
    const int code = kExitInterrupted;
    (void)signal;
#endif
    int none = 0;
    // Swaps only while the value is 0: a hang-up after Ctrl-C leaves kExitInterrupted in place.
    firstRequest.compare_exchange_strong(none, code);
}

void handle(int signal) {
#ifdef Q_OS_WIN
    // The earlier handler is known only after replacing it, so SIG_IGN is put back.
    if (std::signal(signal, onSignal) == SIG_IGN)
        std::signal(signal, SIG_IGN);
#else
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
        return;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
#endif
}

} // namespace

void StopSignals::install() {
    handle(SIGINT);
    handle(SIGTERM);
#ifdef SIGHUP
    handle(SIGHUP);
#endif
}

int StopSignals::requested() {
    return firstRequest.load();
}
