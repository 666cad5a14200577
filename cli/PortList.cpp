#include "cli/PortList.h"

#include "cli/Terminal.h"
#include "serial/PortName.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSerialPortInfo>

namespace {

// Empty when the name is not understood or no ComN leads to its target; the table then shows "-"
// and the JSON null.
QString comFor(const QString& port) {
    const std::optional<ComPortTarget> target = portTarget(port);
    if (!target)
        return {};
    const std::optional<int> n = comNumberOf(*target);
    return n ? QStringLiteral("Com%1").arg(*n) : QString();
}

} // namespace

QList<ListedPort> listSerialPorts() {
    QList<ListedPort> ports;
    QStringList devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
#ifdef Q_OS_WIN
        const QString port = info.portName();
#else
        const QString port = info.systemLocation();
#endif
        ListedPort p{port, comFor(port), info.description(), info.manufacturer(), info.serialNumber(), {}};
        // Four hexadecimal digits each, filled with zeros: vendor 0x1a and product 0x2b give
        // "001a:002b".
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            p.usbId = QStringLiteral("%1:%2")
                          .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                          .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'));
        ports << p;
        devices << sameDeviceKey({port, {}});
    }
    // A ComN set up to lead to a device the system does not list as a serial port (a pseudo-terminal, a
    // simulated device) is a port all the same.
    for (int n = 1; n <= 8; ++n) {
        const ComPortTarget target = comPortTarget(n);
        if (target.mappingEntry.isEmpty() || !QFileInfo::exists(target.devicePath) ||
            devices.contains(sameDeviceKey(target)))
            continue;
        ports << ListedPort{target.devicePath, QStringLiteral("Com%1").arg(n), target.description(), {}, {}, {}};
        // Two ComN that lead to the same unlisted device give one entry, under the lower number.
        devices << sameDeviceKey(target);
    }
    return ports;
}

QString portListText(const QList<ListedPort>& ports) {
    QList<QStringList> rows{{
        //: A heading of --list-ports: the system's name of the port (/dev/ttyUSB0, COM3)
        QCoreApplication::translate("PortList", "PORT"),
        //: A heading of --list-ports: the ComN (Com1..Com8) that leads to the port
        QCoreApplication::translate("PortList", "COM"),
        //: A heading of --list-ports: what the driver says the device is
        QCoreApplication::translate("PortList", "DESCRIPTION"),
        QCoreApplication::translate("PortList", "MANUFACTURER"),
        //: A heading of --list-ports: the device's serial number
        QCoreApplication::translate("PortList", "SERIAL"),
        //: A heading of --list-ports: the device's USB vendor and product (0403:6001)
        QCoreApplication::translate("PortList", "USB"),
    }};
    for (const ListedPort& p : ports) {
        QStringList row{p.port, p.com, p.description, p.manufacturer, p.serialNumber, p.usbId};
        for (QString& field : row)
            if (field.isEmpty())
                field = QStringLiteral("-");
        rows << row;
    }
    QList<int> widths(rows.first().size(), 0);
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], columnsOf(row[i]));
    QString text;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? padColumns(row[i], widths[i] + 2) : row[i];
        text += line + u'\n';
    }
    return text;
}

QByteArray portListJson(const QList<ListedPort>& ports) {
    // A default QJsonValue is null, which sets a missing value apart from text.
    const auto orNull = [](const QString& s) { return s.isEmpty() ? QJsonValue() : QJsonValue(s); };
    QByteArray out;
    for (const ListedPort& p : ports) {
        QJsonObject o;
        o.insert(QStringLiteral("port"), p.port);
        o.insert(QStringLiteral("com"), orNull(p.com));
        o.insert(QStringLiteral("description"), orNull(p.description));
        o.insert(QStringLiteral("manufacturer"), orNull(p.manufacturer));
        o.insert(QStringLiteral("serial_number"), orNull(p.serialNumber));
        o.insert(QStringLiteral("usb_id"), orNull(p.usbId));
        // The compact form has no line breaks of its own, so the added one ends each object.
        out += QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
    }
    return out;
}
