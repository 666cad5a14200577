#pragma once

#include "flow/TxTickScheduler.h"
#include "ymodem/SenderSeams.h"

#include <QElapsedTimer>
#include <QTimer>

// A QTimer behind the timer seam, for Tmr_TxYmodem and Tmr_ChkStatus. Enabling a running timer leaves it alone:
// the sender enables its timer after every packet, and restarting it each time would hold every idle tick back.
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
