#pragma once

#include "flow/Module_Status.h"
#include "ymodem/Module_TxYmodem.h"

#include <QString>
#include <cstdint>
#include <functional>

// A tick run through the event loop once the current event is over, after at least a given delay.
class DeferredTick {
public:
    virtual ~DeferredTick() = default;
    // Asks for one call of TxTickScheduler::onDeferredTick after delayNs; a request already pending for an
    // earlier moment stands.
    virtual void requestAfter(std::int64_t delayNs) = 0;
};

// A monotonic clock in nanoseconds.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual std::int64_t nowNs() const = 0;
};

// Decides when the sender's ticks run. Tmr_TxYmodem ticks every 10 ms as always; in addition, when a receive
// event or a tick leaves the sender with a packet (or EOT, or the end of a cancelled run) due, the next tick
// runs as soon as that event is over, so the sender answers at the pace of the line and the device instead
// of the timer's. A received byte still never writes, the bytes of one receive event are all handed over
// before any tick, and a tick writes at most one packet.
//
// Some devices need a pause after their answer (a flash write after the ACK): with an answer delay, no tick
// reaches the sender until that long after the receive event that made a packet due.
class TxTickScheduler {
public:
    TxTickScheduler(Module_Status& status, Module_TxYmodem& sender, TxTimer& Tmr_TxYmodem, DeferredTick& deferred,
                    MonotonicClock& clock, std::function<QString()> upgradeFilePath);

    void setAnswerDelayMs(int ms) { answerDelayNs = std::int64_t(ms) * 1000000; }
    int answerDelayMs() const { return int(answerDelayNs / 1000000); }

    // After the receive path has handled one receive event.
    void afterReceiveEvent();
    // A tick of Tmr_TxYmodem.
    void onTimerTick();
    // The deferred tick asked for earlier.
    void onDeferredTick();

    static bool isDueState(std::int16_t state);

private:
    bool somethingDue() const;
    void tick();
    void requestTick();

    Module_Status& status;
    Module_TxYmodem& sender;
    TxTimer& Tmr_TxYmodem;
    DeferredTick& deferred;
    MonotonicClock& clock;
    std::function<QString()> upgradeFilePath;
    std::int64_t answerDelayNs = 0;
    std::int64_t heldUntilNs = 0;
    std::int16_t stateSeen = TX_WAITSTART; // the sender's state after the last event looked at
};
