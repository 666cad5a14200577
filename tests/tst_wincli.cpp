// velmora-cli.exe, the Windows build, under Wine: whole runs against devsim (the Linux build) on pseudo-terminals,
// as tst_cli runs the Linux build, and where the device must answer in pieces, the test plays it on the line.
// Wine's COM1 and COM2 are the links devsim makes; the stand-in in tests/wine completes the serial wait that Wine 8
// leaves pending (Qt's own Windows serial code runs unchanged). A record also goes to the line's PostgreSQL server
// (the test run's own, over TLS) through this computer's own SQLite database, both drivers of the static Qt.

#include "support/BlockLayout.h"
#include "support/CliProcess.h"
#include "support/DevsimProcess.h"
#include "support/PdfText.h"
#include "support/WaitUntil.h"
#include "support/WineSession.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include "line/LineServer.h"
#include "line/LocalDatabase.h"

#include <memory>

namespace {

constexpr int kRunMs = 180000; // a whole run under Wine, its start included

std::unique_ptr<DevsimProcess> device(const QString& configDir, int com, const QStringList& extraArgs) {
    return std::make_unique<DevsimProcess>(QStringLiteral(DEVSIM_PATH),
                                           QStringList{"--poll-ms", "100", "--trace"} + extraArgs, configDir, com);
}

// devsim's one-line summary of its transfer: "complete: name ...", "cancelled by the sender: ...".
QString summary(DevsimProcess& d) {
    return d.waitForPrinted(QStringLiteral("\ntransfer [^\n]*"), 10000).mid(10);
}

QByteArray sha256(const QByteArray& data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// How often a database has the record with this id: an SQLite file (QSQLITE) or libpq's options (QPSQL); -1 when
// it cannot be asked.
int recordCount(const QString& driver, const QString& fileOrOptions, const QString& id) {
    int count = -1;
    const QString connection = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, connection);
        if (driver == QStringLiteral("QSQLITE"))
            db.setDatabaseName(fileOrOptions);
        else
            db.setConnectOptions(fileOrOptions);
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT count(*) FROM velmora_records WHERE id = ?"));
            q.addBindValue(id);
            if (q.exec() && q.next())
                count = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return count;
}

bool isUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = decoder(bytes);
    return !decoder.hasError();
}

} // namespace

class tst_wincli : public QObject {
    Q_OBJECT

    QString exe;
    QTemporaryDir config; // where devsim links its lines; Wine's COM1 and COM2 point at those links
    std::unique_ptr<QTemporaryDir> files;

    QString comEntry(int n) const { return config.filePath(QStringLiteral("velmora/com%1").arg(n)); }
    // The upgrade file, by the path the Windows program is given.
    QString image(const QString& name, const QByteArray& content) {
        return WineSession::windowsPath(writeTestFile(files->filePath(name), content));
    }

    struct WineCli : CliProcess {
        WineCli(const QString& exe, const QStringList& arguments)
            : CliProcess(QString(), QStringLiteral("wine"), QStringList{exe} + arguments) {}
    };

private slots:
    void initTestCase() {
        exe = qEnvironmentVariable("VELMORA_WIN_CLI");
        QVERIFY2(QFileInfo(exe).isFile(), "VELMORA_WIN_CLI must name velmora-cli.exe (scripts/test-windows.sh does)");
        QVERIFY2(qEnvironmentVariableIsSet("WINEPREFIX"), "needs the Windows test run's WINEPREFIX");
        QVERIFY2(WineSession::useSerialWaitStandIn(exe), "the stand-in version.dll is not beside velmora-cli.exe");
        QVERIFY(QDir().mkpath(config.filePath("velmora")));
        QVERIFY2(WineSession::mapComPorts({{1, comEntry(1)}, {2, comEntry(2)}}), "Wine's COM1 and COM2 not mapped");
    }
    void cleanupTestCase() { WineSession::endSession({1, 2}); }
    void init() { files = std::make_unique<QTemporaryDir>(); }

