#include "line/LineRecords.h"

#include "line/TimeoutText.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSemaphore>

namespace {

constexpr int kBatch = 100;            // records per transaction on the server
constexpr int kFirstRetryMs = 1000;    // a server that failed is tried again after this,
constexpr int kLongestRetryMs = 30000; // ... twice as long each time, up to this
constexpr int kEndOfSenderMs = 5000;   // how long the end of the program waits for a sender in the middle of a send

} // namespace

namespace {

// Runs on the main thread, where the records live, if they still do: answers from the other threads go through
// the application, which outlives them, never through a records object that may be gone.
void onMainThread(const QPointer<LineRecords>& records, std::function<void(LineRecords&)> work) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [records, work = std::move(work)] {
            if (records)
                work(*records);
        },
        Qt::QueuedConnection);
}

} // namespace

// The line's sender, on a thread of its own: it reads what waits from this station's database (a connection of
// its own), sends it, and marks what the server has confirmed.
class LineRecords::ServerSender : public QObject {
public:
    ServerSender(const QString& server, const QString& databasePath, LineRecords* owner)
        : server(server), databasePath(databasePath), owner(owner), retry(this) {
        retry.setSingleShot(true);
        connect(&retry, &QTimer::timeout, this, &ServerSender::sendWaiting);
    }

    // On the sender's thread: what waits from earlier runs goes first.
    void start() {
        if (const std::optional<QString> problem = database.open(databasePath)) {
            tell(-1, *problem);
            return;
        }
        sendWaiting();
    }

    // A record has been kept here: it goes now, unless the server failed a moment ago and is tried again later.
    void kick() {
        if (retry.isActive())
            tell(database.waitingCount(), lastProblem);
        else
            sendWaiting();
    }

    QList<ResultRecord> select(const RecordsQuery& query, QString* problem) {
        if (const std::optional<QString> notConnected = server.connect()) {
            *problem = *notConnected;
            return {};
        }
        QList<ResultRecord> found = server.select(query.condition(), query.values(), query.most, problem);
        if (!problem->isEmpty())
            server.disconnect();
        return found;
    }

    // Sends what waits at once, a retry that was due later or not.
    void sendNow() {
        retry.stop();
        sendWaiting();
    }

    void ask(const QString& deviceId, const QByteArray& sha256,
             const std::function<void(const std::optional<PreviousPass>&, const QString&)>& reply) {
        QString problem;
        std::optional<PreviousPass> pass;
        if (const std::optional<QString> notConnected = server.connect())
            problem = *notConnected;
        else if (pass = server.passedBefore(deviceId, sha256, &problem); !problem.isEmpty())
            server.disconnect(); // a connection that failed a question is not trusted with the next
        reply(pass, problem);
    }

private:
    void sendWaiting() {
        for (;;) {
            QString problem;
            const QList<ResultRecord> batch = database.waitingForServer(kBatch, &problem);
            if (!problem.isEmpty())
                return failed(problem);
            if (batch.isEmpty()) {
                backoffMs = kFirstRetryMs;
                lastProblem.clear();
                tell(0, {});
                return;
            }
            if (const std::optional<QString> notConnected = server.connect())
                return failed(*notConnected);
            if (const std::optional<QString> notSent = server.send(batch)) {
                server.disconnect(); // a connection that failed a send is not trusted with the next
                return failed(*notSent);
            }
            QStringList ids;
            for (const ResultRecord& r : batch)
                ids << r.id;
            // Confirmed: should this fail, they go again, and the server takes the second arrival as a no-op.
            if (const std::optional<QString> notMarked = database.confirmed(ids))
                return failed(*notMarked);
        }
    }

    void failed(const QString& problem) {
        lastProblem = problem;
        tell(database.waitingCount(), problem);
        if (server.refusedForGood())
            return;
        retry.start(backoffMs);
        backoffMs = std::min(2 * backoffMs, kLongestRetryMs);
    }

    void tell(int count, const QString& why) {
        onMainThread(owner, [count, why](LineRecords& records) { records.tellWaiting(count, why); });
    }

    LineServer server;
    QString databasePath;
    QPointer<LineRecords> owner;
    LocalDatabase database;
    QTimer retry;
    int backoffMs = kFirstRetryMs;
    QString lastProblem;
};

