// velmora-cli's command line, station profiles, port names and image checks, and the exit codes of the real
// executable for a run that attempts nothing. Portable: these run under Wine against velmora-cli.exe too.

#include "cli/CliOptions.h"
#include "cli/CliRun.h"
#include "cli/LoopSummary.h"
#include "cli/ProgressReport.h"
#include "cli/RecordsOptions.h"
#include "cli/Terminal.h"
#include "line/DeviceLogFile.h"
#include "line/StationProfile.h"
#include "line/UpgradeImage.h"
#include "serial/PortName.h"
#include "support/BlockLayout.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The path starts from the folder of the test binary, not from the working directory, so the tests
// can be started from anywhere; the executable has to lie one folder above the test binary. Only
// the .exe suffix differs between the platforms.
QString cliPath() {
#ifdef Q_OS_WIN
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../velmora-cli.exe"));
#else
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../velmora-cli"));
#endif
}

} // namespace

// Checks the command line from its text to the exit code of the running program. Qt Test pairs the
// slots by name: a slot ending in _data fills a table, and the slot without that ending runs once
// per row, where QFETCH needs the same names and types as the columns. Nearly all tests call the
// parsing and formatting functions in this process, with files they write to a temporary folder of
// their own; only exitCodes starts the executable. The port name tests change an environment
// variable of the whole process, so they set it anew for each row.
class tst_clioptions : public QObject {
    Q_OBJECT

private slots:
    // A row holds the arguments after the program's name and the bare problem; usageErrors puts
    // the program's name before it and the hint at --help after it. Apart from the fault it is
    // about, a row is meant to be in order, because only one problem is reported.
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
        // The limits are part of the expected text, so a change of the accepted baud rates has to
        // be made here too. The row itself tries a word, not a number outside the range.
        QTest::newRow("baud not a number") << QStringList{"--port", "Com1", "--baud", "fast", "fw.bin"}
                                           << "--baud takes a whole number from 50 to 4000000, not 'fast'";
        // The range is open at 0 and closed at 86400: zero is refused here, while
        // secondsAsMilliseconds has a row that takes the full 86400.
        QTest::newRow("a time-out of zero") << QStringList{"--port", "Com1", "--answer-timeout", "0", "fw.bin"}
                                            << "--answer-timeout takes a number of seconds above 0 and up to 86400, "
                                               "not '0'";
        QTest::newRow("count without loop") << QStringList{"--port", "Com1", "--count", "3", "fw.bin"}
                                            << "--count ends a production loop: use it with --loop";
        QTest::newRow("ready text without a request")
            << QStringList{"--port", "Com1", "--no-request", "--ready-text", "ready", "fw.bin"}
            << "--ready-text waits for the answer to a request that --no-request does not send";
        // The capital letter and the full stop set this apart from the other problems: it is the
        // wording of Qt's QCommandLineParser, passed on as it is.
        QTest::newRow("an unknown option")
            << QStringList{"--port", "Com1", "--fast", "fw.bin"} << "Unknown option 'fast'.";
        QTest::newRow("no resends at all") << QStringList{"--port", "Com1", "--max-resends", "0", "fw.bin"}
                                           << "--max-resends takes a whole number from 1 to 1000, not '0'";
        QTest::newRow("next device without a loop")
            << QStringList{"--port", "Com1", "--next-device", "output", "fw.bin"}
            << "--next-device tells a production loop when to go on: use it with --loop";
        QTest::newRow("next device some other way")
            << QStringList{"--port", "Com1", "--loop", "--next-device", "button", "fw.bin"}
            << "--next-device is replug, output or enter, not 'button'";
        // The pattern is a valid regular expression, but without a group there is nothing that
        // says which part of the match is the identity. The C++ literal doubles the backslash; the
        // pattern itself reads Serial: \S+.
        QTest::newRow("an identity pattern without a group")
            << QStringList{"--port", "Com1", "--id-pattern", "Serial: \\S+", "fw.bin"}
            << "--id-pattern 'Serial: \\S+' needs a capture group around the identity, as in 'Serial: (\\S+)'";
        // This one fails a step earlier than the row before: the group is opened and not closed,
        // so the pattern does not even compile, and the engine's reason follows the colon.
        QTest::newRow("an identity pattern that is none")
            << QStringList{"--port", "Com1", "--id-pattern", "Serial: (", "fw.bin"}
            << "--id-pattern 'Serial: (' is no regular expression: missing closing parenthesis";
        QTest::newRow("a verdict time without a verdict")
            << QStringList{"--port", "Com1", "--verdict-timeout", "5", "fw.bin"}
            << "--verdict-timeout waits for --pass-text or --fail-text: give one";
        // An empty text is contained in every string, so it would be found in whatever a device
        // sends; it has to be refused rather than looked for.
        QTest::newRow("an empty pass text")
            << QStringList{"--port", "Com1", "--pass-text", "", "fw.bin"} << "--pass-text takes a text to look for";
        // Each of these was taken without a word, though it cannot mean what it says.
        QTest::newRow("a text that passes and fails")
            << QStringList{"--port", "Com1", "--pass-text", "done", "--fail-text", "done", "fw.bin"}
            << "'done' is both a --pass-text and a --fail-text";
        // Listing excludes a port and a file alike, and both rows expect the same message. Alone,
        // --list-ports is a complete command line, as the end of optionsAsGiven shows.
        QTest::newRow("list the ports, and a port")
            << QStringList{"--list-ports", "--port", "Com1"}
            << "--list-ports lists the ports and upgrades nothing: give it without --port or a file";
        QTest::newRow("list the ports, and a file") << QStringList{"--list-ports", "fw.bin"}
                                                    << "--list-ports lists the ports and upgrades nothing: give it "
                                                       "without --port or a file";
        // A second --results is a mistake, not a list: --port and --pass-text may be repeated and
        // gather their values, but there is one results file.
        QTest::newRow("two results files")
            << QStringList{"--port", "Com1", "--results", "a.jsonl", "--results", "b.jsonl", "fw.bin"}
            << "--results is given twice";
        QTest::newRow("a language that is none of ours") << QStringList{"--language", "fr", "--port", "Com1", "fw.bin"}
                                                         << "the language 'fr' is none of en, de, zh_CN";
        // The code is compared as written: zh_CN is taken, zh-CN with a hyphen is not. The row
        // also shows that the language is checked when the ports are only to be listed, and that
        // the form with an equals sign reaches the same check.
        QTest::newRow("a language's code as the system writes it")
            << QStringList{"--language=zh-CN", "--list-ports"} << "the language 'zh-CN' is none of en, de, zh_CN";
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        // The parser expects the program's name as the first element, as
        // QCoreApplication::arguments() delivers it, so each row's arguments go after it.
        const ParsedCliArguments parsed = parseCliArguments(QStringList{"velmora-cli"} + arguments);
        QVERIFY(!parsed.options);
        QCOMPARE(parsed.exitCode, 2);
        // The message is complete, with prefix, hint and final newline, so a caller can print it
        // unchanged. For the row with two results files it reads "velmora-cli: --results is given
        // twice", then the hint on a line of its own.
        QCOMPARE(parsed.message, QStringLiteral("velmora-cli: %1\nTry 'velmora-cli --help' for more.\n").arg(problem));
    }

    // --language takes our codes; a profile's language key applies when the command line names none, and the
    // program speaks it from the moment the profile has been read. velmora-cli records takes the same.
    void theLanguage_data() {
        QTest::addColumn<QStringList>("arguments"); // PROFILE stands for a profile that speaks German
        QTest::addColumn<QString>("language");      // empty: the system's
        QTest::newRow("none") << QStringList{} << "";
        QTest::newRow("English") << QStringList{"--language", "en"} << "en";
        QTest::newRow("German") << QStringList{"--language=de"} << "de";
        QTest::newRow("Simplified Chinese") << QStringList{"--language", "zh_CN"} << "zh_CN";
        QTest::newRow("the profile's") << QStringList{"--profile", "PROFILE"} << "de";
        QTest::newRow("the command line's over the profile's")
            << QStringList{"--language", "zh_CN", "--profile", "PROFILE"} << "zh_CN";
    }
    // Runs the same arguments through both parsers, that of an upgrade and that of the records,
    // and expects both to settle on the same language.
    void theLanguage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QTemporaryDir dir;
        const QByteArray content = patternBytes(4000);
        writeTestFile(dir.filePath("fw.bin"), content);
        // The profile has to be valid in full, with an image that exists, its true SHA-256 and a
        // port; otherwise it would be refused for another reason before its language counted. The
        // image is named without a folder and is found beside the profile.
        const QString profile = writeTestFile(
            dir.filePath("line.vstation"),
            "image = fw.bin\nsha256 = " + QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex() +
                "\nport = Com1\nlanguage = de\n");
        // Asked before the replacement, because afterwards the placeholder is gone from the
        // arguments.
        const bool withProfile = arguments.contains("PROFILE");
        arguments.replaceInStrings("PROFILE", profile);

        LanguageChoice spoken;
        // A profile brings its own port and image. Without one they are added here, so that the
        // command line is complete and the language is the only thing that varies.
        const ParsedCliArguments parsed =
            parseCliArguments(QStringList{"velmora-cli"} + arguments +
                                  (withProfile ? QStringList() : QStringList{"--port", "Com1", "fw.bin"}),
                              &spoken);
        // QVERIFY2 leaves the slot when it fails, so the options are not dereferenced below if the
        // parser refused; the parser's message then explains the failure.
        QVERIFY2(parsed.options, qPrintable(parsed.message));
        QCOMPARE(parsed.options->language, language);
        // The two results differ when nobody names a language: the options keep the empty string,
        // while the choice in force has to be en.
        QCOMPARE(spoken.current(), language.isEmpty() ? QStringLiteral("en") : language);

        // A fresh choice, so that the language found below can only have been set by the second
        // parser and is not left over from the first.
        LanguageChoice listed;
        // The records parser needs --records where no profile is given. The test does not create
        // records.db: parsing has to succeed on the name alone.
        const ParsedRecordsArguments records = parseRecordsArguments(
            QStringList{"velmora-cli", "records"} + arguments +
                (withProfile ? QStringList() : QStringList{"--records", dir.filePath("records.db")}),
            QDate::currentDate(), &listed);
        QVERIFY2(records.options, qPrintable(records.message));
        QCOMPARE(listed.current(), spoken.current());
    }
    // The records parser words its refusal in its own way, with the hint at --help in brackets on
    // the same line. With --records given, the language is the only thing wrong.
    void theRecordsRefuseALanguageNoneOfOurs() {
        const ParsedRecordsArguments parsed = parseRecordsArguments(
            {"velmora-cli", "records", "--records", "r.db", "--language", "xx"}, QDate::currentDate());
        QCOMPARE(parsed.exitCode, 2);
        QCOMPARE(parsed.message, QStringLiteral("velmora-cli records: the language 'xx' is none of en, de, zh_CN (see "
                                                "'velmora-cli records --help')\n"));
    }

    // Seconds as milliseconds: exact to the millisecond given (a profile saved and read again keeps its value),
    // and a fraction of a millisecond rounds up, so that no time-out comes before its time.
    void secondsAsMilliseconds_data() {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("ms");
        QTest::newRow("2.007") << "2.007" << 2007;
        QTest::newRow("0.29") << "0.29" << 290;
        QTest::newRow("1.1") << "1.1" << 1100;
        // 0.0005 s is half a millisecond. Rounded down it would become 0, the very time-out that
        // usageErrors sees refused.
        QTest::newRow("half a millisecond") << "0.0005" << 1;
        // The upper end of the range is included: 86400 s give 86400000 ms, well within an int of
        // 32 bits.
        QTest::newRow("a day") << "86400" << 86400000;
    }
    void secondsAsMilliseconds() {
        QFETCH(QString, seconds);
        QFETCH(int, ms);
        const ParsedCliArguments parsed =
            parseCliArguments({"velmora-cli", "--port", "Com1", "--answer-timeout", seconds, "fw.bin"});
        QVERIFY(parsed.options);
        QCOMPARE(parsed.options->line.answerTimeoutMs, ms);
    }

    // Parses three command lines: one with the general options, one with those of a production
    // loop, and one with nothing but port and file for the defaults. Where a default is checked
    // below, the value given above differs from it, so an option that is read but ignored shows
    // up.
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
        QCOMPARE(o.line.baudRate, 921600);
        QCOMPARE(o.line.readyText, QStringLiteral("ready."));
        // The time-outs are given in seconds and kept in milliseconds, 2.5 becoming 2500;
        // --answer-delay is given in milliseconds already, so its 20 stays 20.
        QCOMPARE(o.line.answerTimeoutMs, 2500);
        QCOMPARE(o.line.startTimeoutMs, 5000);
        QCOMPARE(o.line.silenceTimeoutMs, 250);
        QCOMPARE(o.line.answerDelayMs, 20);
        QVERIFY(o.json && o.verbose && o.line.loop && !o.line.noRequest);
        QCOMPARE(o.logDir, QStringLiteral("logs"));
        QCOMPARE(o.line.count, 200);

        // Kept by value, because the parsed result is a temporary that ends with this statement; a
        // reference into it would dangle in the checks below.
        const CliOptions line = *parseCliArguments({"velmora-cli",  "--port",        "Com1",
                                                    "--loop",       "--next-device", "output",
                                                    "--id-pattern", "SN=(\\d+)",     "--pass-text",
                                                    "verified",     "--pass-text",   "OK",
                                                    "--fail-text",  "rejected",      "--verdict-timeout",
                                                    "12",           "--max-resends", "4",
                                                    "--results",    "r.jsonl",       "fw.bin"})
                                     .options;
        QCOMPARE(line.line.nextDevice, NextDevice::Output);
        QCOMPARE(line.line.idPattern, QStringLiteral("SN=(\\d+)"));
        // Repeated --pass-text options add up, in the order given.
        QCOMPARE(line.line.passTexts, (QStringList{"verified", "OK"}));
        QCOMPARE(line.line.failTexts, QStringList{"rejected"});
        QCOMPARE(line.line.verdictTimeoutMs, 12000);
        QCOMPARE(line.line.maxResends, 4);
        QCOMPARE(line.resultsFile, QStringLiteral("r.jsonl"));

        // These defaults are what a user gets who gives only a port and a file; whoever changes
        // one has to change it here as well.
        const CliOptions defaults = *parseCliArguments({"velmora-cli", "--port", "Com1", "fw.bin"}).options;
        QCOMPARE(defaults.line.baudRate, 115200);
        QCOMPARE(defaults.line.answerTimeoutMs, 10000);
        QCOMPARE(defaults.line.startTimeoutMs, 60000);
        QCOMPARE(defaults.line.silenceTimeoutMs, 30000);
        QVERIFY(!defaults.json && !defaults.line.loop && defaults.line.readyText.isEmpty());
        QCOMPARE(defaults.line.maxResends, 10);
        QCOMPARE(defaults.line.nextDevice, NextDevice::Replug);
        QCOMPARE(defaults.line.verdictTimeoutMs, 30000);
        // The verdict time-out has its default of 30000 ms even here, but without a pass or fail
        // text there is no verdict to wait for: the texts decide, not the time-out.
        QVERIFY(!defaults.line.waitsForVerdict() && defaults.line.idPattern.isEmpty() &&
                defaults.resultsFile.isEmpty());
        QVERIFY(parseCliArguments({"velmora-cli", "--list-ports"}).options->listPorts);
    }

    // The two platforms have tables of their own, since the same name leads to different devices;
    // the last two rows hold on both.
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
        // The literal stands for \\.\COM12, the Windows device path. The prefix is dropped, so
        // that both spellings of a port lead to the same device.
        QTest::newRow("COM12 as a device path") << "\\\\.\\COM12"
                                                << "COM12";
        QTest::newRow("a POSIX path") << "/dev/ttyUSB0"
                                      << "";