    // Devices on one run, each with its own faults; every port's result as the JSON line says it. The time rules
    // of a device have their rows on virtual time (tst_productionloop); these show the Windows program's wiring.
    void wholeRuns_data() {
        QTest::addColumn<QList<QStringList>>("devices"); // devsim's extra arguments, Com1 first
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("errors"); // by port; empty for ok
        const QStringList ok;
        QTest::newRow("one device, 256 KiB")
            << QList<QStringList>{ok} << QStringList() << "fw.bin" << 262144 << 0 << QStringList{""};
        QTest::newRow("two at once") << QList<QStringList>{ok, ok} << QStringList() << "fw.bin" << 12345 << 0
                                     << QStringList{"", ""};
        QTest::newRow("one cancels beside a good one")
            << QList<QStringList>{{"--cancel-after", "2"}, ok} << QStringList() << "fw.bin" << 12345 << 1
            << QStringList{"Cancelled by the device.", ""};
        QTest::newRow("the device verifies the image, with its identity")
            << QList<QStringList>{{"--verdict", "pass", "--serial", "SN-7"}}
            << QStringList{"--pass-text", "Image verified", "--id-pattern", "Serial: (\\S+)"} << "fw.bin" << 12345 << 0
            << QStringList{""};
        QTest::newRow("the device rejects the image")
            << QList<QStringList>{{"--verdict", "reject"}}
            << QStringList{"--pass-text", "Image verified", "--fail-text", "Image rejected"} << "fw.bin" << 12345 << 1
            << QStringList{"the device reported: Image rejected: bad signature."};
        QTest::newRow("rb as the receiver")
            << QList<QStringList>{{"--receiver", "rb"}} << QStringList() << "fw.bin" << 12345 << 0 << QStringList{""};
        QTest::newRow("a file name beyond ASCII")
            << QList<QStringList>{ok} << QStringList{"--results", "RESULTS"} << QString::fromUtf8("Gerät-прошивка.bin")
            << 12345 << 0 << QStringList{""};
    }
    void wholeRuns() {
        QFETCH(QList<QStringList>, devices);
        QFETCH(QStringList, options);
        QFETCH(QString, fileName);
        QFETCH(int, size);
        QFETCH(int, exitCode);
        QFETCH(QStringList, errors);
        if (devices.first().contains("rb") && QStandardPaths::findExecutable("rb").isEmpty())
            QFAIL("lrzsz's rb is not installed");
        const QByteArray content = patternBytes(size);
        const QString file = image(fileName, content);
        const QString resultsFile = files->filePath(QStringLiteral("r.jsonl"));
        options.replaceInStrings(QStringLiteral("RESULTS"), WineSession::windowsPath(resultsFile));
        std::vector<std::unique_ptr<DevsimProcess>> sims;
        QStringList arguments{"--json"};
        for (int i = 0; i < devices.size(); ++i) {
            sims.push_back(device(config.path(), i + 1, devices[i]));
            QVERIFY2(sims.back()->started(), qPrintable(sims.back()->printed));
            arguments << "--port" << QStringLiteral("Com%1").arg(i + 1);
        }
        WineCli cli(exe, arguments + options + QStringList{file});
        QVERIFY2(cli.finish(kRunMs) == exitCode, qPrintable(cli.out + cli.err));

        const QMap<QString, QJsonObject> results = cli.results();
        QCOMPARE(results.size(), devices.size());
        for (int i = 0; i < devices.size(); ++i) {
            const QString port = QStringLiteral("Com%1").arg(i + 1);
            const QJsonObject r = results.value(port);
            const bool ok = errors[i].isEmpty();
            QCOMPARE(r.value("result").toString(), ok ? QStringLiteral("ok") : QStringLiteral("failed"));
            if (ok) {
                QVERIFY2(r.value("error").isNull(), qPrintable(r.value("error").toString()));
                QVERIFY(r.value("error_code").isNull());
            } else {
                QCOMPARE(r.value("error").toString(), errors[i]);
                QVERIFY(!r.value("error_code").toString().isEmpty());
            }
            QCOMPARE(r.value("bytes").toInteger(), content.size());
            QCOMPARE(r.value("sha256").toString().toLatin1(), sha256(content));
            const QString received = summary(*sims[std::size_t(i)]);
            if (ok) {
                QVERIFY2(received.startsWith("complete"), qPrintable(received));
                QVERIFY2(received.contains(QStringLiteral("sha256 ") + sha256(content)), qPrintable(received));
            }
        }
        if (devices.first().contains("--serial"))
            QCOMPARE(results.value("Com1").value("device_id").toString(), QStringLiteral("SN-7"));

        // JSON is UTF-8 whatever the system's code page, on stdout and in a results file.
        QVERIFY2(isUtf8(cli.outBytes), cli.outBytes.toHex(' ').constData());
        QCOMPARE(results.value("Com1").value("file").toString(), file);
        if (options.contains(WineSession::windowsPath(resultsFile))) {
            QFile record(resultsFile);
            QVERIFY(record.open(QIODevice::ReadOnly));
            const QByteArray line = record.readAll();
            QVERIFY2(isUtf8(line), line.toHex(' ').constData());
            QCOMPARE(QJsonDocument::fromJson(line).object().value("file").toString(), file);
        }
    }

