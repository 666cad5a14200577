// The line's records as they are kept: each a row of the station's own SQLite database (made on first use, its
// schema brought up to date in place, a newer one refused), committed before the face hears of it, asked whether
// a unit passed with an image before; the names of the line's server, never with a password in them; and what is
// said of the records that wait for it.

#include "line/LineRecords.h"
#include "line/LocalDatabase.h"
#include "line/RecordsTable.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

ResultRecord record(const QString& deviceId, const QString& result, const QByteArray& sha256, int minute) {
    ResultRecord r;
    r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.startedAt = QDateTime(QDate(2026, 12, 17), QTime(10, minute, 0, 250), Qt::UTC);
    r.endedAt = r.startedAt.addMSecs(23456);
    r.host = QStringLiteral("station-pc");
    r.toolVersion = QStringLiteral("1.3.0");
    r.station = QStringLiteral("Line 3, station B");
    r.port = QStringLiteral("Com1");
    r.result = result;
    if (result == QStringLiteral("failed")) {
        r.error = QStringLiteral("the device reported: Image rejected: bad signature.");
        r.errorCode = QStringLiteral("device_rejected");
        r.verdict = QStringLiteral("Image rejected: bad signature.");
    }
    r.deviceId = deviceId;
    r.file = QStringLiteral("/srv/fw/fw-2.4.bin");
    r.bytes = 262144;
    r.sha256 = sha256;
    r.seconds = 23.456;
    r.transferSeconds = 22.9;
    r.bytesPerSecond = 11447;
    r.sentBytes = 262144;
    r.resends = 2;
    r.device = 7;
    r.passes = 6;
    r.failures = 1;
    return r;
}

const QByteArray kImageA = QByteArray(64, 'a');
const QByteArray kImageB = QByteArray(64, 'b');

// Keeps the record and waits for the answer.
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

PassAnswer ask(LineRecords& records, const QString& deviceId, const QByteArray& sha256) {
    std::optional<PassAnswer> answer;
    records.askPassed(deviceId, sha256, [&](const PassAnswer& a) { answer = a; });
    if (!QTest::qWaitFor([&] { return answer.has_value(); }, 20000))
        qFatal("the records never answered");
    return *answer;
}

} // namespace

class tst_records : public QObject {
    Q_OBJECT

private slots:
    // A new database is made on first use, in WAL with full synchronous commits, at the schema's version; every
    // record comes back as it went in, whole, newest first.
    void recordsComeBackWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath("station.records.db");
        const QList<ResultRecord> sent{record("SN-1", "ok", kImageA, 1), record("SN-2", "failed", kImageA, 2),
                                       record("SN-3", "already_upgraded", kImageA, 3)};
        {
            LineRecords records;
            QCOMPARE(records.open({{}, path, {}}), std::nullopt);
            for (const ResultRecord& r : sent)
                QCOMPARE(keep(records, r), QString());
        }
        LocalDatabase db;
        QCOMPARE(db.open(path), std::nullopt);
        QString problem;
        const QList<ResultRecord> back = db.select({}, {}, 10, &problem);
        QCOMPARE(problem, QString());
        QCOMPARE(back.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(back.at(i).toJson(), sent.at(2 - i).toJson());
        {
            QSqlDatabase look = QSqlDatabase::addDatabase("QSQLITE", "look");
            look.setDatabaseName(path);
            QVERIFY(look.open());
            QSqlQuery pragma(look);
            QVERIFY(pragma.exec("PRAGMA journal_mode") && pragma.next());
            QCOMPARE(pragma.value(0).toString(), QStringLiteral("wal"));
            QVERIFY(pragma.exec("PRAGMA user_version") && pragma.next());
            QCOMPARE(pragma.value(0).toInt(), RecordsTable::kSchemaVersion);
            look.close();
        }
        QSqlDatabase::removeDatabase("look");
    }

    // A record handed over twice is kept once.
    void aRecordIsKeptOnce() {
        QTemporaryDir dir;
        LineRecords records;
        QCOMPARE(records.open({{}, dir.filePath("r.db"), {}}), std::nullopt);
        const ResultRecord r = record("SN-1", "ok", kImageA, 1);
        QCOMPARE(keep(records, r), QString());
        QCOMPARE(keep(records, r), QString());
        LocalDatabase db;
        QCOMPARE(db.open(dir.filePath("r.db")), std::nullopt);
        QString problem;
        QCOMPARE(db.select({}, {}, 10, &problem).size(), 1);
    }

