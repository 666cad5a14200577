#include "line/ResultsFileWriter.h"

ResultsFileWriter::ResultsFileWriter() {
    thread.setObjectName(QStringLiteral("results file"));
    writer.moveToThread(&thread);
    thread.start();
}

ResultsFileWriter::~ResultsFileWriter() {
    // Queued behind every record handed over, so that each is written before the thread ends.
    QMetaObject::invokeMethod(
        &writer, [this] { thread.quit(); }, Qt::QueuedConnection);
    thread.wait();
}

bool ResultsFileWriter::open(const QString& path) {
    return file.open(path);
}

void ResultsFileWriter::keep(const QByteArray& record, Done done) {
    QMetaObject::invokeMethod(
        &writer,
        [this, record, done = std::move(done)] {
            const QString problem = file.append(record) ? QString() : file.error();
            // Back on the thread that asked; dropped if this writer is gone by then.
            QMetaObject::invokeMethod(
                this, [done, problem] { done(problem); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}
