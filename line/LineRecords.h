#pragma once

#include "line/LineServer.h"
#include "line/LocalDatabase.h"
#include "line/RecordStore.h"
#include "line/RecordsQuery.h"
#include "line/ResultsFile.h"

#include <QObject>
#include <QThread>
#include <QTimer>
#include <memory>

// Where a line's records go, as velmora-cli and velmora-station keep them: each record committed first to this
// station's own SQLite database (and appended to the results file, for scripts), on a thread of its own; then
// sent, oldest first, to the line's PostgreSQL server when there is one, on another thread, again and again
// until the server has confirmed it. A record's id makes a second arrival there a no-op, so every record reaches
// the server exactly once, in the order made. A server that cannot be reached, refuses the login or goes away
// never holds up a port and never loses a record: the records wait, and this says how many and why.
class LineRecords : public QObject, public RecordStore {
    Q_OBJECT
public:
    struct Places {
        QString resultsFile; // JSON lines; none when empty
        QString database;    // this station's SQLite file; none when empty
        QString server;      // the line's server, as libpq names it; none when empty
    };

    // How long a question about a unit waits for the line's server before this station's records answer alone.
    static constexpr int kAskServerMs = 3000;

    // The places for a line's settings. records: a database file, or the line's server (empty: no database);
    // journal: with a server, this station's own database (empty: defaultJournal).
    static Places placesFor(const QString& resultsFile, const QString& records, const QString& journal,
                            const QString& defaultJournal);
    // "12 records wait for the line's database: connection refused"; empty when none waits.
    static QString waitingText(int count, const QString& why);

    explicit LineRecords(QObject* parent = nullptr);
    // Every record handed over is kept before it goes; the server's sender is given a few seconds.
    ~LineRecords() override;

    // Opens what the places name, before the first record; the reason when one cannot be used.
    std::optional<QString> open(const Places& places);

    void keep(const ResultRecord& record, Kept kept) override;
    bool remembersUnits() const override { return !places.database.isEmpty(); }
    void askPassed(const QString& deviceId, const QByteArray& sha256, Answered answered) override;
    QString where() const override;

    // Records as asked, newest first: from the line's server (every station's) when there is one and it answers,
    // else from this station's own, with the reason.
    struct Found {
        QList<ResultRecord> records;
        bool fromTheLine = false;
        QString problem; // why the line's were not asked, or why none could be
    };
    void askRecords(const RecordsQuery& query, std::function<void(const Found&)> answered);

    // Records kept here that the line's server does not have yet, and why not; 0 without a server. As last told
    // by the sender; countWaiting() asks this station's database itself, and waits for its answer.
    int waiting() const { return waitingNow; }
    int countWaiting();
    // At the end of a run: the sender tries once more now, for at most ms, whatever it waited for.
    void sendNow(int ms);
    const QString& whyWaiting() const { return waitingWhy; }

    // From the line's sender: the records that wait, and why; -1 for "as many as before".
    void tellWaiting(int count, const QString& why);

signals:
    // The records that wait for the line's server, and why: "the server refused the login", ...
    void waitingChanged(int count, const QString& why);

private:
    class ServerSender;

    Places places;
    QThread localThread;
    QObject local; // lives on localThread: the results file and this station's database are used there only
    ResultsFile resultsFile;
    std::unique_ptr<LocalDatabase> database;
    std::unique_ptr<QThread> serverThread;
    ServerSender* sender = nullptr; // lives on serverThread
    int waitingNow = 0;
    QString waitingWhy;
};
