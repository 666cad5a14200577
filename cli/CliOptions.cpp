/*
 * Turns velmora-cli's argument list into filled options, or into a text to show and an exit code.
 * The options are declared first, then help and version are answered, and the rest runs inside one
 * try block where a wrong combination is thrown as a Problem and comes out as a usage error.
 * Settings build up in layers: the defaults, then a station profile if one is named, then what the
 * command line gives. The checks on ports, image, line settings and journal therefore run on the
 * merged result, and the order of the steps matters.
 */
#include "cli/CliOptions.h"

#include "cli/LanguageOption.h"
#include "line/LineOptions.h"
#include "line/LineServer.h"
#include "line/StationProfile.h"
#include "serial/PortName.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Carries the text of a usage problem from inside nested loops and branches of parseCliArguments
// to the catch at its end. It is thrown and caught within that one function, so callers get a
// return value and need no handler for it.
struct Problem {
    QString text;
};

} // namespace

// The result has three parts. Without options, the text is what there is to show and the code is
// the one to exit with: kExitAllPassed for help and version, kExitNothingAttempted for a usage
// error. With options, the text is empty and the code says nothing about any device yet. The
// language pointer is handed on to LanguageOption::speak as it came, and only when an option or
// the profile names a language.
ParsedCliArguments parseCliArguments(const QStringList& arguments, LanguageChoice* language) {
    // Only the file name goes into the messages: /opt/bin/velmora-cli shows as velmora-cli. An
    // empty list has no element 0, and value() then gives the default instead of failing.
    const QString program = QFileInfo(arguments.value(0, QStringLiteral("velmora-cli"))).fileName();
    QCommandLineParser parser;
    // This text and the option descriptions are looked up while the parser is being built, before
    // --language is read further down. The help is thus in whatever language is in force when the
    // function is called.
    parser.setApplicationDescription(QCoreApplication::translate(
        "CliOptions",
        "Loads a firmware image into one or more devices over serial lines with YMODEM, without the window: the\n"
        "same sequence and the same bytes on the line as Velmora. Per port: open it at 115200 8N1, send\n"
        "\"upgrade\" and a carriage return, wait for the device's answer, send \"1\", wait for its receiver,\n"
        "send the file. All ports run at once.\n"
        "\n"
        "Exit codes: 0 every port succeeded; 1 a port failed; 2 nothing was attempted (bad usage, a port name\n"
        "not understood, a file that cannot be sent); 3 a result could not be stored in the results file; 130\n"
        "interrupted (Ctrl-C or SIGTERM) and 129 hung up (SIGHUP), after cancelling every running transfer on its\n"
        "line.\n"
        "\n"
        "The records the line has kept (a unit's history, a station's day, the yield): velmora-cli records --help."));
    // Qt adds --help and --help-all together but returns only the option for the first, so the
    // second has to be asked for by name later.
    const QCommandLineOption help = parser.addHelpOption();
    // Not Qt's -v, --version: -v is --verbose, as in most serial tools.
    const QCommandLineOption version(QStringLiteral("version"),
                                     QCoreApplication::translate("CliOptions", "Displays version information."));
    parser.addOption(version);
    // An entry that ends in a value name such as PORT takes a value; one without is a plain
    // switch. The names are repeated as literals below, and LineOptions brings its own lists of
    // setting and switch names that are looked up in this parser. Qt answers an undeclared name
    // with a warning and "not set", so a setting added or renamed there needs its entry here as
    // well, or what the user typed never reaches it.
    parser.addOptions({
        {"port",
         QCoreApplication::translate(
             "CliOptions",
             "A device to upgrade: Com1..Com8 as the window maps them, or the system's name of the device "
             "(/dev/ttyUSB0, /dev/serial/by-id/..., COM12). Give it once per device."),
         "PORT"},
        {"baud",
         QCoreApplication::translate("CliOptions", "Line speed (default 115200), for a device whose line runs faster."),
         "N"},
        {"ready-text",
         QCoreApplication::translate(
             "CliOptions",
             "The device's answer to the upgrade request is complete when it has printed TEXT (default: when it has "
             "printed something and then been quiet for half a second)."),
         "TEXT"},
        {"answer-timeout",
         QCoreApplication::translate("CliOptions",
                                     "Seconds to wait for the answer to the upgrade request (default 10)."),
         "S"},
        {"start-timeout",
         QCoreApplication::translate("CliOptions",
                                     "Seconds to wait for the device's receiver to ask for the file (default 60)."),
         "S"},
        {"silence-timeout",
         QCoreApplication::translate(
             "CliOptions",
             "Seconds without progress during the transfer (no block, EOT or end acknowledged, whatever else the "
             "device prints) before the tool cancels it (default 30)."),
         "S"},
        {"max-resends",
         QCoreApplication::translate(
             "CliOptions",
             "Cancel a device that has asked for the same packet again N times in a row (default 10, 1 to 1000)."),
         "N"},
        {"answer-delay",
         QCoreApplication::translate(
             "CliOptions",
             "Send each packet at least MS milliseconds after the device's answer that asks for it (default 0), for "
             "devices that write flash after they acknowledge a block."),
         "MS"},
        {"no-request",
         QCoreApplication::translate("CliOptions",
                                     "Send neither \"upgrade\" nor \"1\": the device waits in its receiver already.")},
        {"pass-text",
         QCoreApplication::translate(
             "CliOptions",
             "After the transfer, the device has taken the image when it prints TEXT. May be given several times."),
         "TEXT"},
        {"fail-text",
         QCoreApplication::translate(
             "CliOptions",
             "After the transfer, the device has not taken the image when it prints TEXT (the line is the reason). May "
             "be given several times. With only --fail-text, a device that prints none of them in time has passed."),
         "TEXT"},
        {"verdict-timeout",
         QCoreApplication::translate(
             "CliOptions",
             "Seconds to wait for --pass-text or --fail-text after the transfer (default 30); no verdict in time "
             "fails the device."),
         "S"},
        {"id-pattern",
         QCoreApplication::translate(
             "CliOptions",
             "A regular expression whose first capture group, in what the device prints before the transfer, is its "
             "identity (serial number): in each result, in the log, and never upgraded twice in a row on a port."),
         "REGEX"},
        {"json", QCoreApplication::translate(
                     "CliOptions",
                     "Print one JSON object per line for each device as it ends, instead of the progress lines.")},
        {"results",
         QCoreApplication::translate(
             "CliOptions",
             "Append each device's result to FILE as a JSON line as soon as it ends, whatever is printed."),
         "FILE"},
        {"records",
         QCoreApplication::translate(
             "CliOptions",
             "Keep every result in a database that lasts: an SQLite FILE (made on first use), or the line's PostgreSQL "
             "server as libpq names it (postgresql://host/db?sslmode=verify-full, service=NAME), which all stations of "
             "a line share. A unit that passed with this image on any station is left alone. The password goes into "
             "libpq's password file (PGPASSFILE, ~/.pgpass), never here."),
         "FILE|URL"},
        {"records-journal",
         QCoreApplication::translate(
             "CliOptions",
             "With --records naming a server: this computer's own database, where every record is committed first and "
             "waits until the server has it (default: records.db in velmora-cli's folder of the user's data)."),
         "FILE"},
        {"operator",
         QCoreApplication::translate("CliOptions",
                                     "Who works at the line: their name or badge goes into every record."),
         "NAME"},
        {"reupgrade", QCoreApplication::translate("CliOptions", "Upgrade a unit that passed with this image before all "
                                                                "the same (a repaired unit); without it, such a unit "
                                                                "is left alone.")},
        {"log-dir",
         QCoreApplication::translate(
             "CliOptions", "Write what each device prints to a file per port in DIR, with a time stamp per line."),
         "DIR"},
        {{"v", "verbose"},
         QCoreApplication::translate("CliOptions",
                                     "Copy what the devices print to stderr, each line after its port's name.")},
        {"loop",
         QCoreApplication::translate(
             "CliOptions", "Production loop: after each result start again on the same port with the next device (see "
                           "--next-device). Ends on Ctrl-C or after --count devices.")},
        {"next-device",
         QCoreApplication::translate(
             "CliOptions",
             "With --loop, how the next device shows that it is there: replug (default: the port goes and comes back, "
             "a USB device unplugged and the next plugged in), output (the line has been quiet for 2 s, then the "
             "device prints: the next device powered up on a fixed adapter), or enter (the operator presses Enter)."),
         "HOW"},
        {"count", QCoreApplication::translate("CliOptions", "With --loop: end after N devices in all ports together."),
         "N"},
        {"scan",
         QCoreApplication::translate(
             "CliOptions",
             "With --loop, each unit's label is scanned (or typed) on the terminal before it starts: required (the "
             "label is its identity) or match (and the identity it prints with --id-pattern must be the label's, or "
             "it is left alone: identity_mismatch); off by default."),
         "HOW"},
        {"scan-pattern",
         QCoreApplication::translate("CliOptions",
                                     "What a label must look like, as a regular expression (e.g. ^SN-\\d{6}$)."),
         "REGEX"},
        {"list-ports", QCoreApplication::translate(
                           "CliOptions", "List the serial ports (with --json, one object per line) and exit.")},
        {"profile",
         QCoreApplication::translate(
             "CliOptions",
             "Run the line a station profile describes (its image, checked against its SHA-256, ports, settings, "
             "results file and station name) as a production loop; options given beside it override it."),
         "FILE"},
    });
    // Declared through LanguageOption rather than in the list above, but read below under the name
    // "language" like the others.
    parser.addOption(LanguageOption::option());
    // This only documents the argument in the help. Qt does not enforce how many are given, hence
    // the count taken by hand further down.
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("CliOptions", "The firmware image to send."));

    // Built after the last option is declared, since helpText() lists only what the parser knows
    // by then. Qt's own first line is generic and would not show that --port is needed and may be
    // repeated, so everything up to the first line break is replaced.
    QString helpText = parser.helpText();
    helpText.replace(0, helpText.indexOf(u'\n'),
                     //: The first line of the help: the option names, PORT and FILE stay as they are
                     QCoreApplication::translate("CliOptions", "Usage: %1 [options] --port PORT [--port PORT ...] FILE")
                         .arg(program));
    // The wording around the problem is translated at the time of the call, so an error found
    // after the language is switched is wholly in that language. Both values go into one arg()
    // call, which fills them in a single pass: a file name containing %1 inside the problem stays
    // as it is. An example is "velmora-cli: --baud is given twice", followed by the hint to try
    // --help.
    const auto usageError = [&](const QString& problem) {
        return ParsedCliArguments{
            std::nullopt,
            QCoreApplication::translate("CliOptions", "%1: %2\nTry '%1 --help' for more.\n").arg(program, problem),
            kExitNothingAttempted};
    };

    // parse() rather than process(): process() would print and end the program itself on an error,
    // on --help and on --version, and the caller would get nothing back. An unknown option or a
    // missing value ends here, even when --help stands beside it.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    // Answered before any check on content, so that --help alone works without a port or a file.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
        return {std::nullopt, helpText, kExitAllPassed};
    if (parser.isSet(version))
        return {std::nullopt, QStringLiteral("velmora-cli %1\n").arg(QStringLiteral(VELMORA_VERSION)), kExitAllPassed};

    CliOptions options;
    // A reference into options: assigning the profile's line below replaces these settings as a
    // whole. Anything from the command line has to be written after that, or it would be lost.
    LineSettings& line = options.line;
    // Set ahead of the early return for --list-ports, which honours --json too.
    options.json = parser.isSet(QStringLiteral("json"));
    try {
        // Given twice, all but the last would be dropped without a word.
        for (const QString& once : {QStringLiteral("results"), QStringLiteral("records"), QStringLiteral("operator"),
                                    QStringLiteral("records-journal"), QStringLiteral("log-dir"),
                                    QStringLiteral("baud"), QStringLiteral("ready-text"), QStringLiteral("id-pattern"),
                                    QStringLiteral("next-device"), QStringLiteral("count"), QStringLiteral("profile"),
                                    QStringLiteral("scan"), QStringLiteral("scan-pattern"), QStringLiteral("language")})
            if (parser.values(once).size() > 1)
                throw Problem{QCoreApplication::translate("CliOptions", "--%1 is given twice").arg(once)};
        // From here on, every word is in the language asked for.
        if (parser.isSet(QStringLiteral("language"))) {
            options.language = parser.value(QStringLiteral("language"));
            // Done before the profile is read, so that a problem found in the profile is already
            // reported in the language asked for.
            if (const std::optional<QString> problem = LanguageOption::speak(language, options.language))
                throw Problem{*problem};
        }
        if (parser.isSet(QStringLiteral("list-ports"))) {
            // Anything else would be silently ignored: the operator may think a device is being upgraded.
            if (parser.isSet(QStringLiteral("port")) || !parser.positionalArguments().isEmpty())
                throw Problem{QCoreApplication::translate("CliOptions", "--list-ports lists the ports and upgrades "
                                                                        "nothing: give it without --port or a file")};
            // Returns before the checks that demand a port and an image, neither of which a
            // listing needs. Of the options, only json and language have been filled in by now.
            options.listPorts = true;
            return {options, {}, kExitAllPassed};
        }
        // The names of line settings set explicitly, by the profile or on the command line. The
        // values in line cannot tell this: a baud of 115200 looks the same whether it is the
        // default or was typed.
        QSet<QString> given;
        // The profile is the lower layer, so it is copied in before any other line option is
        // looked at. Moved further down, it would overwrite what the user typed to override it.
        if (parser.isSet(QStringLiteral("profile"))) {
            const std::variant<StationProfile, QString> read =
                readStationProfile(parser.value(QStringLiteral("profile")));
            if (const QString* problem = std::get_if<QString>(&read))
                throw Problem{*problem};
            // The problem text was ruled out just above, so this get cannot throw. The reference
            // points into the local variant and ends with this block, which is why the fields are
            // copied into options.
            const StationProfile& profile = std::get<StationProfile>(read);
            options.ports = profile.ports;
            options.file = profile.image;
            options.imageSha256 = profile.sha256;
            options.resultsFile = profile.resultsFile;
            // A line's records the same way whichever face runs it: in the profile's database, by default beside it.
            options.records = profile.records.isEmpty() ? defaultRecordsDatabase(profile.path) : profile.records;
            options.recordsJournal = profile.recordsJournal;
            options.askOperator = profile.askOperator;
            options.logDir = profile.logDir;
            line = profile.line;
            given = profile.given;
            // A language on the command line wins: with --language given, the profile's is neither
            // stored nor spoken. Otherwise the switch happens here, and messages from this point
            // on follow the profile.
            if (!parser.isSet(QStringLiteral("language")) && !profile.language.isEmpty()) {
                options.language = profile.language;
                if (const std::optional<QString> problem = LanguageOption::speak(language, options.language))
                    throw Problem{*problem};
            }
        }
        // The list is replaced, not extended: a profile with Com1 and Com2 run with --port Com5
        // uses Com5 alone.
        if (parser.isSet(QStringLiteral("port")))
            options.ports = parser.values(QStringLiteral("port"));
        if (options.ports.isEmpty())
            throw Problem{QCoreApplication::translate("CliOptions", "name at least one device with --port")};
        // Checks the final list, whether it came from the profile or from --port.
        if (const std::optional<QString> problem = portListProblem(options.ports))
            throw Problem{*problem};
        const QStringList files = parser.positionalArguments();
        if (files.size() > 1)
            throw Problem{QCoreApplication::translate("CliOptions", "one firmware image at a time, not '%1' as well")
                              .arg(files.at(1))};
        // No file on the command line is fine as long as the profile named an image; the check
        // after this block catches the case where neither did.
        if (files.size() == 1) {
            options.file = files.first();
            options.imageSha256.clear(); // another image than the profile's: its own hash is the one reported
        }
        if (options.file.isEmpty())
            throw Problem{QCoreApplication::translate("CliOptions", "name the firmware image to send")};
        // The switch can only turn the loop on; one set by the profile stays. This has to come
        // before the two checks below, which ask the merged value: --count 10 is accepted without
        // --loop when the profile already loops.
        line.loop = line.loop || parser.isSet(QStringLiteral("loop"));
        if (parser.isSet(QStringLiteral("count")) && !line.loop)
            throw Problem{
                QCoreApplication::translate("CliOptions", "--count ends a production loop: use it with --loop")};
        if (parser.isSet(QStringLiteral("next-device")) && !line.loop)
            throw Problem{QCoreApplication::translate(
                "CliOptions", "--next-device tells a production loop when to go on: use it with --loop")};
        // The command line's texts replace the profile's rather than add to them.
        for (const QString& texts : {QStringLiteral("pass-text"), QStringLiteral("fail-text")})
            if (parser.isSet(texts))
                (texts == QStringLiteral("pass-text") ? line.passTexts : line.failTexts).clear();
        // Runs after the clearing above. With "OK" as the profile's pass text, --pass-text DONE
        // --pass-text READY leaves DONE and READY, while the profile's fail texts stay because
        // --fail-text was not given. A setting absent from the command line has no values, so its
        // inner loop does nothing and the profile's value or the default remains.
        for (const LineOptions::Setting& setting : LineOptions::settingsWithValues())
            for (const QString& value : parser.values(setting.name)) {
                if (const std::optional<QString> problem =
                        LineOptions::apply(line, setting.name, value, QStringLiteral("--")))
                    throw Problem{*problem};
                // Recorded only once the value has been accepted, and added to the names the
                // profile brought along.
                given.insert(setting.name);
            }
        // A switch has no value, so an empty one is passed. One that is absent is skipped rather
        // than set to off, which keeps what the profile chose.
        for (const QString& name : LineOptions::switches())
            if (parser.isSet(name)) {
                LineOptions::apply(line, name, {}, QStringLiteral("--"));
                given.insert(name);
            }
        // Has to wait until both loops are through: of two settings that depend on each other, one
        // may come from the profile and the other from the command line, and only the merged line
        // shows whether they fit.
        if (const std::optional<QString> problem = LineOptions::check(line, given, QStringLiteral("--")))
            throw Problem{*problem};
        if (parser.isSet(QStringLiteral("results"))) {
            options.resultsFile = parser.value(QStringLiteral("results"));
            // An empty value, as from --results "", would look just like no results file at all,
            // so it is refused instead of quietly dropping the one the profile names.
            if (options.resultsFile.isEmpty())
                throw Problem{QCoreApplication::translate("CliOptions", "--results takes a file to append to")};
        }
        // Settled before the journal is checked below, because that check depends on whether these
        // records name a server.
        if (parser.isSet(QStringLiteral("records"))) {
            options.records = parser.value(QStringLiteral("records"));
            if (options.records.isEmpty())
                throw Problem{
                    QCoreApplication::translate("CliOptions", "--records takes a database file or the line's server")};
            if (const std::optional<QString> problem = LineServer::problemWith(options.records))
                throw Problem{*problem};
        }
        if (parser.isSet(QStringLiteral("records-journal")))
            options.recordsJournal = parser.value(QStringLiteral("records-journal"));
        // Looks at the merged values: the server may come from the profile and the journal from
        // the command line, or the other way round. A journal left over from the profile counts
        // too, so replacing the profile's server by a database file is refused here.
        if (!options.recordsJournal.isEmpty() && !LineServer::namesServer(options.records))
            throw Problem{QCoreApplication::translate(
                "CliOptions", "--records-journal keeps the records that wait for the line's server: give "
                              "--records a server")};
        if (parser.isSet(QStringLiteral("operator"))) {
            // Trimmed before the test, so a name made only of spaces is refused like an empty one,
            // and " Ann " is kept as "Ann".
            options.operatorName = parser.value(QStringLiteral("operator")).trimmed();
            if (options.operatorName.isEmpty())
                throw Problem{QCoreApplication::translate(
                    "CliOptions", "--operator takes the name or badge of who works at the line")};
        }
        if (parser.isSet(QStringLiteral("log-dir")))
            options.logDir = parser.value(QStringLiteral("log-dir"));
        // Taken from the command line alone, as json is; the profile has no say in either.
        options.verbose = parser.isSet(QStringLiteral("verbose"));
    } catch (const Problem& problem) {
        // Options filled in so far are dropped: the caller gets none at all rather than a
        // half-merged set it might start devices with.
        return usageError(problem.text);
    }
    return {options, {}, kExitAllPassed};
}
