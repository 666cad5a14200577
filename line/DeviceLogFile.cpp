#include "line/DeviceLogFile.h"

DeviceLogFile::DeviceLogFile(const QString& path, Clock clock) : clock(std::move(clock)) {
    if (!this->clock)
        this->clock = [] { return QDateTime::currentDateTime(); };
    if (path.isEmpty())
        return;
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        openProblem = QStringLiteral("cannot write the log %1: %2").arg(path, file.errorString());
}

void DeviceLogFile::deviceText(const QString& shownText) {
    if (!file.isOpen() || shownText.isEmpty())
        return;
    QString stamped;
    for (const QChar c : shownText) {
        if (atLineStart) {
            stamped += clock().toString(Qt::ISODateWithMs) + QStringLiteral(" ");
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

void DeviceLogFile::close() {
    file.close();
}
