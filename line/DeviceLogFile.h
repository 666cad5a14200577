#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <functional>

// One port's log: what its devices print, each line after the local time it began, and the tool's own notes on
// lines of their own, marked "[velmora-cli]". Written as it comes, so that a crash loses nothing already shown.
class DeviceLogFile {
    Q_DECLARE_TR_FUNCTIONS(DeviceLogFile)

public:
    using Clock = std::function<QDateTime()>;

    // No file (and nothing written) when path is empty. The clock is the wall clock unless a test gives one.
    explicit DeviceLogFile(const QString& path, Clock clock = {});

    // File names, one per port, that never collide: "Com1.log", "dev_ttyUSB0.log", "dev_ttyUSB0-2.log".
    static QStringList namesFor(const QStringList& ports);

    // Why the file cannot be written, for the operator; empty when it can, or when there is none.
    QString problem() const { return openProblem; }

    void deviceText(const QString& shownText);
    void note(const QString& text);

private:
    QFile file;
    Clock clock;
    QString openProblem;
    bool atLineStart = true;
};
