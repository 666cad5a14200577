// The production loop on virtual time: one device's sequence and every time rule of it, the wait for the next
// device in each mode, identities, verdicts, results and the session's count, each on a simulated device whose
// answers come in pieces a few ms apart. Every rule that takes seconds or minutes of line time runs here in
// milliseconds, and the same way every time.

#include "cli/CliOptions.h"
#include "line/ResultRecord.h"
#include "line/TimeoutText.h"
#include "support/RigOptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kCancel(5, '\x18');
using namespace Rig;

QByteArray times(const QByteArray& bytes, int n) {
    QByteArray all;
    for (int i = 0; i < n; ++i)
        all += bytes;
    return all;
}

// Runs the line until its port is in this step of its device (or, "waiting", waits for the next one).
bool reach(LineRig& rig, LineRig::Port& port, const QString& step) {
    using Step = DeviceSequence::Step;
    const QMap<QString, Step> steps{{"booting", Step::Booting},     {"requesting", Step::Requesting},
                                    {"answering", Step::Answering}, {"starting", Step::Starting},
                                    {"sending", Step::Sending},     {"verifying", Step::Verifying}};
    if (step == "waiting")
        return rig.runUntil(
            [&] { return port.line.phase() == PortLine::Phase::WaitingForDevice && !rig.results.isEmpty(); }, 60000);
    const Step wanted = steps.value(step);
    const bool reached = rig.runUntil([&] { return port.line.step() == wanted; }, 60000);
    // In the middle of a transfer, not at its first packet.
    if (reached && wanted == Step::Sending)
        return rig.runUntil([&] { return port.line.figures().sentBytes() > 0; }, 60000);
    return reached;
}

} // namespace

