// Whole runs of the real velmora-cli on pseudo-terminals: devsim as the devices (its strict receiver, or
// lrzsz's rb), and where a device must misbehave before the transfer, the test plays it on the line itself.

#include "cli/CliOptions.h"
#include "support/BlockLayout.h"
#include "support/CliProcess.h"
#include "support/DevsimProcess.h"
#include "support/PtyPair.h"
#include "support/WaitUntil.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

// devsim as ComN of a configuration shared by all devices of a run, polling fast to keep the runs short.
std::unique_ptr<DevsimProcess> device(const QString& configDir, int com, const QStringList& extraArgs) {
    return std::make_unique<DevsimProcess>(QStringLiteral(DEVSIM_PATH),
                                           QStringList{"--poll-ms", "100", "--trace"} + extraArgs, configDir, com);
}

// devsim's one-line summary of its transfer: "complete: name ...", "cancelled by the sender: ...".
QString summary(DevsimProcess& d) {
    return d.waitForPrinted(QStringLiteral("\ntransfer [^\n]*"), 10000).mid(10);
}

// velmora-cli, built beside the tests.
struct Cli : CliProcess {
    Cli(const QString& configDir, const QStringList& arguments)
        : CliProcess(configDir, QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../velmora-cli")),
                     arguments) {}
};

QByteArray sha256(const QByteArray& data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

} // namespace

class tst_cli : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> work;
    QString config() const { return work->filePath("config"); }
    QString image(const QByteArray& content) { return writeTestFile(work->filePath("fw.bin"), content); }
    // The test's own line as Com1.
    bool mapCom1(const PtyPair& line) { return QFile::link(line.devicePath(), config() + "/velmora/com1"); }

