#include "line/DeviceLogFile.h"

#include <QRegularExpression>

DeviceLogFile::DeviceLogFile(const QString& path, Clock clock) : clock(std::move(clock)) {
    if (!this->clock)
        this->clock = [] { return QDateTime::currentDateTime(); };
    if (path.isEmpty())
        return;
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        openProblem = tr("cannot write the log %1: %2").arg(path, file.errorString());
}

void DeviceLogFile::deviceText(const QString& shownText) {
    if (!file.isOpen() || shownText.isEmpty())
        return;
    QString stamped;
    for (const QChar c : shownText) {
        if (atLineStart) {
            stamped += clock().toLocalTime().toString(Qt::ISODateWithMs) + QStringLiteral(" ");
            atLineStart = false;
        }
        stamped += c;
        if (c == u'\n')
            atLineStart = true;
    }
    file.write(stamped.toUtf8());
    file.flush();
}

void DeviceLogFile::note(const QString& text) {
    // On a line of its own, told apart from what the device printed.
    deviceText(QStringLiteral("%1[velmora-cli] %2\n").arg(atLineStart ? QString() : QStringLiteral("\n"), text));
}

QStringList DeviceLogFile::namesFor(const QStringList& ports) {
    QStringList names;
    for (const QString& port : ports) {
        QString base = port;
        base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]+")), QStringLiteral("_"));
        while (base.startsWith(u'_') || base.startsWith(u'.'))
            base.remove(0, 1);
        if (base.isEmpty())
            base = QStringLiteral("port");
        // Names that differ only in what the file name replaces would share one log; and Windows does not
        // tell upper from lower case.
        QString name = base + QStringLiteral(".log");
        for (int k = 2; names.contains(name, Qt::CaseInsensitive); ++k)
            name = QStringLiteral("%1-%2.log").arg(base).arg(k);
        names << name;
    }
    return names;
}
