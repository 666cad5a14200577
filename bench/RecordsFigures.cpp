#include "RecordsFigures.h"

#include "BenchSupport.h"
#include "line/LineRecords.h"
#include "line/LineServer.h"
#include "line/LocalDatabase.h"
#include "line/RecordsTable.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kRecords = 1000000;
constexpr int kImages = 4;
constexpr int kAsked = 1000; // questions of each kind, and writes, on each store
constexpr int kStations = 100;
constexpr int kStationRecords = 60; // a record a second each
constexpr double kQuestionMs = 5;
constexpr double kWriteMs = 50;
const QString kSimulated = QStringLiteral("Simulated station ");

QByteArray imageSha(int image) {
    return QCryptographicHash::hash(QByteArray("fw-1.") + QByteArray::number(image), QCryptographicHash::Sha256)
        .toHex();
}

// The million, made by the database itself in one statement (one transaction): record n is of unit n*9/10, so
// that every tenth record is a failed try followed by the same unit's pass (90 % pass, about 900,000 units); a
// thousand stations in turn, a record every 2 s over some three weeks; four images, one after the other. Only
// the ids, the times and where the numbers come from differ between the two databases.
QString fillStatement(bool postgres) {
    QString images;
    for (int i = 0; i < kImages; ++i)
        images += QStringLiteral(" WHEN %1 THEN '%2'").arg(i).arg(QString::fromLatin1(imageSha(i)));
    const auto time = [postgres](const QString& seconds) {
        return postgres ? QStringLiteral("to_timestamp(%1)").arg(seconds)
                        : QStringLiteral("strftime('%Y-%m-%dT%H:%M:%fZ', %1, 'unixepoch')").arg(seconds);
    };
    const QString randomUuid =
        postgres ? QStringLiteral("gen_random_uuid()")
                 : QStringLiteral("lower(hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' || "
                                  "substr(hex(randomblob(2)), 2) || '-' || substr('89ab', 1 + abs(random()) % 4, 1) || "
                                  "substr(hex(randomblob(2)), 2) || '-' || hex(randomblob(6)))");
    const QString numbers =
        postgres ? QStringLiteral("generate_series(0, %1) AS series(n)").arg(kRecords - 1) : QStringLiteral("series");
    const QString prefix =
        postgres ? QString()
                 : QStringLiteral("WITH RECURSIVE series(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM series WHERE n < "
                                  "%1) ")
                       .arg(kRecords - 1);
    return prefix +
           QStringLiteral(
               "INSERT INTO %1 (id, started_at, ended_at, host, tool_version, station, port, result, error, "
               "error_code, device_id, verdict, file, bytes, sha256, seconds, transfer_seconds, bytes_per_second, "
               "sent_bytes, resends, device, passes, failures) "
               "SELECT %2, %3, %4, 'pc-' || s, '1.3.0', 'Line ' || (s / 20 + 1) || ', station ' || (s % 20 + 1), "
               "'ttyUSB' || (n % 16), CASE WHEN f THEN 'failed' ELSE 'ok' END, "
               "CASE WHEN f THEN 'no pass text within 30 s' END, CASE WHEN f THEN 'no_verdict' END, "
               "'VM' || (10000000 + u), CASE WHEN f THEN NULL ELSE 'Image verified' END, 'fw-1.' || i || '.bin', "
               "262144 + 4096 * i, CASE i%5 END, 41.2, 23.5, 11150 + n % 100, 262144 + 4096 * i, n % 7 / 6, "
               "1 + n % 500, n % 500 * 9 / 10, n % 500 / 10 "
               "FROM (SELECT n, n * 9 / 10 AS u, n % 1000 AS s, n * %6 / %7 AS i, n % 10 = 0 AS f, "
               "1767592800 + 2 * n AS t FROM %8) AS g")
               .arg(RecordsTable::kTable, randomUuid, time(QStringLiteral("t - 41")), time(QStringLiteral("t")), images)
               .arg(kImages)
               .arg(kRecords)
               .arg(numbers);
}

