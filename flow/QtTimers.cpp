#include "flow/QtTimers.h"

QtTxTimer::QtTxTimer(int intervalMs, QObject* parent) : QTimer(parent) {
    setInterval(intervalMs);
    setTimerType(Qt::PreciseTimer);
}

void QtTxTimer::enable() {
    if (!isActive())
        start();
}

void QtTxTimer::disable() {
    stop();
}

QtDeferredTick::QtDeferredTick(QObject* parent) : QTimer(parent) {
    setSingleShot(true);
    setTimerType(Qt::PreciseTimer);
}

void QtDeferredTick::requestAfter(std::int64_t delayNs) {
    // Whole milliseconds, rounded up: the tick may come later than asked, never earlier.
    const int ms = int((delayNs + 999999) / 1000000);
    if (isActive() && remainingTime() <= ms)
        return;
    start(ms);
}
