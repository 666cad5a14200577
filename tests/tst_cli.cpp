// Whole runs of the real velmora-cli on pseudo-terminals: devsim as the devices (its strict receiver, or
// lrzsz's rb), and where a device must misbehave in a way devsim does not play, the test plays it on the line
// itself. Production loops, signals, a terminal of 80 columns and a closed output pipe, as a line runs it.

#include "cli/CliOptions.h"
#include "line/LocalDatabase.h"
#include "support/BlockLayout.h"
#include "support/CliProcess.h"
#include "support/DevsimProcess.h"
#include "support/PtyPair.h"
#include "support/WaitUntil.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/ioctl.h>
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

QString cliPath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../velmora-cli"));
}

// velmora-cli, built beside the tests.
struct Cli : CliProcess {
    Cli(const QString& configDir, const QStringList& arguments) : CliProcess(configDir, cliPath(), arguments) {}
    void signal(int number) { ::kill(pid_t(process.processId()), number); }
};

// velmora-cli with a terminal of the given size as its stdout (and, when asked, as its stdin too), as an
// operator at a console runs it.
struct TerminalCli {
    PtyPair terminal;
    QProcess process;
    QByteArray shown;

    TerminalCli(const QString& configDir, const QStringList& arguments, int columns, bool terminalInput = false,
                int rows = 24, bool startedUnderNohup = false) {
        winsize size{};
        size.ws_col = ushort(columns);
        size.ws_row = ushort(rows);
        ::ioctl(terminal.terminalFd(), TIOCSWINSZ, &size);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configDir);
        process.setProcessEnvironment(env);
        const int fd = terminal.terminalFd();
        process.setChildProcessModifier([fd, terminalInput, startedUnderNohup] {
            ::dup2(fd, STDOUT_FILENO);
            if (terminalInput)
                ::dup2(fd, STDIN_FILENO);
            if (startedUnderNohup)
                std::signal(SIGHUP, SIG_IGN); // kept across exec, as nohup leaves it
        });
        process.start(cliPath(), arguments);
    }
    ~TerminalCli() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    bool waitForShown(const QByteArray& text, int timeoutMs = 60000) {
        return waitUntil([&] { return (shown += terminal.readAvailable()).contains(text); }, timeoutMs);
    }
    int finish(int timeoutMs = 60000) {
        const bool ended = waitUntil(
            [&] {
                shown += terminal.readAvailable();
                return process.state() == QProcess::NotRunning;
            },
            timeoutMs);
        shown += terminal.readAvailable();
        return ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    void signal(int number) { ::kill(pid_t(process.processId()), number); }
};

QByteArray sha256(const QByteArray& data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QList<QJsonObject> jsonLines(const QByteArray& text) {
    QList<QJsonObject> objects;
    for (const QByteArray& line : text.split('\n'))
        if (!line.isEmpty())
            objects << QJsonDocument::fromJson(line).object();
    return objects;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool hasC1Control(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            return true;
    return false;
}

} // namespace

class tst_cli : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> work;
    QString config() const { return work->filePath("config"); }
    QString image(const QByteArray& content) { return writeTestFile(work->filePath("fw.bin"), content); }
    // velmora-cli with this descriptor as its standard output.
    void startWithStdout(QProcess& cli, int fd, const QStringList& arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config());
        cli.setProcessEnvironment(env);
        cli.setChildProcessModifier([fd] { ::dup2(fd, STDOUT_FILENO); });
        cli.start(cliPath(), arguments);
    }
    // The test's own line as ComN.
    bool mapCom(int n, const QString& device) {
        return QFile::link(device, config() + QStringLiteral("/velmora/com%1").arg(n));
    }

