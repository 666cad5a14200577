#pragma once

#include "line/PreviousPass.h"
#include "line/ResultRecord.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <optional>

// A station's own records, in an SQLite file beside its profile (or where the options say): embedded, no server.
// Every record is committed here first, whole, in a transaction of its own that is on the disk when it returns
// (WAL, full synchronous commits); those the line's server has not confirmed yet wait in an outbox, in the order
// made. One connection per object, used on one thread; several may share a file.
class LocalDatabase {
    Q_DECLARE_TR_FUNCTIONS(LocalDatabase)

public:
    LocalDatabase();
    ~LocalDatabase();
    LocalDatabase(const LocalDatabase&) = delete;
    LocalDatabase& operator=(const LocalDatabase&) = delete;

    // Keep: opens to keep records, making the database or bringing its schema up to date when needed. Read:
    // opens only to read records, changing nothing. The reason when it cannot; a file that holds something else
    // than records is refused either way, and left as it is.
    enum class Use { Keep, Read };
    std::optional<QString> open(const QString& path, Use use = Use::Keep);
    const QString& path() const { return file; }

    // forServer: the record waits in the outbox until the line's server has it.
    std::optional<QString> keep(const ResultRecord& record, bool forServer);
    std::optional<PreviousPass> passedBefore(const QString& deviceId, const QByteArray& sha256, QString* problem);

    // The oldest records that wait for the server, at most this many; and those it has confirmed.
    QList<ResultRecord> waitingForServer(int most, QString* problem);
    std::optional<QString> confirmed(const QStringList& ids);
    int waitingCount();

    // Records by these conditions, as velmora-cli records and the History view ask them: a SQL condition on the
    // table's columns with ? for each value ("" for all), newest first.
    QList<ResultRecord> select(const QString& condition, const QVariantList& values, int most, QString* problem);

private:
    QString connection;
    QString file;
};
