#pragma once

#include "flow/Module_Status.h"
#include "ymodem/Module_TxYmodem.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

// The device log as the receive path sees it.
class DeviceLog {
public:
    virtual ~DeviceLog() = default;
    // Appends text at the end of the log, whatever the operator has typed or selected.
    virtual void appendText(const QString& text) = 0;
    virtual void moveCaretToEnd() = 0;
};

// Everything the device sends passes here, one receive batch at a time: each byte goes to the status
// (and through it to the sender), the batch goes to the log outside a transfer, and while waiting for the
// receiver two batches in a row ending in "C" start the transfer.
class ReceivePath {
public:
    ReceivePath(Module_Status& status, Module_TxYmodem& sender, DeviceLog& log,
                std::function<void()> showProgressDialog);

    void OnComm(const QByteArray& batch);

    // The log text for a batch: one character per byte (Latin-1), a carriage return as CR LF.
    static QString logTextFor(const QByteArray& batch);

    // Last byte of the previous batch while waiting for the receiver, 255 after a batch in any other status.
    // It starts at 0, which is no "C" either.
    std::uint8_t Rx_Backup = 0;

private:
    Module_Status& status;
    Module_TxYmodem& sender;
    DeviceLog& log;
    std::function<void()> showProgressDialog;
};