// The million in a table of the product's schema: its indexes go while the rows are made and come back after,
// each then made at once from the sorted rows rather than row by row, which leaves the same table far sooner.
QStringList fillStatements(bool postgres) {
    const QStringList indexes = RecordsTable::stepTo(1, postgres).filter(QStringLiteral("CREATE INDEX"));
    QStringList statements;
    for (const QString& index : indexes)
        statements << QStringLiteral("DROP INDEX ") + index.section(u' ', 2, 2);
    statements << fillStatement(postgres) << indexes;
    if (postgres) // as the server's autovacuum would soon after
        statements << QStringLiteral("ANALYZE ") + RecordsTable::kTable;
    return statements;
}

// A record as a station makes it the moment a unit has ended: of a unit the million never saw.
ResultRecord freshRecord(const QString& station) {
    static int units = 0;
    ResultRecord r;
    r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.endedAt = QDateTime::currentDateTimeUtc();
    r.startedAt = r.endedAt.addMSecs(-41200);
    r.host = QStringLiteral("pc-") + station;
    r.toolVersion = QStringLiteral("1.3.0");
    r.station = station;
    r.port = QStringLiteral("ttyUSB3");
    r.result = QStringLiteral("ok");
    r.deviceId = QStringLiteral("VM%1").arg(30000000 + units++);
    r.verdict = QStringLiteral("Image verified");
    r.file = QStringLiteral("fw-1.3.bin");
    r.bytes = 262144 + 3 * 4096;
    r.sha256 = imageSha(kImages - 1);
    r.seconds = 41.2;
    r.transferSeconds = 23.5;
    r.bytesPerSecond = 11150;
    r.sentBytes = r.bytes;
    r.device = units;
    r.passes = units;
    return r;
}

// A connection of the bench's own, beside the product's: the owner's on the server, or the fill's on the SQLite
// file.
class Connection {
public:
    Connection(const QString& driver, const QString& databaseName, const QString& options)
        : name(QUuid::createUuid().toString()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, name);
        db.setDatabaseName(databaseName);
        db.setConnectOptions(options);
        if (!db.open())
            problem = RecordsTable::problemOf(db.lastError());
    }
    ~Connection() {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    // Each in turn; the reason the first that fails does.
    std::optional<QString> run(const QStringList& statements) {
        QSqlQuery q(QSqlDatabase::database(name, false));
        for (const QString& statement : statements)
            if (!q.exec(statement))
                return RecordsTable::problemOf(q.lastError());
        return std::nullopt;
    }
    // Every row's columns.
    QList<QVariantList> rows(const QString& statement, QString* why) {
        QSqlQuery q(QSqlDatabase::database(name, false));
        QList<QVariantList> all;
        if (!q.exec(statement)) {
            *why = RecordsTable::problemOf(q.lastError());
            return all;
        }
        while (q.next()) {
            QVariantList row;
            for (int k = 0; k < q.record().count(); ++k)
                row << q.value(k);
            all << row;
        }
        return all;
    }
    QString show(const QString& setting) {
        QString why;
        const QList<QVariantList> r = rows(QStringLiteral("SHOW ") + setting, &why);
        return r.isEmpty() ? QString() : r.first().value(0).toString();
    }

    QString problem; // why it could not open
private:
    QString name;
};

