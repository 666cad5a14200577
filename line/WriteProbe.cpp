#include "line/WriteProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {
// About a few records' worth: a disk that takes this takes the next record.
constexpr qsizetype kProbeBytes = 4096;

// A device that gave no reason: Qt says "Unknown error" (in the operator's language, with Qt's translations),
// which tells an operator nothing to act on.
bool saysNothing(const QString& problem) {
    return problem.isEmpty() || problem == QFile().errorString();
}
} // namespace

QString recordsCannotBeWritten(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return {};
    QTemporaryFile probe(info.absoluteDir().filePath(QStringLiteral(".velmora-probe-XXXXXX")));
    if (!probe.open())
        return probe.errorString();
    const bool written = probe.write(QByteArray(kProbeBytes, '\n')) == kProbeBytes && probe.flush();
#ifdef Q_OS_WIN
    const bool synced = written && _commit(probe.handle()) == 0;
#else
    const bool synced = written && ::fsync(probe.handle()) == 0;
#endif
    if (synced)
        return {};
    const QString problem = probe.errorString();
    return saysNothing(problem) ? QCoreApplication::translate("WriteProbe", "the disk takes no more") : problem;
}
