// The station's tiles, totals and records as its model keeps them, on the production line of virtual time
// (tests/support/LineRig.h): each result kind, each way the next unit comes, the counters, and Stop in each
// step, for one tile and for the station.

#include "station/StationModel.h"
#include "support/RigOptions.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Rig;

// A loop: a station always runs one.
LineSettings loopFrom(const QStringList& options) {
    return settingsFrom(QStringList{"--loop"} + options);
}

// A station of these ports on the line of virtual time, its model hearing the session.
struct Station {
    LineRig rig;
    StationModel model;
    // logFolder: where the ports' logs go; none when empty.
    explicit Station(const QStringList& options, const QStringList& ports = {kX}, const QString& logFolder = {})
        : rig(loopFrom(options)), model(ports, rig.time) {
        rig.face = &model;
        rig.logFolder = logFolder;
        for (const QString& p : ports)
            rig.addPort(p);
    }
    void start() {
        rig.start();
        model.runStarted(rig.session.allPorts());
    }
    const StationModel::Tile& tile(int i = 0) const { return model.tiles().at(i); }
};

} // namespace

class tst_stationmodel : public QObject {
    Q_OBJECT

private slots:
    // Each result as the tile shows it, in words (never by colour alone), and as its record keeps it.
    void results_data() {
        QTest::addColumn<RigDevice::Options>("dev");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("errorCode");
        using R = StationModel::Result;
        QTest::newRow("passed, the unit's word") << device([](auto& o) {
            o.serial = "SN-1";
            o.afterTransfer = {{300, "\r\nImage verified.\r\n"}};
        }) << QStringList{"--pass-text", "verified", "--id-pattern", "Serial: (\\S+)"}
                                                 << int(R::Passed) << "PASSED"
                                                 << "Image verified."
                                                 << "";
        QTest::newRow("failed: rejected") << device([](auto& o) {
            o.afterTransfer = {{300, "\r\nImage rejected: bad signature.\r\n"}};
        }) << QStringList{"--pass-text", "verified", "--fail-text", "rejected"}
                                          << int(R::Failed) << "FAILED"
                                          << "the device reported: Image rejected: bad signature."
                                          << "device_rejected";
        QTest::newRow("failed: no answer") << device([](auto& o) { o.answersRequest = false; })
                                           << QStringList{"--answer-timeout", "2"} << int(R::Failed) << "FAILED"
                                           << "no answer to the upgrade request within 2 s"
                                           << "no_answer";
        QTest::newRow("failed: cancelled by the unit")
            << device([](auto& o) { o.faults.cancelAfterBlock = 1; }) << QStringList() << int(R::Failed) << "FAILED"
            << "Cancelled by the device."
            << "device_cancelled";
    }
    void results() {
        QFETCH(RigDevice::Options, dev);
        QFETCH(QStringList, options);
        QFETCH(int, result);
        QFETCH(QString, headline);
        QFETCH(QString, detail);
        QFETCH(QString, errorCode);
        Station s(options);
        s.rig.plug(s.rig.port(), dev);
        s.start();
        QVERIFY(s.rig.runUntilResults(1));
        const StationModel::Tile& t = s.tile();
        QCOMPARE(int(t.result), result);
        QCOMPARE(t.headline, headline);
        QCOMPARE(t.detail, detail);
        QCOMPARE(t.passes + t.failures, 1);
        QVERIFY(!t.busy);
        QCOMPARE(s.model.records().size(), size_t(1));
        QCOMPARE(s.model.records().front().errorCode, errorCode);
        QCOMPARE(s.model.records().front().ok, errorCode.isEmpty());
        QCOMPARE(s.model.records().front().identity, t.identity);
    }

