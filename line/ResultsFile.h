#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>

// The results file: each device's result appended as one JSON line the moment it ends, and pushed to the disk,
// so a crash or a power cut loses at most the device in flight. Other programs may append to the same file (a
// second station on a share): every line lands whole at the file's end, and a line of ours that cannot be
// stored whole is taken back out without touching theirs, so that the file only ever holds whole records. A
// pipe or a device (/dev/stdout, NUL) takes each line as it comes; it has no disk to push it to.
// Any one thread may use it at a time; it needs no event loop.
class ResultsFile {
    Q_DECLARE_TR_FUNCTIONS(ResultsFile)

public:
    // Opens the file for appending; false (with the reason in error()) when it cannot be written.
    bool open(const QString& path);
    // False when the line is not stored whole; error() says why.
    bool append(const QByteArray& line);
    QString error() const { return problem; }
    QString path() const { return name; }

private:
    bool appendToDisk(const QByteArray& line);

    QFile file;
    QString name;
    bool onDisk = false; // a file on a disk, not a pipe or a device
    QString problem;
};