// A database of the bench's own on the line's server, made and dropped again by the server's owner: the figures
// neither meet the records already there nor leave theirs behind. Its records' table is made as a station's tool
// makes it when its role may (LineServer, as the owner), and the station's role gets what the line's SQL grants it.
class BenchDatabase {
public:
    std::optional<QString> create() {
        const QString admin = qEnvironmentVariable("VELMORA_PG_ADMIN_URL");
        const QString station = qEnvironmentVariable("VELMORA_PG_URL");
        if (admin.isEmpty() || station.isEmpty())
            return QStringLiteral("VELMORA_PG_URL and VELMORA_PG_ADMIN_URL are not set: source the env of a server "
                                  "that 'scripts/pg-test-server.sh start' made (bash bench/run.sh does)");
        const QUrl stationUri(station);
        if (!LineServer::namesServer(admin) || !admin.startsWith(QStringLiteral("postgres")) || !stationUri.isValid() ||
            stationUri.userName().isEmpty())
            return QStringLiteral("VELMORA_PG_URL and VELMORA_PG_ADMIN_URL are no postgresql:// URIs with a user");
        adminUrl = inBenchDatabase(admin);
        stationUrl = inBenchDatabase(station);
        {
            Connection server(QStringLiteral("QPSQL"), {}, LineServer::connectionString(admin));
            if (!server.problem.isEmpty())
                return QStringLiteral("the server's owner cannot log in: ") + server.problem;
            if (const auto problem = server.run({QStringLiteral("CREATE DATABASE ") + name}))
                return QStringLiteral("the server's owner cannot make a database: ") + *problem;
        }
        made = true;
        if (const auto problem = LineServer(adminUrl).connect())
            return QStringLiteral("the records' table could not be made: ") + *problem;
        owner =
            std::make_unique<Connection>(QStringLiteral("QPSQL"), QString(), LineServer::connectionString(adminUrl));
        if (!owner->problem.isEmpty())
            return owner->problem;
        return owner->run(
            {QStringLiteral("GRANT SELECT ON velmora_schema TO %1").arg(stationUri.userName()),
             QStringLiteral("GRANT SELECT, INSERT ON %1 TO %2").arg(RecordsTable::kTable, stationUri.userName())});
    }

    ~BenchDatabase() {
        owner.reset();
        if (!made)
            return;
        Connection server(QStringLiteral("QPSQL"), {},
                          LineServer::connectionString(qEnvironmentVariable("VELMORA_PG_ADMIN_URL")));
        if (const auto problem = server.run({QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(name)}))
            say(QStringLiteral("  (the bench's database %1 stays on the server: %2)").arg(name, *problem));
    }

    QString adminUrl, stationUrl;
    std::unique_ptr<Connection> owner; // in the bench's database

private:
    QString inBenchDatabase(const QString& url) const {
        QUrl u(url);
        u.setPath(QStringLiteral("/") + name);
        return u.toString();
    }

    QString name = QStringLiteral("velmora_bench_%1").arg(QCoreApplication::applicationPid());
    bool made = false;
};

// With the 99th percentile between them: on a busy machine it tells one stall from a slow tail.
QString medianAndWorst(QList<double> ms) {
    std::sort(ms.begin(), ms.end());
    return QStringLiteral("median %1 ms, 99th percentile %2 ms, worst %3 ms")
        .arg(spread(ms).median, 0, 'f', 3)
        .arg(ms[qsizetype(double(ms.size() - 1) * 0.99)], 0, 'f', 3)
        .arg(ms.last(), 0, 'f', 3);
}

using Ask = std::function<std::optional<PreviousPass>(const QString& deviceId, const QByteArray& sha256, QString*)>;
using Write = std::function<std::optional<QString>(const ResultRecord&)>;