#else
        QTest::newRow("Com1, the fallback") << "Com1"
                                            << "/dev/ttyS0";
        // The letters' case does not matter, and the numbers shift by one: Com ports count from 1
        // and ttyS devices from 0, so com8 is /dev/ttyS7.
        QTest::newRow("com8") << "com8"
                              << "/dev/ttyS7";
        // The list ends at Com8 here. On Windows a higher number such as COM12 is still taken,
        // being the system's own name for a port.
        QTest::newRow("Com9 is no port of the list") << "Com9"
                                                     << "";
        QTest::newRow("a device path") << "/dev/ttyUSB0"
                                       << "/dev/ttyUSB0";
        QTest::newRow("by id") << "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"
                               << "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0";
        // A device has to be given by its path; the file name alone is not completed with /dev/.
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
        // Points the configuration at an empty folder before the name is looked up, so that a
        // mapping on the developer's own machine cannot change the result. The variable outlives
        // the slot while the folder does not, hence a new one for each row.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(emptyConfig.path()));
        const std::optional<ComPortTarget> target = portTarget(name);
        // A name not understood gives no target; it is compared as an empty string, which is how
        // the table writes it.
        QCOMPARE(target ? target->devicePath : QString(), device);
    }

    void imageChecks() {
        QTemporaryDir dir;
        const QByteArray content = patternBytes(5000);
        // checkUpgradeImage returns either the image or the reason against it. std::get throws
        // when the variant holds the other one, so a refusal here cannot pass unnoticed.
        const UpgradeImage image =
            std::get<UpgradeImage>(checkUpgradeImage(writeTestFile(dir.filePath("fw.bin"), content)));
        QCOMPARE(image.name, QStringLiteral("fw.bin"));
        // QCOMPARE wants the same type on both sides, hence the cast of the literal to qint64.
        QCOMPARE(image.size, qint64(5000));
        QCOMPARE(image.sha256, QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());

        // Takes the reason out of the result, and throws if the file was accepted. In the checks
        // below, each reason starts with the path exactly as it was passed in.
        const auto problem = [](const QString& path) { return std::get<QString>(checkUpgradeImage(path)); };
        QCOMPARE(problem(dir.filePath("gone.bin")), dir.filePath("gone.bin") + ": no such file");
        QCOMPARE(problem(dir.path()), dir.path() + ": not a file");
        // This file exists and can be read but holds no bytes, which sets it apart from the
        // missing file above.
        writeTestFile(dir.filePath("empty.bin"), {});
        QCOMPARE(problem(dir.filePath("empty.bin")),
                 dir.filePath("empty.bin") + ": the file is empty, there is nothing to upgrade with");
    }

    // A station profile as the engineer writes it: every key read, paths from the profile's folder, a # after
    // white space starting a comment; and each fault refused with its line and the reason.
    void stationProfiles_data() {
        QTest::addColumn<QStringList>("lines"); // IMAGE stands for the image's name, SHA for its SHA-256
        QTest::addColumn<QString>("problem");   // empty: read; else what follows "FILE:"
        QTest::addColumn<QString>("name");      // what a profile that reads holds
        QTest::addColumn<QStringList>("passTexts");
        QTest::addColumn<QString>("idPattern");
        QTest::addColumn<QString>("lock");
        // A row has to fill all six columns in the order they were added. The two helpers do so
        // and leave empty whatever does not apply: the problem of a profile that reads, and the
        // contents of one that is refused.
        const auto read = [](const char* tag, const QStringList& lines, const QString& name,
                             const QStringList& passTexts, const QString& idPattern, const QString& lock = {}) {
            QTest::newRow(tag) << lines << QString() << name << passTexts << idPattern << lock;
        };
        const auto refused = [](const char* tag, const QStringList& lines, const QString& problem) {
            QTest::newRow(tag) << lines << problem << QString() << QStringList() << QString() << QString();
        };
        const QStringList good{"# line 3",     "name = Line 3", "image = IMAGE",
                               "sha256 = SHA", "port = Com1",   "port = Com2"};
        read("good", good, "Line 3", {}, {});
        read("comments after values",
             {"# line 3", "name = Line 3   # by the door", "image = IMAGE\t# beside the profile", "sha256 = SHA",
              "port = Com1", "port = Com2   # fixture A", "pass-text = Image verified   # the unit's last line",
              "id-pattern = Serial: (\\S+) # on the label", "  # an indented comment"},
             "Line 3", {"Image verified"}, "Serial: (\\S+)");
        read("a # not after white space is the value's",
             {"name = Line#3", "image = IMAGE", "sha256 = SHA", "port = Com1", "port = Com2", "pass-text = OK#1",
              "id-pattern = No#(\\d+)"},
             "Line#3", {"OK#1"}, "No#(\\d+)");
        // The engineer's password as its hash alone; base64 brings its own = and / to the value.
        const QString lock = "pbkdf2-sha256$1000$Zml4ZWQgc2FsdCAxNiBieQ==$94QT3Kv79xKyCgSDRqFaSQ5+rbXp8KAWZMIWu7XrGc4=";
        // The value contains equals signs itself, so a line has to be split at its first one only.
        // The comment after it must not become part of the lock.
        read("a lock", good + QStringList{"lock = " + lock + "   # Set up's"}, "Line 3", {}, {}, lock);
        // The # follows white space and starts a comment, so the value left over is empty and is
        // refused just like an empty --pass-text.
        refused("a value that is only a comment", good + QStringList{"pass-text = # none yet"},
                "7: pass-text takes a text to look for");
        refused("an unknown key", good + QStringList{"speed = 9"}, "7: unknown key 'speed'");
        refused("a bad value", good + QStringList{"answer-timeout = soon"},
                "7: answer-timeout takes a number of seconds above 0 and up to 86400, not 'soon'");
        refused("no key and value", good + QStringList{"port Com3"}, "7: 'port Com3' is no 'key = value' line");
        refused("a missing image", {"image = gone.bin", "sha256 = SHA", "port = Com1"},
                "1: FOLDER/gone.bin: no such file");
        refused("an image that changed", {"image = IMAGE", "sha256 = " + QString(64, '0'), "port = Com1"},
                "1: FOLDER/IMAGE is not the image the profile names: its SHA-256 is SHORT..., the profile's "
                "000000000000...");
        // What concerns the profile as a whole has no line to point at, so the problem starts with
        // a space and the message reads "FILE: the profile names no port".
        refused("no port", {"image = IMAGE", "sha256 = SHA"}, " the profile names no port");
        refused("a port twice", good + QStringList{"port = Com1"}, "7: port 'Com1' is given twice");
        // A second name is refused whatever its value, while port may be repeated as long as the
        // ports differ.
        refused("a key twice", good + QStringList{"name = again"}, "7: name is given twice");
        // Each line is right by itself and only the two together are not, so no line number is
        // given here either.
        refused("a pass and a fail text alike", good + QStringList{"pass-text = done", "fail-text = done"},
                " 'done' is both a pass-text and a fail-text");
        refused("no-request is yes or no", good + QStringList{"no-request = maybe"},
                "7: no-request is yes or no, not 'maybe'");
        refused("a password for a lock", good + QStringList{"lock = line3"},
                "7: a lock is written pbkdf2-sha256$ITERATIONS$SALT$HASH");
    }
    // Writes the row's lines to a file and reads it. A refusal is compared word for word and ends
    // the test; a profile that reads is checked, saved under another name, read again and compared
    // with the first.
    void stationProfiles() {
        QFETCH(QStringList, lines);
        QFETCH(QString, problem);
        QFETCH(QString, name);
        QFETCH(QStringList, passTexts);
        QFETCH(QString, idPattern);
        QFETCH(QString, lock);
        QTemporaryDir dir;
        const QByteArray content = patternBytes(4000);
        writeTestFile(dir.filePath("fw.bin"), content);
        const QString sha = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
        // The replacement respects case, so the keys image and sha256 in small letters stay as
        // they are and only the placeholders change.
        lines.replaceInStrings("IMAGE", "fw.bin").replaceInStrings("SHA", sha);
        const QString path = writeTestFile(dir.filePath("line.vstation"), (lines.join('\n') + '\n').toUtf8());
        const std::variant<StationProfile, QString> read = readStationProfile(path);
        const QString* why = std::get_if<QString>(&read);
        if (!problem.isEmpty()) {
            QVERIFY2(why, "the profile was read");
            // The expected text gets the values known only now: the temporary folder as an
            // absolute path, the image's name and the first 12 digits of its hash.
            problem.replace("FOLDER", QDir(dir.path()).absolutePath())
                .replace("IMAGE", "fw.bin")
                .replace("SHORT", sha.left(12));
            QCOMPARE(*why, path + ":" + problem);
            return;
        }
        if (why)
            QFAIL(qPrintable(*why));
        const StationProfile& p = std::get<StationProfile>(read);
        QCOMPARE(p.name, name);
        // The name in the profile is also the station's name in the line settings; both have to be
        // filled.
        QCOMPARE(p.line.station, name);
        QCOMPARE(p.image, QDir(dir.path()).absoluteFilePath("fw.bin"));
        // Every profile in the table that reads names these two ports, so they need no column of
        // their own.
        QCOMPARE(p.ports, (QStringList{"Com1", "Com2"}));
        QCOMPARE(p.line.passTexts, passTexts);
        QCOMPARE(p.line.idPattern, idPattern);
        QCOMPARE(p.lock, lock);
        // A profile means a production loop: none of the rows asks for one, and yet it is switched
        // on.
        QVERIFY(p.line.loop);
        // Saved and read again, the same profile.
        const QString again = dir.filePath("again.vstation");
        // Saving too returns either a profile or a reason. The variant is declared in the if
        // statement so that it lives as long as the pointer into it.
        if (const std::variant<StationProfile, QString> saved = saveStationProfile(p, again);
            const QString* why = std::get_if<QString>(&saved))
            QFAIL(qPrintable(*why));
        const StationProfile q = std::get<StationProfile>(readStationProfile(again));
        QCOMPARE(q.name, p.name);
        QCOMPARE(q.image, p.image);
        QCOMPARE(q.sha256, p.sha256);
        QCOMPARE(q.ports, p.ports);
        QCOMPARE(q.line.passTexts, p.line.passTexts);
        QCOMPARE(q.line.idPattern, p.line.idPattern);
        // Compared with the first reading, not with a number: the time-out went from milliseconds
        // to the seconds of the file and back, and must not have changed on the way.
        QCOMPARE(q.line.answerTimeoutMs, p.line.answerTimeoutMs);
        QCOMPARE(q.lock, p.lock);
    }

    // velmora-cli runs the line a profile describes; options given beside it override the profile's.
    void theCommandLineTakesAProfile() {
        QTemporaryDir dir;
        const QByteArray content = patternBytes(4000);
        writeTestFile(dir.filePath("fw.bin"), content);
        const QByteArray sha = QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
        const QString profile = writeTestFile(
            dir.filePath("line.vstation"),
            "name = Line 3\nimage = fw.bin\nsha256 = " + sha +
                "\nport = Com1\nport = Com2\npass-text = verified\nanswer-timeout = 4\nresults = r.jsonl\n");
        const CliOptions o = *parseCliArguments({"velmora-cli", "--profile", profile}).options;
        QCOMPARE(o.ports, (QStringList{"Com1", "Com2"}));
        QCOMPARE(o.file, QDir(dir.path()).absoluteFilePath("fw.bin"));
        // The hash comes along from the profile as the one the image is to be held to.
        QCOMPARE(o.imageSha256, sha);
        QCOMPARE(o.line.station, QStringLiteral("Line 3"));
        QCOMPARE(o.line.passTexts, QStringList{"verified"});
        QCOMPARE(o.line.answerTimeoutMs, 4000);
        // The results file, like the image, is looked for from the profile's folder and not from
        // the working directory.
        QCOMPARE(o.resultsFile, QDir(dir.path()).absoluteFilePath("r.jsonl"));
        QVERIFY(o.line.loop);
        const CliOptions over = *parseCliArguments({"velmora-cli", "--profile", profile, "--port", "Com3",
                                                    "--pass-text", "done", "--answer-timeout", "2"})
                                     .options;
        // An option beside the profile replaces its list and does not add to it: Com3 alone
        // remains, not Com1, Com2 and Com3. The same goes for the pass texts.
        QCOMPARE(over.ports, QStringList{"Com3"});
        QCOMPARE(over.line.passTexts, QStringList{"done"});
        QCOMPARE(over.line.answerTimeoutMs, 2000);
        // Overriding port, text and time-out leaves the image alone, so the profile's hash still
        // applies.
        QCOMPARE(over.imageSha256, sha);
        // Another image beside it is that image's own, with no profile's hash to hold it to.
        QVERIFY(parseCliArguments({"velmora-cli", "--profile", profile, "other.bin"}).options->imageSha256.isEmpty());
        // A profile that cannot be read ends like a mistake on the command line: no options, and
        // exit code 2.
        const ParsedCliArguments bad = parseCliArguments({"velmora-cli", "--profile", dir.filePath("none.vstation")});
        QVERIFY(!bad.options);
        QCOMPARE(bad.exitCode, 2);
    }

    // A live line never wider than the terminal: name, percent and state stay; the bar gives way first, the
    // details are cut last.
    void liveLinesFit_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("details");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("line");
        // With room to spare the bar has its full 20 cells, 10 of them filled at 50 %. The
        // percentage is padded to three places, so the text after it does not jump as it grows.
        QTest::newRow("room for all") << "Com1" << 50 << "sending"
                                      << "11.3 KB/s, 12 s left" << 120
                                      << "Com1  [##########..........]   50 %  sending  11.3 KB/s, 12 s left";
        // The bar shrinks to 13 cells, of which 34 % fill 4. Everything else stays whole, and the
        // line comes to 79 columns of 80.
        QTest::newRow("the bar gives way")
            << "…I-if00-port0" << 34 << "sending"
            << "SN-000123  11.3 KB/s, 1:05 left" << 80
            << "…I-if00-port0  [####.........]   34 %  sending  SN-000123  11.3 KB/s, 1:05 left";
        // No room is left for a bar, so it goes entirely, and the details are cut with an ellipsis
        // at column 59 of 60.
        QTest::newRow("details cut last") << "Com1" << 100 << "waiting for the next device"
                                          << "SN-000123  (12 passed, 3 failed)" << 60
                                          << "Com1  100 %  waiting for the next device  SN-000123  (12 p…";
        // Name and percentage take 13 columns with their gaps. With no bar and no details left to
        // give up, even the state is cut, to 6 columns, which makes 19 of 20.
        QTest::newRow("a narrow terminal") << "Com1" << 7 << "requesting upgrade"
                                           << "" << 20 << "Com1    7 %  reque…";
        // A Chinese character takes two columns of the terminal.
        QTest::newRow("in Chinese") << "Com1" << 100 << "等待下一台设备"
                                    << "SN-000123  设备没有应答，升级已取消" << 50
                                    << "Com1  100 %  等待下一台设备  SN-000123  设备没有…";
    }
    void liveLinesFit() {
        QFETCH(QString, name);
        QFETCH(int, percent);
        QFETCH(QString, state);
        QFETCH(QString, details);
        QFETCH(int, columns);
        QFETCH(QString, line);
        const QString fitted = ProgressReport::fitLiveLine(name, percent, state, details, columns);
        QCOMPARE(fitted, line);
        // Strictly less: the last column stays free, since a terminal may wrap a line that fills
        // it, and a wrapped line can no longer be rewritten in place. The width is measured in
        // columns, not in characters.
        QVERIFY(columnsOf(fitted) < columns);
    }

    void shortPortNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short enough") << "Com1"
                                      << "Com1";