    // How the next unit comes, as the tile asks for it once a result is in.
    void waitingForTheNextUnit_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("takesNext");
        QTest::newRow("replug") << "replug"
                                << "unplug for the next unit" << false;
        QTest::newRow("output") << "output"
                                << "waiting for the next unit" << false;
        QTest::newRow("enter") << "enter"
                               << "press Next for the next unit" << true;
    }
    void waitingForTheNextUnit() {
        QFETCH(QString, mode);
        QFETCH(QString, step);
        QFETCH(bool, takesNext);
        Station s({"--next-device", mode});
        s.rig.plug(s.rig.port());
        s.start();
        QVERIFY(s.rig.runUntilResults(1));
        QCOMPARE(s.tile().step, step);
        QCOMPARE(s.tile().takesNext, takesNext);
        QCOMPARE(s.tile().headline, QStringLiteral("PASSED")); // the last result stays until the next unit starts
        if (mode == "replug") {
            s.rig.unplug(s.rig.port());
            s.rig.time.advance(10);
            QCOMPARE(s.tile().step, QStringLiteral("waiting for the port"));
        }
    }

    // A tile with no unit yet says in large words that it waits for one; its unit's start clears it.
    void aTileWaitsInWords() {
        Station s({});
        s.start();
        s.rig.time.advance(1000);
        QCOMPARE(int(s.tile().result), int(StationModel::Result::Waiting));
        QCOMPARE(s.tile().headline, QStringLiteral("NEXT UNIT"));
        QCOMPARE(s.tile().step, QStringLiteral("waiting for the port"));
        s.rig.plug(s.rig.port());
        QVERIFY(s.rig.runUntil([&] { return s.tile().busy; }, 5000));
        QCOMPARE(s.tile().headline, QString());
        QVERIFY(s.rig.runUntilResults(1));
        QCOMPARE(s.tile().headline, QStringLiteral("PASSED"));
    }

    // A unit that rebooted after it passed is no next unit: the tile says so.
    void theSameUnitAgain() {
        Station s({"--next-device", "output", "--id-pattern", "Serial: (\\S+)"});
        s.rig.plug(s.rig.port(), device([](auto& o) {
                       o.serial = "SN-4";
                       o.rebootAfterMs = 4000;
                   }));
        s.start();
        QVERIFY(s.rig.runUntil([&] { return s.tile().result == StationModel::Result::SameUnit; }, 60000));
        QCOMPARE(s.tile().headline, QStringLiteral("SAME UNIT"));
        QCOMPARE(s.tile().identity, QStringLiteral("SN-4"));
        QCOMPARE(s.tile().passes, 1);
        QCOMPARE(s.model.totals().passed, 1);
        QCOMPARE(s.model.records().size(), size_t(1));
    }

    // A unit whose record could not be stored is never shown as passed: nobody could tell later what it got.
    void aResultWithoutItsRecordIsNoPass_data() {
        QTest::addColumn<RigDevice::Options>("dev");
        QTest::addColumn<QString>("detail");
        QTest::newRow("it passed") << device()
                                   << "The unit passed, but its record was not stored: No space left on device";
        QTest::newRow("it failed") << device([](auto& o) { o.answersRequest = false; })
                                   << "The unit failed (no answer to the upgrade request within 10 s), and its "
                                      "record was not stored: No space left on device";
    }
    void aResultWithoutItsRecordIsNoPass() {
        QFETCH(RigDevice::Options, dev);
        QFETCH(QString, detail);
        Station s({});
        s.rig.records.refusal = "No space left on device";
        s.rig.plug(s.rig.port(), dev);
        s.start();
        QVERIFY(s.rig.runUntil([&] { return s.rig.ended; }, 60000));
        QCOMPARE(int(s.tile().result), int(StationModel::Result::NotStored));
        QCOMPARE(s.tile().headline, QStringLiteral("NOT STORED"));
        QCOMPARE(s.tile().detail, detail);
    }

    // A port whose log cannot be written runs without it, and its tile says so for as long as it runs.
    void aPortWithoutItsLogSaysSo() {
        QTemporaryDir dir;
        const QString logs = dir.filePath("not-there"); // no such folder: no log can be opened in it
        Station s({}, {kX}, logs);
        QSignalSpy noticed(&s.model, &StationModel::noticed);
        s.rig.plug(s.rig.port());
        s.start();
        const QString problem = s.rig.port().line.logProblem();
        QVERIFY2(problem.startsWith("cannot write the log " + logs + "/"), qPrintable(problem));
        QCOMPARE(s.tile().warning, problem);
        QCOMPARE(noticed.size(), 1);
        QCOMPARE(noticed.first().at(1).toString(), problem);
        QVERIFY(s.rig.runUntilResults(1));
        QVERIFY(s.rig.results.first().result.ok());
        QCOMPARE(s.tile().warning, problem);
    }

    // Counters per tile over units, the totals over tiles, yield and units per hour on the run's clock; records
    // latest first.
    void countersAndTotals() {
        Station s({"--next-device", "enter", "--answer-timeout", "2"}, {kX, kY});
        s.rig.plug(s.rig.port(0));
        s.rig.plug(s.rig.port(1), device([](auto& o) { o.answersRequest = false; }));
        s.start();
        for (int units = 2; units <= 6; units += 2) {
            QVERIFY(s.rig.runUntilResults(units));
            QVERIFY(s.rig.runUntil([&] { return s.tile(0).takesNext && s.tile(1).takesNext; }, 10000));
            if (units < 6)
                s.rig.session.enterPressed(); // Next on both tiles
        }
        QCOMPARE(s.tile(0).passes, 3);
        QCOMPARE(s.tile(1).failures, 3);
        const StationModel::Totals t = s.model.totals();
        QCOMPARE(t.passed, 3);
        QCOMPARE(t.failed, 3);
        QCOMPARE(t.yieldPercent, 50);
        QCOMPARE(t.unitsPerHour, 6 * 3600000.0 / double(s.rig.time.nowNs() / 1000000));
        QCOMPARE(s.model.records().size(), size_t(6));
        QCOMPARE(s.model.records().front().port, s.rig.results.last().port); // the latest first
        QCOMPARE(s.model.records().back().port, s.rig.results.first().port);
    }

    // Stop on one tile in each step: its unit's transfer (or request) is cancelled on its line, the result kept,
    // the tile stopped; the other tile runs on. Stop for the station ends every tile.
    void stopInEachStep_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<RigDevice::Options>("dev");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("error"); // of the stopped tile's result; empty: none
        QTest::newRow("requesting") << "booting" << device([](auto& o) { o.answersRequest = false; }) << QStringList()
                                    << "interrupted";
        QTest::newRow("starting") << "starting" << device([](auto& o) { o.receiverStarts = false; }) << QStringList()
                                  << "interrupted";
        QTest::newRow("sending") << "sending" << device() << QStringList() << "Cancelled: interrupted.";
        QTest::newRow("verifying") << "verifying" << device() << QStringList{"--pass-text", "verified"}
                                   << "interrupted before the device's verdict";
        QTest::newRow("waiting for the next unit") << "waiting" << device() << QStringList() << "";
    }
    void stopInEachStep() {
        QFETCH(QString, step);
        QFETCH(RigDevice::Options, dev);
        QFETCH(QStringList, options);
        QFETCH(QString, error);
        Station s(options, {kX, kY});
        s.rig.plug(s.rig.port(0), dev);
        s.rig.plug(s.rig.port(1), device([](auto& o) { o.answerMs = 3000; })); // still busy meanwhile
        s.start();
        PortLine& stopped = s.rig.port(0).line;
        using Step = DeviceSequence::Step;
        const QMap<QString, Step> steps{{"booting", Step::Booting},
                                        {"starting", Step::Starting},
                                        {"sending", Step::Sending},
                                        {"verifying", Step::Verifying}};
        if (step == "waiting")
            QVERIFY(s.rig.runUntilResults(1));
        else
            QVERIFY(s.rig.runUntil([&] { return stopped.step() == steps.value(step); }, 60000));
        const int before = int(s.rig.results.size());
        s.rig.session.stopPort(stopped);
        // Its result comes once its record is stored.
        QVERIFY(s.rig.runUntil([&] { return s.tile(0).stopped && s.rig.records.asked == int(s.rig.results.size()); },
                               10000));
        QCOMPARE(s.tile(0).step, QStringLiteral("stopped"));
        if (!error.isEmpty()) {
            QCOMPARE(s.rig.results.size(), before + 1);
            QCOMPARE(s.rig.results.last().result.error.english(), error);
            QCOMPARE(s.tile(0).detail, error);
        }
        // The other tile runs on to its result, and waits for its next unit.
        QVERIFY(s.rig.runUntil([&] { return s.tile(1).passes + s.tile(1).failures == 1; }, 60000));
        s.rig.time.advance(5000);
        QVERIFY(!s.tile(1).stopped);
        QVERIFY(!s.model.tiles().at(0).busy);
        // Back in the run, the stopped tile takes its next unit.
        s.rig.session.restartPort(stopped);
        QVERIFY(!s.tile(0).stopped);
        // Stop for the station: every tile stops, the run ends.
        s.rig.session.interrupt();
        QVERIFY(s.rig.runUntil([&] { return s.rig.ended; }, 10000));
        QVERIFY(!s.model.running());
        QVERIFY(s.tile(0).stopped && s.tile(1).stopped);
    }
};

QTEST_GUILESS_MAIN(tst_stationmodel)
#include "tst_stationmodel.moc"