LineRecords::Places LineRecords::placesFor(const QString& resultsFile, const QString& records, const QString& journal,
                                           const QString& defaultJournal) {
    Places places;
    places.resultsFile = resultsFile;
    if (LineServer::namesServer(records)) {
        places.server = records;
        places.database = journal.isEmpty() ? defaultJournal : journal;
    } else {
        places.database = records;
    }
    return places;
}

QString LineRecords::waitingText(int count, const QString& why) {
    if (count <= 0)
        return {};
    if (why.isEmpty())
        return count == 1 ? tr("1 record waits for the line's database")
                          : tr("%1 records wait for the line's database").arg(count);
    if (count == 1)
        //: %1: what the line's database, or the way to it, said
        return tr("1 record waits for the line's database: %1").arg(why);
    //: %2: what the line's database, or the way to it, said
    return tr("%1 records wait for the line's database: %2").arg(QString::number(count), why);
}

LineRecords::LineRecords(QObject* parent) : QObject(parent) {
    localThread.setObjectName(QStringLiteral("records"));
    local.moveToThread(&localThread);
    localThread.start();
}

LineRecords::~LineRecords() {
    // Queued behind every record handed over, so that each is kept before the thread ends; the database's
    // connection is closed on the thread that used it.
    QMetaObject::invokeMethod(
        &local,
        [this] {
            database.reset();
            localThread.quit();
        },
        Qt::QueuedConnection);
    localThread.wait();
    if (serverThread) {
        QMetaObject::invokeMethod(
            sender, [s = sender] { delete s; }, Qt::QueuedConnection);
        serverThread->quit();
        // A sender stuck on a server that does not answer is left to the end of the program: what it was
        // sending is in this station's database, and goes at the next start. Kept where the program can still
        // reach it, since a running thread must not be destroyed.
        if (!serverThread->wait(kEndOfSenderMs)) {
            static QList<QThread*>* const leftToTheEnd = new QList<QThread*>;
            leftToTheEnd->append(serverThread.release());
        }
    }
}

std::optional<QString> LineRecords::open(const Places& wanted) {
    places = wanted;
    std::optional<QString> problem;
    QMetaObject::invokeMethod(
        &local,
        [this, &problem] {
            if (!places.resultsFile.isEmpty() && !resultsFile.open(places.resultsFile)) {
                problem = tr("cannot write the results file %1: %2").arg(places.resultsFile, resultsFile.error());
            } else if (!places.database.isEmpty()) {
                database = std::make_unique<LocalDatabase>();
                problem = database->open(places.database);
            }
        },
        Qt::BlockingQueuedConnection);
    if (problem)
        return problem;
    if (!places.server.isEmpty()) {
        if (const std::optional<QString> named = LineServer::problemWith(places.server))
            return named;
        serverThread = std::make_unique<QThread>();
        serverThread->setObjectName(QStringLiteral("line's records"));
        sender = new ServerSender(places.server, places.database, this);
        sender->moveToThread(serverThread.get());
        serverThread->start();
        QMetaObject::invokeMethod(
            sender, [s = sender] { s->start(); }, Qt::QueuedConnection);
    }
    return std::nullopt;
}

QString LineRecords::where() const {
    if (!places.database.isEmpty())
        return places.database;
    return places.resultsFile;
}

