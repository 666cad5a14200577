#pragma once

#include "serial/ComPortMapping.h"

#include "text/UserText.h"

#include <QString>

// The port of one line as its loop opens and closes it; the engine writes and reads through its own seam.
class LinePort {
public:
    struct Opened {
        bool ok = false;
        bool noDevice = false; // there is no such device (unplugged): a port to wait for, not a fault
        UserText problem;      // why not, for the operator (and a record that it could not be opened)
    };
    virtual ~LinePort() = default;
    virtual Opened open(const ComPortTarget& target, qint32 baudRate) = 0;
    virtual bool isOpen() const = 0;
    // Hands over what was written, then closes the port.
    virtual void close() = 0;
    // Whether the port was lost because it refused what was written to it, rather than gone away.
    virtual bool lostOnWrite() const = 0;
    // The device the port has open, or tried last: "/dev/pts/3".
    virtual QString deviceName() const = 0;
};