class tst_productionloop : public QObject {
    Q_OBJECT

private slots:
    // Who a device is, and whether to leave it alone: the last passed unit never again in a row; the last failed
    // one again only when the operator shows it; one that another port holds, not at all.
    void identityDecisions_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("byItsOwnOutput");
        QTest::addColumn<int>("decision");
        using D = IdentityWatch::Decision;
        QTest::newRow("a new unit") << "SN-3" << true << int(D::New);
        QTest::newRow("the unit that passed, rebooted") << "SN-1" << true << int(D::SameAsPassed);
        QTest::newRow("the unit that passed, put back") << "SN-1" << false << int(D::SameAsPassed);
        QTest::newRow("the unit that failed, rebooted") << "SN-2" << true << int(D::SameAsFailed);
        QTest::newRow("the unit that failed, put back") << "SN-2" << false << int(D::New);
        QTest::newRow("a unit on the other port") << "SN-9" << false << int(D::OnAnotherPort);
    }
    void identityDecisions() {
        QFETCH(QString, id);
        QFETCH(bool, byItsOwnOutput);
        QFETCH(int, decision);
        IdentityClaims claims;
        IdentityWatch other("Serial: (\\S+)", "Com2", &claims);
        other.claim("SN-9");
        IdentityWatch watch("Serial: (\\S+)", "Com1", &claims);
        watch.remember("SN-1", true);
        watch.remember("SN-2", false);
        QCOMPARE(int(watch.judge(id, byItsOwnOutput ? IdentityWatch::HowItCame::ByItsOwnOutput
                                                    : IdentityWatch::HowItCame::ShownByOperator)),
                 decision);
        // Whole lines only: the pattern's first group, never an empty one.
        QCOMPARE(watch.find("Serial: SN-0001"), std::optional<QString>("SN-0001"));
        QCOMPARE(watch.find("no serial here"), std::nullopt);
        QCOMPARE(IdentityWatch("Serial: (\\S*)", "Com1").find("Serial: "), std::nullopt);
    }

    // The device's text as lines: a line break ends one; a line that never ends is cut at the longest.
    void linesOfTheDevice() {
        LineSplitter lines;
        QCOMPARE(lines.add("boot"), QStringList());
        QCOMPARE(lines.add(" loader\nSerial: SN-00"), QStringList{"boot loader"});
        QCOMPARE(lines.unfinished(), QStringLiteral("Serial: SN-00"));
        QCOMPARE(lines.add("01\n\n"), (QStringList{"Serial: SN-0001", ""}));
        const QStringList cut = lines.add(QString(2500, 'z'));
        QCOMPARE(cut, (QStringList{QString(1000, 'z'), QString(1000, 'z')}));
        QCOMPARE(lines.takeUnfinished(), QString(500, 'z'));
        QCOMPARE(lines.unfinished(), QString());
    }

    // A time-out as the messages name it.
    void timeoutTexts_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("half a second") << 500 << "0.5 s";
        QTest::newRow("a quarter") << 250 << "0.25 s";
        QTest::newRow("1.5 s") << 1500 << "1.5 s";
        QTest::newRow("10 s") << 10000 << "10 s";
        QTest::newRow("a minute") << 60000 << "1 min";
        QTest::newRow("90 s") << 90000 << "1 min 30 s";
    }
    void timeoutTexts() {
        QFETCH(int, ms);
        QFETCH(QString, text);
        QCOMPARE(timeoutText(ms).english(), text);
    }

    // The verdict from a whole line: a fail text fails, a pass text passes, both fail.
    void verdictLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("decided"); // -1 none, 0 failed, 1 passed
        QTest::newRow("a pass line") << "Image verified." << 1;
        QTest::newRow("a fail line") << "Flash: CRC error at 0x4000" << 0;
        QTest::newRow("both in one line fail") << "Image verified? no, rejected" << 0;
        QTest::newRow("another line") << "Booting..." << -1;
    }
    void verdictLines() {
        QFETCH(QString, line);
        QFETCH(int, decided);
        const DeviceVerdict verdict({"Image verified"}, {"rejected", "CRC error"});
        const std::optional<DeviceVerdict::Decision> d = verdict.judge(line);
        QCOMPARE(d ? int(d->ok) : -1, decided);
        if (d)
            QCOMPARE(d->line, line);
    }

    // One device from the request to its result: what the tool wrote outside the transfer, how the transfer
    // ended on the device's side, the result's code and text, and when it came. Each time-out of each step is a
    // row, at its exact time. Any device may still be booting when it is started, so the request goes again
    // once it has spoken and fallen quiet: without a ready text, a device that was up answers twice.
    void oneDevice_data() {
        QTest::addColumn<RigDevice::Options>("dev");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("commands"); // what the device heard outside its receiver
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("error");
        QTest::addColumn<double>("atMs"); // when the result came; -1 for any time
        QTest::addColumn<int>("resends");

        QTest::newRow("a good device") << device() << QStringList() << QByteArray("upgrade\rupgrade\r1") << ""
                                       << "" << -1.0 << 0;
        QTest::newRow("never answers: the request each second, then 2 at the answer time-out")
            << device([](auto& o) { o.answersRequest = false; }) << QStringList{"--answer-timeout", "3.5"}
            << times("upgrade\r", 4) + "2"
            << "no_answer"
            << "no answer to the upgrade request within 3.5 s" << 3500.0 << 0;
        QTest::newRow("prints, but never the ready text")
            << device([](auto& o) { o.readyText = "\r\nUnknown command.\r\n"; })
            << QStringList{"--ready-text", "Upgrade mode ready.", "--answer-timeout", "2"}
            << times("upgrade\r", 3) + "2"
            << "no_answer"
            << "the device did not print \"Upgrade mode ready.\" within 2 s" << 2000.0 << 0;
        QTest::newRow("its receiver never starts: CAN at the start time-out")
            << device([](auto& o) { o.receiverStarts = false; }) << QStringList{"--start-timeout", "60"}
            << QByteArray("upgrade\rupgrade\r1") + kCancel << "no_receiver"
            << "the device's receiver did not ask for the file within 1 min" << -1.0 << 0;
        // A device that refuses at "1" (once its answer is over) ends as soon as it has said why, long before the
        // start time-out.
        const QStringList readyText{"--ready-text", "Upgrade mode ready.", "--start-timeout", "60"};
        const QByteArray refused = "\x18\x18\r\nUpdate refused: battery low\r\n";
        QTest::newRow("refuses at 1, and says why") << device([&](auto& o) {
            o.refusal = {{50, refused}};
        }) << readyText << QByteArray("upgrade\r1") << "device_cancelled"
                                                    << "Cancelled by the device: Update refused: battery low" << 561.0
                                                    << 0;
        QTest::newRow("refuses at 1, its reason in a later read") << device([](auto& o) {
            o.refusal = {{50, "\x18\x18"}, {300, "\r\nUpdate refused:\r\nbattery low\r\n"}};
        }) << readyText << QByteArray("upgrade\r1") << "device_cancelled"
                                                                  << "Cancelled by the device: battery low" << 811.0
                                                                  << 0;
        QTest::newRow("refuses at 1 without a word") << device([](auto& o) {
            o.refusal = {{50, "\x18\x18"}};
        }) << readyText << QByteArray("upgrade\r1") << "device_cancelled"
                                                     << "Cancelled by the device." << 555.0 << 0;
        QTest::newRow("refuses at 1 and talks on: heard out for 2 s")
            << device([&](auto& o) {
                   for (int ms = 50; ms < 5000; ms += 300)
                       o.refusal.append({ms, refused});
               })
            << readyText << QByteArray("upgrade\r1") << "device_cancelled"
            << "Cancelled by the device: Update refused: battery low" << 2055.0 << 0;
        QTest::newRow("falls silent mid-transfer: cancelled at the silence time-out")
            << device([](auto& o) { o.faults.silentAfterBlock = 2; }) << QStringList{"--silence-timeout", "30"}
            << QByteArray("upgrade\rupgrade\r1") << "no_progress"
            << "Cancelled: the device acknowledged nothing for 30 s." << -1.0 << 0;
        QTest::newRow("a block NAKed for ever: --max-resends")
            << device([](auto& o) {
                   o.faults.nakBlock = 2;
                   o.faults.nakTimes = 1000000;
               })
            << QStringList{"--max-resends", "3"} << QByteArray("upgrade\rupgrade\r1") << "too_many_resends"
            << "Cancelled: block 2 was resent 3 times in a row." << -1.0 << 3;
        // The cancel comes while the resend waits for a quiet line: seen at once, and nothing more is sent.
        QTest::newRow("a cancel 3 ms after a NAK")
            << device([](auto& o) { o.faults.nakThenCancelBlock = 2; }) << QStringList()
            << QByteArray("upgrade\rupgrade\r1") << "device_cancelled"
            << "Cancelled by the device." << -1.0 << 0;
        QTest::newRow("two NAKs, then on") << device([](auto& o) {
            o.faults.nakBlock = 2;
            o.faults.nakTimes = 2;
        }) << QStringList() << QByteArray("upgrade\rupgrade\r1")
                                           << ""
                                           << "" << -1.0 << 2;
        QTest::newRow("the device verifies the image") << device([](auto& o) {
            o.afterTransfer = {{300, "\r\nImage verified.\r\n"}};
        }) << QStringList{"--pass-text", "Image verified", "--fail-text", "rejected"}
                                                       << QByteArray("upgrade\rupgrade\r1") << ""
                                                       << "" << -1.0 << 0;
        QTest::newRow("the device rejects the image") << device([](auto& o) {
            o.afterTransfer = {{300, "\r\nImage rejected: bad signature.\r\n"}};
        }) << QStringList{"--pass-text", "Image verified", "--fail-text", "rejected"}
                                                      << QByteArray("upgrade\rupgrade\r1") << "device_rejected"
                                                      << "the device reported: Image rejected: bad signature." << -1.0
                                                      << 0;
        QTest::newRow("no verdict within the verdict time-out")
            << device() << QStringList{"--pass-text", "Image verified", "--verdict-timeout", "30"}
            << QByteArray("upgrade\rupgrade\r1") << "no_verdict"
            << "no verdict from the device within 30 s" << -1.0 << 0;
        QTest::newRow("only a fail text, and none printed: a pass")
            << device() << QStringList{"--fail-text", "rejected", "--verdict-timeout", "1"}
            << QByteArray("upgrade\rupgrade\r1") << ""
            << "" << -1.0 << 0;
        // Its own read, after EOT and before the closing block's ACK.
        QTest::newRow("a fail text before the final ACK") << device([](auto& o) {
            o.beforeLastAck = "\r\nFlash write FAILED\r\n";
            o.afterTransfer = {{300, "\r\nImage verified.\r\n"}};
        }) << QStringList{"--pass-text", "Image verified", "--fail-text", "FAILED"}
                                                          << QByteArray("upgrade\rupgrade\r1") << "device_rejected"
                                                          << "the device reported: Flash write FAILED" << -1.0 << 0;
        QTest::newRow("a line that goes on after a pause is judged whole")
            << device([](auto& o) {
                   o.afterTransfer = {{300, "\r\nImage verified"}, {1100, ", boot flag write FAILED\r\n"}};
               })
            << QStringList{"--pass-text", "Image verified", "--fail-text", "FAILED"}
            << QByteArray("upgrade\rupgrade\r1") << "device_rejected"
            << "the device reported: Image verified, boot flag write FAILED" << -1.0 << 0;
        QTest::newRow("an unended pass line decides at the verdict time-out") << device([](auto& o) {
            o.afterTransfer = {{300, "\r\nImage verified"}};
        }) << QStringList{"--pass-text", "Image verified", "--verdict-timeout", "5"}
                                                                              << QByteArray("upgrade\rupgrade\r1") << ""
                                                                              << "" << -1.0 << 0;
        QTest::newRow("fractional time-outs are named as given")
            << device([](auto& o) { o.answersRequest = false; }) << QStringList{"--answer-timeout", "0.5"}
            << QByteArray("upgrade\r2") << "no_answer"
            << "no answer to the upgrade request within 0.5 s" << 500.0 << 0;
    }
    void oneDevice() {
        QFETCH(RigDevice::Options, dev);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, commands);
        QFETCH(QString, code);
        QFETCH(QString, error);
        QFETCH(double, atMs);
        QFETCH(int, resends);
        LineRig rig(settingsFrom(options));
        LineRig::Port& port = rig.addPort(kX);
        RigDevice& d = rig.plug(port, dev);
        rig.start();
        QVERIFY(rig.runUntilResults(1));
        const DeviceResult& r = rig.results.first().result;
        QCOMPARE(errorCodeName(r.code), code);
        QCOMPARE(r.error.english(), error);
        QCOMPARE(d.commands, commands);
        QCOMPARE(r.resends, resends);
        if (atMs >= 0)
            QCOMPARE(rig.results.first().atMs, atMs);
        QVERIFY2(d.violations.isEmpty(), qPrintable(d.violations.join("; ")));
        if (r.ok())
            QCOMPARE(d.lastFileSha256, rig.image.sha256);
        // Nothing is written once the result is in.
        const QByteArray heard = d.heard;
        rig.time.advance(60000);
        QCOMPARE(d.heard, heard);
        QVERIFY(rig.ended);
    }

    // A unit whose firmware starts listening a while after its USB adapter appears: the request that goes out
    // the moment the port opens is not heard, and its boot banner is no answer. It is upgraded all the same.
    void aUnitThatBootsAfterItsPortAppears_data() {
        QTest::addColumn<int>("bootDelayMs");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("0.6 s, answer read until quiet") << 600 << QStringList();
        QTest::newRow("0.3 s, answer read until quiet") << 300 << QStringList();
        QTest::newRow("2.5 s, answer read until quiet") << 2500 << QStringList();
        QTest::newRow("0.6 s, with a ready text") << 600 << QStringList{"--ready-text", "Upgrade mode ready."};
    }
    void aUnitThatBootsAfterItsPortAppears() {
        QFETCH(int, bootDelayMs);
        QFETCH(QStringList, options);
        LineRig rig(settingsFrom(QStringList{"--loop", "--count", "2"} + options));
        LineRig::Port& port = rig.addPort(kX);
        RigDevice& first = rig.plug(port);
        rig.start();
        QVERIFY(rig.runUntilResults(1));
        QVERIFY(rig.results.first().result.ok());
        // Without a ready text, the first device (which was up) answered the request and the one after it.
        const QByteArray firstHeard = options.isEmpty() ? "upgrade\rupgrade\r1" : "upgrade\r1";
        QCOMPARE(first.commands, firstHeard);
        rig.time.advance(3000); // the operator takes a moment: nothing is written meanwhile
        QCOMPARE(first.commands, firstHeard);
        QCOMPARE(port.line.stateText(), QStringLiteral("unplug for the next device"));
        rig.unplug(port);
        rig.time.advance(1000);
        RigDevice& next = rig.plug(port, device([&](auto& o) { o.bootDelayMs = bootDelayMs; }));
        QVERIFY(rig.runUntilResults(2));
        const DeviceResult& r = rig.results.at(1).result;
        QVERIFY2(r.ok(), qPrintable(r.error.english()));
        QCOMPARE(next.lastFileSha256, rig.image.sha256);
        QVERIFY(next.requestsUnheard >= 1);
        // Heard more than once, it answered more than once; "1" went once, after its last answer.
        QVERIFY2(next.commands.startsWith("upgrade\r") && next.commands.endsWith("upgrade\r1") &&
                     next.commands.count('1') == 1,
                 next.commands.constData());
        QVERIFY(rig.ended);
    }

    // A device that boots again after its upgrade looks like the next one on a line watched for output; with its
    // identity known it is left alone, wherever in its answer the identity shows and however the reads cut it.
    void aRebootIsNoNextDevice_data() {
        QTest::addColumn<RigDevice::Options>("dev");
        QTest::addColumn<QStringList>("options");
        const QStringList id{"--id-pattern", "Serial: (\\S+)"};
        QTest::newRow("the identity in the answer") << device([](auto& o) {
            o.serial = "SN-0001";
            o.rebootAfterMs = 3000;
        }) << id;
        QTest::newRow("the identity a moment after the ready text") << device([](auto& o) {
            o.serial = "SN-0001";
            o.serialAfterReadyMs = 80;
            o.rebootAfterMs = 3000;
        }) << id + QStringList{"--ready-text", "Upgrade mode ready."};
        QTest::newRow("the identity cut across reads, after the ready text") << device([](auto& o) {
            o.answer = {"\r\nUpgrade mode ready.\r\nSerial: SN-00", "01\r\nPress 1 to download.\r\n"};
            o.rebootAfterMs = 3000;
        }) << id + QStringList{"--ready-text", "Upgrade mode ready."};
        QTest::newRow("the identity in the boot banner too") << device([](auto& o) {
            o.serial = "SN-0001";
            o.banner = "\r\nboot loader 2.4\r\nSerial: SN-0001\r\n";
            o.rebootAfterMs = 3000;
        }) << id;
    }
    void aRebootIsNoNextDevice() {
        QFETCH(RigDevice::Options, dev);
        QFETCH(QStringList, options);
        LineRig rig(settingsFrom(QStringList{"--loop", "--next-device", "output"} + options));
        LineRig::Port& port = rig.addPort(kX);
        RigDevice& d = rig.plug(port, dev);
        rig.start();
        QVERIFY(rig.runUntilResults(1));
        const DeviceResult& r = rig.results.first().result;
        QVERIFY2(r.ok(), qPrintable(r.error.english()));
        QCOMPARE(r.deviceId, QStringLiteral("SN-0001"));
        QVERIFY(rig.runUntil([&] { return !rig.sameAgain.isEmpty(); }, 30000));
        QCOMPARE(rig.sameAgain, QStringList{kX + ": SN-0001"});
        rig.time.advance(120000);
        QCOMPARE(rig.results.size(), 1);
        QCOMPARE(d.transfersStarted, 1);
        // Asked who it is, or not even that when its greeting said it; and told to leave upgrade mode.
        const QByteArray upgraded = options.contains("--ready-text") ? "upgrade\r1" : "upgrade\rupgrade\r1";
        QVERIFY2(d.commands == upgraded + "upgrade\r2" || d.commands == upgraded, d.commands.constData());
        QCOMPARE(port.line.stateText(), QStringLiteral("waiting for the next device"));
    }

    // A unit that failed is taken again when the operator shows it (replug, Enter), never by its own reboot.
    void aFailedUnitIsTakenAgainOnlyWhenShown_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("results");
        QTest::newRow("output: it only rebooted") << "output" << 1;
        QTest::newRow("replug: the operator put it back") << "replug" << 2;
        QTest::newRow("enter: the operator says so") << "enter" << 2;
    }
    void aFailedUnitIsTakenAgainOnlyWhenShown() {
        QFETCH(QString, mode);
        QFETCH(int, results);
        LineRig rig(settingsFrom({"--loop", "--next-device", mode, "--id-pattern", "Serial: (\\S+)", "--pass-text",
                                  "verified", "--fail-text", "rejected"}));
        LineRig::Port& port = rig.addPort(kX);
        const RigDevice::Options failing = device([](auto& o) {
            o.serial = "SN-7";
            o.afterTransfer = {{300, "\r\nImage rejected: bad signature.\r\n"}};
            o.rebootAfterMs = 5000; // after the line has been quiet long enough to look like the next unit
        });
        rig.plug(port, failing);
        rig.start();
        QVERIFY(rig.runUntilResults(1));
        QCOMPARE(rig.results.first().result.code, ErrorCode::DeviceRejected);
        rig.time.advance(8000); // it has rebooted
        if (mode == "replug") {
            rig.unplug(port);
            rig.time.advance(1000);
            rig.plug(port, failing);
        } else if (mode == "enter") {
            rig.session.enterPressed();
        }
        rig.time.advance(60000);
        QCOMPARE(rig.results.size(), results);
    }

    // Enter starts the next device; pressed while the port is gone, the device starts once its port is back.
    void enterStartsTheNextDevice() {
        LineRig rig(settingsFrom({"--loop", "--next-device", "enter", "--count", "3"}));
        LineRig::Port& port = rig.addPort(kX);
        RigDevice& first = rig.plug(port);
        rig.start();
        QVERIFY(rig.runUntilResults(1));
        QVERIFY(port.line.waitsForEnter());
        rig.time.advance(10000);
        QCOMPARE(first.commands, QByteArray("upgrade\rupgrade\r1")); // left alone meanwhile
        rig.session.enterPressed();
        QVERIFY(rig.runUntilResults(2, 30000));
        rig.unplug(port);
        rig.session.enterPressed();
        rig.time.advance(5000);
        QCOMPARE(rig.results.size(), 2);
        rig.plug(port);
        QVERIFY(rig.runUntilResults(3, 30000));
        QVERIFY(rig.ended);
    }

    // A line watched for output: the device's replies to the tool's own words are no next device; output after
    // two quiet seconds is, once its greeting is over.
    void theReplyToTheToolsOwnWordsIsNoDevice() {
        LineRig rig(settingsFrom({"--loop", "--next-device", "output", "--count", "2", "--answer-timeout", "3"}));
        LineRig::Port& port = rig.addPort(kX);
        RigDevice& d = rig.plug(port, device([](auto& o) { o.answersRequest = false; }));
        rig.start();
        QVERIFY(rig.runUntilResults(1));
        QCOMPARE(d.commands, times("upgrade\r", 3) + "2");
        // Its answer to "2" came 5 ms later; a minute of quiet after it, nothing is written.
        rig.time.advance(60000);
        QCOMPARE(d.commands, times("upgrade\r", 3) + "2");
        QCOMPARE(rig.started.size(), 1);
        d.options.answersRequest = true;
        rig.say(port, d, "\r\nboot loader 2.4\r\n");
        rig.time.advance(400); // still greeting
        QCOMPARE(rig.started.size(), 1);
        QVERIFY(rig.runUntilResults(2, 10000));
        QVERIFY(rig.results.at(1).result.ok());
    }

    // --count ends the run once that many devices have ended, also while another port still waits for its first.
    void countEndsTheRunWhileAPortStillWaits() {
        LineRig rig(settingsFrom({"--loop", "--count", "1"}));
        rig.plug(rig.addPort(kX));
        rig.addPort(kY); // nothing plugged in
        rig.start();
        QVERIFY(rig.runUntil([&] { return rig.ended; }, 60000));
        QCOMPARE(rig.results.size(), 1);
        QCOMPARE(rig.port(1).line.phase(), PortLine::Phase::Stopped);
        QCOMPARE(rig.session.ending(), LineSession::Ending::AllPassed);
    }

    // Ctrl-C, a signal or Stop in every step: the device is left as the step leaves it (out of upgrade mode, its
    // receiver or its transfer cancelled on the line), its result says so, and the run ends.
    void interruptInEveryStep_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<RigDevice::Options>("dev");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("commands");
        QTest::addColumn<QString>("error"); // empty: no result at all
        // A device that has spoken (not the ready text) and is asked again.
        const auto asked = device([](auto& o) { o.readyText = "\r\nUnknown command.\r\n"; });
        const QStringList readyText{"--ready-text", "Upgrade mode ready."};
        QTest::newRow("booting") << "booting" << device([](auto& o) { o.bootDelayMs = 5000; }) << QStringList{"--loop"}
                                 << QByteArray("upgrade\r2") << "interrupted";
        QTest::newRow("requesting") << "requesting" << asked << readyText << QByteArray("upgrade\r2") << "interrupted";
        QTest::newRow("answering") << "answering" << device() << QStringList() << QByteArray("upgrade\r2")
                                   << "interrupted";
        QTest::newRow("starting, no receiver") << "starting" << device([](auto& o) { o.receiverStarts = false; })
                                               << QStringList() << QByteArray("upgrade\r1") + kCancel << "interrupted";
        QTest::newRow("sending") << "sending" << device() << QStringList() << QByteArray("upgrade\r1")
                                 << "Cancelled: interrupted.";
        QTest::newRow("verifying") << "verifying" << device() << QStringList{"--pass-text", "verified"}
                                   << QByteArray("upgrade\r1") << "interrupted before the device's verdict";
        QTest::newRow("waiting for the next device")
            << "waiting" << device() << QStringList{"--loop"} << QByteArray("upgrade\r1") << "";
    }
    void interruptInEveryStep() {
        QFETCH(QString, step);
        QFETCH(RigDevice::Options, dev);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, commands);
        QFETCH(QString, error);
        LineRig rig(settingsFrom(options));
        LineRig::Port& port = rig.addPort(kX);
        if (step == "booting") { // the port appears while the loop watches for it
            rig.start();
            rig.time.advance(100);
        }
        RigDevice& d = rig.plug(port, dev);
        if (step != "booting")
            rig.start();
        QVERIFY(reach(rig, port, step));
        const int resultsBefore = int(rig.results.size());
        rig.session.interrupt();
        QVERIFY(rig.runUntil([&] { return rig.ended; }, 10000));
        QCOMPARE(rig.session.ending(), LineSession::Ending::Interrupted);
        QCOMPARE(d.commands.right(commands.size()), commands);
        if (error.isEmpty()) {
            QCOMPARE(int(rig.results.size()), resultsBefore);
            return;
        }
        QCOMPARE(rig.results.size(), resultsBefore + 1);
        QCOMPARE(rig.results.last().result.code, ErrorCode::Interrupted);
        QCOMPARE(rig.results.last().result.error.english(), error);
        if (step == "sending")
            QCOMPARE(d.lastEnd, YmodemReceiver::Phase::SenderCancelled);
        QVERIFY(!port.isOpen());
    }

    // The port goes away in every step: the device fails with the port's reason, nothing more is written.
    void portLostInEveryStep_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<RigDevice::Options>("dev");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("refusesWrites"); // rather than unplugged
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("error");
        const auto silent = device([](auto& o) { o.answersRequest = false; });
        QTest::newRow("requesting") << "booting" << silent << QStringList() << false << "port_lost"
                                    << "the port went away (" + kX + ")";
        QTest::newRow("starting") << "starting" << device([](auto& o) { o.receiverStarts = false; }) << QStringList()
                                  << false << "port_lost"
                                  << "the port went away (" + kX + ")";
        QTest::newRow("sending") << "sending" << device() << QStringList() << false << "port_lost"
                                 << "Cancelled: the device's line went away.";
        QTest::newRow("verifying") << "verifying" << device() << QStringList{"--pass-text", "verified"} << false
                                   << "port_lost"
                                   << "the port went away (" + kX + ")";
        QTest::newRow("the request refused") << "booting" << silent << QStringList() << true << "write_refused"
                                             << "the port stopped taking bytes (" + kX + ")";
        QTest::newRow("a packet refused") << "sending" << device() << QStringList() << true << "write_refused"
                                          << "Cancelled: the device's line stopped taking bytes.";
    }
    void portLostInEveryStep() {
        QFETCH(QString, step);
        QFETCH(RigDevice::Options, dev);
        QFETCH(QStringList, options);
        QFETCH(bool, refusesWrites);
        QFETCH(QString, code);
        QFETCH(QString, error);
        LineRig rig(settingsFrom(options));
        LineRig::Port& port = rig.addPort(kX);
        rig.plug(port, dev);
        rig.start();
        QVERIFY(reach(rig, port, step));
        if (refusesWrites)
            port.refusesWrites = true;
        else
            rig.unplug(port);
        QVERIFY(rig.runUntilResults(1, 120000));
        QCOMPARE(errorCodeName(rig.results.first().result.code), code);
        QCOMPARE(rig.results.first().result.error.english(), error);
        QVERIFY(rig.ended);
    }

    // A port is the device it was opened as: once Com1 has been opened through its mapping entry, the loop never
    // falls back to the /dev/ttyS0 that Com1 means without one. While the entry is missing, the port is gone.
    void comNIsTheDeviceItWasOpenedAs() {
#ifdef Q_OS_WIN
        QSKIP("ComN is COMN on Windows: there is no mapping entry to lose");
#else
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const auto restore = qScopeGuard([] { qunsetenv("XDG_CONFIG_HOME"); });
        QVERIFY(QDir().mkpath(config.filePath("velmora")));
        QFile adapter(config.filePath("ttyUSB0"));
        QVERIFY(adapter.open(QIODevice::WriteOnly));
        const QString entry = config.filePath("velmora/com1");
        QVERIFY(QFile::link(adapter.fileName(), entry));

        LineRig rig(settingsFrom({"--loop", "--count", "2"}));
        LineRig::Port& port = rig.addPort("Com1", QFileInfo(adapter.fileName()).canonicalFilePath());
        port.otherDevices << "/dev/ttyS0"; // another device of the machine, which opens
        rig.plug(port);
        rig.start();
        QVERIFY(rig.runUntilResults(1));
        // Unplugged: the adapter goes, and its entry with it.
        QVERIFY(QFile::remove(entry));
        rig.unplug(port);
        rig.time.advance(20000);
        QVERIFY2(!port.opensTried.contains("/dev/ttyS0"), qPrintable(port.opensTried.join(", ")));
        QVERIFY(!port.isOpen());
        QCOMPARE(port.line.stateText(), QStringLiteral("waiting for the port"));
        QVERIFY(rig.notices.isEmpty()); // a port that has gone is what the loop waits for
        // The next unit's adapter appears, and its entry with it.
        QVERIFY(QFile::link(adapter.fileName(), entry));
        rig.plug(port);
        QVERIFY(rig.runUntilResults(2, 10000));
        QVERIFY(rig.results.at(1).result.ok());
#endif
    }

    // A port that is there but will not open (permission, busy) is said once, and again when the reason
    // changes; without a loop the device fails with it.
    void aPortThatWillNotOpenIsSaidOnce() {
        LineRig rig(settingsFrom({"--loop", "--count", "1"}));
        LineRig::Port& port = rig.addPort(kX);
        port.openRefusal = "Permission denied on " + kX + ".";
        rig.start();
        rig.time.advance(10000);
        QCOMPARE(rig.notices,
                 QStringList{kX + ": cannot open the port: Permission denied on " + kX + ".; trying again"});
        port.openRefusal = kX + " is busy: another program holds it.";
        rig.time.advance(10000);
        QCOMPARE(rig.notices.size(), 2);
        QVERIFY(rig.notices.at(1).contains("busy"));
        port.openRefusal.clear();
        rig.plug(port);
        QVERIFY(rig.runUntilResults(1, 10000));
        QVERIFY(rig.results.first().result.ok());

        LineRig once(settingsFrom({}));
        once.addPort(kY).openRefusal = "Permission denied on " + kY + ".";
        once.start();
        QVERIFY(once.runUntilResults(1, 1000));
        QCOMPARE(once.results.first().result.code, ErrorCode::CannotOpen);
        QCOMPARE(once.results.first().result.error.english(),
                 QStringLiteral("cannot open the port: Permission denied on ") + kY + QStringLiteral("."));
    }

    // However the run ends while several ports are busy, every device that started gets its result, and its
    // record: ports that end at the same moment are not closed while their device is decided but not yet
    // recorded. The four devices are alike, so they end together.
    void everyDeviceKeepsItsRecordWhateverEndsTheRun_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("ending");  // what the test does once all four send: "interrupt" or nothing
        QTest::addColumn<QString>("refusal"); // the records' answer
        QTest::addColumn<QString>("error");   // of every result
        QTest::addColumn<int>("sessionEnding");
        using E = LineSession::Ending;
        QTest::newRow("Stop or a signal while four send") << QStringList{"--loop"} << "interrupt"
                                                          << ""
                                                          << "Cancelled: interrupted." << int(E::Interrupted);
        QTest::newRow("--count reached by four at once") << QStringList{"--loop", "--count", "4"} << ""
                                                         << ""
                                                         << "" << int(E::AllPassed);
        QTest::newRow("no record stored, four ending at once") << QStringList{"--loop"} << ""
                                                               << "No space left on device"
                                                               << "" << int(E::RecordsLost);
    }
    void everyDeviceKeepsItsRecordWhateverEndsTheRun() {
        QFETCH(QStringList, options);
        QFETCH(QString, ending);
        QFETCH(QString, refusal);
        QFETCH(QString, error);
        QFETCH(int, sessionEnding);
        LineRig rig(settingsFrom(options), QByteArray(20000, 'z'));
        rig.records.refusal = refusal;
        QList<RigDevice*> devices;
        for (const QString& name : {kA, kB, kX, kY})
            devices << &rig.plug(rig.addPort(name));
        rig.start();
        if (ending == "interrupt") {
            QVERIFY(rig.runUntil(
                [&] {
                    for (int i = 0; i < 4; ++i)
                        if (rig.port(i).line.figures().sentBytes() == 0)
                            return false;
                    return true;
                },
                60000));
            rig.session.interrupt();
        }
        QVERIFY(rig.runUntil([&] { return rig.ended; }, 60000));
        QCOMPARE(rig.results.size(), 4);
        QCOMPARE(rig.records.asked, 4);
        QCOMPARE(rig.records.kept.size(), refusal.isEmpty() ? 4 : 0);
        for (const LineRig::Result& r : std::as_const(rig.results)) {
            QCOMPARE(r.result.error.english(), error);
            QCOMPARE(r.result.recordProblem, refusal);
        }
        QCOMPARE(int(rig.session.ending()), sessionEnding);
        for (RigDevice* d : devices)
            QCOMPARE(d->lastEnd,
                     error.isEmpty() ? YmodemReceiver::Phase::Done : YmodemReceiver::Phase::SenderCancelled);
    }

    // A port taken out of the run and back (a tile's Stop, then Start) is paused: the unit that passed on it, still
    // on its fixture, is not taken again, the next one comes as the mode says, and the counters go on. A unit that
    // was stopped before it passed is taken again at once.
    void stopAndStartIsAPause_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("stopWhileSending");
        QTest::newRow("replug: unplug for the next unit") << "replug" << false;
        QTest::newRow("output: the next unit powers up") << "output" << false;
        QTest::newRow("enter: the operator says when") << "enter" << false;
        QTest::newRow("a unit stopped while sending is taken again") << "replug" << true;
    }
    void stopAndStartIsAPause() {
        QFETCH(QString, mode);
        QFETCH(bool, stopWhileSending);
        LineRig rig(settingsFrom({"--loop", "--next-device", mode}), QByteArray(20000, 'p'));
        LineRig::Port& port = rig.addPort(kX);
        RigDevice& first = rig.plug(port);
        rig.start();
        if (stopWhileSending)
            QVERIFY(reach(rig, port, "sending"));
        else
            QVERIFY(rig.runUntilResults(1));
        rig.session.stopPort(port.line);
        QVERIFY(rig.runUntil([&] { return port.line.phase() == PortLine::Phase::Stopped; }, 10000));
        QVERIFY(rig.runUntilResults(1));
        rig.session.restartPort(port.line);
        if (stopWhileSending) {
            QVERIFY(rig.runUntilResults(2));
            QVERIFY(rig.results.at(1).result.ok());
            QCOMPARE(first.transfersComplete, 1);
            QCOMPARE(rig.results.at(1).result.device, 2);
            return;
        }
        rig.time.advance(20000);
        QCOMPARE(rig.results.size(), 1);
        QCOMPARE(first.transfersStarted, 1);
        QVERIFY2(!port.line.stateText().contains("device") || port.line.phase() == PortLine::Phase::WaitingForDevice,
                 qPrintable(port.line.stateText()));
        // The next unit, as the mode brings it.
        if (mode == "replug") {
            rig.unplug(port);
            rig.time.advance(1000);
            rig.plug(port);
        } else if (mode == "output") {
            rig.plug(port, device([](auto& o) { o.bootDelayMs = 300; })); // on the same adapter: it greets
        } else {
            rig.plug(port);
            rig.session.enterPressed();
        }
        QVERIFY(rig.runUntilResults(2));
        const DeviceResult& next = rig.results.at(1).result;
        QVERIFY2(next.ok(), qPrintable(next.error.english()));
        QCOMPARE(next.device, 2);
        QCOMPARE(next.passes, 2);
        QCOMPARE(first.transfersStarted, 1);
    }

    // Any unit may still be booting when it is started, not only one whose port has just appeared: its banner
    // is no answer, and it is upgraded all the same.
    void aUnitStillBootingWhenStartedIsUpgraded_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("start");
        QTest::newRow("the first unit, without a loop") << QStringList() << "start";
        QTest::newRow("the first unit of a loop") << QStringList{"--loop", "--count", "1"} << "start";
        QTest::newRow("Next 0.3 s after the last result")
            << QStringList{"--loop", "--next-device", "enter", "--count", "2"} << "next";
        QTest::newRow("a tile's Start") << QStringList{"--loop", "--count", "2"} << "tile";
    }
    void aUnitStillBootingWhenStartedIsUpgraded() {
        QFETCH(QStringList, options);
        QFETCH(QString, start);
        LineRig rig(settingsFrom(options));
        LineRig::Port& port = rig.addPort(kX);
        const auto booting = device([](auto& o) { o.bootDelayMs = 1500; });
        if (start == "start") {
            rig.plug(port, booting);
            rig.start();
        } else if (start == "next") {
            rig.plug(port);
            rig.start();
            QVERIFY(rig.runUntilResults(1));
            rig.plug(port, booting); // swapped on the fixture, and powered up
            rig.time.advance(300);
            rig.session.enterPressed();
        } else {
            rig.plug(port, device([](auto& o) { o.answersRequest = false; }));
            rig.start();
            rig.time.advance(100);
            rig.session.stopPort(port.line); // the operator stops the port, and puts in another unit
            QVERIFY(rig.runUntilResults(1));
            rig.plug(port, booting);
            rig.session.restartPort(port.line);
        }
        QVERIFY(rig.runUntilResults(start == "start" ? 1 : 2, 120000));
        const DeviceResult& r = rig.results.last().result;
        QVERIFY2(r.ok(), qPrintable(r.error.english()));
        QCOMPARE(rig.image.sha256, port.device->lastFileSha256);
        QVERIFY(port.device->requestsUnheard >= 1);
    }

    // The line's records: a unit whose identity is known is asked about before "1" goes; one that passed with
    // this image before, on any station, is left alone, unless the line upgrades such units all the same. An
    // answer from this station's records alone is said; records that never answer hold up no unit.
    void theRecordsAreAskedBeforeTheUpgrade_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("answer"); // "none", "passed", "passed here", "none here", "never"
        QTest::addColumn<QByteArray>("commands");
        QTest::addColumn<QString>("result"); // of the record
        QTest::addColumn<QString>("note");   // why only this station's records were asked
        QTest::addColumn<int>("questions");
        const QStringList id{"--id-pattern", "Serial: (\\S+)", "--ready-text", "Upgrade mode ready."};
        QTest::newRow("a new unit") << id << "SN-1"
                                    << "none" << QByteArray("upgrade\r1") << "ok"
                                    << "" << 1;
        QTest::newRow("passed before on another station: left alone")
            << id << "SN-1"
            << "passed" << QByteArray("upgrade\r2") << "already_upgraded"
            << "" << 1;
        QTest::newRow("--reupgrade: upgraded all the same, not asked") << id + QStringList{"--reupgrade"} << "SN-1"
                                                                       << "passed" << QByteArray("upgrade\r1") << "ok"
                                                                       << "" << 0;
        QTest::newRow("passed before, the line's records out of reach")
            << id << "SN-1"
            << "passed here" << QByteArray("upgrade\r2") << "already_upgraded"
            << "connection refused" << 1;
        QTest::newRow("not passed, the line's records out of reach") << id << "SN-1"
                                                                     << "none here" << QByteArray("upgrade\r1") << "ok"
                                                                     << "connection refused" << 1;
        QTest::newRow("the records never answer: upgraded after 10 s") << id << "SN-1"
                                                                       << "never" << QByteArray("upgrade\r1") << "ok"
                                                                       << "the records did not answer within 10 s" << 1;
        QTest::newRow("no identity: nothing to ask") << id << ""
                                                     << "passed" << QByteArray("upgrade\r1") << "ok"
                                                     << "" << 0;
    }
    void theRecordsAreAskedBeforeTheUpgrade() {
        QFETCH(QStringList, options);
        QFETCH(QString, serial);
        QFETCH(QString, answer);
        QFETCH(QByteArray, commands);
        QFETCH(QString, result);
        QFETCH(QString, note);
        QFETCH(int, questions);
        LineRig rig(settingsFrom(options));
        rig.records.remembers = true;
        const PreviousPass pass{"0b6c7d52-0000-4000-8000-000000000001", "Line 3, station B",
                                QDateTime(QDate(2026, 12, 16), QTime(10, 2), Qt::UTC)};
        if (answer.startsWith("passed"))
            rig.records.answers.insert("SN-1", {pass, answer.endsWith("here"), "connection refused"});
        else if (answer == "none here")
            rig.records.answers.insert("SN-1", {std::nullopt, true, "connection refused"});
        rig.records.questionsHang = answer == "never";
        RigDevice& d = rig.plug(rig.addPort(kX), device([&](auto& o) { o.serial = serial; }));
        rig.start();
        QVERIFY(rig.runUntilResults(1, 120000));
        QCOMPARE(d.commands, commands);
        QCOMPARE(rig.records.asked_.size(), questions);
        if (questions)
            QCOMPARE(rig.records.asked_.first(), "SN-1:" + QString::fromLatin1(rig.image.sha256.left(8)));
        QCOMPARE(rig.records.kept.size(), 1);
        const ResultRecord& record = rig.records.kept.first();
        QCOMPARE(record.result, result);
        const DeviceResult& r = rig.results.first().result;
        QCOMPARE(r.whyOnlyThisStation, note);
        if (result == "already_upgraded") {
            QCOMPARE(d.transfersStarted, 0);
            QCOMPARE(record.previousId, pass.recordId);
            QCOMPARE(r.alreadyUpgraded->text().english(), QStringLiteral("passed on Line 3, station B at 2026-12-16 ") +
                                                              pass.at.toLocalTime().toString("HH:mm"));
            QVERIFY(!r.failed() && !r.ok());
            QCOMPARE(rig.session.ending(), LineSession::Ending::AllPassed);
        } else {
            QCOMPARE(d.lastFileSha256, rig.image.sha256);
        }
        if (answer == "never")
            QVERIFY(rig.results.first().atMs > DeviceSequence::kCheckMs);
    }

    // Each result is kept before any face hears of it; records that take their time, or never come, hold up no
    // port: the next unit is upgraded meanwhile, and the run ends only once every record has its answer.
    void recordsHoldUpNoPort_data() {
        QTest::addColumn<bool>("hangs");
        QTest::newRow("records that take 20 s each") << false;
        QTest::newRow("records that never come") << true;
    }
    void recordsHoldUpNoPort() {
        QFETCH(bool, hangs);
        LineRig rig(settingsFrom({"--loop", "--next-device", "enter", "--count", "2"}));
        rig.records.delayMs = 20000;
        rig.records.hangs = hangs;
        LineRig::Port& port = rig.addPort(kX);
        RigDevice& first = rig.plug(port);
        rig.start();
        QVERIFY(rig.runUntil([&] { return first.transfersComplete == 1; }, 60000));
        QVERIFY(rig.runUntil([&] { return port.line.waitsForEnter(); }, 60000));
        RigDevice& second = rig.plug(port);
        rig.session.enterPressed();
        QVERIFY(rig.runUntil([&] { return second.transfersComplete == 1 && rig.records.asked == 2; }, 10000));
        QVERIFY(rig.results.isEmpty()); // the first unit's record has not come yet
        if (hangs) {
            rig.time.advance(600000);
            QVERIFY(rig.results.isEmpty());
            QVERIFY(!rig.ended); // every port has stopped, and the run waits for its records
            return;
        }
        QVERIFY(rig.runUntil([&] { return rig.ended; }, 60000));
        QCOMPARE(rig.results.size(), 2);
        for (const LineRig::Result& r : std::as_const(rig.results))
            QVERIFY(r.keptBefore);
    }

    // A unit's record names the operator signed on when it started, also when another signs on while it runs (a
    // shift change): the next unit is the new operator's.
    void theOperatorIsTheOneSignedOnAtTheStart() {
        LineRig rig(settingsFrom({"--loop", "--next-device", "enter", "--count", "2"}), QByteArray(20000, 'o'));
        LineRig::Port& port = rig.addPort(kX);
        rig.plug(port);
        rig.session.signOn("Anna Berg");
        rig.start();
        QVERIFY(reach(rig, port, "sending"));
        rig.session.signOn("Ben Ito");
        QVERIFY(rig.runUntilResults(1));
        QCOMPARE(rig.results.at(0).result.operatorName, QStringLiteral("Anna Berg"));
        QCOMPARE(rig.records.kept.at(0).operatorName, QStringLiteral("Anna Berg"));
        QVERIFY(rig.runUntil([&] { return port.line.waitsForEnter(); }, 10000));
        rig.plug(port);
        rig.session.enterPressed();
        QVERIFY(rig.runUntilResults(2));
        QCOMPARE(rig.records.kept.at(1).operatorName, QStringLiteral("Ben Ito"));
        QCOMPARE(rig.records.kept.at(1).toJson().value("operator").toString(), QStringLiteral("Ben Ito"));
    }

    // Labels: the scanned label starts the unit (in enter mode the scan is the Next) and becomes its identity;
    // one that is none of the line's starts nothing; the records are asked about a labelled unit before a byte
    // goes out; with labels matched, a unit that prints another identity, or none, is left alone.
    void labels_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("serial"); // what the unit prints as its identity
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("passedBefore");
        QTest::addColumn<QString>("refusal"); // of the label
        QTest::addColumn<QByteArray>("commands");
        QTest::addColumn<QString>("result"); // of the record; empty for none
        QTest::addColumn<QString>("error");
        const QStringList match{"--scan", "match", "--id-pattern", "Serial: (\\S+)"};
        const QString six = "--scan-pattern";
        QTest::newRow("enter: the scan is the Next")
            << QStringList{"--next-device", "enter", "--scan", "required"} << ""
            << "SN-000123" << false << "" << QByteArray("upgrade\rupgrade\r1") << "ok"
            << "";
        QTest::newRow("replug: plugged in, then scanned")
            << QStringList{"--scan", "required"} << ""
            << "SN-000123" << false << "" << QByteArray("upgrade\rupgrade\r1") << "ok"
            << "";
        QTest::newRow("a label that is none of the line's starts nothing")
            << QStringList{"--scan", "required", six, "^SN-\\d{6}$"} << ""
            << "SN-12" << false << "the label SN-12 is none of this line's (^SN-\\d{6}$)" << QByteArray() << ""
            << "";
        QTest::newRow("a labelled unit that passed before hears nothing")
            << QStringList{"--scan", "required"} << ""
            << "SN-000123" << true << "" << QByteArray() << "already_upgraded"
            << "";
        QTest::newRow("matched: the unit prints its label's identity")
            << match << "SN-000123"
            << "SN-000123" << false << "" << QByteArray("upgrade\rupgrade\r1") << "ok"
            << "";
        QTest::newRow("matched: another unit is on the port")
            << match << "SN-000124"
            << "SN-000123" << false << "" << QByteArray("upgrade\r2") << "failed"
            << "the unit says SN-000124, its label SN-000123: is the right unit on " + kX + "?";
        QTest::newRow("matched: the unit says nothing of who it is")
            << match << ""
            << "SN-000123" << false << "" << QByteArray("upgrade\rupgrade\r2") << "failed"
            << "the unit says nothing of who it is, its label SN-000123: is the right unit on " + kX + "?";
    }
    void labels() {
        QFETCH(QStringList, options);
        QFETCH(QString, serial);
        QFETCH(QString, label);
        QFETCH(bool, passedBefore);
        QFETCH(QString, refusal);
        QFETCH(QByteArray, commands);
        QFETCH(QString, result);
        QFETCH(QString, error);
        LineRig rig(settingsFrom(QStringList{"--loop", "--count", "1"} + options));
        rig.records.remembers = true;
        if (passedBefore)
            rig.records.answers.insert(
                label, {PreviousPass{"p-1", "Line 3, station B", QDateTime::currentDateTimeUtc()}, false, {}});
        LineRig::Port& port = rig.addPort(kX);
        RigDevice& d = rig.plug(port, device([&](auto& o) { o.serial = serial; }));
        rig.start();
        rig.time.advance(10000);
        QCOMPARE(d.heard, QByteArray()); // nothing before its label
        QVERIFY(port.line.waitsForLabel());
        QCOMPARE(port.line.giveLabel(label), refusal.isEmpty() ? std::nullopt : std::optional<QString>(refusal));
        if (result.isEmpty()) {
            rig.time.advance(10000);
            QCOMPARE(d.heard, QByteArray());
            QVERIFY(rig.results.isEmpty());
            QVERIFY(port.line.waitsForLabel());
            return;
        }
        QVERIFY(rig.runUntilResults(1));
        QCOMPARE(d.commands, commands);
        const ResultRecord& r = rig.records.kept.first();
        QCOMPARE(r.result, result);
        QCOMPARE(r.deviceId, label);
        QCOMPARE(r.error, error);
        QCOMPARE(r.errorCode, error.isEmpty() ? QString() : QStringLiteral("identity_mismatch"));
        if (result != "already_upgraded")
            QCOMPARE(rig.records.asked_, QStringList{label + ":" + QString::fromLatin1(rig.image.sha256.left(8))});
    }

    // One identity on two ports at once: the second is not upgraded, and says why.
    void oneIdentityOnTwoPortsAtOnce() {
        LineRig rig(settingsFrom({"--id-pattern", "Serial: (\\S+)"}));
        LineRig::Port& a = rig.addPort(kA);
        LineRig::Port& b = rig.addPort(kB);
        RigDevice& first = rig.plug(a, device([](auto& o) { o.serial = "SN-5"; }));
        RigDevice& second = rig.plug(b, device([](auto& o) {
                                         o.serial = "SN-5";
                                         o.answerMs = 200;
                                     }));
        rig.start();
        QVERIFY(rig.runUntilResults(2));
        const DeviceResult& ra = rig.results.at(0).port == kA ? rig.results.at(0).result : rig.results.at(1).result;
        const DeviceResult& rb = rig.results.at(0).port == kB ? rig.results.at(0).result : rig.results.at(1).result;
        QVERIFY(ra.ok());
        QCOMPARE(rb.code, ErrorCode::DuplicateIdentity);
        QCOMPARE(rb.error.english(),
                 QStringLiteral("device SN-5 is being upgraded on ") + kA + QStringLiteral(" at the same time"));
        QCOMPARE(first.commands, QByteArray("upgrade\rupgrade\r1"));
        QCOMPARE(second.commands, QByteArray("upgrade\r2"));
    }

    // The record's transfer time is the transfer's own, from block 0 to the final ACK, not the wait for the
    // verdict that follows it.
    void theTransferTimeLeavesOutTheVerdict() {
        LineRig rig(settingsFrom({"--pass-text", "verified"}), QByteArray(40000, 'v'));
        RigDevice& d = rig.plug(rig.addPort(kX), device([](auto& o) {
                                    o.afterTransfer = {{5000, "\r\nImage verified.\r\n"}};
                                }));
        rig.start();
        QVERIFY(rig.runUntilResults(1));
        const DeviceResult& r = rig.results.first().result;
        QVERIFY(r.ok());
        QCOMPARE(d.transfersComplete, 1);
        QVERIFY2(r.transferMs > 0 && r.transferMs < 2000, qPrintable(QString::number(r.transferMs)));
        QVERIFY2(r.runMs >= r.transferMs + 5000, qPrintable(QString::number(r.runMs)));
        const QJsonObject record = ResultRecord::of(kX, rig.image, r).toJson();
        QCOMPARE(record.value("transfer_seconds").toDouble(), r.transferMs / 1000.0);
        QCOMPARE(record.value("bytes_per_second").toInteger(), qint64(40000 * 1000.0 / r.transferMs));
        QCOMPARE(record.value("error_code").toString(), QString());
        QVERIFY(record.value("error_code").isNull());
    }

    // A device that prints without end, between devices or as its verdict: what is kept and recorded stays
    // small, a line at most LineSplitter::kLongestLine long.
    void endlessTextIsBounded() {
        LineRig rig(
            settingsFrom({"--loop", "--next-device", "output", "--pass-text", "verified", "--verdict-timeout", "5"}));
        LineRig::Port& port = rig.addPort(kX);
        RigDevice& d = rig.plug(port, device([](auto& o) {
                                    o.afterTransfer = {{100, QByteArray(300000, 'z') + "verified"}};
                                }));
        rig.start();
        QVERIFY(rig.runUntilResults(1));
        const DeviceResult& r = rig.results.first().result;
        QVERIFY(r.ok());
        QVERIFY(r.verdict.size() <= LineSplitter::kLongestLine &&
                r.verdict.endsWith("verified")); // the piece that decided
        // Waiting for the next device while this one streams on.
        for (int k = 0; k < 200; ++k)
            rig.say(port, d, QByteArray(5000, 'y'), k * 5);
        rig.time.advance(2000);
        for (const QString& line : std::as_const(rig.printed))
            QVERIFY(line.size() <= LineSplitter::kLongestLine + 8);
        QVERIFY(rig.printed.size() > 1000);
    }

    // What each device printed goes to its port's log file, a time stamp of the wall clock before each line,
    // the tool's own notes marked.
    void theLogFile() {
        QTemporaryDir logs;
        LineRig rig(settingsFrom({"--id-pattern", "Serial: (\\S+)"}));
        rig.logFolder = logs.path();
        rig.plug(rig.addPort(kX), device([](auto& o) { o.serial = "Q-9"; }));
        rig.start();
        QVERIFY(rig.runUntilResults(1));
        QFile log(logs.filePath(QString(kX).replace('/', '_')));
        QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.first(), QStringLiteral("2026-12-16T09:00:00.000 [velmora-cli] device 1 started"));
        QVERIFY2(lines.contains("2026-12-16T09:00:00.005 Upgrade mode ready."), qPrintable(lines.join('\n')));
        QVERIFY(lines.contains(
            QRegularExpression("^2026-12-16T09:00:00\\.\\d{3} \\[velmora-cli\\] device identity: Q-9$")));
        QVERIFY(lines.last().endsWith(" [velmora-cli] device 1: ok"));
        for (const QString& line : lines)
            QVERIFY2(line.contains(QRegularExpression("^2026-12-16T09:00:\\d\\d\\.\\d{3} ")), qPrintable(line));
    }

    // A result that cannot be stored stops the line taking new units, says why, and the ending shows it; the
    // face hears that the record is missing.
    void aResultThatCannotBeStoredStopsTheLine() {
        LineRig rig(settingsFrom({"--loop"}));
        rig.records.refusal = "No space left on device";
        LineRig::Port& port = rig.addPort(kX);
        rig.addPort(kY); // waits for its first device
        rig.plug(port);
        rig.start();
        QVERIFY(rig.runUntil([&] { return rig.ended; }, 60000));
        QCOMPARE(rig.results.size(), 1);
        QCOMPARE(rig.results.first().result.recordProblem, QStringLiteral("No space left on device"));
        QCOMPARE(rig.session.ending(), LineSession::Ending::RecordsLost);
        QCOMPARE(rig.notices,
                 QStringList{"the result of " + kX +
                             "'s device 1 could not be stored in records.jsonl: No space left on device; no further "
                             "device is started"});
    }
};

QTEST_GUILESS_MAIN(tst_productionloop)
#include "tst_productionloop.moc"