#ifndef Q_OS_WIN
        QTest::newRow("the last part") << "/dev/serial/ttyUSB0"
                                       << "ttyUSB0";
        // The last part of the path is itself too long, so its end is kept, 15 characters after an
        // ellipsis. The end is where this name has its serial number and interface, which tell
        // similar adapters apart.
        QTest::newRow("the end of the last part") << "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"
                                                  << "…85BI-if00-port0";
#endif
    }
    void shortPortNames() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QTemporaryDir emptyConfig;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(emptyConfig.path()));
        QCOMPARE(shortPortName(name, ProgressReport::kLongestLiveName), shown);
    }

    // Ports whose names differ only where a file name cannot follow them get logs of their own.
    void logFileNamesNeverCollide() {
        // The leading slash goes, and the other slash, the colon and the semicolon become
        // underscores, so three different ports arrive at dev_tty_1. The first keeps the plain
        // name, the later ones get -2 and -3 in the order given. Com1 and com1 count as alike too,
        // because some file systems do not tell capitals from small letters.
        QCOMPARE(DeviceLogFile::namesFor({"Com1", "/dev/tty:1", "/dev/tty;1", "/dev/tty_1", "com1"}),
                 (QStringList{"Com1.log", "dev_tty_1.log", "dev_tty_1-2.log", "dev_tty_1-3.log", "com1-2.log"}));
    }

    // Times are in milliseconds, and the lines are asked for after 3600000 ms, one hour, so the
    // rate per hour equals the number of devices. Failed devices count in it as well: Com1 has 2
    // passed and 1 failed, hence 3.0.
    void loopSummary() {
        LoopSummary summary;
        summary.addPort("Com1");
        summary.addPort("/dev/ttyUSB1");
        summary.record("Com1", true, 40000);
        summary.record("Com1", false, 12000);
        summary.record("Com1", true, 45000);
        summary.record("/dev/ttyUSB1", true, 61000);
        // The failed device's 12 s are among the times. The median of Com1's 12, 40 and 45 s is
        // the middle one; all ports together have 12, 40, 45 and 61 s, an even number, so it is
        // the mean of the middle two, 42.5 s. From a minute on, a time is written as 1:01.
        QCOMPARE(summary.lines(3600000),
                 (QStringList{"              passed  failed  per hour  time per device (least / median / most)",
                              "Com1               2       1       3.0  12.0 s / 40.0 s / 45.0 s",
                              "/dev/ttyUSB1       1       0       1.0  1:01 / 1:01 / 1:01",
                              "all ports          3       1       4.0  12.0 s / 42.5 s / 1:01"}));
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
        // Only the first part of the version is expected, so the row holds for every release that
        // starts with 1.
        QTest::newRow("version") << QStringList{"--version"} << 0 << "velmora-cli 1."
                                 << "";
        // Port and file are both missing here; the port is the one reported.
        QTest::newRow("no arguments") << QStringList{} << 2 << ""
                                      << "name at least one device with --port";
        QTest::newRow("a port name not understood") << QStringList{"--port", "nonsense", "fw.bin"} << 2 << ""
                                                    << "port name 'nonsense' not understood";
        QTest::newRow("a missing file") << QStringList{"--port", "Com1", "missing.bin"} << 2 << ""
                                        << "missing.bin: no such file";
        // The translation is built into the program: speaking German, it gets as far as the file.
        QTest::newRow("in German") << QStringList{"--language", "de", "--port", "Com1", "missing.bin"} << 2 << ""
                                   << "missing.bin";
    }
    void exitCodes() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, stdoutHas);
        QFETCH(QString, stderrHas);
        QProcess cli;
        // The arguments are passed as a list without a shell in between, so they need no quoting.
        cli.start(cliPath(), arguments);
        // Also false when the program could not be started at all, for instance because it is not
        // where cliPath looks; the error text then says so.
        QVERIFY2(cli.waitForFinished(30000), qPrintable(cli.errorString()));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), exitCode);
        const QString out = QString::fromLocal8Bit(cli.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(cli.readAllStandardError());
        // An empty expectation is contained in any output, so it passes by itself. A text expected
        // on one stream also requires the other to be silent: --help must leave stderr empty, and
        // an error must leave stdout empty for whoever pipes it on.
        QVERIFY2(out.contains(stdoutHas) && (stdoutHas.isEmpty() || err.isEmpty()), qPrintable(out + err));
        QVERIFY2(err.contains(stderrHas) && (stderrHas.isEmpty() || out.isEmpty()), qPrintable(out + err));
    }
};

// Supplies main() with a QCoreApplication, which cliPath needs for the folder of the binary, and
// without a GUI, so the tests run where there is no display.
QTEST_GUILESS_MAIN(tst_clioptions)
#include "tst_clioptions.moc"
