/*
 * Writes each line through QFile's buffer and on to the disk before append() returns; flush()
 * comes first, as the sync covers only bytes already handed over.
 */
#include "cli/ResultsFile.h"

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

bool ResultsFile::open(const QString& path) {
    file.setFileName(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append);
}

void ResultsFile::append(const QByteArray& line) {
    if (!file.isOpen())
        return;
    file.write(line);
    file.flush();
#ifdef Q_OS_WIN
    _commit(file.handle());
#else
    ::fsync(file.handle());
#endif
}
