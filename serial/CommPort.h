#pragma once

#include "ymodem/SenderSeams.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// The one serial port of the tool, as the operator commands use it.
class CommPort : public ByteLink {
public:
    // Closes the port if open, then opens Com(intPort + 1) at 115200 8N1 without flow control.
    virtual bool comm_Init(std::int16_t intPort) = 0;
    // Writes the text one character (one byte) per write. Callers check PortOpen() first.
    virtual void Comm_SendData(const QByteArray& TxString) = 0;
    // Why the last comm_Init failed, as one line for the operator; empty when it did not fail.
    virtual UserText lastOpenFailure() const = 0;
};
