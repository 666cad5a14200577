#include "line/ResultsFile.h"

#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

bool ResultsFile::open(const QString& path) {
    file.setFileName(path);
    // Unbuffered: a write that fails says so at once, not at some later flush. A pipe or a device has no end
    // to append at.
    const QFileInfo info(path);
    const QIODevice::OpenMode appending = !info.exists() || info.isFile() ? QIODevice::Append : QIODevice::NotOpen;
    if (file.open(QIODevice::WriteOnly | appending | QIODevice::Unbuffered))
        return true;
    problem = file.errorString();
    return false;
}

bool ResultsFile::append(const QByteArray& line) {
    if (!file.isOpen()) {
        problem = QStringLiteral("the file is not open");
        return false;
    }
    const qint64 before = file.isSequential() ? -1 : file.size();
    const bool written = file.write(line) == line.size();
#ifdef Q_OS_WIN
    const bool synced = written && _commit(file.handle()) == 0;
#else
    const bool synced = written && ::fsync(file.handle()) == 0;
#endif
    if (synced)
        return true;
    problem = file.errorString();
    if (problem.isEmpty() || problem == QStringLiteral("Unknown error"))
        problem = QStringLiteral("the record could not be written whole");
    // A cut record would be read as a broken line by whoever reads the file: it goes.
    if (before >= 0 && file.size() > before)
        file.resize(before);
    return false;
}
