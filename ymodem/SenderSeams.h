#pragma once

#include "text/UserText.h"

#include <QString>
#include <cstddef>
#include <cstdint>

// The narrow seams through which the sender reaches the rest of the tool. The real tool wires the serial
// port, Tmr_TxYmodem, the progress dialog and the upgrade status to them; tests wire recording fakes.

// The serial port as the packet writer sees it: an is-open query and single-byte writes, order kept.
class ByteLink {
public:
    virtual ~ByteLink() = default;
    virtual bool PortOpen() const = 0;
    virtual void writeByte(std::uint8_t byte) = 0;
    // A run of single-byte writes, as one call: the same bytes in the same order. A packet is 1029 of them, and
    // a call per byte cost more than everything else the sender does for it.
    virtual void writeBytes(const std::uint8_t* bytes, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            writeByte(bytes[i]);
    }
};

// Tmr_TxYmodem. Enabling a timer that already runs must keep its current interval going: restarting it
// would make every block wait a full extra tick.
class TxTimer {
public:
    virtual ~TxTimer() = default;
    virtual void enable() = 0;
    virtual void disable() = 0;
    virtual bool isEnabled() const = 0;
};

// The progress dialog's display operations.
class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    virtual void Show_TxStart() = 0;
    virtual void Show_SizeTotal(std::int32_t size) = 0;
    virtual void Show_PacketNo(std::uint8_t number) = 0;
    virtual void Show_SizeTx(std::int32_t count) = 0;
    virtual void Show_TxComplete() = 0;
    // A transfer the tool had to give up: the reason goes to the status line and OK becomes usable.
    virtual void Show_TxFailed(const UserText& reason) = 0;
    // The device cancelled the transfer. The designed captions and OK stay as they are; this only informs.
    virtual void Show_TxCancelled() = 0;
};

// What the sender needs of the upgrade run around it.
class TransferHost {
public:
    virtual ~TransferHost() = default;
    virtual void Set_StatusFinished() = 0;
    // The bare file name as the main window shows it; block 0 announces exactly this name.
    virtual QString upgradeFileLabel() const = 0;
};