private slots:
    void init() {
        work = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(config() + "/velmora"));
    }

    // Devices on one run, each with its own faults; every port's result as the JSON line says it, and what the
    // device saw. Every time rule of a device has its rows on virtual time (tst_productionloop); these show the
    // real program's wiring: the port, the engine, the results as a script reads them.
    void wholeRuns_data() {
        QTest::addColumn<QList<QStringList>>("devices"); // devsim's extra arguments, Com1 first
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("errors");     // by port; empty for ok
        QTest::addColumn<QVariantMap>("com1Fields"); // further fields of Com1's JSON line
        QTest::addColumn<QString>("com1Saw");        // how devsim's transfer on Com1 ended
        const QStringList ok;
        const QVariantMap none;
        QTest::newRow("one device") << QList<QStringList>{ok} << QStringList() << 0 << QStringList{""}
                                    << QVariantMap{{"device_id", QVariant()},
                                                   {"verdict", QVariant()},
                                                   {"error_code", QVariant()}}
                                    << "complete";
        QTest::newRow("three at once") << QList<QStringList>{ok, ok, ok} << QStringList() << 0
                                       << QStringList{"", "", ""} << none << "complete";
        QTest::newRow("one cancels among good ones")
            << QList<QStringList>{ok, {"--cancel-after", "2"}, ok} << QStringList() << 1
            << QStringList{"", "Cancelled by the device.", ""} << none << "complete";
        QTest::newRow("rb as the receiver") << QList<QStringList>{{"--receiver", "rb"}} << QStringList() << 0
                                            << QStringList{""} << none << "complete (rb)";
        QTest::newRow("the device verifies the image")
            << QList<QStringList>{{"--verdict", "pass", "--serial", "SN-0042"}}
            << QStringList{"--pass-text",    "Image verified", "--fail-text",
                           "Image rejected", "--id-pattern",   "Serial: (\\S+)"}
            << 0 << QStringList{""} << QVariantMap{{"device_id", "SN-0042"}, {"verdict", "Image verified."}}
            << "complete";
        QTest::newRow("the device rejects the image")
            << QList<QStringList>{{"--verdict", "reject"}}
            << QStringList{"--pass-text", "Image verified", "--fail-text", "Image rejected"} << 1
            << QStringList{"the device reported: Image rejected: bad signature."}
            << QVariantMap{{"verdict", "Image rejected: bad signature."}, {"error_code", "device_rejected"}}
            << "complete";
    }
    void wholeRuns() {
        QFETCH(QList<QStringList>, devices);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QStringList, errors);
        QFETCH(QVariantMap, com1Fields);
        QFETCH(QString, com1Saw);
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
            if (ok) {
                QVERIFY2(r.value("error").isNull(), qPrintable(r.value("error").toString()));
                QVERIFY(r.value("error_code").isNull());
            } else {
                QCOMPARE(r.value("error").toString(), errors[i]);
                QVERIFY(!r.value("error_code").toString().isEmpty());
            }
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
        const QJsonObject com1 = results.value("Com1");
        for (auto it = com1Fields.cbegin(); it != com1Fields.cend(); ++it)
            QVERIFY2(it.value().isNull() ? com1.value(it.key()).isNull()
                                         : com1.value(it.key()).toVariant() == it.value(),
                     qPrintable(it.key() + ": " + QJsonDocument(com1).toJson()));
        const QString received = summary(*sims[0]);
        QVERIFY2(received.startsWith(com1Saw), qPrintable(sims[0]->printed));
        QVERIFY2(!sims[0]->printed.contains("protocol violation"), qPrintable(sims[0]->printed));
    }

    // A device that never gets to the transfer, played by the test on the line: what the tool wrote, and why it
    // gave up. Its answers come in pieces a few milliseconds apart, as a real device's do. A device left in
    // upgrade mode is told to leave it ("2"), one whose receiver waits is cancelled (CAN).
    void devicesThatStallBeforeTheTransfer_data() {
        QTest::addColumn<QList<QByteArray>>("answer"); // to "upgrade" CR, piece by piece; then nothing more
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("interrupt"); // Ctrl-C once the answer is in, instead of a time-out
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("error");
        const QByteArray cancel(5, '\x18');
        // The request again each second until the answer comes: here, one more before the time-out.
        QTest::newRow("never answers the request")
            << QList<QByteArray>{} << QStringList{"--answer-timeout", "1.5"} << false
            << QByteArray("upgrade\rupgrade\r2") << "no answer to the upgrade request within 1.5 s";
        QTest::newRow("prints something, but not the ready text")
            << QList<QByteArray>{"\r\nUnknown \x9b"
                                 "2Jcom",
                                 "mand.\r\n"}
            << QStringList{"--ready-text", "Upgrade mode ready.", "--answer-timeout", "1.5"} << false
            << QByteArray("upgrade\rupgrade\r2") << "the device did not print \"Upgrade mode ready.\" within 1.5 s";
        QTest::newRow("Ctrl-C while the receiver is awaited")
            << QList<QByteArray>{"\r\nUpgrade mode ready.\r\n"} << QStringList{"--ready-text", "ready."} << true
            << QByteArray("upgrade\r1") + cancel << "interrupted";
    }
    void devicesThatStallBeforeTheTransfer() {
        QFETCH(QList<QByteArray>, answer);
        QFETCH(QStringList, options);
        QFETCH(bool, interrupt);
        QFETCH(QByteArray, written);
        QFETCH(QString, error);
        PtyPair line;
        QVERIFY(mapCom(1, line.devicePath()));
        Cli cli(config(),
                QStringList{"--json", "-v", "--port", "Com1"} + options + QStringList{image(patternBytes(3000))});
        QCOMPARE(line.readAtLeast(8), QByteArray("upgrade\r"));
        QByteArray got;
        for (const QByteArray& piece : answer) {
            line.write(piece);
            QTest::qWait(5); // the next piece a few milliseconds later
            got += line.readAvailable();
            QVERIFY2(!got.contains('1') || &piece == &answer.last(), "\"1\" went before the answer was complete");
        }
        if (interrupt) {
            got += line.readAtLeast(1);
            cli.signal(SIGINT);
        }
        QCOMPARE(cli.finish(), interrupt ? 130 : 1);
        got += line.readAvailable();
        QCOMPARE(QByteArray("upgrade\r") + got, written);
        const QJsonObject r = cli.results().value("Com1");
        QCOMPARE(r.value("error").toString(), error);
        // A time-out never comes before its time.
        if (options.contains("--answer-timeout"))
            QVERIFY2(r.value("seconds").toDouble() >= 1.5, qPrintable(cli.out));
        // What the device printed reaches the person as text: no control character of it acts on the terminal.
        QVERIFY2(!hasC1Control(cli.err), qPrintable(cli.err));
        if (answer.join().contains('\x9b'))
            QVERIFY2(cli.err.contains(QStringLiteral("Com1| Unknown \uFFFD2Jcommand.")), qPrintable(cli.err));
    }

    // Nothing attempted: exit 2, and not a byte on any port.
    void nothingIsWrittenWhenNothingCanBeAttempted_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        QTest::newRow("a missing file") << QStringList{"--port", "Com1", "--port", "Com2", "missing.bin"}
                                        << "missing.bin: no such file";
        QTest::newRow("a port name not understood")
            << QStringList{"--port", "Com1", "--port", "ttyUSB0", "fw.bin"} << "port name 'ttyUSB0' not understood";
        QTest::newRow("one device by two names") << QStringList{"--port", "Com1", "--port", "LINE", "fw.bin"}
                                                 << "ports 'Com1' and 'LINE' are the same device";
        QTest::newRow("Enter awaited without a terminal")
            << QStringList{"--port", "Com1", "--loop", "--next-device", "enter", "fw.bin"}
            << "--next-device enter waits for Enter on a terminal, and standard input is none";
        QTest::newRow("a language that is none of ours") << QStringList{"--language", "xx", "--port", "Com1", "fw.bin"}
                                                         << "velmora-cli: the language 'xx' is none of en, de, zh_CN";
    }
    void nothingIsWrittenWhenNothingCanBeAttempted() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        PtyPair line;
        QVERIFY(mapCom(1, line.devicePath()));
        arguments.replaceInStrings(QRegularExpression("^LINE$"), line.devicePath());
        problem.replace("LINE", line.devicePath());
        image(patternBytes(100));
        QDir::setCurrent(work->path());
        Cli cli(config(), arguments);
        cli.process.closeWriteChannel(); // standard input is no terminal
        QCOMPARE(cli.finish(), 2);
        QVERIFY2(cli.err.contains(problem), qPrintable(cli.err));
        QCOMPARE(cli.out, QString());
        QCOMPARE(line.readAvailable(), QByteArray());
    }

    // A file name that is no valid UTF-8 (Latin-1 bytes, as older systems wrote them) is still the file: its
    // bytes go into block 0 as they are, and the JSON stays valid UTF-8.
    void aFileNameThatIsNoUtf8() {
        const auto sim = device(config(), 1, {});
        const QByteArray content = patternBytes(2000);
        const QByteArray nativeName = QFile::encodeName(work->path()) + "/fw-\xe9t\xe9.bin";
        // No QString names this file, so the temporary folder could not remove it.
        const auto removeFile = qScopeGuard([&] { ::unlink(nativeName.constData()); });
        {
            QFile f;
            const int fd = ::open(nativeName.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
            QVERIFY(fd >= 0 && f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            f.write(content);
        }
        // The name's own bytes as the argument, as a shell passes them.
        QProcess shell;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config());
        shell.setProcessEnvironment(env);
        shell.start(QStringLiteral("/bin/sh"),
                    {"-c", "exec \"$0\" --json --port Com1 \"$(printf '%s/fw-\\351t\\351.bin' \"$1\")\"", cliPath(),
                     work->path()});
        QVERIFY(shell.waitForFinished(60000));
        QCOMPARE(shell.exitCode(), 0);
        const QByteArray out = shell.readAllStandardOutput();
        const QList<QJsonObject> results = jsonLines(out);
        QCOMPARE(results.size(), 1);
        QCOMPARE(QString::fromUtf8(out).toUtf8(), out); // valid UTF-8
        QCOMPARE(results[0].value("file").toString(), work->path() + QStringLiteral("/fw-\u00e9t\u00e9.bin"));
        QCOMPARE(results[0].value("sha256").toString().toLatin1(), sha256(content));
        const QString received = summary(*sim);
        QVERIFY2(received.startsWith(QStringLiteral("complete: name fw-\u00e9t\u00e9.bin, size 2000")),
                 qPrintable(received)); // the receiver reads the name's bytes one character per byte
    }

    // What a person reads when the output is no terminal: a line per device at its start, every 10 % and at
    // its end; on a terminal, a live line per port redrawn in place.
    void plainLinesWhenTheOutputIsNoTerminal() {
        const auto sim = device(config(), 1, {"--serial", "A7"});
        Cli cli(config(), {"--port", "Com1", "--id-pattern", "Serial: (\\S+)", image(patternBytes(12345))});
        QCOMPARE(cli.finish(), 0);
        QStringList lines = cli.out.split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.size() == 12, qPrintable(cli.out));
        QCOMPARE(lines.takeFirst(), QStringLiteral("Com1: device 1 started: fw.bin, 12345 bytes"));
        QVERIFY2(lines.takeLast().startsWith(QStringLiteral("Com1: device A7: ok: 12.3 KB in ")), qPrintable(cli.out));
        for (int tenth = 1; tenth <= 10; ++tenth)
            QCOMPARE(lines[tenth - 1], QStringLiteral("Com1: %1 %").arg(tenth * 10));
        QVERIFY(!cli.out.contains(u'\x1b'));
    }

    // On a terminal of 80 columns, with a port named as long as /dev/serial/by-id/... names are: every live
    // line fits, never losing its percentage and state, and each result is printed whole on a line of its own.
    void liveLinesFitTheTerminal() {
        const auto one = device(config(), 1, {"--baud", "115200"});
        const auto two = device(config(), 2, {"--baud", "115200", "--cancel-after", "20"});
        const QString longName = work->filePath("serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
        QVERIFY(QDir().mkpath(QFileInfo(longName).path()));
        QVERIFY(QFile::link(two->line, longName));
        TerminalCli cli(config(), {"--port", "Com1", "--port", longName, image(patternBytes(30000))}, 80);
        QCOMPARE(cli.finish(), 1);
        const QString text = QString::fromUtf8(cli.shown);
        // Both lines, redrawn in place: up to the first line, each line cleared and written anew.
        QVERIFY2(text.contains("\x1b[2A"), qPrintable(text.right(400)));
        int liveLines = 0;
        for (const QString& piece : text.split(QStringLiteral("\x1b[2K")).mid(1)) {
            const QString line = piece.left(piece.indexOf(u'\n'));
            ++liveLines;
            QVERIFY2(line.size() <= 79, qPrintable(line));
            QVERIFY2(line.contains(QRegularExpression(QStringLiteral("^Com[12] .* +\\d+ %  [a-z]"))), qPrintable(line));
        }
        QVERIFY(liveLines > 4);
        QVERIFY2(
            text.contains(QRegularExpression(QStringLiteral("Com1  \\[#*\\.+\\] +\\d+ %  sending  [\\d.]+ [KM]?B/s"))),
            qPrintable(text.right(400)));
        // Each result on a line of its own, above the live lines (which were erased for it, "ESC [J").
        QVERIFY2(text.contains(QStringLiteral("\x1b[JCom1: ok: 30.0 KB in ")), qPrintable(text.right(600)));
        QVERIFY2(text.contains(QStringLiteral("\x1b[J") + longName +
                               QStringLiteral(": failed at 68 %: Cancelled by the device. (0 passed, 1 failed)\n")),
                 qPrintable(text.right(600)));
    }

    // More ports than the terminal has rows: redrawing in place would scroll at every redraw, so plain lines.
    void morePortsThanRowsGivePlainLines() {
        std::vector<std::unique_ptr<DevsimProcess>> sims;
        QStringList arguments;
        for (int n = 1; n <= 3; ++n) {
            sims.push_back(device(config(), n, {}));
            arguments << "--port" << QStringLiteral("Com%1").arg(n);
        }
        TerminalCli cli(config(), arguments << image(patternBytes(3000)), 80, false, 3);
        QCOMPARE(cli.finish(), 0);
        QVERIFY2(!cli.shown.contains('\x1b'), cli.shown.constData());
        for (int n = 1; n <= 3; ++n)
            QVERIFY2(cli.shown.contains(QStringLiteral("Com%1: ok: ").arg(n).toUtf8()), cli.shown.constData());
    }

    // What the device prints: to a file per port with a time stamp per line, and with -v to stderr after the
    // port's name, never among the results on stdout.
    void deviceTextToTheLogAndToStderr() {
        const auto sim = device(config(), 1, {"--serial", "Q-9"});
        const QString logs = work->filePath("logs");
        Cli cli(config(), {"--json", "-v", "--log-dir", logs, "--id-pattern", "Serial: (\\S+)", "--port", "Com1",
                           image(patternBytes(3000))});
        QCOMPARE(cli.finish(), 0);
        QFile log(logs + "/Com1.log");
        QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
        const QString stamp = QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3} ");
        QVERIFY(lines.contains(QRegularExpression(stamp + QStringLiteral("Upgrade mode ready\\.$"))));
        // The tool's own notes, told apart: each device's start and identity, and its result.
        QVERIFY(lines.contains(QRegularExpression(stamp + QStringLiteral("\\[velmora-cli\\] device 1 started$"))));
        QVERIFY(lines.contains(QRegularExpression(stamp + QStringLiteral("\\[velmora-cli\\] device identity: Q-9$"))));
        QVERIFY(lines.contains(QRegularExpression(stamp + QStringLiteral("\\[velmora-cli\\] device 1: ok$"))));
        for (const QString& line : lines)
            QVERIFY2(line.contains(QRegularExpression(stamp)), qPrintable(line));
        QVERIFY2(cli.err.contains(QStringLiteral("\nCom1| Upgrade mode ready.\n")), qPrintable(cli.err));
        QCOMPARE(cli.results().value("Com1").value("result").toString(), QStringLiteral("ok"));
        QCOMPARE(cli.out.count(u'\n'), 1);
    }

    void interruptCancelsOnTheLine() {
        const auto sim = device(config(), 1, {"--baud", "115200"});
        Cli cli(config(), {"--port", "Com1", image(patternBytes(60000))});
        QVERIFY2(cli.waitForOutput("Com1: 20 %"), qPrintable(cli.out + cli.err));
        cli.signal(SIGINT);
        QCOMPARE(cli.finish(), 130);
        QVERIFY2(summary(*sim).startsWith("cancelled by the sender"), qPrintable(sim->printed));
        QVERIFY2(cli.out.contains(QRegularExpression("Com1: failed at [2-9]\\d %: Cancelled: interrupted.")),
                 qPrintable(cli.out));
    }

    // Unattended: a hang-up (the SSH session dropped, often with two SIGHUPs) or SIGTERM ends a loop as Ctrl-C
    // does, the transfer in flight cancelled on its line, and the results file holds every device that ended, a
    // whole line each, next to the live lines on the terminal; the summary is the last word. One signal of a kind
    // is one request to stop, however often it comes; under nohup a hang-up changes nothing.
    void signalsEndALoopWithItsRecord_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("underNohup");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("results"); // of the records, in order
        QTest::newRow("SIGHUP twice mid-transfer")
            << int(SIGHUP) << 2 << false << 129 << QStringList{"ok", "Cancelled: interrupted."};
        QTest::newRow("SIGTERM between devices") << int(SIGTERM) << 1 << false << 130 << QStringList{"ok"};
        QTest::newRow("SIGHUP under nohup, then SIGTERM between devices")
            << int(SIGHUP) << 2 << true << 130 << QStringList{"ok", "ok"};
    }
    void signalsEndALoopWithItsRecord() {
        QFETCH(int, signalNumber);
        QFETCH(int, times);
        QFETCH(bool, underNohup);
        QFETCH(int, exitCode);
        QFETCH(QStringList, results);
        const QByteArray content = patternBytes(40000);
        const QString resultsFile = work->filePath("r.jsonl");
        // The device boots again a while after its upgrade: on a line watched for output, that is the next
        // device.
        const auto sim = device(config(), 1, {"--baud", "115200", "--reboot-after", "2500"});
        TerminalCli cli(
            config(), {"--loop", "--next-device", "output", "--results", resultsFile, "--port", "Com1", image(content)},
            80, false, 24, underNohup);
        QVERIFY2(cli.waitForShown("Com1: ok: "), cli.shown.constData());
        QCOMPARE(jsonLines(readFile(resultsFile)).size(), 1);
        cli.shown.clear();
        if (results.size() > 1)
            QVERIFY2(cli.waitForShown("%  sending"), cli.shown.constData());
        for (int k = 0; k < times; ++k)
            cli.signal(signalNumber);
        if (underNohup) {
            QVERIFY2(cli.waitForShown("Com1: ok: "), cli.shown.constData()); // the transfer went on
            cli.signal(SIGTERM);
        }
        QCOMPARE(cli.finish(), exitCode);
        const QList<QJsonObject> records = jsonLines(readFile(resultsFile));
        QCOMPARE(records.size(), results.size());
        for (qsizetype k = 0; k < records.size(); ++k) {
            QCOMPARE(records[k].value("sha256").toString().toLatin1(), sha256(content));
            if (results[k] == "ok")
                QCOMPARE(records[k].value("result").toString(), QStringLiteral("ok"));
            else
                QCOMPARE(records[k].value("error").toString(), results[k]);
        }
        if (results.last() != "ok")
            QVERIFY2(sim->waitForPrinted("\ntransfer cancelled by the sender", 10000).size(), qPrintable(sim->printed));
        const QString shown = QString::fromUtf8(cli.shown);
        QVERIFY2(shown.contains(QRegularExpression(
                     QStringLiteral("\nall ports +%1 +\\d +[\\d.]+  [\\d.]+ s / ").arg(results.count("ok")))),
                 qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("time per device (least / median / most)")), qPrintable(shown));
    }

    // However the run ends while four ports are busy, each unit gets its record: none is closed while its device
    // is decided but not yet recorded.
    void everyPortKeepsItsRecord_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("signalNumber"); // sent once all four send; 0 for none
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("errorCode"); // of every record; empty for ok
        QTest::newRow("SIGTERM while four send") << QStringList{"--loop"} << int(SIGTERM) << 130 << "interrupted";
        QTest::newRow("--count 4 on four ports") << QStringList{"--loop", "--count", "4"} << 0 << 0 << "";
    }
    void everyPortKeepsItsRecord() {
        QFETCH(QStringList, options);
        QFETCH(int, signalNumber);
        QFETCH(int, exitCode);
        QFETCH(QString, errorCode);
        const QByteArray content = patternBytes(50000);
        const QString resultsFile = work->filePath("r.jsonl");
        std::vector<std::unique_ptr<DevsimProcess>> sims;
        QStringList arguments{"--json", "--results", resultsFile};
        for (int com = 1; com <= 4; ++com) {
            sims.push_back(device(config(), com, {"--baud", "115200"}));
            arguments << "--port" << QStringLiteral("Com%1").arg(com);
        }
        Cli cli(config(), options + arguments + QStringList{image(content)});
        if (signalNumber) {
            for (const auto& sim : sims)
                QVERIFY2(!sim->waitForPrinted("device: receiving", 60000).isEmpty(), qPrintable(sim->printed));
            cli.signal(signalNumber);
        }
        QCOMPARE(cli.finish(), exitCode);
        const QList<QJsonObject> records = jsonLines(readFile(resultsFile));
        QCOMPARE(records.size(), 4);
        QCOMPARE(jsonLines(cli.out.toUtf8()).size(), 4);
        QStringList ports;
        for (const QJsonObject& r : records) {
            QCOMPARE(r.value("error_code").toString(), errorCode);
            ports << r.value("port").toString();
        }
        ports.sort();
        QCOMPARE(ports, (QStringList{"Com1", "Com2", "Com3", "Com4"}));
        for (const auto& sim : sims)
            QVERIFY2(summary(*sim).startsWith(errorCode.isEmpty() ? "complete" : "cancelled by the sender"),
                     qPrintable(sim->printed));
    }

    // A device that refuses the transfer at "1" (CAN CAN and its reason) ends at once, with its reason, long
    // before the start time-out.
    void aDeviceThatRefusesEndsAtOnceWithItsReason() {
        const auto sim = device(config(), 1, {"--refuse", "Update refused: battery low"});
        Cli cli(config(), {"--json", "--start-timeout", "600", "--port", "Com1", image(patternBytes(3000))});
        QCOMPARE(cli.finish(), 1);
        const QJsonObject r = cli.results().value("Com1");
        QCOMPARE(r.value("error_code").toString(), QStringLiteral("device_cancelled"));
        QCOMPARE(r.value("error").toString(), QStringLiteral("Cancelled by the device: Update refused: battery low"));
        QVERIFY2(!sim->waitForPrinted("device: refused the transfer", 1000).isEmpty(), qPrintable(sim->printed));
    }

    // A production loop on a replug line: one device at a time on the same port, each unplugged once it has
    // said that it took the image. The later ones start listening 0.6 s after their port appears, as a unit's
    // firmware does after its USB adapter: the request that goes out as the port opens is not heard, and each is
    // upgraded all the same. The image is read once: emptied after the first device and replaced after the
    // second, the file no longer is what was checked, yet every device gets the checked bytes, and the results
    // say so.
    void everyDeviceOfALoopGetsTheCheckedImage() {
        const QByteArray content = patternBytes(5000);
        const QString file = image(content);
        // The port by the name of its link, which goes with the socket, as /dev/serial/by-path/... names do.
        const QString port = config() + "/velmora/com1";
        Cli cli(config(), {"--json", "--loop", "--count", "3", "--pass-text", "Image verified", "--port", port, file});
        for (int k = 1; k <= 3; ++k) {
            const auto sim = device(config(), 1,
                                    QStringList{"--once", "--verdict", "pass"} +
                                        (k > 1 ? QStringList{"--boot-delay", "600"} : QStringList()));
            const QString received = summary(*sim);
            QVERIFY2(received.startsWith("complete"), qPrintable(sim->printed + cli.err));
            QVERIFY2(received.contains(QStringLiteral("size 5000, sha256 ") + sha256(content)), qPrintable(received));
            QVERIFY(waitUntil([&] { return sim->process.state() == QProcess::NotRunning; }, 10000));
            QVERIFY2(cli.waitForOutput(QStringLiteral("\"device\":%1").arg(k)), qPrintable(cli.out + cli.err));
            if (k == 1)
                writeTestFile(file, {});
            if (k == 2)
                writeTestFile(file, patternBytes(50000).mid(7));
        }
        QVERIFY2(cli.finish() == 0, qPrintable(cli.out + cli.err));
        const QList<QJsonObject> lines = jsonLines(cli.out.toUtf8());
        QCOMPARE(lines.size(), 3);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(lines[k].value("result").toString(), QStringLiteral("ok"));
            QCOMPARE(lines[k].value("device").toInt(), k + 1);
            QCOMPARE(lines[k].value("passes").toInt(), k + 1);
            QCOMPARE(lines[k].value("bytes").toInt(), 5000);
            QCOMPARE(lines[k].value("sha256").toString().toLatin1(), sha256(content));
            QCOMPARE(lines[k].value("verdict").toString(), QStringLiteral("Image verified."));
        }
    }

    // After a good transfer the device is left alone: nothing is written until the next device, however soon
    // after the start command the transfer ended (before the status poll has caught up with it).
    void nothingIsWrittenAfterAGoodTransfer() {
        PtyPair line;
        QVERIFY(mapCom(1, line.devicePath()));
        Cli cli(config(), {"--json", "--loop", "--next-device", "output", "--port", "Com1", image(patternBytes(3000))});
        // Any device may still be booting when it is asked: once it has spoken and fallen quiet it is asked again,
        // and what follows is its answer.
        QCOMPARE(line.readAtLeast(8), QByteArray("upgrade\r"));
        line.write("\r\nUpgrade mode ready.\r\n");
        QCOMPARE(line.readAtLeast(8, 10000), QByteArray("upgrade\r"));
        line.write("\r\nUpgrade mode ready.\r\n");
        QCOMPARE(line.readAtLeast(1, 10000), QByteArray("1"));
        // The test is the receiver: it polls with "C" until block 0 comes, then answers whatever the sender writes.
        YmodemReceiver receiver;
        QElapsedTimer sincePoll;
        sincePoll.start();
        QVERIFY(waitUntil(
            [&] {
                const QByteArray bytes = line.readAvailable();
                if (!bytes.isEmpty())
                    line.write(receiver.feed(bytes));
                if (receiver.phase() == YmodemReceiver::Phase::WaitHeader && sincePoll.elapsed() >= 100) {
                    line.write(receiver.poll());
                    sincePoll.start();
                }
                return receiver.ended();
            },
            10000));
        QCOMPARE(receiver.phase(), YmodemReceiver::Phase::Done);
        QVERIFY2(cli.waitForOutput("\"result\":\"ok\""), qPrintable(cli.out + cli.err));
        QByteArray after;
        waitUntil([&] { return !(after += line.readAvailable()).isEmpty(); }, 1500); // past the next status poll
        QCOMPARE(after, QByteArray());
        cli.signal(SIGINT);
        QCOMPARE(cli.finish(), 130);
    }

    // --next-device enter: the operator says when the next device is in place.
    void enterStartsTheNextDevice() {
        const auto sim = device(config(), 1, {});
        TerminalCli cli(
            config(), {"--loop", "--count", "2", "--next-device", "enter", "--port", "Com1", image(patternBytes(3000))},
            100, true);
        QVERIFY(summary(*sim).startsWith("complete"));
        QVERIFY2(cli.waitForShown("press Enter for the next device"), cli.shown.constData());
        // Until Enter, the device is left alone: asked twice for its own upgrade (it was up already), not again.
        QVERIFY(sim->waitForPrinted("(device: upgrade mode[\\s\\S]*){3}", 0).isEmpty());
        cli.terminal.write("\n");
        QCOMPARE(cli.finish(), 0);
        QVERIFY(!sim->waitForPrinted("\ntransfer complete[^\n]*\n[\\s\\S]*\ntransfer complete", 10000).isEmpty());
        QVERIFY2(QString::fromUtf8(cli.shown).contains("(2 passed, 0 failed)"), cli.shown.constData());
    }

    // A closed output pipe is no reason to leave a device half-done, nor to die of it: Ctrl-C still cancels the
    // device's receiver or its transfer on its line and ends with 130.
    void aClosedOutputPipeChangesNothing() {
        const auto sim = device(config(), 1, {"--baud", "115200"});
        const QString resultsFile = work->filePath("r.jsonl");
        int pipeEnds[2];
        QVERIFY(::pipe(pipeEnds) == 0);
        ::close(pipeEnds[0]); // nobody reads: every write to stdout fails
        QProcess cli;
        startWithStdout(cli, pipeEnds[1], {"--results", resultsFile, "--port", "Com1", image(patternBytes(60000))});
        ::close(pipeEnds[1]);
        // The device's start went into the closed pipe already; the transfer takes some 5 s.
        QVERIFY(!sim->waitForPrinted("device: receiving", 10000).isEmpty());
        ::kill(pid_t(cli.processId()), SIGINT);
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 130);
        QVERIFY2(summary(*sim).startsWith("cancelled by the sender"), qPrintable(sim->printed));
        QCOMPARE(jsonLines(readFile(resultsFile)).value(0).value("error_code").toString(),
                 QStringLiteral("interrupted"));
    }

    // What is shown for people never holds up a line: with stdout a pipe that is full and never read (as a
    // terminal held with Ctrl-S or a stalled SSH link), the device is upgraded all the same, its record stored,
    // and the program ends by itself.
    void aStalledOutputHoldsUpNoLine() {
        const auto sim = device(config(), 1, {});
        const QString resultsFile = work->filePath("r.jsonl");
        int ends[2];
        QVERIFY(::pipe(ends) == 0);
        const auto closePipe = qScopeGuard([&] {
            ::close(ends[0]);
            ::close(ends[1]);
        });
        ::fcntl(ends[1], F_SETPIPE_SZ, 4096);
        ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
        const QByteArray filler(4096, '.');
        while (::write(ends[1], filler.constData(), size_t(filler.size())) > 0) {
        }
        ::fcntl(ends[1], F_SETFL, 0);
        QProcess cli;
        startWithStdout(cli, ends[1], {"--results", resultsFile, "--port", "Com1", image(patternBytes(30000))});
        QVERIFY2(summary(*sim).startsWith("complete"), qPrintable(sim->printed));
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(jsonLines(readFile(resultsFile)).value(0).value("result").toString(), QStringLiteral("ok"));
    }

    // A result that cannot be stored: the device is upgraded, the run says why the record is missing, and its exit
    // status is 3 rather than success.
    void aResultThatCannotBeStoredShowsInTheExitStatus() {
        const auto sim = device(config(), 1, {});
        Cli cli(config(), {"--results", "/dev/full", "--port", "Com1", image(patternBytes(3000))});
        QCOMPARE(cli.finish(), 3);
        QVERIFY(summary(*sim).startsWith("complete"));
        QVERIFY2(cli.err.contains("velmora-cli: the result of Com1's device 1 could not be stored in /dev/full: "),
                 qPrintable(cli.err));
        QVERIFY2(cli.out.contains("Com1: ok: "), qPrintable(cli.out));
    }

    // A unit that passed with this image is not upgraded twice: the records say so before "1" goes, and the unit
    // is told to leave upgrade mode. --reupgrade upgrades it all the same (a repaired unit). Every record says
    // when and where it was made.
    void aUnitIsNotUpgradedTwice() {
        const QString records = work->filePath("line.db");
        const QString file = image(patternBytes(3000));
        const QStringList line{"--json", "--records", records, "--id-pattern", "Serial: (\\S+)", "--port", "Com1"};
        {
            const auto sim = device(config(), 1, {"--serial", "SN-0042"});
            Cli first(config(), line + QStringList{file});
            QCOMPARE(first.finish(), 0);
            const QJsonObject r = first.results().value("Com1");
            QCOMPARE(r.value("result").toString(), QStringLiteral("ok"));
            QVERIFY(QUuid::fromString(r.value("id").toString()).version() == QUuid::Random);
            const QDateTime started = QDateTime::fromString(r.value("started_at").toString(), Qt::ISODateWithMs);
            const QDateTime ended = QDateTime::fromString(r.value("ended_at").toString(), Qt::ISODateWithMs);
            QVERIFY(r.value("ended_at").toString().endsWith("Z"));
            QVERIFY(started.isValid() && started <= ended && ended <= QDateTime::currentDateTimeUtc());
            QCOMPARE(r.value("host").toString(), QSysInfo::machineHostName());
            QCOMPARE(r.value("tool_version").toString(), QStringLiteral(VELMORA_VERSION));
        }
        {
            const auto sim = device(config(), 1, {"--serial", "SN-0042", "--trace"});
            Cli again(config(), line + QStringList{file});
            QCOMPARE(again.finish(), 0);
            const QJsonObject r = again.results().value("Com1");
            QCOMPARE(r.value("result").toString(), QStringLiteral("already_upgraded"));
            QVERIFY(r.value("previous_id").toString().size() == 36);
            QVERIFY2(again.err.isEmpty() || !again.err.contains("failed"), qPrintable(again.err));
            QVERIFY2(sim->waitForPrinted("device: left upgrade mode", 10000).size(), qPrintable(sim->printed));
            QVERIFY(sim->waitForPrinted("device: receiving", 0).isEmpty());
        }
        {
            const auto sim = device(config(), 1, {"--serial", "SN-0042"});
            Cli plain(config(),
                      QStringList{"--records", records, "--id-pattern", "Serial: (\\S+)", "--port", "Com1", file});
            QCOMPARE(plain.finish(), 0);
            QVERIFY2(plain.out.contains(QRegularExpression(
                         "^Com1: device SN-0042: ALREADY UPGRADED: passed on [^ ]+ at \\d\\d:\\d\\d ",
                         QRegularExpression::MultilineOption)),
                     qPrintable(plain.out));
        }
        const auto sim = device(config(), 1, {"--serial", "SN-0042"});
        Cli repaired(config(), line + QStringList{"--reupgrade", file});
        QCOMPARE(repaired.finish(), 0);
        QCOMPARE(repaired.results().value("Com1").value("result").toString(), QStringLiteral("ok"));
        QVERIFY(summary(*sim).startsWith("complete"));
    }

    // velmora-cli killed (SIGKILL) in the middle of a line: the database opens, and holds every record that was
    // reported, whole.
    void aKilledRunLeavesWholeRecords() {
        const QString records = work->filePath("killed.db");
        std::vector<std::unique_ptr<DevsimProcess>> sims;
        QStringList arguments{"--json", "--loop", "--next-device", "output", "--records", records};
        for (int com = 1; com <= 3; ++com) {
            sims.push_back(device(config(), com, {"--reboot-after", "2500"}));
            arguments << "--port" << QStringLiteral("Com%1").arg(com);
        }
        Cli cli(config(), arguments + QStringList{image(patternBytes(20000))});
        QVERIFY2(waitUntil(
                     [&] {
                         cli.collect();
                         return jsonLines(cli.out.toUtf8()).size() >= 4;
                     },
                     120000),
                 qPrintable(cli.out + cli.err));
        ::kill(pid_t(cli.process.processId()), SIGKILL);
        QVERIFY(cli.process.waitForFinished(10000));
        cli.collect();
        const QList<QJsonObject> reported = jsonLines(cli.out.toUtf8());
        LocalDatabase database;
        QCOMPARE(database.open(records), std::nullopt);
        QString problem;
        const QList<ResultRecord> kept = database.select({}, {}, 1000, &problem);
        QCOMPARE(problem, QString());
        QVERIFY2(kept.size() >= reported.size(), qPrintable(QString::number(kept.size())));
        QSet<QString> ids;
        for (const ResultRecord& r : kept)
            ids << r.id;
        for (const QJsonObject& r : reported) {
            QVERIFY(ids.contains(r.value("id").toString()));
            QCOMPARE(r.value("result").toString(), QStringLiteral("ok"));
        }
    }

    // The records down a pipe (--results /dev/stdout, read by a script): each arrives whole beside the live lines,
    // and the loop goes on to its next unit; a pipe has no disk to be pushed to.
    void resultsDownAPipe() {
        const auto sim = device(config(), 1, {"--baud", "115200", "--reboot-after", "2500"});
        Cli cli(config(), {"--loop", "--count", "2", "--next-device", "output", "--results", "/dev/stdout", "--port",
                           "Com1", image(patternBytes(3000))});
        QVERIFY2(cli.finish() == 0, qPrintable(cli.out + cli.err));
        QList<QJsonObject> records;
        for (const QByteArray& line : cli.outBytes.split('\n'))
            if (line.startsWith('{'))
                records << QJsonDocument::fromJson(line).object();
        QCOMPARE(records.size(), 2);
        for (int k = 0; k < 2; ++k) {
            QCOMPARE(records[k].value("device").toInt(), k + 1);
            QCOMPARE(records[k].value("result").toString(), QStringLiteral("ok"));
        }
    }

    // --list-ports: every serial port with the ComN that leads to it, a simulated device's too.
    void listPorts() {
        const auto sim = device(config(), 3, {});
        Cli plain(config(), {"--list-ports"});
        QCOMPARE(plain.finish(), 0);
        QVERIFY2(plain.out.startsWith("PORT "), qPrintable(plain.out));
        QVERIFY2(plain.out.contains(
                     QRegularExpression(QStringLiteral("\n%1 +Com3 ").arg(QRegularExpression::escape(sim->line)))),
                 qPrintable(plain.out));
        Cli json(config(), {"--list-ports", "--json"});
        QCOMPARE(json.finish(), 0);
        bool found = false;
        for (const QJsonObject& o : jsonLines(json.out.toUtf8()))
            found |= o.value("port").toString() == sim->line && o.value("com").toString() == "Com3";
        QVERIFY2(found, qPrintable(json.out));
    }
};

QTEST_GUILESS_MAIN(tst_cli)
#include "tst_cli.moc"