    // A station's script with the line's server: the unit's record is committed in this computer's own database
    // (SQLite) and then on the server over TLS (verify-full against the test CA, the password from PGPASSFILE),
    // once in each, before velmora-cli.exe ends.
    void aRecordInItsOwnDatabaseAndOnTheLineServer() {
        // scripts/test-windows.sh gives the server as the Windows program sees it (pg-test-server.sh's env-wine) as
        // VELMORA_WINE_<name>; the checks here use this machine's (env).
        const QString url = qEnvironmentVariable("VELMORA_WINE_VELMORA_PG_URL");
        const QByteArray winePassFile = qgetenv("VELMORA_WINE_PGPASSFILE");
        const QString admin = LineServer::connectionString(qEnvironmentVariable("VELMORA_PG_ADMIN_URL"));
        if (url.isEmpty() || winePassFile.isEmpty() || admin.isEmpty())
            QFAIL("the tests' PostgreSQL server is not described: scripts/test-windows.sh gives its env-wine values as "
                  "VELMORA_WINE_VELMORA_PG_URL and VELMORA_WINE_PGPASSFILE, and its env's VELMORA_PG_ADMIN_URL "
                  "(scripts/pg-test-server.sh)");
        const auto sim = device(config.path(), 1, {});
        QVERIFY2(sim->started(), qPrintable(sim->printed));
        const QString journal = files->filePath(QStringLiteral("journal.db"));
        std::unique_ptr<WineCli> cli;
        {
            // The Wine process inherits the password file's Windows path; this one keeps its own for the checks.
            const QByteArray ownPassFile = qgetenv("PGPASSFILE");
            qputenv("PGPASSFILE", winePassFile);
            const auto restore = qScopeGuard([&ownPassFile] { qputenv("PGPASSFILE", ownPassFile); });
            cli = std::make_unique<WineCli>(exe, QStringList{"--json", "--records", url, "--records-journal",
                                                             WineSession::windowsPath(journal), "--port", "Com1",
                                                             image("fw.bin", patternBytes(5000))});
        }
        QVERIFY2(cli->finish(kRunMs) == 0, qPrintable(cli->out + cli->err));
        const QJsonObject r = cli->results().value("Com1");
        QCOMPARE(r.value("result").toString(), QStringLiteral("ok"));
        const QString id = r.value("id").toString();
        QVERIFY2(!id.isEmpty(), qPrintable(cli->out));
        QCOMPARE(recordCount(QStringLiteral("QPSQL"), admin, id), 1);
        QCOMPARE(recordCount(QStringLiteral("QSQLITE"), journal, id), 1);
    }

