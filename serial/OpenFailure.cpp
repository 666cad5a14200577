/*
 * Turns a failed open into one line an operator can act on. gatherOpenFailure asks the system
 * about the device, and describeOpenFailure then decides from those facts alone, testing the most
 * specific cause first.
 */
#include "serial/OpenFailure.h"

#include <QFileInfo>

#ifndef Q_OS_WIN
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

UserText describeOpenFailure(const OpenFailureFacts& facts) {
    const QString where = facts.target.description();
    if (facts.error == QSerialPort::DeviceNotFoundError || !facts.deviceExists)
        return UserText::translate("OpenFailure", "No such device: %1.").arg(where);
#ifndef Q_OS_WIN
    // Has to come before the busy test below: missing rights can also arrive as PermissionError,
    // and would then be blamed on another program.
    if (facts.accessDenied) {
        const QString group = facts.deviceGroup.isEmpty() ? QStringLiteral("dialout") : facts.deviceGroup;
        return UserText::translate("OpenFailure", "Permission denied on %1: add your user to the group '%2' "
                                                  "(sudo usermod -aG %2 $USER), then log out and in again.")
            .arg(where, group);
    }
#endif
    // On Windows a port held by another program reports access denied; elsewhere the device is readable
    // and writable, so a refused open means another program holds it.
    if (facts.error == QSerialPort::PermissionError || facts.error == QSerialPort::OpenError)
        return UserText::translate("OpenFailure", "%1 is busy: another program holds it.").arg(where);
    QString systemText = facts.systemText;
    while (systemText.endsWith(u'.')) // Windows's texts end in a full stop already
        systemText.chop(1);
    return UserText::translate("OpenFailure", "%1 could not be opened: %2.").arg(where, systemText);
}

OpenFailureFacts gatherOpenFailure(const ComPortTarget& target, QSerialPort::SerialPortError error,
                                   const QString& systemText) {
    // On Windows the defaults stand (device exists, access not denied), so there the port's error
    // code alone picks the message.
    OpenFailureFacts facts;
    facts.target = target;
    facts.error = error;
    facts.systemText = systemText;
#ifndef Q_OS_WIN
    const QByteArray path = QFile::encodeName(target.devicePath);
    struct stat st {};
    // stat follows links, so a link whose device is gone counts as no device, and the group read
    // below is the device's, not the link's.
    facts.deviceExists = ::stat(path.constData(), &st) == 0;
    if (facts.deviceExists) {
        facts.accessDenied = ::access(path.constData(), R_OK | W_OK) != 0;
        // A group id without a name yields null; deviceGroup then stays empty and the message
        // falls back to dialout. The result lies in storage that a later call may overwrite, so
        // the name is copied out at once.
        if (const group* g = ::getgrgid(st.st_gid))
            facts.deviceGroup = QString::fromLocal8Bit(g->gr_name);
    }
#endif
    return facts;
}
