#pragma once

// devsim in a process of its own, as ComN of a configuration (a temporary one of its own unless given), watched
// through what it prints.

#include "support/WaitUntil.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

struct DevsimProcess {
    QTemporaryDir config;
    QTemporaryDir output;
    QProcess process;
    QString line;    // the pseudo-terminal the tool opens as Com1
    QString printed; // everything devsim has printed so far

    // extraArgs: faults, pacing, --once, ... as on devsim's command line. Several devices share a configDir,
    // each as its own ComN.
    DevsimProcess(const QString& program, const QStringList& extraArgs, const QString& configDir = {}, int com = 1) {
        const QString configPath = configDir.isEmpty() ? config.path() : configDir;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(
            program, QStringList{"--config-dir", configPath, "--output", output.path(), "--com", QString::number(com)} +
                         extraArgs);
        const QString entry = configPath + QStringLiteral("/velmora/com%1").arg(com);
        if (waitUntil([&] { return QFileInfo(entry).isSymLink() || process.state() == QProcess::NotRunning; }, 10000))
            line = QFileInfo(entry).symLinkTarget();
    }
    ~DevsimProcess() {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(5000);
    }
    bool started() const { return !line.isEmpty(); }

    // Waits until devsim has printed text matching the pattern; returns the first match, empty on time-out.
    QString waitForPrinted(const QString& pattern, int timeoutMs) {
        const QRegularExpression re(pattern);
        QRegularExpressionMatch m;
        waitUntil(
            [&] {
                printed += QString::fromLocal8Bit(process.readAll());
                m = re.match(printed);
                return m.hasMatch();
            },
            timeoutMs);
        return m.hasMatch() ? m.captured(0) : QString();
    }

    // Milliseconds from block 0 to the final ACK, from devsim's summary; -1 when the transfer did not complete.
    qint64 waitForTransfer(int timeoutMs = 600000) {
        const QString summary = waitForPrinted(QStringLiteral("\ntransfer [^\n]*\n"), timeoutMs);
        const auto m = QRegularExpression(QStringLiteral("^\ntransfer complete: .*, (\\d+) ms")).match(summary);
        return m.hasMatch() ? m.captured(1).toLongLong() : -1;
    }
};
