#pragma once

// Faults of the line that a test brings about in the tool's own serial port.

#include "serial/SerialComm.h"

#include <QSerialPort>

#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

// Puts another descriptor under the tool's own port (and lets go of it); whether it could.
inline bool swapPortDescriptor(SerialComm& comm, int replacement) {
    const QSerialPort* port = comm.findChild<QSerialPort*>(QStringLiteral("Comm1"));
    const bool swapped = port && replacement >= 0 && ::dup2(replacement, int(port->handle())) >= 0;
    if (replacement >= 0)
        ::close(replacement);
    return swapped;
}

// An adapter that stops taking bytes: the port's descriptor is swapped for one that refuses every write with an
// error the port reports as a write error (where a device that is gone gives a resource error) and never has
// anything to read, as an idle timer's does. Returns whether it could.
inline bool refuseWrites(SerialComm& comm) {
    return swapPortDescriptor(comm, ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK));
}

// The same adapter, but one that still hands over the device's answer now on its way (a single byte, say an ACK)
// before it refuses what the tool writes back: the port reads an event counter holding that byte (and seven
// zero bytes after it), and writing to such a counter a byte at a time is refused as a write error.
inline bool refuseWritesAfterDelivering(SerialComm& comm, std::uint8_t answer) {
    return swapPortDescriptor(comm, ::eventfd(answer, EFD_NONBLOCK));
}
