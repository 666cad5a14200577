#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// --results: each device's result appended as one JSON line the moment it ends, and pushed to the disk, so a
// crash or a power cut loses at most the device in flight.
class ResultsFile {
public:
    // Opens the file for appending; false (with the reason in error()) when it cannot be written.
    bool open(const QString& path);
    void append(const QByteArray& line);
    QString error() const { return file.errorString(); }

private:
    QFile file;
};
