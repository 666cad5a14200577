#pragma once

#include "flow/TransferFigures.h"
#include "flow/TxTickScheduler.h"
#include "ymodem/SenderSeams.h"

// The sender's progress on its way to whoever shows it: every display operation also moves the transfer's
// figures (how far, how fast, how long), on the run's own clock, so that every face reads the same figures
// instead of keeping its own.
class TransferProgress : public ProgressDisplay {
public:
    TransferProgress(ProgressDisplay& shown, const MonotonicClock& clock) : shown(shown), clock(clock) {}

    const TransferFigures& figures() const { return band; }
    qint64 nowMs() const { return clock.nowNs() / 1000000; }

    // A new run: nothing sent yet, nothing to say.
    void reset() { band.reset(); }
    // Bytes came from the device during the transfer.
    void deviceAnswered() { band.deviceAnswered(nowMs()); }

    void Show_TxStart() override;
    void Show_SizeTotal(std::int32_t size) override;
    void Show_PacketNo(std::uint8_t number) override;
    void Show_SizeTx(std::int32_t count) override;
    void Show_TxComplete() override;
    void Show_TxFailed(const UserText& reason) override;
    void Show_TxCancelled() override;

private:
    ProgressDisplay& shown;
    const MonotonicClock& clock;
    TransferFigures band;
};
