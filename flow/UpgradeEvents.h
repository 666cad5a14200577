#pragma once

// What happens in an upgrade run that its face shows beyond the designed display operations.
class UpgradeEvents {
public:
    virtual ~UpgradeEvents() = default;
    // The receiver is ready and the transfer starts now: the window shows its progress dialog.
    virtual void transferStarting() = 0;
    // Bytes came from the device during the transfer.
    virtual void deviceAnswered() {}
    // The device has taken one more step of the transfer (block 0, a data block, EOT, the closing block):
    // the transfer is getting somewhere, whatever else the device prints.
    virtual void transferProgressed() {}
    // What the device printed once it had every data block and before the transfer ended (its check of the
    // image may come then), as log text without the protocol's control bytes. The design's log does not show
    // the transfer's bytes, so only a face that judges the device's words needs it.
    virtual void textAtTheEnd(const QString&) {}
    // The open port went away or stopped taking bytes, and has been closed; a running transfer ends right after.
    virtual void portLost() = 0;
};
