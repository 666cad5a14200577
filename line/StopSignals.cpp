/*
 * Keeps the first stop signal in one atomic, which the handler sets once and requested() reads, so
 * no other work is done inside the handler.
 */
#include "line/StopSignals.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<StopSignals::Request> firstRequest{StopSignals::Request::None};

void onSignal(int signal) {
#ifdef SIGHUP
    const StopSignals::Request request =
        signal == SIGHUP ? StopSignals::Request::HangUp : StopSignals::Request::Interrupt;
#else
    const StopSignals::Request request = StopSignals::Request::Interrupt;
    (void)signal;
#endif
    StopSignals::Request none = StopSignals::Request::None;
    // Succeeds only while the value is still None, so a later signal does not overwrite the first.
    firstRequest.compare_exchange_strong(none, request);
}

void handle(int signal) {
#ifdef Q_OS_WIN
    // std::signal tells the old handling only by replacing it, so an ignored signal is set back to
    // ignored.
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

StopSignals::Request StopSignals::requested() {
    return firstRequest.load();
}
