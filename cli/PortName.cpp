/*
 * Turns a port name into the target to open: Com1 to Com8 through the mapping, other accepted
 * names as the system's own, and nothing for the rest.
 */
#include "cli/PortName.h"

#include <QRegularExpression>

std::optional<ComPortTarget> portTarget(const QString& name) {
    static const QRegularExpression windowPort(QStringLiteral("^com([1-8])$"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = windowPort.match(name); m.hasMatch())
        return comPortTarget(m.captured(1).toInt());
#ifdef Q_OS_WIN
    // Reached by COM9 and up, and by names with the device prefix, which bypass the mapping even
    // for COM3; a leading zero, as in COM012, does not match.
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
