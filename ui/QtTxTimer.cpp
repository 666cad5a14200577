/*
 * Maps the sender's enable and disable onto a precise, repeating QTimer.
 */
#include "ui/QtTxTimer.h"

QtTxTimer::QtTxTimer(int intervalMs, QObject* parent) : QTimer(parent) {
    setInterval(intervalMs);
    setTimerType(Qt::PreciseTimer);
}

void QtTxTimer::enable() {
    // start() on a running timer would begin its interval anew.
    if (!isActive())
        start();
}

void QtTxTimer::disable() {
    stop();
}