    // Two devices in turn on Com1, each unplugged when its upgrade is done.
    void productionLoopWithTwoDevicesInTurn() {
        const QByteArray content = patternBytes(5000);
        WineCli cli(exe, {"--json", "--loop", "--count", "2", "--port", "Com1", image("fw.bin", content)});
        for (int k = 1; k <= 2; ++k) {
            const auto sim = device(config.path(), 1, {"--once"});
            QVERIFY2(sim->waitForPrinted(QStringLiteral("\ntransfer complete[^\n]*"), kRunMs).contains(sha256(content)),
                     qPrintable(sim->printed + cli.err));
            QVERIFY(waitUntil([&] { return sim->process.state() == QProcess::NotRunning; }, 10000));
            QVERIFY2(cli.waitForOutput(QStringLiteral("\"device\":%1").arg(k), 30000), qPrintable(cli.out + cli.err));
        }
        QVERIFY2(cli.finish(kRunMs) == 0, qPrintable(cli.out + cli.err));
        const QStringList lines = cli.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        for (int k = 0; k < 2; ++k) {
            const QJsonObject r = QJsonDocument::fromJson(lines[k].toUtf8()).object();
            QCOMPARE(r.value("result").toString(), QStringLiteral("ok"));
            QCOMPARE(r.value("device").toInt(), k + 1);
            QCOMPARE(r.value("passes").toInt(), k + 1);
        }
    }

    // velmora-cli.exe records --report: the Windows program draws the shift report of a station's records (with
    // the fonts Windows has, on its own platform) into a PDF that reads back here as it does on Linux.
    void aShiftReportOfAStationsRecords() {
        const QString database = files->filePath(QStringLiteral("line-3.records.db"));
        {
            LocalDatabase db;
            QCOMPARE(db.open(database), std::nullopt);
            const QDateTime end(QDate(2025, 11, 3), QTime(8, 0));
            for (int n = 1; n <= 3; ++n) {
                ResultRecord r;
                r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                r.endedAt = end.addSecs(n * 600).toUTC();
                r.startedAt = r.endedAt.addSecs(-60);
                r.host = QStringLiteral("station-pc");
                r.toolVersion = QStringLiteral("1.3.0");
                r.station = QStringLiteral("Line 3, station A");
                r.port = QStringLiteral("COM%1").arg(n);
                r.result = n == 2 ? QStringLiteral("failed") : QStringLiteral("ok");
                r.errorCode = n == 2 ? QStringLiteral("no_answer") : QString();
                r.deviceId = QStringLiteral("SN-%1").arg(n);
                r.file = QStringLiteral("C:/fw/fw-2.4.bin");
                r.bytes = 5000;
                r.sha256 = sha256(patternBytes(5000));
                r.seconds = 60;
                r.operatorName = QStringLiteral("Anna Berg");
                QCOMPARE(db.keep(r, false), std::nullopt);
            }
        }
        const QString pdf = files->filePath(QStringLiteral("report.pdf"));
        WineCli cli(exe, {"records", "--records", WineSession::windowsPath(database), "--report",
                          WineSession::windowsPath(pdf), "--station", "Line 3, station A"});
        QVERIFY2(cli.finish(kRunMs) == 0, qPrintable(cli.out + cli.err));
        const PdfText::Read read = PdfText::text(pdf);
        QVERIFY2(read.problem.isEmpty(), qPrintable(read.problem + cli.err));
        for (const QString& pattern :
             {QStringLiteral("Shift report\\s+Line 3, station A\\n"),
              QStringLiteral("Units per hour\\s*\\n\\s*2\\s+1\\s+66[.,]7 %\\s+0\\s"),
              QStringLiteral("Operators\\s+Anna Berg\\n"), QStringLiteral("no_answer\\s+1\\s+100[.,]0 %\\n"),
              QStringLiteral("SHA-256\\s+") + QString::fromLatin1(sha256(patternBytes(5000)))})
            QVERIFY2(QRegularExpression(pattern).match(read.text).hasMatch(), qPrintable(pattern + u'\n' + read.text));
    }
};

QTEST_GUILESS_MAIN(tst_wincli)
#include "tst_wincli.moc"
