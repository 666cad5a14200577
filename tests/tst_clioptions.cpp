// velmora-cli's command line, port names and image checks, and the exit codes of the real executable for a
// run that attempts nothing. Portable: these run under Wine against velmora-cli.exe too.

#include "cli/CliOptions.h"
#include "cli/PortName.h"
#include "cli/UpgradeImage.h"
#include "support/BlockLayout.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString cliPath() {
#ifdef Q_OS_WIN
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../velmora-cli.exe"));
#else
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../velmora-cli"));
#endif
}

} // namespace

class tst_clioptions : public QObject {
    Q_OBJECT

private slots:
    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no port") << QStringList{"fw.bin"} << "name at least one device with --port";
        QTest::newRow("no file") << QStringList{"--port", "Com1"} << "name the firmware image to send";
        QTest::newRow("two files") << QStringList{"--port", "Com1", "a.bin", "b.bin"}
                                   << "one firmware image at a time, not 'b.bin' as well";
        QTest::newRow("a port twice") << QStringList{"--port", "Com1", "--port", "Com1", "fw.bin"}
                                      << "port 'Com1' is given twice";
        QTest::newRow("a port name not understood")
            << QStringList{"--port", "LPT1", "fw.bin"}
            << "port name 'LPT1' not understood: use Com1..Com8 or the device's name on this system";
        QTest::newRow("baud not a number") << QStringList{"--port", "Com1", "--baud", "fast", "fw.bin"}
                                           << "--baud takes a whole number from 50 to 4000000, not 'fast'";
        QTest::newRow("a time-out of zero") << QStringList{"--port", "Com1", "--answer-timeout", "0", "fw.bin"}
                                            << "--answer-timeout takes a number of seconds above 0 and up to 86400, "
                                               "not '0'";
        QTest::newRow("count without loop") << QStringList{"--port", "Com1", "--count", "3", "fw.bin"}
                                            << "--count ends a production loop: use it with --loop";
        QTest::newRow("ready text without a request")
            << QStringList{"--port", "Com1", "--no-request", "--ready-text", "ready", "fw.bin"}
            << "--ready-text waits for the answer to a request that --no-request does not send";
        QTest::newRow("an unknown option")
            << QStringList{"--port", "Com1", "--fast", "fw.bin"} << "Unknown option 'fast'.";
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        const ParsedCliArguments parsed = parseCliArguments(QStringList{"velmora-cli"} + arguments);
        QVERIFY(!parsed.options);
        QCOMPARE(parsed.exitCode, 2);
        QCOMPARE(parsed.message, QStringLiteral("velmora-cli: %1\nTry 'velmora-cli --help' for more.\n").arg(problem));
    }

    void optionsAsGiven() {
        const ParsedCliArguments parsed = parseCliArguments({"velmora-cli", "--port",
                                                             "Com1",        "--port",
                                                             "Com8",        "--baud",
                                                             "921600",      "--ready-text",
                                                             "ready.",      "--answer-timeout",
                                                             "2.5",         "--start-timeout",
                                                             "5",           "--silence-timeout",
                                                             "0.25",        "--answer-delay",
                                                             "20",          "--json",
                                                             "--log-dir",   "logs",
                                                             "-v",          "--loop",
                                                             "--count",     "200",
                                                             "fw.bin"});
        QVERIFY(parsed.options);
        const CliOptions& o = *parsed.options;
        QCOMPARE(o.ports, (QStringList{"Com1", "Com8"}));
        QCOMPARE(o.file, QStringLiteral("fw.bin"));
        QCOMPARE(o.baudRate, 921600);
        QCOMPARE(o.readyText, QStringLiteral("ready."));
        QCOMPARE(o.answerTimeoutMs, 2500);
        QCOMPARE(o.startTimeoutMs, 5000);
        QCOMPARE(o.silenceTimeoutMs, 250);
        QCOMPARE(o.answerDelayMs, 20);
        QVERIFY(o.json && o.verbose && o.loop && !o.noRequest);
        QCOMPARE(o.logDir, QStringLiteral("logs"));
        QCOMPARE(o.count, 200);

        const CliOptions defaults = *parseCliArguments({"velmora-cli", "--port", "Com1", "fw.bin"}).options;
        QCOMPARE(defaults.baudRate, 115200);
        QCOMPARE(defaults.answerTimeoutMs, 10000);
        QCOMPARE(defaults.startTimeoutMs, 60000);
        QCOMPARE(defaults.silenceTimeoutMs, 30000);
        QVERIFY(!defaults.json && !defaults.loop && defaults.readyText.isEmpty());
    }

    void portNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("device"); // empty: not understood
