#pragma once

#include "flow/TxTickScheduler.h"
#include "ymodem/SenderSeams.h"

#include <QElapsedTimer>
#include <QTimer>

// A QTimer behind the sender's timer seam. Enabling a running timer leaves it alone, so an answer acted
// on at the next tick waits half an interval on average, not a whole one.
class QtTxTimer : public QTimer, public TxTimer {
public:
    explicit QtTxTimer(int intervalMs, QObject* parent = nullptr);
    void enable() override;
    void disable() override;
    bool isEnabled() const override { return isActive(); }
};

// The sender's extra tick, as a single-shot QTimer: with no delay it fires once the current event is over.
class QtDeferredTick : public QTimer, public DeferredTick {
public:
    explicit QtDeferredTick(QObject* parent = nullptr);
    void requestAfter(std::int64_t delayNs) override;
};

class ElapsedClock : public MonotonicClock {
public:
    ElapsedClock() { clock.start(); }
    std::int64_t nowNs() const override { return clock.nsecsElapsed(); }

private:
    QElapsedTimer clock;
};
