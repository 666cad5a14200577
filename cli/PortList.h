#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// --list-ports: the serial ports of this machine, and which ComN leads to each, to find the --port to give.
struct ListedPort {
    QString port;        // the system's name: /dev/ttyUSB0, COM3
    QString com;         // Com1..Com8 when one leads to it
    QString description; // what the driver says the device is
    QString manufacturer;
    QString serialNumber;
    QString usbId; // vendor:product in hexadecimal, for a USB device
};

QList<ListedPort> listSerialPorts();
// One line per port under a heading, the columns aligned; "-" where the system says nothing.
QString portListText(const QList<ListedPort>& ports);
// One JSON object per line.
QByteArray portListJson(const QList<ListedPort>& ports);