    // Whether a unit passed with an image before: only a pass counts, and only with that image.
    void whetherAUnitPassedBefore_data() {
        QTest::addColumn<QString>("deviceId");
        QTest::addColumn<QByteArray>("sha256");
        QTest::addColumn<bool>("passed");
        QTest::newRow("passed with this image") << "SN-1" << kImageA << true;
        QTest::newRow("passed with another image") << "SN-1" << kImageB << false;
        QTest::newRow("failed with this image") << "SN-2" << kImageA << false;
        QTest::newRow("never seen") << "SN-9" << kImageA << false;
    }
    void whetherAUnitPassedBefore() {
        QFETCH(QString, deviceId);
        QFETCH(QByteArray, sha256);
        QFETCH(bool, passed);
        QTemporaryDir dir;
        LineRecords records;
        QCOMPARE(records.open({{}, dir.filePath("r.db"), {}}), std::nullopt);
        const ResultRecord pass = record("SN-1", "ok", kImageA, 1);
        QCOMPARE(keep(records, pass), QString());
        QCOMPARE(keep(records, record("SN-2", "failed", kImageA, 2)), QString());
        const PassAnswer answer = ask(records, deviceId, sha256);
        QCOMPARE(answer.pass.has_value(), passed);
        QVERIFY(!answer.onlyThisStation);
        if (passed) {
            QCOMPARE(answer.pass->recordId, pass.id);
            QCOMPARE(answer.pass->station, pass.station);
            QCOMPARE(answer.pass->at, pass.endedAt);
        }
    }

