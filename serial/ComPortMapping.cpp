#include "serial/ComPortMapping.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

namespace {

QString withTilde(const QString& path) {
    const QString home = QDir::homePath();
    if (!home.isEmpty() && home != "/" && path.startsWith(home + '/'))
        return '~' + path.mid(home.size());
    return path;
}

} // namespace

QString ComPortTarget::description() const {
    if (mappingEntry.isEmpty())
        return devicePath;
    return QStringLiteral("%1 via %2").arg(devicePath, withTilde(mappingEntry));
}

QString comMappingFolder() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + "/.config";
    return base + "/velmora";
}

ComPortTarget comPortTarget(int comNumber) {
#ifdef Q_OS_WIN
    return {QStringLiteral("COM%1").arg(comNumber), {}};
#else
    const QString entry = comMappingFolder() + QStringLiteral("/com%1").arg(comNumber);
    const QFileInfo info(entry);
    if (info.isSymLink()) {
        // A link whose device is missing (adapter unplugged) still names that device: opening it then
        // fails with a clear reason instead of silently falling back to another port.
        const QString target = info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
        return {target, entry};
    }
    if (info.exists())
        return {entry, entry};
    return {QStringLiteral("/dev/ttyS%1").arg(comNumber - 1), {}};
#endif
}