// The never-twice question at a million, for units that passed (with the image they passed with) and units never
// seen, in turn; then a record's write, each in a transaction of its own.
void storeFigures(const QString& store, const Ask& ask, const QString& writeIs, const Write& write) {
    const QString question = QStringLiteral("records, %1, 1,000,000 records: the never-twice question").arg(store);
    QList<double> passedMs, unseenMs;
    QRandomGenerator random(1);
    for (int k = 0; k < kAsked; ++k) {
        int n = 0;
        while (n % 10 == 0) // a record that passed
            n = int(random.bounded(kRecords));
        const QString passedUnit = QStringLiteral("VM%1").arg(10000000 + n * 9 / 10);
        const QString unseenUnit = QStringLiteral("VM%1").arg(20000000 + random.bounded(10000000));
        for (const bool passed : {true, false}) {
            const QString unit = passed ? passedUnit : unseenUnit;
            QString problem;
            QElapsedTimer clock;
            clock.start();
            const std::optional<PreviousPass> pass = ask(unit, imageSha(int(qint64(n) * kImages / kRecords)), &problem);
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            if (!problem.isEmpty() || pass.has_value() != passed) {
                cannotMeasure(question,
                              problem.isEmpty() ? QStringLiteral("%1 was answered wrongly").arg(unit) : problem);
                return;
            }
            (passed ? passedMs : unseenMs) << ms;
        }
    }
    say(QStringLiteral("%1 (%2 of each): a unit that passed %3; a unit never seen %4")
            .arg(question)
            .arg(kAsked)
            .arg(medianAndWorst(passedMs), medianAndWorst(unseenMs)));
    target(QStringLiteral("the question under %1 ms at the worst").arg(kQuestionMs),
           std::max(spread(passedMs).max, spread(unseenMs).max) < kQuestionMs);

    const QString writing = QStringLiteral("records, %1, 1,000,000 records: a record's write").arg(store);
    QList<double> writeMs;
    for (int k = 0; k < kAsked; ++k) {
        const ResultRecord record = freshRecord(QStringLiteral("Bench station"));
        QElapsedTimer clock;
        clock.start();
        if (const std::optional<QString> problem = write(record)) {
            cannotMeasure(writing, *problem);
            return;
        }
        writeMs << double(clock.nsecsElapsed()) / 1e6;
    }
    say(QStringLiteral("%1 (%2, %3 of them): %4").arg(writing, writeIs).arg(kAsked).arg(medianAndWorst(writeMs)));
    target(QStringLiteral("a write under %1 ms at the worst").arg(kWriteMs), spread(writeMs).max < kWriteMs);
}

void sqliteFigures() {
    const QString store = QStringLiteral("SQLite (WAL, synchronous=FULL)");
    const QString figure = QStringLiteral("records, %1").arg(store);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("station.db"));
    if (const auto problem = LocalDatabase().open(path)) {
        cannotMeasure(figure, *problem);
        return;
    }
    QElapsedTimer filling;
    filling.start();
    {
        Connection fill(QStringLiteral("QSQLITE"), path, {});
        const auto problem =
            fill.problem.isEmpty()
                ? fill.run(QStringList{QStringLiteral("PRAGMA cache_size = -262144")} + fillStatements(false))
                : std::optional<QString>(fill.problem);
        if (problem) {
            cannotMeasure(figure, QStringLiteral("the million could not be made: ") + *problem);
            return;
        }
    }
    say(QStringLiteral("records, %1: 1,000,000 records made (one INSERT, the indexes after) in %2 s")
            .arg(store)
            .arg(filling.elapsed() / 1000));
    LocalDatabase local;
    if (const auto problem = local.open(path)) {
        cannotMeasure(figure, *problem);
        return;
    }
    storeFigures(
        store,
        [&](const QString& unit, const QByteArray& sha256, QString* problem) {
            return local.passedBefore(unit, sha256, problem);
        },
        QStringLiteral("LocalDatabase::keep with the outbox"),
        [&](const ResultRecord& r) { return local.keep(r, true); });
}

// The figures of the server's own store, as a station's role asks and writes over TLS.
void serverFigures(BenchDatabase& server, const QString& store) {
    const QString figure = QStringLiteral("records, %1").arg(store);
    QElapsedTimer filling;
    filling.start();
    if (const auto problem = server.owner->run(fillStatements(true))) {
        cannotMeasure(figure, QStringLiteral("the million could not be made: ") + *problem);
        return;
    }
    say(QStringLiteral("%1: 1,000,000 records made by the owner (one INSERT, the indexes after) in %2 s")
            .arg(figure)
            .arg(filling.elapsed() / 1000));
    LineServer station(server.stationUrl);
    if (const auto problem = station.connect()) {
        cannotMeasure(figure, QStringLiteral("the station's role cannot connect: ") + *problem);
        return;
    }
    storeFigures(
        store,
        [&](const QString& unit, const QByteArray& sha256, QString* problem) {
            return station.passedBefore(unit, sha256, problem);
        },
        QStringLiteral("LineServer::send of one record"), [&](const ResultRecord& r) { return station.send({r}); });
}

