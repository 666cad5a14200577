#pragma once

// A program run as velmora-cli is run by a script: in a process of its own, with ComN mapped by a configuration
// of its own (XDG_CONFIG_HOME), watched through what it prints on stdout and stderr.

#include "support/WaitUntil.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>

struct CliProcess {
    QProcess process;
    QString out;
    QByteArray outBytes; // stdout as it came, for what the text conversion would hide
    QString err;
    std::function<void()> whileWaiting; // called on every look at the process, e.g. to read what it uses

    CliProcess(const QString& configDir, const QString& program, const QStringList& arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configDir);
        // What the program keeps of its own (the records that wait for the line's server) stays in the test's folder.
        env.insert(QStringLiteral("XDG_DATA_HOME"), configDir + QStringLiteral("/data"));
        process.setProcessEnvironment(env);
        process.start(program, arguments);
    }
    ~CliProcess() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    void collect() {
        const QByteArray newOut = process.readAllStandardOutput();
        outBytes += newOut;
        out += QString::fromLocal8Bit(newOut);
        err += QString::fromLocal8Bit(process.readAllStandardError());
        if (whileWaiting)
            whileWaiting();
    }
    bool waitForOutput(const QString& text, int timeoutMs = 30000) {
        return waitUntil(
            [&] {
                collect();
                return out.contains(text);
            },
            timeoutMs);
    }
    // Waits for the end; the exit code, or -1 when it did not end.
    int finish(int timeoutMs = 60000) {
        const bool ended = waitUntil(
            [&] {
                collect();
                return process.state() == QProcess::NotRunning;
            },
            timeoutMs);
        collect();
        return ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    // The JSON lines on stdout, by port.
    QMap<QString, QJsonObject> results() const {
        QMap<QString, QJsonObject> byPort;
        for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts)) {
            const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
            byPort.insert(o.value("port").toString(), o);
        }
        return byPort;
    }
};
