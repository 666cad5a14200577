#include "flow/TxTickScheduler.h"

#include "flow/UpgradeStatus.h"

#include <algorithm>

TxTickScheduler::TxTickScheduler(Module_Status& status, Module_TxYmodem& sender, TxTimer& Tmr_TxYmodem,
                                 DeferredTick& deferred, MonotonicClock& clock,
                                 std::function<QString()> upgradeFilePath)
    : status(status), sender(sender), Tmr_TxYmodem(Tmr_TxYmodem), deferred(deferred), clock(clock),
      upgradeFilePath(std::move(upgradeFilePath)) {}

bool TxTickScheduler::isResendState(std::int16_t state) {
    // TX_EOT follows a received byte only as the answer to a NAK of EOT.
    return state == TX_HEADER_RESEND || state == TX_DATA_RESEND || state == TX_EOT || state == TX_END_RESEND;
}

bool TxTickScheduler::somethingDue() const {
    return status.Get_Status() == ST_TRANSFER && Tmr_TxYmodem.isEnabled() && ::isDueState(sender.TxState);
}

void TxTickScheduler::afterReceiveEvent() {
    // Due states ignore bytes, so a new state here means this event's bytes decided it: the device's answer.
    const bool answered = sender.TxState != stateSeen;
    stateSeen = sender.TxState;
    if (!somethingDue())
        return;
    const std::int64_t now = clock.nowNs();
    if (answered) {
        heldUntilNs = now + answerDelayNs;
        resendAskedNs = isResendState(sender.TxState) ? now : -1;
    }
    // Every byte while a resend is due (the rest of a NAK burst) pushes it back until the line is quiet.
    if (resendAskedNs >= 0)
        heldUntilNs = std::max(heldUntilNs, std::min(now + kResendQuietNs, resendAskedNs + kLongestResendHoldNs));
    if (answered)
        requestTick();
}

void TxTickScheduler::onTimerTick() {
    // While a packet is held for the device, the timer's ticks do not count; the deferred tick comes at the end.
    if (clock.nowNs() < heldUntilNs && ::isDueState(sender.TxState))
        return;
    tick();
}

void TxTickScheduler::onDeferredTick() {
    if (!somethingDue())
        return; // a Restart or a timer tick has come first
    if (clock.nowNs() < heldUntilNs) {
        requestTick();
        return;
    }
    tick();
}

void TxTickScheduler::tick() {
    status.Status_TxTick(upgradeFilePath());
    stateSeen = sender.TxState;
    resendAskedNs = -1;
    // A tick that leaves something due has written nothing (the file is used up: EOT is next).
    if (somethingDue())
        requestTick();
}

void TxTickScheduler::requestTick() {
    deferred.requestAfter(std::max<std::int64_t>(0, heldUntilNs - clock.nowNs()));
}
