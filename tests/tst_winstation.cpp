// velmora-station.exe, the Windows build, under Wine on a real X display (Xvfb), with two simulated units (devsim,
// the Linux build) as COM1 and COM2: started on a station profile, it upgrades both, its results file holds both
// records with the station's name, as the units received the image, and so does the station's own SQLite database
// beside the profile; with the line's PostgreSQL server in the profile (the test run's own, over TLS), the server
// has each record once; closed by the operator, it ends. When the Windows session ends while both are being
// upgraded, it stops as Stop does before it goes.

#include "support/BlockLayout.h"
#include "support/DevsimProcess.h"
#include "support/WaitUntil.h"
#include "support/WineSession.h"
#include "support/XDoTool.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include "line/LineServer.h"

namespace {

// The tests' PostgreSQL server as the Windows program sees it: scripts/test-windows.sh gives env-wine's values of
// scripts/pg-test-server.sh as VELMORA_WINE_<name>, and keeps env's own (this machine's paths) for the checks here.
QString wineServerValue(const char* name) {
    return qEnvironmentVariable((QByteArray("VELMORA_WINE_") + name).constData());
}

// The records with these ids, as a database has them: how often each is there, and its row; ids missing are absent.
struct StoredRecords {
    QMap<QString, int> counts;
    QMap<QString, QJsonObject> rows;
    QString problem;
};

// A connection of the test's own to a database of records: an SQLite file (QSQLITE) or the line's server by libpq's
// options (QPSQL), kept open while the test asks again and again.
class RecordsConnection {
public:
    RecordsConnection(const QString& driver, const QString& fileOrOptions) {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, name);
        if (driver == QStringLiteral("QSQLITE"))
            db.setDatabaseName(fileOrOptions);
        else
            db.setConnectOptions(fileOrOptions);
        if (!db.open())
            problem = db.lastError().text();
    }
    ~RecordsConnection() {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    RecordsConnection(const RecordsConnection&) = delete;
    RecordsConnection& operator=(const RecordsConnection&) = delete;

    StoredRecords find(const QStringList& ids) const {
        StoredRecords stored;
        stored.problem = problem;
        if (!problem.isEmpty())
            return stored;
        QSqlQuery q(QSqlDatabase::database(name, false));
        for (const QString& id : ids) {
            q.prepare(QStringLiteral("SELECT count(*), min(port), min(station), min(result), min(sha256) "
                                     "FROM velmora_records WHERE id = ?"));
            q.addBindValue(id);
            if (!q.exec() || !q.next()) {
                stored.problem = q.lastError().text();
                break;
            }
            if (q.value(0).toInt() == 0)
                continue;
            stored.counts.insert(id, q.value(0).toInt());
            stored.rows.insert(id, QJsonObject{{"port", q.value(1).toString()},
                                               {"station", q.value(2).toString()},
                                               {"result", q.value(3).toString()},
                                               {"sha256", q.value(4).toString()}});
        }
        return stored;
    }

private:
    const QString name = QUuid::createUuid().toString();
    QString problem;
};

} // namespace

class tst_winstation : public QObject {
    Q_OBJECT

    QString exe;
    QTemporaryDir config; // where devsim links its lines; Wine's COM1 and COM2 point at those links
    QTemporaryDir files;

    QString comEntry(int n) const { return config.filePath(QStringLiteral("velmora/com%1").arg(n)); }

private slots:
    void initTestCase() {
        exe = qEnvironmentVariable("VELMORA_WIN_STATION");
        QVERIFY2(QFileInfo(exe).isFile(),
                 "VELMORA_WIN_STATION must name velmora-station.exe (scripts/test-windows.sh does)");
        QVERIFY2(qEnvironmentVariableIsSet("WINEPREFIX"), "needs the Windows test run's WINEPREFIX");
        QVERIFY2(WineSession::useSerialWaitStandIn(exe), "the stand-in version.dll is not beside velmora-station.exe");
        QVERIFY(QDir().mkpath(config.filePath("velmora")));
        QVERIFY2(WineSession::mapComPorts({{1, comEntry(1)}, {2, comEntry(2)}}), "Wine's COM1 and COM2 not mapped");
    }
    void cleanupTestCase() { WineSession::endSession({1, 2}); }

