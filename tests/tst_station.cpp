// The built velmora-station on a real display (Xvfb), with four simulated units as Com1..Com4: one passes, one
// rejects its image, one NAKs a block and passes, one is unplugged mid-way. The station's totals (read from its
// "velmora.station" messages), its results file and what each unit received must agree. And a profile whose image
// has changed since it was made is refused before any byte goes out.

#include "line/StationProfile.h"
#include "support/BlockLayout.h"
#include "support/DevsimProcess.h"
#include "support/WaitUntil.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString writeProfile(const QString& path, const QStringList& lines) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        return {};
    f.write((lines.join(u'\n') + u'\n').toUtf8());
    return path;
}

QList<QJsonObject> records(const QString& path) {
    QFile f(path);
    QList<QJsonObject> list;
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& line : f.readAll().split('\n'))
            if (!line.isEmpty())
                list << QJsonDocument::fromJson(line).object();
    return list;
}

// velmora-station as the desktop starts it, its "velmora.station" messages on its stderr.
struct Station {
    QProcess process;
    QString messages;
    Station(const QString& configDir, const QStringList& arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", configDir);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:"); // no session bus on the test display
        env.insert("QT_LOGGING_RULES", "velmora.station.debug=true");
        env.insert("QT_MESSAGE_PATTERN", "%{if-category}%{category}: %{endif}%{message}");
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(STATION_PATH), arguments);
    }
    ~Station() {
        process.kill();
        process.waitForFinished(5000);
    }
    bool waitFor(const QString& text, int timeoutMs = 120000) {
        return waitUntil(
            [&] {
                messages += QString::fromLocal8Bit(process.readAllStandardError());
                return messages.contains(text);
            },
            timeoutMs);
    }
};

} // namespace

class tst_station : public QObject {
    Q_OBJECT

    QTemporaryDir work;
    QString config() const { return work.filePath("config"); }

private slots:
    void fourUnitsToTheTotalsAndTheRecords() {
        const QByteArray content = patternBytes(120000);
        const QString image = writeTestFile(work.filePath("fw.bin"), content);
        const QByteArray sha = QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
        const auto devsim = [&](int com, const QStringList& extra) {
            return std::make_unique<DevsimProcess>(QStringLiteral(DEVSIM_PATH),
                                                   QStringList{"--poll-ms", "100", "--trace"} + extra, config(), com);
        };
        auto passes = devsim(1, {"--verdict", "pass"});
        auto rejects = devsim(2, {"--verdict", "reject"});
        auto naks = devsim(3, {"--verdict", "pass", "--nak-block", "2", "--nak-times", "2"});
        auto unplugged = devsim(4, {"--verdict", "pass", "--baud", "115200"}); // some 11 s for the image
        const QString results = work.filePath("results.jsonl");
        const QString profile = writeProfile(work.filePath("line.vstation"),
                                             {"name = Test station", "image = fw.bin", "sha256 = " + sha, "port = Com1",
                                              "port = Com2", "port = Com3", "port = Com4", "pass-text = Image verified",
                                              "fail-text = rejected", "results = results.jsonl"});
        Station station(config(), {"--start", profile});
        QVERIFY2(station.waitFor("velmora.station: started"), qPrintable(station.messages));
        // The three others are fast; the fourth is mid-way when they are done, and its unit is pulled out.
        QVERIFY2(waitUntil([&] { return records(results).size() == 3; }, 120000), qPrintable(station.messages));
        QVERIFY(unplugged->waitForPrinted("device: receiving", 1000).size());
        unplugged.reset();
        QVERIFY2(station.waitFor("velmora.station: totals passed 2 failed 2"), qPrintable(station.messages));

        const QList<QJsonObject> list = records(results);
        QCOMPARE(list.size(), 4);
        QMap<QString, QJsonObject> byPort;
        for (const QJsonObject& r : list) {
            QCOMPARE(r.value("station").toString(), QStringLiteral("Test station"));
            QCOMPARE(r.value("sha256").toString().toLatin1(), sha);
            byPort.insert(r.value("port").toString(), r);
        }
        QCOMPARE(byPort.value("Com1").value("result").toString(), QStringLiteral("ok"));
        QCOMPARE(byPort.value("Com2").value("error_code").toString(), QStringLiteral("device_rejected"));
        QCOMPARE(byPort.value("Com3").value("result").toString(), QStringLiteral("ok"));
        QCOMPARE(byPort.value("Com3").value("resends").toInt(), 2);
        QCOMPARE(byPort.value("Com4").value("error_code").toString(), QStringLiteral("port_lost"));
        for (DevsimProcess* d : {passes.get(), rejects.get(), naks.get()})
            QVERIFY2(d->waitForPrinted("\ntransfer complete[^\n]*" + QString::fromLatin1(sha), 10000).size(),
                     qPrintable(d->printed));
        // The screen said each, as the records do.
        for (const char* line : {"result Com1 ok - -", "result Com2 failed device_rejected -", "result Com3 ok - -",
                                 "result Com4 failed port_lost -"})
            QVERIFY2(station.messages.contains(line), qPrintable(station.messages));
    }

    // An image changed since the profile was made never reaches a unit: the profile is refused, with its line.
    void aProfileWhoseImageChangedIsRefused() {
        const QString image = writeTestFile(work.filePath("fw2.bin"), patternBytes(3000));
        const QByteArray sha =
            QCryptographicHash::hash(patternBytes(3001), QCryptographicHash::Sha256).toHex(); // not this file's
        DevsimProcess unit(QStringLiteral(DEVSIM_PATH), {"--trace"}, config(), 5);
        const QString profile =
            writeProfile(work.filePath("changed.vstation"), {"image = fw2.bin", "sha256 = " + sha, "port = Com5"});
        Station station(config(), {"--start", profile});
        QVERIFY2(station.waitFor(":1: " + image + " is not the image the profile names"), qPrintable(station.messages));
        QVERIFY(unit.waitForPrinted("device: upgrade mode", 1000).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_station)
#include "tst_station.moc"