    // A database of the first version is brought up to date in place, every record kept: the records that were
    // there come back as they were, and new ones carry the operator.
    void anOlderSchemaIsBroughtUpToDateInPlace() {
        QTemporaryDir dir;
        const QString path = dir.filePath("v1.db");
        const ResultRecord old = record("SN-1", "ok", kImageA, 1);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "v1");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            for (const QString& step : RecordsTable::stepTo(1, false))
                QVERIFY2(q.exec(step), qPrintable(q.lastError().text()));
            QVERIFY(q.exec("CREATE TABLE velmora_outbox (seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL "
                           "UNIQUE)"));
            QVERIFY(q.exec("PRAGMA user_version = 1"));
            // A record as the first version wrote it: without the later columns.
            q.prepare(
                "INSERT INTO velmora_records (id, started_at, ended_at, host, tool_version, station, port, "
                "result, device_id, file, bytes, sha256, seconds, transfer_seconds, bytes_per_second, "
                "sent_bytes, resends, device, passes, failures) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
            for (const QVariant& v : QVariantList{old.id,
                                                  recordTime(old.startedAt),
                                                  recordTime(old.endedAt),
                                                  old.host,
                                                  old.toolVersion,
                                                  old.station,
                                                  old.port,
                                                  old.result,
                                                  old.deviceId,
                                                  old.file,
                                                  old.bytes,
                                                  QString::fromLatin1(old.sha256),
                                                  old.seconds,
                                                  *old.transferSeconds,
                                                  old.bytesPerSecond,
                                                  old.sentBytes,
                                                  old.resends,
                                                  old.device,
                                                  old.passes,
                                                  old.failures})
                q.addBindValue(v);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            db.close();
        }
        QSqlDatabase::removeDatabase("v1");
        LineRecords records;
        QCOMPARE(records.open({{}, path, {}}), std::nullopt);
        ResultRecord signedOn = record("SN-2", "ok", kImageA, 2);
        signedOn.operatorName = "Anna Berg";
        QCOMPARE(keep(records, signedOn), QString());
        LocalDatabase db;
        QCOMPARE(db.open(path), std::nullopt);
        QString problem;
        const QList<ResultRecord> back = db.select({}, {}, 10, &problem);
        QCOMPARE(back.size(), 2);
        QCOMPARE(back.at(0).toJson(), signedOn.toJson());
        QCOMPARE(back.at(1).toJson(), old.toJson());
    }

    // A database made by a later Velmora is refused with a clear message; one of this version opens as it is.
    void aNewerSchemaIsRefused() {
        QTemporaryDir dir;
        const QString path = dir.filePath("newer.db");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "newer");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("PRAGMA user_version = 7"));
            db.close();
        }
        QSqlDatabase::removeDatabase("newer");
        LocalDatabase local;
        QCOMPARE(local.open(path),
                 QStringLiteral("the records database %1 is of a newer Velmora (its schema is version "
                                "7, this Velmora knows up to %2): use that Velmora or a later one")
                     .arg(path)
                     .arg(RecordsTable::kSchemaVersion));
    }

    // A URI reaches libpq as keywords (its driver in Qt does not expand a URI), with its parts as given.
    void aServersUriAsKeywords_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("keywords");
        QTest::newRow("host, port, database, TLS")
            << "postgresql://velmora_station@127.0.0.1:5433/velmora?sslmode=verify-full&sslrootcert=/tmp/ca%20dir/"
               "ca.crt"
            << "host='127.0.0.1' port='5433' dbname='velmora' user='velmora_station' sslmode='verify-full' "
               "sslrootcert='/tmp/ca dir/ca.crt'";
        QTest::newRow("a quote in a value") << "postgres://db/velmora?application_name=it's"
                                            << "host='db' "
                                               "dbname='velmora' "
                                               "application_name='it\\'s'";
        QTest::newRow("a service, as it is") << "service=line3"
                                             << "service=line3";
    }
    void aServersUriAsKeywords() {
        QFETCH(QString, place);
        QFETCH(QString, keywords);
        QCOMPARE(LineServer::connectionString(place), keywords);
    }

    // The SQL a line's engineer runs makes the table this Velmora writes, and the README gives it whole.
    void theServersSqlIsTheSchema() {
        QFile sql(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../packaging/records/line-server.sql"));
        QVERIFY(sql.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(sql.readAll());
        const auto words = [](const QString& statement) {
            return statement.simplified().remove(QRegularExpression(" ?(?=[(),])|(?<=[(,]) "));
        };
        QString statements;
        for (const QString& statement : text.split(u';'))
            statements += words(statement.section(u'\n', 0, -1).remove(QRegularExpression("--[^\n]*"))) + u';';
        for (int version = 1; version <= RecordsTable::kSchemaVersion; ++version)
            for (const QString& step : RecordsTable::stepTo(version, true))
                QVERIFY2(statements.contains(words(step) + u';'), qPrintable(step));
        QVERIFY(statements.contains(
            QStringLiteral("INSERT INTO velmora_schema(version) VALUES(%1);").arg(RecordsTable::kSchemaVersion)));
        QFile readme(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
        QVERIFY(QString::fromUtf8(readme.readAll()).contains("```sql\n" + text + "```"));
    }

    // The line's server is named as libpq names it; a name that carries a password is refused, with the reason.
    void theServersNameHasNoPassword_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("server");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a URI") << "postgresql://db.line3/velmora?sslmode=verify-full" << true << false;
        QTest::newRow("a URI with a user") << "postgresql://station@db.line3/velmora" << true << false;
        QTest::newRow("a URI with a password") << "postgresql://station:secret@db.line3/velmora" << true << true;
        QTest::newRow("a password as a parameter") << "postgres://db.line3/velmora?password=secret" << true << true;
        QTest::newRow("a service") << "service=line3" << true << false;
        QTest::newRow("keywords with a password") << "host=db.line3 dbname=velmora password=secret" << true << true;
        QTest::newRow("a file") << "/srv/velmora/line3.db" << false << false;
    }
    void theServersNameHasNoPassword() {
        QFETCH(QString, place);
        QFETCH(bool, server);
        QFETCH(bool, refused);
        QCOMPARE(LineServer::namesServer(place), server);
        const std::optional<QString> problem = LineServer::problemWith(place);
        QCOMPARE(problem.has_value(), refused);
        if (problem) {
            QVERIFY(!problem->contains("secret"));
            QVERIFY2(problem->contains("password file"), qPrintable(*problem));
        }
    }

    // How many records wait for the line's server, and why, as one sentence for each count and reason.
    void theWaitingRecordsAreSaid_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("said");
        QTest::newRow("none") << 0 << "connection refused"
                              << "";
        QTest::newRow("one") << 1 << ""
                             << "1 record waits for the line's database";
        QTest::newRow("several") << 12 << ""
                                 << "12 records wait for the line's database";
        QTest::newRow("one, and why") << 1 << "connection refused"
                                      << "1 record waits for the line's database: connection refused";
        QTest::newRow("several, and why") << 12 << "a reason with %1 in it"
                                          << "12 records wait for the line's database: a reason with %1 in it";
    }
    void theWaitingRecordsAreSaid() {
        QFETCH(int, count);
        QFETCH(QString, why);
        QFETCH(QString, said);
        QCOMPARE(LineRecords::waitingText(count, why), said);
    }
};

QTEST_GUILESS_MAIN(tst_records)
#include "tst_records.moc"
