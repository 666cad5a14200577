#pragma once

// What happens in an upgrade run that its face shows beyond the designed display operations.
class UpgradeEvents {
public:
    virtual ~UpgradeEvents() = default;
    // The receiver is ready and the transfer starts now: the window shows its progress dialog.
    virtual void transferStarting() = 0;
    // Bytes came from the device during the transfer.
    virtual void deviceAnswered() = 0;
    // The open port went away or stopped taking bytes, and has been closed; a running transfer ends right after.
    virtual void portLost() = 0;
};