double wallSeconds() {
    using namespace std::chrono;
    return double(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()) / 1e6;
}

// 100 stations as velmora-station keeps records: each a LineRecords with its own SQLite journal (its own disk
// commit, outbox and sender thread, its own connection to the server), so that what is measured is the whole way
// a record goes, not the server's INSERT alone. Each keeps one record first, so that its connection is made; then
// a record a second each, the stations out of step as on a line. The time of a record's write is from keep() to
// its commit on the server, by the server's own commit times against the same clock.
void hundredStations(BenchDatabase& server) {
    const QString figure = QStringLiteral("records, %1 stations at once on one PostgreSQL server").arg(kStations);
    const int connections = server.owner->show(QStringLiteral("max_connections")).toInt();
    if (connections < kStations + 10) {
        cannotMeasure(figure, QStringLiteral("the server takes %1 connections, too few for %2 stations (bench/run.sh's "
                                             "server takes 200)")
                                  .arg(connections)
                                  .arg(kStations));
        return;
    }
    QStringList reasons;                 // why records waited, as the stations told
    QStringList kept, notKept;           // ids kept on the stations' disks; why others were not
    QHash<QString, double> keptAt;       // measured records: the wall clock's seconds at keep()
    QList<double> onDiskMs;              // measured records: keep() to this station's disk
    std::vector<int> made(kStations, 0); // measured records so far, per station
    bool measuring = false;
    QTemporaryDir journals;
    std::vector<std::unique_ptr<LineRecords>> stations;
    for (int i = 0; i < kStations; ++i) {
        auto records = std::make_unique<LineRecords>();
        const QString journal = journals.filePath(QStringLiteral("station-%1.db").arg(i + 1));
        if (const auto problem = records->open({{}, journal, server.stationUrl})) {
            cannotMeasure(figure, *problem);
            return;
        }
        QObject::connect(records.get(), &LineRecords::waitingChanged, [&](int, const QString& why) {
            const QString reason = (measuring ? QString() : QStringLiteral("at the first records: ")) + why;
            if (!why.isEmpty() && !reasons.contains(reason))
                reasons << reason;
        });
        stations.push_back(std::move(records));
    }
    const auto keepOne = [&](int i, bool measured) {
        const ResultRecord r = freshRecord(kSimulated + QString::number(i + 1));
        auto clock = std::make_shared<QElapsedTimer>();
        if (measured)
            keptAt.insert(r.id, wallSeconds());
        clock->start();
        stations[size_t(i)]->keep(r, [&, clock, measured, id = r.id](const QString& problem) {
            if (!problem.isEmpty())
                notKept << problem;
            else
                kept << id;
            if (measured)
                onDiskMs << double(clock->nsecsElapsed()) / 1e6;
        });
    };
    // The server's count of the simulated stations' records, asked at most every half second.
    QElapsedTimer lastAsked;
    int onServerCount = 0;
    const auto serverHas = [&](int count) {
        if (!lastAsked.isValid() || lastAsked.elapsed() >= 500) {
            lastAsked.start();
            QString why;
            const auto rows = server.owner->rows(QStringLiteral("SELECT count(*) FROM %1 WHERE station LIKE '%2%'")
                                                     .arg(RecordsTable::kTable, kSimulated),
                                                 &why);
            onServerCount = rows.isEmpty() ? 0 : rows.first().value(0).toInt();
        }
        return onServerCount >= count;
    };
    for (int i = 0; i < kStations; ++i)
        keepOne(i, false);
    if (!waitUntil([&] { return serverHas(kStations); }, 60000)) {
        cannotMeasure(figure, QStringLiteral("the stations' first records did not reach the server: ") +
                                  reasons.join(QStringLiteral("; ")));
        return;
    }

    measuring = true;
    std::vector<std::unique_ptr<QTimer>> timers;
    QRandomGenerator random(2);
    for (int i = 0; i < kStations; ++i) {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(1000);
        timer->setTimerType(Qt::PreciseTimer);
        const auto tick = [&, i, t = timer.get()] {
            keepOne(i, true);
            if (++made[size_t(i)] == kStationRecords)
                t->stop();
        };
        QObject::connect(timer.get(), &QTimer::timeout, tick);
        QTimer::singleShot(int(random.bounded(1000)), timer.get(), [t = timer.get(), tick] {
            t->start();
            tick();
        });
        timers.push_back(std::move(timer));
    }
    const int total = kStations * (1 + kStationRecords);
    const bool allKept = waitUntil([&] { return kept.size() + notKept.size() == total; }, kStationRecords * 2000);
    (void)waitUntil([&] { return serverHas(int(kept.size())); }, 120000);

    QString why;
    const auto rows =
        server.owner->rows(QStringLiteral("SELECT id::text, extract(epoch FROM pg_xact_commit_timestamp(xmin)) FROM "
                                          "%1 WHERE station LIKE '%2%'")
                               .arg(RecordsTable::kTable, kSimulated),
                           &why);
    if (!why.isEmpty()) {
        cannotMeasure(figure, QStringLiteral("the server's commit times cannot be read (bench/run.sh's server keeps "
                                             "them: track_commit_timestamp): ") +
                                  why);
        return;
    }
    QHash<QString, double> committedAt;
    for (const QVariantList& row : rows)
        committedAt.insert(row.value(0).toString(), row.value(1).toDouble());
    QList<double> toServerMs;
    int lost = 0;
    for (const QString& id : kept) {
        if (!committedAt.contains(id))
            ++lost;
        else if (keptAt.contains(id))
            toServerMs << (committedAt.value(id) - keptAt.value(id)) * 1000.0;
    }
    if (toServerMs.isEmpty() || onDiskMs.isEmpty()) {
        cannotMeasure(figure, QStringLiteral("no record reached the server: ") + reasons.join(QStringLiteral("; ")));
        return;
    }
    say(QStringLiteral("%1 (each a LineRecords with its own SQLite journal), a record a second each for %2 s: %3 "
                       "records made, %4 kept on the stations' disks, %5 rows on the server (%6 of the kept lost); "
                       "keep() to the station's disk %7; keep() to the commit on the server %8%9")
            .arg(figure)
            .arg(kStationRecords)
            .arg(total)
            .arg(kept.size())
            .arg(rows.size())
            .arg(lost)
            .arg(medianAndWorst(onDiskMs), medianAndWorst(toServerMs),
                 reasons.isEmpty() ? QString()
                                   : QStringLiteral("; records waited: ") + reasons.join(QStringLiteral("; "))));
    target(QStringLiteral("nothing lost (every record made on the server, once)"),
           allKept && notKept.isEmpty() && lost == 0 && rows.size() == total);
    target(QStringLiteral("a write under %1 ms at the worst (keep() to the server's commit)").arg(kWriteMs),
           spread(toServerMs).max < kWriteMs);
}

} // namespace

void recordsFigures() {
    // The worst of each figure is the machine's as much as the database's: how busy it was is part of the figure.
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        say(QStringLiteral("records: the machine's load average at the start %1 on %2 cores")
                .arg(QString::fromLatin1(load.readAll().split(' ').value(0)))
                .arg(std::thread::hardware_concurrency()));
    sqliteFigures();
    BenchDatabase server;
    if (const auto problem = server.create()) {
        for (const QString& figure : {QStringLiteral("records, PostgreSQL: the never-twice question and a write"),
                                      QStringLiteral("records, %1 stations at once on one server").arg(kStations)})
            cannotMeasure(figure, *problem);
        return;
    }
    const QString store = QStringLiteral("PostgreSQL %1 (fsync %2)")
                              .arg(server.owner->show(QStringLiteral("server_version")).section(u' ', 0, 0),
                                   server.owner->show(QStringLiteral("fsync")));
    serverFigures(server, store);
    hundredStations(server);
}
