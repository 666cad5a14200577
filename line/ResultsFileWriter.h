#pragma once

#include "line/RecordKeeper.h"
#include "line/ResultsFile.h"

#include <QObject>
#include <QThread>

// The results file on a thread of its own: each record is appended and pushed to the disk there, so that a
// disk or network folder that takes its time holds up no port and no screen.
class ResultsFileWriter : public QObject, public RecordKeeper {
public:
    ResultsFileWriter();
    // Every record handed over is written before it goes.
    ~ResultsFileWriter() override;

    // Opens the file, before the first record; false (with the reason in error()) when it cannot be written.
    bool open(const QString& path);
    QString error() const { return file.error(); }

    void keep(const QByteArray& record, Done done) override;
    QString where() const override { return file.path(); }

private:
    ResultsFile file; // used on the writer's thread only, once open
    QThread thread;
    QObject writer; // lives on the thread: what is queued to it runs there, in order
};
