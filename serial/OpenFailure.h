#pragma once

#include "text/UserText.h"

#include "serial/ComPortMapping.h"

#include <QSerialPort>
#include <QString>

// What the system said when a port would not open, reduced to the facts that tell an operator what to do.
struct OpenFailureFacts {
    ComPortTarget target;
    QSerialPort::SerialPortError error = QSerialPort::NoError;
    QString systemText; // the port's own error string
    bool deviceExists = true;
    bool accessDenied = false; // the user may not read and write the device
    QString deviceGroup;       // the group that owns the device, when known
};

// One informative line for the "Unable to connect" message box.
UserText describeOpenFailure(const OpenFailureFacts& facts);

// Gathers the facts about the device right after a failed open.
OpenFailureFacts gatherOpenFailure(const ComPortTarget& target, QSerialPort::SerialPortError error,
                                   const QString& systemText);