private slots:
    void init() {
        work = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(config() + "/velmora"));
    }

    // Devices on one run, each with its own faults; every port's result as the JSON line says it.
    void wholeRuns_data() {
        QTest::addColumn<QList<QStringList>>("devices"); // devsim's extra arguments, Com1 first
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("errors"); // by port; empty for ok
        const QStringList ok;
        QTest::newRow("one device") << QList<QStringList>{ok} << QStringList() << 0 << QStringList{""};
        QTest::newRow("three at once") << QList<QStringList>{ok, ok, ok} << QStringList() << 0
                                       << QStringList{"", "", ""};
        QTest::newRow("one cancels among good ones")
            << QList<QStringList>{ok, {"--cancel-after", "2"}, ok} << QStringList() << 1
            << QStringList{"", "Cancelled by the device.", ""};
        QTest::newRow("one falls silent mid-transfer")
            << QList<QStringList>{{"--silent-after", "2"}, ok} << QStringList{"--silence-timeout", "1"} << 1
            << QStringList{"Cancelled: no answer from the device for 1 s.", ""};
        QTest::newRow("rb as the receiver")
            << QList<QStringList>{{"--receiver", "rb"}} << QStringList() << 0 << QStringList{""};
        QTest::newRow("a device that NAKs, paced")
            << QList<QStringList>{{"--nak-block", "3", "--nak-times", "2", "--baud", "115200"}}
            << QStringList{"--ready-text", "Press 1"} << 0 << QStringList{""};
    }
    void wholeRuns() {
        QFETCH(QList<QStringList>, devices);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QStringList, errors);
        if (devices.first().contains("rb") && QStandardPaths::findExecutable("rb").isEmpty())
            QFAIL("lrzsz's rb is not installed");
        const QByteArray content = patternBytes(12345);
        const QString file = image(content);
        std::vector<std::unique_ptr<DevsimProcess>> sims;
        QStringList arguments{"--json"};
        for (int i = 0; i < devices.size(); ++i) {
            sims.push_back(device(config(), i + 1, devices[i]));
            arguments << "--port" << QStringLiteral("Com%1").arg(i + 1);
        }
        Cli cli(config(), arguments + options + QStringList{file});
        QCOMPARE(cli.finish(), exitCode);

        const QMap<QString, QJsonObject> results = cli.results();
        QCOMPARE(results.size(), devices.size());
        for (int i = 0; i < devices.size(); ++i) {
            const QString port = QStringLiteral("Com%1").arg(i + 1);
            const QJsonObject r = results.value(port);
            const bool ok = errors[i].isEmpty();
            QCOMPARE(r.value("port").toString(), port);
            QCOMPARE(r.value("result").toString(), ok ? QStringLiteral("ok") : QStringLiteral("failed"));
            if (ok)
                QVERIFY2(r.value("error").isNull(), qPrintable(r.value("error").toString()));
            else
                QCOMPARE(r.value("error").toString(), errors[i]);
            QCOMPARE(r.value("file").toString(), file);
            QCOMPARE(r.value("bytes").toInteger(), content.size());
            QCOMPARE(r.value("sha256").toString().toLatin1(), sha256(content));
            QVERIFY(r.value("seconds").toDouble() > 0);
            QVERIFY(r.value("resends").isDouble());
            const QString received = summary(*sims[std::size_t(i)]);
            if (ok) {
                QVERIFY2(r.value("bytes_per_second").toInteger() > 0, qPrintable(cli.out));
                QVERIFY2(received.startsWith("complete"), qPrintable(received));
                QVERIFY2(received.contains(QStringLiteral("sha256 ") + sha256(content)), qPrintable(received));
            }
        }
        if (devices.first().contains("--nak-block"))
            QCOMPARE(results.value("Com1").value("resends").toInt(), 2);
        if (errors.contains(QStringLiteral("Cancelled: no answer from the device for 1 s.")))
            QVERIFY(summary(*sims[0]).startsWith("cancelled by the sender")); // CAN CAN on the line
    }

    // A device that never gets to the transfer, played by the test on the line: what the tool wrote, and why it
    // gave up. Its answers come in pieces a few milliseconds apart, as a real device's do.
    void devicesThatStallBeforeTheTransfer_data() {
        QTest::addColumn<QList<QByteArray>>("answer"); // to "upgrade" CR, piece by piece; then nothing more
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("error");
        QTest::newRow("never answers the request")
            << QList<QByteArray>{} << QStringList{"--answer-timeout", "1"} << QByteArray("upgrade\r")
            << "no answer to the upgrade request within 1 s";
        QTest::newRow("answers, then its receiver never starts")
            << QList<QByteArray>{"\r\nUpgrade mo", "de ready.\r\n"} << QStringList{"--start-timeout", "1"}
            << QByteArray("upgrade\r1") << "the device's receiver did not ask for the file within 1 s";
        QTest::newRow("prints something, but not the ready text")
            << QList<QByteArray>{"\r\nUnknown com", "mand.\r\n"}
            << QStringList{"--ready-text", "Upgrade mode ready.", "--answer-timeout", "1"} << QByteArray("upgrade\r")
            << "the device did not print \"Upgrade mode ready.\" within 1 s";
        QTest::newRow("the ready text in pieces, then no receiver")
            << QList<QByteArray>{"\r\nUpgrade mo", "de rea", "dy.\r\n"}
            << QStringList{"--ready-text", "Upgrade mode ready.", "--start-timeout", "1"} << QByteArray("upgrade\r1")
            << "the device's receiver did not ask for the file within 1 s";
    }
    void devicesThatStallBeforeTheTransfer() {
        QFETCH(QList<QByteArray>, answer);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, written);
        QFETCH(QString, error);
        PtyPair line;
        QVERIFY(mapCom1(line));
        Cli cli(config(), QStringList{"--json", "--port", "Com1"} + options + QStringList{image(patternBytes(3000))});
        QCOMPARE(line.readAtLeast(8), QByteArray("upgrade\r"));
        QByteArray got;
        for (const QByteArray& piece : answer) {
            line.write(piece);
            QTest::qWait(5); // the next piece a few milliseconds later
            got += line.readAvailable();
            QVERIFY2(!got.contains('1') || &piece == &answer.last(), "\"1\" went before the answer was complete");
        }
        QCOMPARE(cli.finish(), 1);
        got += line.readAvailable();
        QCOMPARE(QByteArray("upgrade\r") + got, written);
        QCOMPARE(cli.results().value("Com1").value("error").toString(), error);
    }

    // Nothing attempted: exit 2, and not a byte on any port.
    void nothingIsWrittenWhenNothingCanBeAttempted_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        QTest::newRow("a missing file") << QStringList{"--port", "Com1", "--port", "Com2", "missing.bin"}
                                        << "missing.bin: no such file";
        QTest::newRow("a port name not understood")
            << QStringList{"--port", "Com1", "--port", "ttyUSB0", "fw.bin"} << "port name 'ttyUSB0' not understood";
    }
    void nothingIsWrittenWhenNothingCanBeAttempted() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        PtyPair line;
        QVERIFY(mapCom1(line));
        image(patternBytes(100));
        QDir::setCurrent(work->path());
        Cli cli(config(), arguments);
        QCOMPARE(cli.finish(), 2);
        QVERIFY2(cli.err.contains(problem), qPrintable(cli.err));
        QCOMPARE(cli.out, QString());
        QCOMPARE(line.readAvailable(), QByteArray());
    }

    // What a person reads when the output is no terminal: a line per device at its start, every 10 % and at
    // its end; on a terminal, a live line per port redrawn in place.
    void plainLinesWhenTheOutputIsNoTerminal() {
        const auto sim = device(config(), 1, {});
        Cli cli(config(), {"--port", "Com1", image(patternBytes(12345))});
        QCOMPARE(cli.finish(), 0);
        QStringList lines = cli.out.split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.size() == 12, qPrintable(cli.out));
        QCOMPARE(lines.takeFirst(), QStringLiteral("Com1: device 1 started: fw.bin, 12345 bytes"));
        QVERIFY2(lines.takeLast().startsWith(QStringLiteral("Com1: ok: 12.3 KB in ")), qPrintable(cli.out));
        for (int tenth = 1; tenth <= 10; ++tenth)
            QCOMPARE(lines[tenth - 1], QStringLiteral("Com1: %1 %").arg(tenth * 10));
        QVERIFY(!cli.out.contains(u'\x1b'));
    }

    void liveLinesOnATerminal() {
        // Paced as real lines, so that the lines are redrawn while the transfers run.
        const auto one = device(config(), 1, {"--baud", "115200"});
        const auto two = device(config(), 2, {"--baud", "115200"});
        PtyPair terminal;
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config());
        cli.setProcessEnvironment(env);
        const int terminalFd = terminal.terminalFd();
        cli.setChildProcessModifier([terminalFd] { ::dup2(terminalFd, STDOUT_FILENO); });
        cli.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../velmora-cli")),
                  {"--port", "Com1", "--port", "Com2", image(patternBytes(30000))});
        QByteArray shown;
        QVERIFY(waitUntil(
            [&] {
                shown += terminal.readAvailable();
                return cli.state() == QProcess::NotRunning;
            },
            60000));
        shown += terminal.readAvailable();
        QCOMPARE(cli.exitCode(), 0);
        // Both lines, redrawn in place: up to the first line, each line cleared and written anew.
        QVERIFY2(shown.contains("\x1b[2A"), shown.constData());
        const QString text = QString::fromLocal8Bit(shown);
        for (const char* port : {"Com1", "Com2"})
            QVERIFY2(
                text.contains(QStringLiteral("\x1b[2K%1  [####################] 100 %  ok: 30.0 KB in ").arg(port)),
                qPrintable(text.right(400)));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Com1  \\[#*\\.+\\] +\\d+ %  [\\d.]+ [KM]?B/s"))),
                 qPrintable(text.right(400)));
    }

    // What the device prints: to a file per port with a time stamp per line, and with -v to stderr after the
    // port's name, never among the results on stdout.
    void deviceTextToTheLogAndToStderr() {
        const auto sim = device(config(), 1, {});
        const QString logs = work->filePath("logs");
        Cli cli(config(), {"--json", "-v", "--log-dir", logs, "--port", "Com1", image(patternBytes(3000))});
        QCOMPARE(cli.finish(), 0);
        QFile log(logs + "/Com1.log");
        QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(lines.contains(
            QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT[\\d:.]+ Upgrade mode ready\\.$"))));
        for (const QString& line : lines)
            QVERIFY2(line.contains(
                         QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3} "))),
                     qPrintable(line));
        QVERIFY2(cli.err.contains(QStringLiteral("\nCom1| Upgrade mode ready.\n")), qPrintable(cli.err));
        QCOMPARE(cli.results().value("Com1").value("result").toString(), QStringLiteral("ok"));
        QCOMPARE(cli.out.count(u'\n'), 1);
    }

    void interruptCancelsOnTheLine() {
        const auto sim = device(config(), 1, {"--baud", "115200"});
        Cli cli(config(), {"--port", "Com1", image(patternBytes(60000))});
        QVERIFY2(cli.waitForOutput("Com1: 20 %"), qPrintable(cli.out + cli.err));
        ::kill(pid_t(cli.process.processId()), SIGINT);
        QCOMPARE(cli.finish(), 130);
        QVERIFY2(summary(*sim).startsWith("cancelled by the sender"), qPrintable(sim->printed));
        QVERIFY2(cli.out.contains(QRegularExpression("Com1: failed at [2-9]\\d %: Cancelled: interrupted.")),
                 qPrintable(cli.out));
    }

    void productionLoopWithThreeDevicesInTurn() {
        const QByteArray content = patternBytes(5000);
        // The port by the name of its link, which goes with the device, as /dev/serial/by-id/... names do.
        const QString port = config() + "/velmora/com1";
        Cli cli(config(), {"--json", "--loop", "--count", "3", "--port", port, image(content)});
        for (int k = 1; k <= 3; ++k) {
            // One device at a time on the same port: each one is unplugged when its upgrade is done.
            const auto sim = device(config(), 1, {"--once"});
            QVERIFY2(summary(*sim).startsWith("complete"), qPrintable(sim->printed + cli.err));
            QVERIFY(waitUntil([&] { return sim->process.state() == QProcess::NotRunning; }, 10000));
            QVERIFY2(cli.waitForOutput(QStringLiteral("\"device\":%1").arg(k)), qPrintable(cli.out + cli.err));
        }
        QVERIFY2(cli.finish() == 0, qPrintable(cli.out + cli.err));
        const QStringList lines = cli.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        for (int k = 0; k < 3; ++k) {
            const QJsonObject r = QJsonDocument::fromJson(lines[k].toUtf8()).object();
            QCOMPARE(r.value("result").toString(), QStringLiteral("ok"));
            QCOMPARE(r.value("device").toInt(), k + 1);
            QCOMPARE(r.value("passes").toInt(), k + 1);
            QCOMPARE(r.value("failures").toInt(), 0);
        }
    }
};

QTEST_GUILESS_MAIN(tst_cli)
#include "tst_cli.moc"
