// velmora-station.exe, the Windows build, under Wine on a real X display (Xvfb), with two simulated units (devsim,
// the Linux build) as COM1 and COM2: started on a station profile, it upgrades both, and its results file holds
// both records with the station's name, as the units received the image. When the Windows session ends while
// both are being upgraded, it stops as Stop does before it goes.

#include "support/BlockLayout.h"
#include "support/DevsimProcess.h"
#include "support/WaitUntil.h"
#include "support/WineSession.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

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

    void twoUnitsToTheirRecords() {
        const QByteArray content = patternBytes(20000);
        writeTestFile(files.filePath("fw.bin"), content);
        const QByteArray sha = QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
        std::vector<std::unique_ptr<DevsimProcess>> units;
        for (int com = 1; com <= 2; ++com)
            units.push_back(std::make_unique<DevsimProcess>(
                QStringLiteral(DEVSIM_PATH), QStringList{"--poll-ms", "100", "--verdict", "pass"}, config.path(), com));
        QFile profile(files.filePath("line.vstation"));
        QVERIFY(profile.open(QIODevice::WriteOnly | QIODevice::Text));
        profile.write("name = Wine station\nimage = fw.bin\nsha256 = " + sha +
                      "\nport = COM1\nport = COM2\npass-text = Image verified\nresults = results.jsonl\n");
        profile.close();

        QProcess station;
        station.setProcessChannelMode(QProcess::ForwardedChannels);
        station.start(QStringLiteral("wine"), {exe, "--start", WineSession::windowsPath(profile.fileName())});
        const QString results = files.filePath("results.jsonl");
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
        station.kill();
        station.waitForFinished(10000);
        QStringList ports;
        for (const QJsonObject& r : records()) {
            QCOMPARE(r.value("result").toString(), QStringLiteral("ok"));
            QCOMPARE(r.value("station").toString(), QStringLiteral("Wine station"));
            QCOMPARE(r.value("verdict").toString(), QStringLiteral("Image verified."));
            QCOMPARE(r.value("sha256").toString().toLatin1(), sha);
            ports << r.value("port").toString();
        }
        ports.sort();
        QCOMPARE(ports, (QStringList{"COM1", "COM2"}));
        for (const auto& unit : units)
            QVERIFY2(unit->waitForPrinted("\ntransfer complete[^\n]*" + QString::fromLatin1(sha), 10000).size(),
                     qPrintable(unit->printed));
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

QTEST_GUILESS_MAIN(tst_winstation)
#include "tst_winstation.moc"
