// The line's records on a real PostgreSQL server, the throwaway one the test command starts (TLS, a SCRAM
// password from libpq's password file, a station role that may only INSERT and SELECT): every record reaches the
// server exactly once, also when the server goes away and comes back; a unit that passed on one station is known
// on another; a server out of reach never holds up a record or a question; a newer schema is refused.

#include "line/LineRecords.h"
#include "line/RecordsTable.h"

#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {

ResultRecord record(const QString& deviceId, const QString& station, int second) {
    ResultRecord r;
    r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.startedAt = QDateTime::currentDateTimeUtc().addSecs(second - 60);
    r.endedAt = r.startedAt.addMSecs(1500);
    r.host = QStringLiteral("pc-") + station;
    r.toolVersion = QStringLiteral("1.3.0");
    r.station = station;
    r.port = QStringLiteral("Com1");
    r.result = QStringLiteral("ok");
    r.deviceId = deviceId;
    r.file = QStringLiteral("fw.bin");
    r.bytes = 1000;
    r.sha256 = QByteArray(64, 'c');
    r.seconds = 1.5;
    return r;
}

QString keep(LineRecords& records, const ResultRecord& r) {
    QString answer = QStringLiteral("no answer");
    bool done = false;
    records.keep(r, [&](const QString& problem) {
        answer = problem;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QStringLiteral("the record was never kept");
    return answer;
}

PassAnswer ask(LineRecords& records, const QString& deviceId) {
    std::optional<PassAnswer> answer;
    records.askPassed(deviceId, QByteArray(64, 'c'), [&](const PassAnswer& a) { answer = a; });
    if (!QTest::qWaitFor([&] { return answer.has_value(); }, 20000))
        qFatal("the records never answered");
    return *answer;
}

// The server's own count of each of these records, as its owner sees them.
QMap<QString, int> onServer(const QStringList& ids) {
    QMap<QString, int> counts;
    const QString connection = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", connection);
        db.setConnectOptions(LineServer::connectionString(qEnvironmentVariable("VELMORA_PG_ADMIN_URL")));
        if (!db.open())
            qFatal("the test server does not let its owner in: %s", qPrintable(db.lastError().text()));
        QSqlQuery q(db);
        for (const QString& id : ids) {
            q.prepare("SELECT count(*) FROM velmora_records WHERE id = ?");
            q.addBindValue(id);
            if (q.exec() && q.next())
                counts.insert(id, q.value(0).toInt());
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return counts;
}

bool serverCtl(const QStringList& arguments) {
    return QProcess::execute(qEnvironmentVariable("VELMORA_PG_CTL"), arguments) == 0;
}

} // namespace

class tst_linerecords : public QObject {
    Q_OBJECT

    QString server;
    QTemporaryDir dir;

private slots:
    // A test that stopped the server and failed must not leave it so for the next.
    void cleanup() {
        if (!serverCtl({"status"}))
            QVERIFY(serverCtl({"start", "-w"}));
    }
    void initTestCase() {
        server = qEnvironmentVariable("VELMORA_PG_URL");
        if (server.isEmpty())
            QFAIL("VELMORA_PG_URL names no server: the test command starts one (scripts/pg-test-server.sh)");
    }

    // Each record is on this station's disk first, then on the line's server, once.
    void everyRecordReachesTheServerOnce() {
        LineRecords records;
        QCOMPARE(records.open({{}, dir.filePath("once.db"), server}), std::nullopt);
        QStringList ids;
        for (int k = 0; k < 20; ++k) {
            const ResultRecord r = record(QStringLiteral("ONCE-%1").arg(k), "A", k);
            ids << r.id;
            QCOMPARE(keep(records, r), QString());
        }
        QVERIFY(QTest::qWaitFor([&] { return records.waiting() == 0 && onServer(ids).size() == 20; }, 20000));
        for (int count : onServer(ids))
            QCOMPARE(count, 1);
    }

    // The server goes away in the middle (as a crash does) and comes back: the records wait, say how many and
    // why, are kept here at once all the while, and then reach the server, each exactly once.
    void aServerThatGoesAwayLosesNothing() {
        LineRecords records;
        QSignalSpy waiting(&records, &LineRecords::waitingChanged);
        QCOMPARE(records.open({{}, dir.filePath("away.db"), server}), std::nullopt);
        QStringList ids;
        const ResultRecord first = record("AWAY-0", "A", 0);
        ids << first.id;
        QCOMPARE(keep(records, first), QString());
        QVERIFY(QTest::qWaitFor([&] { return onServer(ids).value(first.id) == 1; }, 20000));
        QVERIFY(serverCtl({"stop", "-m", "immediate"}));
        for (int k = 1; k <= 10; ++k) {
            const ResultRecord r = record(QStringLiteral("AWAY-%1").arg(k), "A", k);
            ids << r.id;
            QCOMPARE(keep(records, r), QString());
        }
        QVERIFY(QTest::qWaitFor([&] { return records.waiting() == 10; }, 30000));
        QVERIFY2(!records.whyWaiting().isEmpty(), "no reason given");
        QVERIFY(!records.whyWaiting().contains(QStringLiteral("password=")));
        // A question meanwhile is answered from this station's records, in time, and says so.
        const PassAnswer answer = ask(records, "AWAY-3");
        QVERIFY(answer.pass.has_value());
        QVERIFY(answer.onlyThisStation);
        QVERIFY(!answer.why.isEmpty());
        QVERIFY(serverCtl({"start", "-w"}));
        QVERIFY(QTest::qWaitFor([&] { return records.waiting() == 0; }, 60000));
        const QMap<QString, int> counts = onServer(ids);
        QCOMPARE(counts.size(), 11);
        for (int count : counts)
            QCOMPARE(count, 1);
        QVERIFY(!waiting.isEmpty());
    }

    // A unit that passed on one station is known on another, which has never seen it.
    void aPassOnOneStationIsKnownOnAnother() {
        LineRecords a;
        LineRecords b;
        QCOMPARE(a.open({{}, dir.filePath("a.db"), server}), std::nullopt);
        QCOMPARE(b.open({{}, dir.filePath("b.db"), server}), std::nullopt);
        const ResultRecord passed = record("ACROSS-1", "Line 3, station A", 0);
        QCOMPARE(keep(a, passed), QString());
        QVERIFY(
            QTest::qWaitFor([&] { return a.waiting() == 0 && onServer({passed.id}).value(passed.id) == 1; }, 20000));
        const PassAnswer answer = ask(b, "ACROSS-1");
        QVERIFY(!answer.onlyThisStation);
        QVERIFY(answer.pass.has_value());
        QCOMPARE(answer.pass->recordId, passed.id);
        QCOMPARE(answer.pass->station, passed.station);
        QVERIFY(!ask(b, "ACROSS-2").pass.has_value());
    }

    // A server whose records' table is of a newer Velmora is refused for good, with the reason.
    void aNewerSchemaOnTheServerIsRefused() {
        const QString name = QStringLiteral("velmora_newer_%1").arg(QCoreApplication::applicationPid());
        const QString admin = qEnvironmentVariable("VELMORA_PG_ADMIN_URL");
        const auto adminDo = [&](const QString& database, const QStringList& statements) {
            const QString connection = QUuid::createUuid().toString();
            bool ok = true;
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", connection);
                QString url = admin;
                url.replace(QRegularExpression("/velmora\\?"), "/" + database + "?");
                db.setConnectOptions(LineServer::connectionString(url));
                ok = db.open();
                QSqlQuery q(db);
                for (const QString& s : statements)
                    ok = ok && q.exec(s);
            }
            QSqlDatabase::removeDatabase(connection);
            return ok;
        };
        QVERIFY(adminDo("velmora", {"CREATE DATABASE " + name}));
        QVERIFY(adminDo(
            name, {"CREATE TABLE velmora_schema (version integer NOT NULL)", "INSERT INTO velmora_schema VALUES (9)"}));
        QString url = admin;
        url.replace(QRegularExpression("/velmora\\?"), "/" + name + "?");
        {
            LineServer newer(url);
            const std::optional<QString> problem = newer.connect();
            QVERIFY(problem.has_value());
            QCOMPARE(*problem,
                     QStringLiteral("the line's database is of a newer Velmora (its schema is version 9, this "
                                    "Velmora knows up to %1): use that Velmora or a later one")
                         .arg(RecordsTable::kSchemaVersion));
            QVERIFY(newer.refusedForGood());
        }
        QVERIFY(adminDo("velmora", {"DROP DATABASE " + name}));
    }

    // A server's table of an older version is brought up to date in place by its owner's first connection; a
    // station's role, which may not change it, is refused with the way out, until then.
    void anOlderTableOnTheServerIsBroughtUpToDate() {
        const QString name = QStringLiteral("velmora_older_%1").arg(QCoreApplication::applicationPid());
        const QString admin = qEnvironmentVariable("VELMORA_PG_ADMIN_URL");
        const auto on = [](QString url, const QString& database) {
            return url.replace(QRegularExpression("/velmora\\?"), "/" + database + "?");
        };
        const auto adminDo = [&](const QString& database, const QStringList& statements) {
            const QString connection = QUuid::createUuid().toString();
            bool ok = true;
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", connection);
                db.setConnectOptions(LineServer::connectionString(on(admin, database)));
                ok = db.open();
                QSqlQuery q(db);
                for (const QString& s : statements)
                    ok = ok && q.exec(s);
            }
            QSqlDatabase::removeDatabase(connection);
            return ok;
        };
        QVERIFY(adminDo("velmora", {"CREATE DATABASE " + name}));
        QVERIFY(adminDo(name, QStringList{"CREATE TABLE velmora_schema (version integer NOT NULL)",
                                          "INSERT INTO velmora_schema VALUES (1)"} +
                                  RecordsTable::stepTo(1, true) +
                                  QStringList{"GRANT SELECT ON velmora_schema TO velmora_station",
                                              "GRANT SELECT, INSERT ON velmora_records TO velmora_station"}));
        {
            LineServer station(on(server, name));
            const std::optional<QString> problem = station.connect();
            QVERIFY(problem.has_value());
            QVERIFY2(problem->contains("make it with the SQL in Velmora's README"), qPrintable(*problem));
            QVERIFY(!station.refusedForGood());
        }
        {
            LineServer owner(on(admin, name));
            QCOMPARE(owner.connect(), std::nullopt);
        }
        {
            LineServer station(on(server, name));
            QCOMPARE(station.connect(), std::nullopt);
            ResultRecord r = record("OLDER-1", "A", 0);
            r.operatorName = "Anna Berg";
            QCOMPARE(station.send({r}), std::nullopt);
            QString problem;
            const QList<ResultRecord> back = station.select("device_id = ?", {QStringLiteral("OLDER-1")}, 10, &problem);
            QCOMPARE(problem, QString());
            QCOMPARE(back.value(0).operatorName, QStringLiteral("Anna Berg"));
        }
        QVERIFY(adminDo("velmora", {"DROP DATABASE " + name}));
    }

    // The station's role may add records and read them, and nothing else: it works so, and cannot make tables.
    void theStationsRoleNeedsOnlyInsertAndSelect() {
        LineServer station(server);
        QCOMPARE(station.connect(), std::nullopt);
        const QString connection = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", connection);
            db.setConnectOptions(LineServer::connectionString(server));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(!q.exec("DELETE FROM velmora_records"));
            QVERIFY(!q.exec("CREATE TABLE velmora_other (x integer)"));
        }
        QSqlDatabase::removeDatabase(connection);
    }
};

QTEST_GUILESS_MAIN(tst_linerecords)
#include "tst_linerecords.moc"
