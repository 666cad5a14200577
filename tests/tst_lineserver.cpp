// velmora-cli as the stations of a line run it, against the line's real PostgreSQL server (the throwaway one the
// test command starts) and simulated units: two stations at once, every record on the server once; a unit that
// passed on one station left alone on the other; the server stopped in the middle of a loop and started again;
// records that still wait when a run ends go at the next; a password where none belongs refused.

#include "support/BlockLayout.h"
#include "support/CliProcess.h"
#include "support/DevsimProcess.h"
#include "support/WaitUntil.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include "line/LineServer.h"

namespace {

QString cliPath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../velmora-cli"));
}

std::unique_ptr<DevsimProcess> unit(const QString& configDir, int com, const QStringList& extra) {
    return std::make_unique<DevsimProcess>(QStringLiteral(DEVSIM_PATH), QStringList{"--poll-ms", "100"} + extra,
                                           configDir, com);
}

QList<QJsonObject> jsonLines(const QString& text) {
    QList<QJsonObject> list;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        list << QJsonDocument::fromJson(line.toUtf8()).object();
    return list;
}

// How often each of these records is on the server, as its owner sees it.
QMap<QString, int> onServer(const QStringList& ids) {
    QMap<QString, int> counts;
    const QString connection = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", connection);
        db.setConnectOptions(LineServer::connectionString(qEnvironmentVariable("VELMORA_PG_ADMIN_URL")));
        if (db.open()) {
            QSqlQuery q(db);
            for (const QString& id : ids) {
                q.prepare("SELECT count(*) FROM velmora_records WHERE id = ?");
                q.addBindValue(id);
                if (q.exec() && q.next())
                    counts.insert(id, q.value(0).toInt());
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return counts;
}

bool serverCtl(const QStringList& arguments) {
    return QProcess::execute(qEnvironmentVariable("VELMORA_PG_CTL"), arguments) == 0;
}

// A station: its ComN, its own journal and its name, on the line's server.
struct Station : CliProcess {
    Station(const QString& config, const QString& name, const QStringList& arguments)
        : CliProcess(config, cliPath(),
                     QStringList{"--json", "--records", qEnvironmentVariable("VELMORA_PG_URL"), "--records-journal",
                                 config + "/" + name + ".db"} +
                         arguments) {}
};

} // namespace

class tst_lineserver : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> work;
    QString config(const QString& station) const { return work->filePath(station); }
    QString image(const QByteArray& content) { return writeTestFile(work->filePath("fw.bin"), content); }

private slots:
    void initTestCase() {
        if (qEnvironmentVariable("VELMORA_PG_URL").isEmpty())
            QFAIL("VELMORA_PG_URL names no server: the test command starts one (scripts/pg-test-server.sh)");
    }
    // A test that stopped the server and failed must not leave it so for the next.
    void cleanup() {
        if (!serverCtl({"status"}))
            QVERIFY(serverCtl({"start", "-w"}));
    }
    void init() {
        work = std::make_unique<QTemporaryDir>();
        for (const char* station : {"a", "b"})
            QVERIFY(QDir().mkpath(config(station) + "/velmora"));
    }

    // Two stations at once, two ports each, three units a port: every record on the server, once.
    void twoStationsAtOnce() {
        const QString file = image(patternBytes(4000));
        std::vector<std::unique_ptr<DevsimProcess>> units;
        std::vector<std::unique_ptr<Station>> stations;
        for (const char* name : {"a", "b"}) {
            QStringList arguments{"--loop", "--next-device", "output", "--count", "6",
                                  "--port", "Com1",          "--port", "Com2",    file};
            for (int com = 1; com <= 2; ++com)
                units.push_back(unit(config(name), com, {"--reboot-after", "2500"}));
            stations.push_back(std::make_unique<Station>(config(name), name, arguments));
        }
        QStringList ids;
        for (const auto& station : stations) {
            QCOMPARE(station->finish(120000), 0);
            const QList<QJsonObject> records = jsonLines(station->out);
            QCOMPARE(records.size(), 6);
            for (const QJsonObject& r : records)
                ids << r.value("id").toString();
        }
        QVERIFY(waitUntil([&] { return onServer(ids).size() == 12; }, 30000));
        for (int count : onServer(ids))
            QCOMPARE(count, 1);
    }

    // A unit that passed on station A is left alone on station B, which says where and when it passed.
    void aUnitThatPassedOnOneStationIsLeftAloneOnAnother() {
        const QString file = image(patternBytes(3000));
        const QStringList line{"--id-pattern", "Serial: (\\S+)", "--port", "Com1", file};
        // A unit of its own: the line's server outlives a run of this suite (the test command runs it twice).
        const QString serial = QStringLiteral("SN-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        {
            const auto sn = unit(config("a"), 1, {"--serial", serial});
            Station a(config("a"), "a", line);
            QCOMPARE(a.finish(), 0);
            QCOMPARE(jsonLines(a.out).value(0).value("result").toString(), QStringLiteral("ok"));
        }
        const auto sn = unit(config("b"), 1, {"--serial", serial, "--trace"});
        Station b(config("b"), "b", line);
        QCOMPARE(b.finish(), 0);
        const QJsonObject r = jsonLines(b.out).value(0);
        QVERIFY2(r.value("result").toString() == QStringLiteral("already_upgraded"), qPrintable(b.out + b.err));
        QVERIFY(sn->waitForPrinted("device: receiving", 0).isEmpty());
        QVERIFY2(!sn->waitForPrinted("device: left upgrade mode", 10000).isEmpty(), qPrintable(sn->printed));
    }

    // The server goes away in the middle of a loop (as a crash does) and comes back: the line goes on, stderr says
    // that records wait and why, and in the end every record is on the server once.
    void theServerStoppedInTheMiddleOfALoop() {
        const QString file = image(patternBytes(4000));
        const auto u = unit(config("a"), 1, {"--reboot-after", "2500"});
        Station a(config("a"), "a", {"--loop", "--next-device", "output", "--count", "5", "--port", "Com1", file});
        QVERIFY2(waitUntil(
                     [&] {
                         a.collect();
                         return jsonLines(a.out).size() >= 1;
                     },
                     60000),
                 qPrintable(a.err));
        QVERIFY(serverCtl({"stop", "-m", "immediate"}));
        QVERIFY2(waitUntil(
                     [&] {
                         a.collect();
                         return jsonLines(a.out).size() >= 3;
                     },
                     60000),
                 qPrintable(a.err));
        QVERIFY(serverCtl({"start", "-w"}));
        QCOMPARE(a.finish(120000), 0);
        QVERIFY2(a.err.contains(QRegularExpression("velmora-cli: \\d+ records? waits? for the line's database: ")),
                 qPrintable(a.err));
        QStringList ids;
        for (const QJsonObject& r : jsonLines(a.out))
            ids << r.value("id").toString();
        QCOMPARE(ids.size(), 5);
        // Whatever still waited when the run ended goes at the next run on this journal.
        if (onServer(ids).size() < 5) {
            const auto next = unit(config("a"), 1, {});
            Station again(config("a"), "a", {"--port", "Com1", file});
            QCOMPARE(again.finish(), 0);
        }
        QVERIFY(waitUntil([&] { return onServer(ids).size() == 5; }, 30000));
        for (int count : onServer(ids))
            QCOMPARE(count, 1);
    }

    // Records that wait when a run ends (the server is down) are said, and go at the next run.
    void recordsThatWaitAtTheEndGoAtTheNextRun() {
        const QString file = image(patternBytes(3000));
        QVERIFY(serverCtl({"stop", "-m", "immediate"}));
        QString id;
        {
            const auto u = unit(config("a"), 1, {});
            Station a(config("a"), "a", {"--port", "Com1", file});
            QCOMPARE(a.finish(), 0);
            id = jsonLines(a.out).value(0).value("id").toString();
            // The reason comes with it when the sender has had its say by then.
            QVERIFY2(
                a.err.contains(QRegularExpression("velmora-cli: 1 record waits for the line's database(: [^\\n]+)?; "
                                                  "they go when velmora-cli next runs with this database\\n")),
                qPrintable(a.err));
        }
        QVERIFY(serverCtl({"start", "-w"}));
        QCOMPARE(onServer({id}).value(id), 0);
        const auto u = unit(config("a"), 1, {});
        Station again(config("a"), "a", {"--port", "Com1", file});
        QCOMPARE(again.finish(), 0);
        QVERIFY(waitUntil([&] { return onServer({id}).value(id) == 1; }, 30000));
    }

    // A password never goes into a profile or onto the command line: refused, with where it belongs.
    void aPasswordWhereNoneBelongsIsRefused() {
        const QString file = image(patternBytes(3000));
        CliProcess cli(config("a"), cliPath(),
                       {"--records", "postgresql://velmora_station:secret@127.0.0.1/velmora", "--port", "Com1", file});
        QCOMPARE(cli.finish(), 2);
        QVERIFY2(cli.err.contains("password file"), qPrintable(cli.err));
        QVERIFY(!cli.err.contains("secret"));
        const QString profile =
            writeTestFile(work->filePath("line.vstation"),
                          "image = fw.bin\nsha256 = " +
                              QCryptographicHash::hash(patternBytes(3000), QCryptographicHash::Sha256).toHex() +
                              "\nport = Com1\nrecords = host=127.0.0.1 dbname=velmora password=secret\n");
        CliProcess withProfile(config("a"), cliPath(), {"--profile", profile});
        QCOMPARE(withProfile.finish(), 2);
        QVERIFY2(withProfile.err.contains(profile + ":4: the line's database is named with a password"),
                 qPrintable(withProfile.err));
        QVERIFY(!withProfile.err.contains("secret"));
    }
};

QTEST_GUILESS_MAIN(tst_lineserver)
#include "tst_lineserver.moc"