void LineRecords::keep(const ResultRecord& record, Kept kept) {
    QPointer<LineRecords> self(this);
    QMetaObject::invokeMethod(
        &local,
        [this, self, record, kept = std::move(kept)] {
            QString problem;
            // This station's database first: it is what the line's server is fed from.
            if (database)
                if (const std::optional<QString> notKept = database->keep(record, serverThread != nullptr))
                    problem = QStringLiteral("%1: %2").arg(places.database, *notKept);
            if (problem.isEmpty() && !places.resultsFile.isEmpty() && !resultsFile.append(record.jsonLine()))
                problem = resultsFile.error();
            onMainThread(self, [kept, problem](LineRecords&) { kept(problem); });
            if (problem.isEmpty() && sender)
                QMetaObject::invokeMethod(
                    sender, [s = sender] { s->kick(); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void LineRecords::askPassed(const QString& deviceId, const QByteArray& sha256, Answered answered) {
    // Both are asked at once; the line's server answers for every station, this station's database for what
    // has not reached the server yet. The answer comes when both have, or when the server's time is up.
    struct Asking {
        Answered answered;
        std::optional<std::optional<PreviousPass>> here;
        std::optional<std::optional<PreviousPass>> line;
        QString problemHere;
        QString problemLine;
        bool done = false;
    };
    auto asking = std::make_shared<Asking>();
    asking->answered = std::move(answered);
    const bool withServer = sender != nullptr;
    const auto answerIfDone = [asking, withServer](bool timeUp) {
        if (asking->done || !asking->here || (withServer && !asking->line && !timeUp))
            return;
        asking->done = true;
        PassAnswer answer;
        const bool lineAnswered = asking->line && asking->problemLine.isEmpty();
        if (lineAnswered && asking->line->has_value())
            answer.pass = *asking->line;
        else
            answer.pass = *asking->here;
        if (withServer && !lineAnswered) {
            answer.onlyThisStation = true;
            answer.why =
                asking->line
                    ? asking->problemLine
                    : tr("the line's database did not answer within %1").arg(timeoutText(kAskServerMs).shown());
        }
        asking->answered(answer);
    };
    QPointer<LineRecords> self(this);
    QMetaObject::invokeMethod(
        &local,
        [this, self, asking, answerIfDone, deviceId, sha256] {
            QString problem;
            const std::optional<PreviousPass> pass =
                database ? database->passedBefore(deviceId, sha256, &problem) : std::nullopt;
            onMainThread(self, [asking, answerIfDone, pass, problem](LineRecords&) {
                asking->here = pass;
                asking->problemHere = problem;
                answerIfDone(false);
            });
        },
        Qt::QueuedConnection);
    if (!withServer)
        return;
    QMetaObject::invokeMethod(
        sender,
        [s = sender, self, asking, answerIfDone, deviceId, sha256] {
            s->ask(deviceId, sha256,
                   [self, asking, answerIfDone](const std::optional<PreviousPass>& pass, const QString& problem) {
                       onMainThread(self, [asking, answerIfDone, pass, problem](LineRecords&) {
                           asking->line = pass;
                           asking->problemLine = problem;
                           answerIfDone(false);
                       });
                   });
        },
        Qt::QueuedConnection);
    QTimer::singleShot(kAskServerMs, this, [answerIfDone] { answerIfDone(true); });
}

void LineRecords::askRecords(const RecordsQuery& query, std::function<void(const Found&)> answered) {
    QPointer<LineRecords> self(this);
    const auto askHere = [this, self, query, answered](const QString& whyNotTheLine) {
        QMetaObject::invokeMethod(
            &local,
            [this, self, query, answered, whyNotTheLine] {
                Found found;
                found.problem = whyNotTheLine;
                QString problem;
                if (database)
                    found.records = database->select(query.condition(), query.values(), query.most, &problem);
                if (!problem.isEmpty())
                    found.problem = problem;
                onMainThread(self, [answered, found](LineRecords&) { answered(found); });
            },
            Qt::QueuedConnection);
    };
    if (!sender) {
        askHere({});
        return;
    }
    QMetaObject::invokeMethod(
        sender,
        [s = sender, self, query, answered, askHere] {
            Found found;
            found.records = s->select(query, &found.problem);
            found.fromTheLine = found.problem.isEmpty();
            onMainThread(self, [answered, found, askHere](LineRecords&) {
                if (found.fromTheLine)
                    answered(found);
                else
                    askHere(found.problem);
            });
        },
        Qt::QueuedConnection);
}

void LineRecords::sendNow(int ms) {
    if (!sender)
        return;
    auto done = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        sender,
        [s = sender, done] {
            s->sendNow();
            done->release();
        },
        Qt::QueuedConnection);
    done->tryAcquire(1, ms);
}

int LineRecords::countWaiting() {
    if (!sender)
        return 0;
    int count = 0;
    QMetaObject::invokeMethod(
        &local, [this, &count] { count = database ? database->waitingCount() : 0; }, Qt::BlockingQueuedConnection);
    return count;
}

void LineRecords::tellWaiting(int count, const QString& why) {
    if (count < 0)
        count = waitingNow;
    if (count == waitingNow && why == waitingWhy)
        return;
    waitingNow = count;
    waitingWhy = why;
    emit waitingChanged(count, why);
}
