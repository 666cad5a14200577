// The built velmora-station on a real display (Xvfb), with four simulated units as Com1..Com4: one passes, one
// rejects its image, one NAKs a block and passes, one is unplugged mid-way. The station's totals (read from its
// "velmora.station" messages), its results file and what each unit received must agree. A unit is found in the
// History by its identity scanned into it. A locked profile keeps its setup from the operator until the engineer's
// password unlocks it. The station speaks the language its command line or its profile chooses. And a profile
// whose image has changed since it was made is refused before any byte goes out.

#include "line/StationProfile.h"
#include "support/BlockLayout.h"
#include "support/DevsimProcess.h"
#include "support/PdfText.h"
#include "support/WaitUntil.h"
#include "support/XDoTool.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/mount.h>
#include <unistd.h>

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

// velmora-station as the desktop starts it, its "velmora.station" messages on its stderr; Start and Stop clicked
// where it says they are.
struct Station {
    QProcess process;
    QString messages;
    QString window;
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
    int count(const QString& text) {
        messages += QString::fromLocal8Bit(process.readAllStandardError());
        return int(messages.count(text));
    }
    // Clicks Start or Stop ("start", "stop") on the station's toolbar.
    bool click(const QString& control) {
        const QRegularExpression at("controls start (\\d+),(\\d+) stop (\\d+),(\\d+)");
        if (!waitFor("velmora.station: controls ", 30000))
            return false;
        const QRegularExpressionMatch m = at.match(messages);
        if (window.isEmpty())
            window = XDoTool::waitForWindow(QStringLiteral("Velmora Station.*"), 30000);
        const int k = control == "start" ? 1 : 3;
        return m.hasMatch() && !window.isEmpty() &&
               XDoTool::click(window, QPoint(m.captured(k).toInt(), m.captured(k + 1).toInt()));
    }
    // Unlock... from the keyboard, the password typed into its dialog and given with Return.
    bool unlockWith(const QString& password) {
        if (window.isEmpty())
            window = XDoTool::waitForWindow(QStringLiteral("Velmora Station.*"), 30000);
        if (window.isEmpty() || !XDoTool::focus(window, 10000) || !XDoTool::key(QStringLiteral("ctrl+u")))
            return false;
        const QString dialog = XDoTool::waitForWindow(QStringLiteral("Unlock the station"), 30000);
        return !dialog.isEmpty() && XDoTool::focus(dialog, 10000) && XDoTool::type(password) &&
               XDoTool::key(QStringLiteral("Return"));
    }
    // Answers the message box the station shows (its title is the window's own) with Return.
    bool dismissMessage() {
        QString box;
        const bool shown = waitUntil(
            [&] {
                QString ids;
                XDoTool::run({"search", "--onlyvisible", "--name", "^Velmora Station"}, &ids);
                for (const QString& id : ids.split('\n', Qt::SkipEmptyParts))
                    if (id != window)
                        box = id;
                return !box.isEmpty();
            },
            10000);
        return shown && XDoTool::focus(box, 10000) && XDoTool::key(QStringLiteral("Return"));
    }
    // Ends as the signal asks; its exit status, -1 if it does not end.
    int finish(int timeoutMs = 60000) {
        if (!process.waitForFinished(timeoutMs))
            return -1;
        messages += QString::fromLocal8Bit(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
};

QByteArray sha256(const QByteArray& data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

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

    // Stop while three tiles send: every unit's transfer is cancelled on its line and every unit has its record.
    // Start again is a pause undone: the stopped units are taken again, the records' counters go on, and once
    // they have passed, Stop and Start leave them alone; the next unit that comes is upgraded.
    void stopKeepsEveryRecordAndStartIsAPause() {
        const QByteArray content = patternBytes(50000); // some 4.5 s on a paced line
        writeTestFile(work.filePath("pause.bin"), content);
        std::vector<std::unique_ptr<DevsimProcess>> units;
        for (int com = 1; com <= 3; ++com)
            units.push_back(std::make_unique<DevsimProcess>(
                QStringLiteral(DEVSIM_PATH), QStringList{"--poll-ms", "100", "--trace", "--baud", "115200"}, config(),
                com));
        const QString results = work.filePath("pause.jsonl");
        const QString profile = writeProfile(work.filePath("pause.vstation"),
                                             {"name = Pause", "image = pause.bin", "sha256 = " + sha256(content),
                                              "port = Com1", "port = Com2", "port = Com3", "results = pause.jsonl"});
        Station station(config(), {"--start", profile});
        QVERIFY2(station.waitFor("velmora.station: started"), qPrintable(station.messages));
        for (const auto& unit : units)
            QVERIFY2(!unit->waitForPrinted("device: receiving", 60000).isEmpty(), qPrintable(unit->printed));
        QVERIFY(station.click("stop"));
        QVERIFY2(station.waitFor("velmora.station: stopped"), qPrintable(station.messages));
        QList<QJsonObject> list = records(results);
        QCOMPARE(list.size(), 3);
        for (const QJsonObject& r : list)
            QCOMPARE(r.value("error_code").toString(), QStringLiteral("interrupted"));
        for (const auto& unit : units)
            QVERIFY2(!unit->waitForPrinted("\ntransfer cancelled by the sender", 10000).isEmpty(),
                     qPrintable(unit->printed));

        // Start: the units that were stopped are taken again, and their counters go on.
        QVERIFY(station.click("start"));
        QVERIFY2(waitUntil([&] { return records(results).size() == 6; }, 120000), qPrintable(station.messages));
        list = records(results);
        for (const QJsonObject& r : list.mid(3)) {
            QCOMPARE(r.value("result").toString(), QStringLiteral("ok"));
            QCOMPARE(r.value("device").toInt(), 2);
            QCOMPARE(r.value("passes").toInt(), 1);
            QCOMPARE(r.value("failures").toInt(), 1);
        }
        // Stop and Start once more: the units that passed are still on their fixtures, and are left alone.
        QVERIFY(station.click("stop"));
        QVERIFY2(waitUntil([&] { return station.count("velmora.station: stopped") == 2; }, 60000),
                 qPrintable(station.messages));
        const int startsBefore = station.count("velmora.station: started");
        QList<qsizetype> heardBefore;
        for (const auto& unit : units) {
            unit->waitForPrinted("$^", 0); // what it has printed so far
            heardBefore << unit->printed.count("device: upgrade mode");
        }
        QVERIFY(station.click("start"));
        QVERIFY(waitUntil([&] { return station.count("velmora.station: started") > startsBefore; }, 30000));
        for (qsizetype k = 0; k < 3; ++k) {
            DevsimProcess& unit = *units[std::size_t(k)];
            QVERIFY2(!waitUntil(
                         [&] {
                             unit.waitForPrinted("$^", 0);
                             return unit.printed.count("device: upgrade mode") > heardBefore[k];
                         },
                         3000),
                     qPrintable(unit.printed));
        }
        QCOMPARE(records(results).size(), 6);
        // The next unit on Com1: its port goes with the last one and comes with it.
        units[0].reset();
        units[0] =
            std::make_unique<DevsimProcess>(QStringLiteral(DEVSIM_PATH), QStringList{"--poll-ms", "100"}, config(), 1);
        QVERIFY2(waitUntil([&] { return records(results).size() == 7; }, 60000), qPrintable(station.messages));
        const QJsonObject next = records(results).last();
        QCOMPARE(next.value("port").toString(), QStringLiteral("Com1"));
        QCOMPARE(next.value("result").toString(), QStringLiteral("ok"));
        QCOMPARE(next.value("device").toInt(), 3);
        QCOMPARE(next.value("passes").toInt(), 2);
    }

    // SIGTERM or SIGHUP (a shutdown, a logout, kill) stops the station as Stop does: every transfer cancelled on
    // its line, every unit's record kept; then it ends.
    void signalsStopTheStationAsStopDoes_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("SIGTERM") << int(SIGTERM) << 130;
        QTest::newRow("SIGHUP") << int(SIGHUP) << 129;
    }
    void signalsStopTheStationAsStopDoes() {
        QFETCH(int, signalNumber);
        QFETCH(int, exitCode);
        const QByteArray content = patternBytes(50000);
        writeTestFile(work.filePath("signal.bin"), content);
        std::vector<std::unique_ptr<DevsimProcess>> units;
        for (int com = 6; com <= 7; ++com)
            units.push_back(std::make_unique<DevsimProcess>(
                QStringLiteral(DEVSIM_PATH), QStringList{"--poll-ms", "100", "--trace", "--baud", "115200"}, config(),
                com));
        const QString results = work.filePath(QStringLiteral("signal-%1.jsonl").arg(signalNumber));
        const QString profile =
            writeProfile(work.filePath("signal.vstation"), {"image = signal.bin", "sha256 = " + sha256(content),
                                                            "port = Com6", "port = Com7", "results = " + results});
        Station station(config(), {"--start", profile});
        for (const auto& unit : units)
            QVERIFY2(!unit->waitForPrinted("device: receiving", 60000).isEmpty(), qPrintable(unit->printed));
        ::kill(pid_t(station.process.processId()), signalNumber);
        QCOMPARE(station.finish(), exitCode);
        const QList<QJsonObject> list = records(results);
        QCOMPARE(list.size(), 2);
        for (const QJsonObject& r : list)
            QCOMPARE(r.value("error_code").toString(), QStringLiteral("interrupted"));
        for (const auto& unit : units)
            QVERIFY2(!unit->waitForPrinted("\ntransfer cancelled by the sender", 10000).isEmpty(),
                     qPrintable(unit->printed));
    }

    // A disk that fills up while the station runs: the unit's record cannot be stored, so its tile never says
    // PASSED, the station takes no further unit, and Start is refused until the results can be written again.
    void aFullDiskStopsTheStationUntilThereIsRoom() {
        if (::geteuid() != 0)
            QSKIP("mounting a small tmpfs as the full disk needs root (CI runs the tests as root)");
        QTemporaryDir disk;
        QVERIFY2(::mount("tmpfs", QFile::encodeName(disk.path()).constData(), "tmpfs", 0, "size=256k") == 0,
                 "cannot mount a tmpfs");
        const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(disk.path()).constData(), MNT_DETACH); });
        const QByteArray content = patternBytes(30000);
        writeTestFile(work.filePath("full.bin"), content);
        DevsimProcess unit(QStringLiteral(DEVSIM_PATH), {"--poll-ms", "100", "--trace", "--boot-delay", "1500"},
                           config(), 8);
        const QString results = disk.filePath("results.jsonl");
        const QString profile =
            writeProfile(work.filePath("full.vstation"),
                         {"image = full.bin", "sha256 = " + sha256(content), "port = Com8", "results = " + results});
        Station station(config(), {"--start", profile});
        QVERIFY2(station.waitFor("velmora.station: started"), qPrintable(station.messages));
        // The disk fills up while the unit boots.
        QFile filler(disk.filePath("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        QVERIFY2(!unit.waitForPrinted("\ntransfer complete", 60000).isEmpty(), qPrintable(unit.printed));
        QVERIFY2(station.waitFor("velmora.station: result Com8 ok - - NOT STORED"), qPrintable(station.messages));
        QVERIFY2(station.waitFor("velmora.station: stopped"), qPrintable(station.messages));
        QCOMPARE(records(results).size(), 0);
        // Start is refused while nothing can be stored.
        QVERIFY(station.click("start"));
        QVERIFY2(station.waitFor("velmora.station: refused cannot write the results file " + results),
                 qPrintable(station.messages));
        QVERIFY(station.dismissMessage());
        // With room again, it starts.
        QVERIFY(QFile::remove(filler.fileName()));
        QVERIFY(station.click("start"));
        QVERIFY2(waitUntil([&] { return station.count("velmora.station: started") == 2; }, 30000),
                 qPrintable(station.messages));
    }

    // A port whose log cannot be written runs without it, and the station says so.
    void aPortWithoutItsLogIsSaidSo() {
        const QByteArray content = patternBytes(3000);
        writeTestFile(work.filePath("log.bin"), content);
        DevsimProcess unit(QStringLiteral(DEVSIM_PATH), {"--poll-ms", "100"}, config(), 5);
        const QString logs = work.filePath("logs");
        QVERIFY(QDir().mkpath(logs + "/Com5.log")); // a folder where the log file should be
        const QString results = work.filePath("log.jsonl");
        const QString profile =
            writeProfile(work.filePath("log.vstation"), {"image = log.bin", "sha256 = " + sha256(content),
                                                         "port = Com5", "log-dir = logs", "results = log.jsonl"});
        Station station(config(), {"--start", profile});
        QVERIFY2(station.waitFor("velmora.station: notice Com5: cannot write the log " + logs + "/Com5.log: "),
                 qPrintable(station.messages));
        QVERIFY2(waitUntil([&] { return records(results).size() == 1; }, 60000), qPrintable(station.messages));
        QCOMPARE(records(results).first().value("result").toString(), QStringLiteral("ok"));
    }

    // The operator's History, opened from the keyboard while the station runs: a unit's identity scanned into it
    // (typed, then Enter) finds the unit's record in the station's own database.
    void aUnitIsFoundInTheHistory() {
        const QByteArray content = patternBytes(3000);
        writeTestFile(work.filePath("history.bin"), content);
        DevsimProcess unit(QStringLiteral(DEVSIM_PATH), {"--poll-ms", "100", "--serial", "SN-70512"}, config(), 5);
        const QString results = work.filePath("history.jsonl");
        const QString profile = writeProfile(work.filePath("history.vstation"),
                                             {"name = Station 5", "image = history.bin", "sha256 = " + sha256(content),
                                              "port = Com5", "id-pattern = Serial: (\\S+)", "results = history.jsonl"});
        Station station(config(), {"--start", profile});
        QVERIFY2(waitUntil([&] { return records(results).size() == 1; }, 60000), qPrintable(station.messages));
        const QString window = XDoTool::waitForWindow(QStringLiteral("Velmora Station: Station 5"), 30000);
        QVERIFY(!window.isEmpty());
        QVERIFY(XDoTool::focus(window, 10000));
        QVERIFY(XDoTool::key(QStringLiteral("ctrl+h")));
        const QString history = XDoTool::waitForWindow(QStringLiteral("History: Station 5"), 30000);
        QVERIFY2(!history.isEmpty(), qPrintable(station.messages));
        QVERIFY(XDoTool::focus(history, 10000));
        QVERIFY(XDoTool::type(QStringLiteral("SN-70512")));
        QVERIFY(XDoTool::key(QStringLiteral("Return")));
        QVERIFY2(station.waitFor("velmora.station: history SN-70512: 1 record, from this station's records", 30000),
                 qPrintable(station.messages));
    }

    // Report... from the keyboard on a station locked for its operator, while it runs: the span as offered (today
    // from midnight to now), the file's name typed over the one suggested, and the shift report of the station's
    // own records written without holding up the window, then read back.
    void aShiftReportOfTheStationsRecords() {
        const QByteArray content = patternBytes(3000);
        writeTestFile(work.filePath("report.bin"), content);
        DevsimProcess unit(QStringLiteral(DEVSIM_PATH), {"--poll-ms", "100", "--serial", "SN-80123"}, config(), 7);
        const QString lock = "pbkdf2-sha256$1000$c3RhdGlvbiBzYWx0IDE2Yg==$e/QvaTYueK9kHLGbZgQO6sQjly6y2OaS7iKwTTP51bc=";
        const QString results = work.filePath("report.jsonl");
        const QString profile =
            writeProfile(work.filePath("report.vstation"),
                         {"name = Station 7", "image = report.bin", "sha256 = " + sha256(content), "port = Com7",
                          "id-pattern = Serial: (\\S+)", "results = report.jsonl", "lock = " + lock});
        Station station(config(), {"--operator", "--start", profile});
        QVERIFY2(waitUntil([&] { return records(results).size() == 1; }, 60000), qPrintable(station.messages));
        QVERIFY2(station.waitFor("set-up off history on tile-stop 0/1 unlock on lock off report on"),
                 qPrintable(station.messages));
        const QString window = XDoTool::waitForWindow(QStringLiteral("Velmora Station: Station 7"), 30000);
        QVERIFY(!window.isEmpty());
        QVERIFY(XDoTool::focus(window, 10000) && XDoTool::key(QStringLiteral("ctrl+r")));
        const QString dialog = XDoTool::waitForWindow(QStringLiteral("Shift report"), 30000);
        QVERIFY2(!dialog.isEmpty(), qPrintable(station.messages));
        const QString pdf = work.filePath("station-7.pdf");
        QVERIFY(XDoTool::focus(dialog, 10000) && XDoTool::type(pdf) && XDoTool::key(QStringLiteral("Return")));
        QVERIFY2(station.waitFor("velmora.station: report written " + pdf +
                                     ": records 1 passed 1 failed 0 already "
                                     "upgraded 0; From this station's records.",
                                 60000),
                 qPrintable(station.messages));
        const PdfText::Read read = PdfText::text(pdf);
        QVERIFY2(read.problem.isEmpty(), qPrintable(read.problem));
        for (const QString& pattern :
             {QStringLiteral("Shift report\\s+Station 7\\n"), QStringLiteral("From this station's records\\."),
              QStringLiteral("\\n\\s*1\\s+0\\s+100[.,]0 %\\s+0\\s"), QStringLiteral("Image\\s+report\\.bin"),
              QStringLiteral("SHA-256\\s+") + sha256(content), QStringLiteral("Com7\\s+SN-80123\\s+\\d")})
            QVERIFY2(QRegularExpression(pattern).match(read.text).hasMatch(), qPrintable(pattern + "\n" + read.text));
    }

    // A line that asks who works at it: Start asks, a badge scanner types the name and Enter, and every record
    // names the operator.
    void theOperatorSignsOnAtStart() {
        const QByteArray content = patternBytes(3000);
        writeTestFile(work.filePath("operator.bin"), content);
        DevsimProcess unit(QStringLiteral(DEVSIM_PATH), {"--poll-ms", "100"}, config(), 4);
        const QString results = work.filePath("operator.jsonl");
        const QString profile = writeProfile(work.filePath("operator.vstation"),
                                             {"name = Operated", "image = operator.bin", "sha256 = " + sha256(content),
                                              "port = Com4", "operator = ask", "results = operator.jsonl"});
        Station station(config(), {"--start", profile});
        const QString dialog = XDoTool::waitForWindow(QStringLiteral("Sign on"), 60000);
        QVERIFY2(!dialog.isEmpty(), qPrintable(station.messages));
        QVERIFY(XDoTool::focus(dialog, 10000));
        QVERIFY(XDoTool::type(QStringLiteral("Anna Berg")) && XDoTool::key(QStringLiteral("Return")));
        QVERIFY2(station.waitFor("velmora.station: operator Anna Berg"), qPrintable(station.messages));
        QVERIFY2(waitUntil([&] { return records(results).size() == 1; }, 60000), qPrintable(station.messages));
        QCOMPARE(records(results).first().value("operator").toString(), QStringLiteral("Anna Berg"));
        QCOMPARE(records(results).first().value("result").toString(), QStringLiteral("ok"));
    }

    // Labels scanned as a barcode scanner types them (the keys of the label, then Enter): each goes to the first
    // tile, in port order, that waits for one, and the focus moves on; a label that is none of the line's starts
    // nothing. Each record carries its unit's label and the operator.
    void unitsByTheirScannedLabels() {
        const QByteArray content = patternBytes(3000);
        writeTestFile(work.filePath("scan.bin"), content);
        DevsimProcess first(QStringLiteral(DEVSIM_PATH), {"--poll-ms", "100"}, config(), 2);
        DevsimProcess second(QStringLiteral(DEVSIM_PATH), {"--poll-ms", "100"}, config(), 3);
        const QString results = work.filePath("scan.jsonl");
        const QString profile = writeProfile(work.filePath("scan.vstation"),
                                             {"name = Scanned", "image = scan.bin", "sha256 = " + sha256(content),
                                              "port = Com2", "port = Com3", "scan = required",
                                              "scan-pattern = ^SN-\\d{6}$", "operator = ask", "results = scan.jsonl"});
        Station station(config(), {"--start", profile});
        const QString dialog = XDoTool::waitForWindow(QStringLiteral("Sign on"), 60000);
        QVERIFY2(!dialog.isEmpty(), qPrintable(station.messages));
        QVERIFY(XDoTool::focus(dialog, 10000));
        QVERIFY(XDoTool::type(QStringLiteral("Anna Berg")) && XDoTool::key(QStringLiteral("Return")));
        QVERIFY2(station.waitFor("velmora.station: started"), qPrintable(station.messages));
        station.window = XDoTool::waitForWindow(QStringLiteral("Velmora Station: Scanned"), 30000);
        QVERIFY(XDoTool::focus(station.window, 10000));
        for (const QString& label :
             {QStringLiteral("SN-12"), QStringLiteral("SN-000201"), QStringLiteral("SN-000202")}) {
            const QString port = label == "SN-000202" ? "Com3" : "Com2";
            QVERIFY2(waitUntil([&] { return station.count("velmora.station: label awaited on " + port) > 0; }, 10000),
                     qPrintable(station.messages.right(3000)));
            QVERIFY(XDoTool::type(label) && XDoTool::key(QStringLiteral("Return")));
            QVERIFY2(
                station.waitFor("velmora.station: label Com" + QString(label == "SN-000202" ? "3" : "2") + " " + label),
                qPrintable(station.messages));
        }
        QVERIFY2(station.messages.contains("velmora.station: label Com2 SN-12 refused: the label SN-12 is none of "
                                           "this line's (^SN-\\d{6}$)"),
                 qPrintable(station.messages));
        QVERIFY2(waitUntil([&] { return records(results).size() == 2; }, 60000), qPrintable(station.messages));
        QMap<QString, QJsonObject> byPort;
        for (const QJsonObject& r : records(results))
            byPort.insert(r.value("port").toString(), r);
        QCOMPARE(byPort.value("Com2").value("device_id").toString(), QStringLiteral("SN-000201"));
        QCOMPARE(byPort.value("Com3").value("device_id").toString(), QStringLiteral("SN-000202"));
        for (const QJsonObject& r : std::as_const(byPort)) {
            QCOMPARE(r.value("result").toString(), QStringLiteral("ok"));
            QCOMPARE(r.value("operator").toString(), QStringLiteral("Anna Berg"));
        }
    }

    // A profile with a lock, opened for the operator and started: Set up, Open profile and the tile's Stop are not
    // offered (the actions as the station reports them), Stop and the History are. A wrong password unlocks
    // nothing and says so; the engineer's opens the setup until Lock.
    void aLockedProfileKeepsItsSetupFromTheOperator() {
        const QByteArray content = patternBytes(3000);
        writeTestFile(work.filePath("locked.bin"), content);
        DevsimProcess unit(QStringLiteral(DEVSIM_PATH), {"--poll-ms", "100"}, config(), 6);
        const QString lock = "pbkdf2-sha256$1000$c3RhdGlvbiBzYWx0IDE2Yg==$e/QvaTYueK9kHLGbZgQO6sQjly6y2OaS7iKwTTP51bc=";
        const QString profile = writeProfile(work.filePath("locked.vstation"),
                                             {"name = Locked", "image = locked.bin", "sha256 = " + sha256(content),
                                              "port = Com6", "lock = " + lock}); // "line 3 engineer", hashed elsewhere
        Station station(config(), {"--operator", "--start", profile});
        const QString locked =
            "actions start on stop off open-profile off set-up off history on tile-stop 0/1 unlock on lock off";
        QVERIFY2(station.waitFor(locked), qPrintable(station.messages));
        QVERIFY2(station.waitFor("actions start off stop on open-profile off set-up off history on tile-stop 0/1 "
                                 "unlock on lock off"),
                 qPrintable(station.messages));

        QVERIFY(station.unlockWith(QStringLiteral("line 3 enginer")));
        QVERIFY2(station.waitFor("velmora.station: unlock refused: wrong password"), qPrintable(station.messages));
        QVERIFY(station.dismissMessage());
        QVERIFY2(!station.messages.contains("velmora.station: unlocked") && !station.messages.contains(" lock on"),
                 qPrintable(station.messages));

        QVERIFY(station.unlockWith(QStringLiteral("line 3 engineer")));
        QVERIFY2(station.waitFor("velmora.station: unlocked"), qPrintable(station.messages));
        QVERIFY2(station.waitFor("stop on open-profile off set-up off history on tile-stop 1/1 unlock off lock on"),
                 qPrintable(station.messages));
        QVERIFY(station.click("stop"));
        QVERIFY2(station.waitFor("actions start on stop off open-profile on set-up on history on"),
                 qPrintable(station.messages));
        // Lock: as the operator had it.
        QVERIFY(XDoTool::focus(station.window, 10000) && XDoTool::key(QStringLiteral("ctrl+l")));
        QVERIFY2(waitUntil([&] { return station.count(locked) == 2; }, 30000), qPrintable(station.messages));
        QVERIFY(!station.messages.contains(QStringLiteral("line 3 engineer")));
    }

    // The language the station runs in, as it says it: the command line's, else its profile's; a language that is
    // none of the station's is a usage error, with the reason, before any window.
    void theLanguageChosen_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("profileLanguage"); // the profile's key; no profile when empty
        QTest::addColumn<QString>("said");
        QTest::newRow("the command line's") << QStringList{"--language", "de"} << ""
                                            << "velmora.station: language de\n";
        QTest::newRow("the profile's") << QStringList() << "zh_CN"
                                       << "velmora.station: language zh_CN\n";
        QTest::newRow("the command line's over the profile's") << QStringList{"--language=en"} << "de"
                                                               << "velmora.station: language en\n";
        QTest::newRow("none of the station's") << QStringList{"--language", "xx"} << ""
                                               << "velmora-station: the language 'xx' is none of en, de, zh_CN\n";
    }
    void theLanguageChosen() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, profileLanguage);
        QFETCH(QString, said);
        if (!profileLanguage.isEmpty()) {
            const QByteArray content = patternBytes(1000);
            writeTestFile(work.filePath("language.bin"), content);
            arguments << writeProfile(work.filePath("language.vstation"),
                                      {"image = language.bin", "sha256 = " + sha256(content), "port = Com6",
                                       "language = " + profileLanguage});
        }
        Station station(config(), arguments);
        QVERIFY2(station.waitFor(said, 30000), qPrintable(station.messages));
        if (said.startsWith("velmora-station: "))
            QCOMPARE(station.finish(), 2);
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
