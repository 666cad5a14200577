/*
 * Resolves port names to devices and compares them by device rather than by spelling. portTarget
 * does the resolving and sameDeviceKey gives the form to compare; the list check, the ComN search
 * and the shortening build on these two.
 */
#include "serial/PortName.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

std::optional<ComPortTarget> portTarget(const QString& name) {
    // Tried first, so Com1 to Com8 go through the mapping whatever their case. Com9 does not match
    // and is left to the system's own rules below.
    static const QRegularExpression windowPort(QStringLiteral("^com([1-8])$"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = windowPort.match(name); m.hasMatch())
        return comPortTarget(m.captured(1).toInt());
#ifdef Q_OS_WIN
    static const QRegularExpression systemPort(QStringLiteral("^(\\\\\\\\\\.\\\\)?com([1-9][0-9]{0,2})$"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = systemPort.match(name); m.hasMatch())
        return ComPortTarget{QStringLiteral("COM") + m.captured(2), {}};
#else
    // A device path; a relative name could only be resolved against wherever the tool was started from.
    if (name.startsWith(u'/') && name.size() > 1)
        return ComPortTarget{name, {}};
#endif
    return std::nullopt;
}

QString sameDeviceKey(const ComPortTarget& target) {
#ifdef Q_OS_WIN
    return target.devicePath.toUpper();
#else
    const QString canonical = QFileInfo(target.devicePath).canonicalFilePath();
    // The canonical path is empty when nothing exists there. Keeping the path as given stops two
    // different absent devices from sharing one empty key.
    return canonical.isEmpty() ? target.devicePath : canonical;
#endif
}

std::optional<QString> portListProblem(const QStringList& ports) {
    QStringList devices;
    for (const QString& port : ports) {
        const std::optional<ComPortTarget> target = portTarget(port);
        if (!target)
            return QCoreApplication::translate("PortName",
                                               "port name '%1' not understood: use Com1..Com8 or the device's name on "
                                               "this system")
                .arg(port);
        // Compares exact text only; Com2 beside com2 gets past this and is caught by the device
        // key below.
        if (ports.count(port) > 1)
            return QCoreApplication::translate("PortName", "port '%1' is given twice").arg(port);
        // Two names of one device (Com2 and the path it links to) would have two runs write into one line.
        const QString device = sameDeviceKey(*target);
        // Each pass either returns or appends one key, so an index into devices is also the index
        // of its port in ports, which lets the message quote the earlier name.
        if (const qsizetype earlier = devices.indexOf(device); earlier >= 0)
            return QCoreApplication::translate("PortName", "ports '%1' and '%2' are the same device (%3)")
                .arg(ports.at(earlier), port, target->devicePath);
        devices << device;
    }
    return std::nullopt;
}

std::optional<int> comNumberOf(const ComPortTarget& target) {
    const QString device = sameDeviceKey(target);
    // Counts upwards, so the lowest number wins when several lead to one device. The mapping is
    // read afresh on each call.
    for (int n = 1; n <= 8; ++n)
        if (sameDeviceKey(comPortTarget(n)) == device)
            return n;
    return std::nullopt;
}

QString shortPortName(const QString& name, int width) {
    if (name.size() <= width)
        return name;
    if (const std::optional<ComPortTarget> target = portTarget(name))
        if (const std::optional<int> n = comNumberOf(*target))
            return QStringLiteral("Com%1").arg(*n);
    // Empty when the name ends in a separator; the whole name is then cut instead. Keeping width -
    // 1 characters leaves room for the ellipsis: at width 10, usb-X-if00-port0 becomes …f00-port0.
    const QString last = name.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
    if (!last.isEmpty() && last.size() <= width)
        return last;
    // The end of a device's name is what tells it from its neighbours ("...-if00-port0", "usb-0:2:1.0-port0").
    return QStringLiteral("…") + (last.isEmpty() ? name : last).right(width - 1);
}
