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
// event leaves the sender with a packet (or EOT, or the end of a cancelled run) due, the tick runs at the end
// of that same event, once all of its bytes have been handed over, and when a tick leaves something due, the
// next one runs as soon as that tick is over. So the sender answers at the pace of the line and the device
// instead of the timer's. A received byte still never writes, the bytes of one receive event are all handed
// over before any tick, and a tick writes at most one packet.
//
// Some devices need a pause after their answer (a flash write after the ACK): with an answer delay, no tick
// reaches the sender until that long after the receive event that made a packet due.
//
// A resend is the exception to answering at once. A receiver often NAKs one damaged packet more than once (again
// while the rest of it drains, or a NAK per stray byte), and every one of those NAKs asks for the same packet.
// Resending per NAK would have the receiver acknowledge every copy, and those extra ACKs would then be taken as
// answers to the next blocks: the sender would run ahead of the device. So a resend waits until the line has
// been quiet for a short window, and the burst gives one resend, however it is cut into receive events.
class TxTickScheduler {
public:
    TxTickScheduler(Module_Status& status, Module_TxYmodem& sender, TxTimer& Tmr_TxYmodem, DeferredTick& deferred,
                    MonotonicClock& clock, std::function<QString()> upgradeFilePath);

    // The quiet window before a resend: the sender's own tick interval, so a burst that the 10 ms timer would
    // have merged is merged whatever its phase against the timer.
    static constexpr std::int64_t kResendQuietNs = 10'000'000;
    // A device that never falls quiet (noise on the line) still gets its resend this long after asking.
    static constexpr std::int64_t kLongestResendHoldNs = 1'000'000'000;

    void setAnswerDelayMs(int ms) { answerDelayNs = std::int64_t(ms) * 1000000; }
    int answerDelayMs() const { return int(answerDelayNs / 1000000); }

    // After the receive path has handled one receive event.
    void afterReceiveEvent();
    // A tick of Tmr_TxYmodem.
    void onTimerTick();
    // The deferred tick asked for earlier.
    void onDeferredTick();

    static bool isDueState(std::int16_t state) { return ::isDueState(state); }
    // The due states a received byte leads to when the device asks for the last packet (or EOT) again.
    static bool isResendState(std::int16_t state);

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
    std::int64_t resendAskedNs = -1;       // when the device asked for the resend that is due; -1 for none
    std::int16_t stateSeen = TX_WAITSTART; // the sender's state after the last event looked at
};