    // Where the profile keeps the records: by default in the station's own SQLite database beside it; with
    // "records = <the line's server>" there too, and on the server over TLS (verify-full against the test CA, the
    // password from PGPASSFILE), each record once.
    void twoUnitsToTheirRecords_data() {
        QTest::addColumn<bool>("onServer");
        QTest::newRow("the station's own database") << false;
        QTest::newRow("the line's PostgreSQL server") << true;
    }
    void twoUnitsToTheirRecords() {
        QFETCH(bool, onServer);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        QByteArray recordsLine;
        if (onServer) {
            // Without the server this row fails: it never passes on the SQLite database alone.
            if (wineServerValue("VELMORA_PG_URL").isEmpty() || wineServerValue("PGPASSFILE").isEmpty() ||
                qEnvironmentVariable("VELMORA_PG_ADMIN_URL").isEmpty())
                QFAIL("the tests' PostgreSQL server is not described: scripts/test-windows.sh gives its env-wine "
                      "values as VELMORA_WINE_VELMORA_PG_URL and VELMORA_WINE_PGPASSFILE, and its env's "
                      "VELMORA_PG_ADMIN_URL (scripts/pg-test-server.sh)");
            environment.insert(QStringLiteral("PGPASSFILE"), wineServerValue("PGPASSFILE"));
            environment.insert(QStringLiteral("PGSERVICEFILE"), wineServerValue("PGSERVICEFILE"));
            recordsLine = "records = " + wineServerValue("VELMORA_PG_URL").toUtf8() + "\n";
        }
        const QString name = QStringLiteral("Wine station %1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
        const QString base = onServer ? QStringLiteral("server") : QStringLiteral("line");
        const QByteArray content = patternBytes(20000);
        writeTestFile(files.filePath("fw.bin"), content);
        const QByteArray sha = QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
        std::vector<std::unique_ptr<DevsimProcess>> units;
        for (int com = 1; com <= 2; ++com)
            units.push_back(std::make_unique<DevsimProcess>(
                QStringLiteral(DEVSIM_PATH), QStringList{"--poll-ms", "100", "--verdict", "pass"}, config.path(), com));
        QFile profile(files.filePath(base + ".vstation"));
        QVERIFY(profile.open(QIODevice::WriteOnly | QIODevice::Text));
        profile.write("name = " + name.toUtf8() + "\nimage = fw.bin\nsha256 = " + sha +
                      "\nport = COM1\nport = COM2\npass-text = Image verified\nresults = " + base.toUtf8() +
                      ".jsonl\n" + recordsLine);
        profile.close();

        QProcess station;
        station.setProcessChannelMode(QProcess::ForwardedChannels);
        station.setProcessEnvironment(environment);
        station.start(QStringLiteral("wine"), {exe, "--start", WineSession::windowsPath(profile.fileName())});
        const auto stopStation = qScopeGuard([&station] {
            station.kill();
            station.waitForFinished(10000);
        });
        const QString results = files.filePath(base + ".jsonl");
        const auto records = [&results] {
            QList<QJsonObject> list;
            QFile f(results);
            if (f.open(QIODevice::ReadOnly))
                for (const QByteArray& line : f.readAll().split('\n'))
                    if (!line.isEmpty())
                        list << QJsonDocument::fromJson(line).object();
            return list;
        };
        QVERIFY2(waitUntil([&] { return records().size() == 2; }, 180000), "the station wrote no two records");
        QStringList ports;
        QStringList ids;
        for (const QJsonObject& r : records()) {
            QCOMPARE(r.value("result").toString(), QStringLiteral("ok"));
            QCOMPARE(r.value("station").toString(), name);
            QCOMPARE(r.value("verdict").toString(), QStringLiteral("Image verified."));
            QCOMPARE(r.value("sha256").toString().toLatin1(), sha);
            ports << r.value("port").toString();
            ids << r.value("id").toString();
        }
        ports.sort();
        QCOMPARE(ports, (QStringList{"COM1", "COM2"}));
        ids.sort(); // as the keys of StoredRecords come
        for (const auto& unit : units)
            QVERIFY2(unit->waitForPrinted("\ntransfer complete[^\n]*" + QString::fromLatin1(sha), 10000).size(),
                     qPrintable(unit->printed));

        const auto checkRows = [&](const StoredRecords& stored) {
            QVERIFY2(stored.problem.isEmpty(), qPrintable(stored.problem));
            QCOMPARE(stored.counts.keys(), ids);
            for (int count : stored.counts)
                QCOMPARE(count, 1);
            QStringList storedPorts;
            for (const QJsonObject& row : stored.rows) {
                QCOMPARE(row.value("station").toString(), name);
                QCOMPARE(row.value("result").toString(), QStringLiteral("ok"));
                QCOMPARE(row.value("sha256").toString().toLatin1(), sha);
                storedPorts << row.value("port").toString();
            }
            storedPorts.sort();
            QCOMPARE(storedPorts, (QStringList{"COM1", "COM2"}));
        };
        if (onServer) {
            // The line's server, as its owner sees it from this machine; the sender may still be on its way.
            const RecordsConnection server(QStringLiteral("QPSQL"),
                                           LineServer::connectionString(qEnvironmentVariable("VELMORA_PG_ADMIN_URL")));
            QVERIFY2(QTest::qWaitFor([&] { return server.find(ids).counts.size() == 2; }, 60000),
                     "the records did not reach the line's server");
            checkRows(server.find(ids));
            if (QTest::currentTestFailed())
                return;
        }
        // The operator closes the station (WM_CLOSE, as its title bar's close button sends it) and answers Yes to
        // stopping the line: it ends through its exit path, its databases closed (a program that cannot end keeps
        // the next one from the ports). Its own database, committed before the results file's line, is read then.
        const QString window = XDoTool::waitForWindow(QStringLiteral("Velmora Station.*"), 30000);
        QVERIFY2(!window.isEmpty(), "no station window");
        QProcess close;
        close.start(QStringLiteral("wine"), {"taskkill", "/im", "velmora-station.exe"});
        QString question;
        QVERIFY2(waitUntil(
                     [&] {
                         QString windows;
                         XDoTool::run({"search", "--onlyvisible", "--name", "^Velmora Station"}, &windows);
                         for (const QString& id : windows.split(u'\n', Qt::SkipEmptyParts))
                             if (id != window)
                                 question = id;
                         return !question.isEmpty();
                     },
                     30000),
                 "the station did not ask before it stopped the line");
        QVERIFY(XDoTool::focus(question, 10000) && XDoTool::key(QStringLiteral("Return")));
        QVERIFY2(station.waitForFinished(60000), "the station did not end once closed");
        QCOMPARE(station.exitStatus(), QProcess::NormalExit);
        QCOMPARE(station.exitCode(), 0);
        close.waitForFinished(30000);
        const QString own = files.filePath(base + ".records.db");
        QVERIFY2(QFileInfo(own).isFile(), qPrintable(own + " is not beside the profile"));
        checkRows(RecordsConnection(QStringLiteral("QSQLITE"), own).find(ids));
    }
    // A logout or shutdown while two units receive their image: the station stops as Stop does (both transfers
    // cancelled on their lines, both records kept) and then ends. wineboot --end-session sends every window
    // WM_QUERYENDSESSION and WM_ENDSESSION, as Windows does at a logout, and ends the program once it has answered.
    void theEndOfTheSessionStopsAsStopDoes() {
        const QByteArray content = patternBytes(50000); // some 4.5 s on a paced line
        writeTestFile(files.filePath("session.bin"), content);
        const QByteArray sha = QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
        std::vector<std::unique_ptr<DevsimProcess>> units;
        for (int com = 1; com <= 2; ++com)
            units.push_back(std::make_unique<DevsimProcess>(
                QStringLiteral(DEVSIM_PATH), QStringList{"--poll-ms", "100", "--trace", "--baud", "115200"},
                config.path(), com));
        QFile profile(files.filePath("session.vstation"));
        QVERIFY(profile.open(QIODevice::WriteOnly | QIODevice::Text));
        profile.write("image = session.bin\nsha256 = " + sha + "\nport = COM1\nport = COM2\nresults = session.jsonl\n");
        profile.close();

        QProcess station;
        station.setProcessChannelMode(QProcess::ForwardedChannels);
        station.start(QStringLiteral("wine"), {exe, "--start", WineSession::windowsPath(profile.fileName())});
        const auto stopStation = qScopeGuard([&station] {
            station.kill();
            station.waitForFinished(10000);
        });
        for (const auto& unit : units)
            QVERIFY2(!unit->waitForPrinted("device: receiving", 120000).isEmpty(), qPrintable(unit->printed));
        QVERIFY2(WineSession::run(QStringLiteral("wine"), {"wineboot", "--end-session"}),
                 "the end of the session was held up: wineboot --end-session did not finish");
        QVERIFY2(station.state() == QProcess::NotRunning || station.waitForFinished(30000),
                 "the station outlived the session");

        QFile results(files.filePath("session.jsonl"));
        QVERIFY2(results.open(QIODevice::ReadOnly), "the station wrote no results file");
        QStringList ports;
        for (const QByteArray& line : results.readAll().split('\n'))
            if (!line.isEmpty()) {
                const QJsonObject r = QJsonDocument::fromJson(line).object();
                QCOMPARE(r.value("error_code").toString(), QStringLiteral("interrupted"));
                ports << r.value("port").toString();
            }
        ports.sort();
        QCOMPARE(ports, (QStringList{"COM1", "COM2"}));
        for (const auto& unit : units)
            QVERIFY2(!unit->waitForPrinted("\ntransfer cancelled by the sender", 10000).isEmpty(),
                     qPrintable(unit->printed));
    }
};

// The test itself needs no GUI application object; only the station it launches opens windows.
QTEST_GUILESS_MAIN(tst_winstation)
#include "tst_winstation.moc"