#ifdef Q_OS_WIN
        QTest::newRow("Com1") << "Com1"
                              << "COM1";
        QTest::newRow("com8") << "com8"
                              << "COM8";
        QTest::newRow("COM12, the system's name") << "COM12"
                                                  << "COM12";
        QTest::newRow("COM12 as a device path") << "\\\\.\\COM12"
                                                << "COM12";
        QTest::newRow("a POSIX path") << "/dev/ttyUSB0"
                                      << "";
#else
        QTest::newRow("Com1, the fallback") << "Com1"
                                            << "/dev/ttyS0";
        QTest::newRow("com8") << "com8"
                              << "/dev/ttyS7";
        QTest::newRow("Com9 is no port of the list") << "Com9"
                                                     << "";
        QTest::newRow("a device path") << "/dev/ttyUSB0"
                                       << "/dev/ttyUSB0";
        QTest::newRow("by id") << "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"
                               << "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0";
        QTest::newRow("a bare name") << "ttyUSB0"
                                     << "";
#endif
        QTest::newRow("Com0") << "Com0"
                              << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }
    void portNames() {
        QFETCH(QString, name);
        QFETCH(QString, device);
        // Com1..Com8 fall back to their standard device when the configuration maps nothing.
        QTemporaryDir emptyConfig;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(emptyConfig.path()));
        const std::optional<ComPortTarget> target = portTarget(name);
        QCOMPARE(target ? target->devicePath : QString(), device);
    }

    void imageChecks() {
        QTemporaryDir dir;
        const QByteArray content = patternBytes(5000);
        const UpgradeImage image =
            std::get<UpgradeImage>(checkUpgradeImage(writeTestFile(dir.filePath("fw.bin"), content)));
        QCOMPARE(image.name, QStringLiteral("fw.bin"));
        QCOMPARE(image.size, qint64(5000));
        QCOMPARE(image.sha256, QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());

        const auto problem = [](const QString& path) { return std::get<QString>(checkUpgradeImage(path)); };
        QCOMPARE(problem(dir.filePath("gone.bin")), dir.filePath("gone.bin") + ": no such file");
        QCOMPARE(problem(dir.path()), dir.path() + ": not a file");
        writeTestFile(dir.filePath("empty.bin"), {});
        QCOMPARE(problem(dir.filePath("empty.bin")),
                 dir.filePath("empty.bin") + ": the file is empty, there is nothing to upgrade with");
    }

    // The real executable: a run that cannot be attempted ends with 2 and says why on stderr, before any port
    // is opened; --help and --version answer on stdout with 0.
    void exitCodes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stdoutHas");
        QTest::addColumn<QString>("stderrHas");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--port <PORT>"
                              << "";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "velmora-cli 1."
                                 << "";
        QTest::newRow("no arguments") << QStringList{} << 2 << ""
                                      << "name at least one device with --port";
        QTest::newRow("a port name not understood") << QStringList{"--port", "nonsense", "fw.bin"} << 2 << ""
                                                    << "port name 'nonsense' not understood";
        QTest::newRow("a missing file") << QStringList{"--port", "Com1", "missing.bin"} << 2 << ""
                                        << "missing.bin: no such file";
    }
    void exitCodes() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, stdoutHas);
        QFETCH(QString, stderrHas);
        QProcess cli;
        cli.start(cliPath(), arguments);
        QVERIFY2(cli.waitForFinished(30000), qPrintable(cli.errorString()));
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), exitCode);
        const QString out = QString::fromLocal8Bit(cli.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(cli.readAllStandardError());
        QVERIFY2(out.contains(stdoutHas) && (stdoutHas.isEmpty() || err.isEmpty()), qPrintable(out + err));
        QVERIFY2(err.contains(stderrHas) && (stderrHas.isEmpty() || out.isEmpty()), qPrintable(out + err));
    }
};

QTEST_GUILESS_MAIN(tst_clioptions)
#include "tst_clioptions.moc"
