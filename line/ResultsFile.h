#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The results file: each device's result appended as one JSON line the moment it ends, and pushed to the disk,
// so a crash or a power cut loses at most the device in flight. A line that cannot be stored whole is taken
// back out, so that the file only ever holds whole records.
class ResultsFile {
public:
    // Opens the file for appending; false (with the reason in error()) when it cannot be written.
    bool open(const QString& path);
    // False when the line is not on the disk; error() says why.
    bool append(const QByteArray& line);
    QString error() const { return problem; }
    QString path() const { return file.fileName(); }

private:
    QFile file;
    QString problem;
};
