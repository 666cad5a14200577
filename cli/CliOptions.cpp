#include "cli/CliOptions.h"

#include "serial/PortName.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

namespace {

constexpr double kLongestTimeoutSeconds = 24 * 3600;

struct Problem {
    QString text;
};

int milliseconds(const QCommandLineParser& parser, const QString& name, int fallbackMs) {
    if (!parser.isSet(name))
        return fallbackMs;
    bool ok = false;
    const double seconds = parser.value(name).toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds <= 0 || seconds > kLongestTimeoutSeconds)
        throw Problem{QStringLiteral("--%1 takes a number of seconds above 0 and up to %2, not '%3'")
                          .arg(name)
                          .arg(kLongestTimeoutSeconds)
                          .arg(parser.value(name))};
    return int(std::ceil(seconds * 1000));
}

int wholeNumber(const QCommandLineParser& parser, const QString& name, int min, int max, int fallback) {
    if (!parser.isSet(name))
        return fallback;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < min || value > max)
        throw Problem{QStringLiteral("--%1 takes a whole number from %2 to %3, not '%4'")
                          .arg(name)
                          .arg(min)
                          .arg(max)
                          .arg(parser.value(name))};
    return value;
}

} // namespace

ParsedCliArguments parseCliArguments(const QStringList& arguments) {
    const QString program = QFileInfo(arguments.value(0, QStringLiteral("velmora-cli"))).fileName();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Loads a firmware image into one or more devices over serial lines with YMODEM, without the window: the\n"
        "same sequence and the same bytes on the line as Velmora. Per port: open it at 115200 8N1, send\n"
        "\"upgrade\" and a carriage return, wait for the device's answer, send \"1\", wait for its receiver,\n"
        "send the file. All ports run at once.\n"
        "\n"
        "Exit codes: 0 every port succeeded; 1 a port failed; 2 nothing was attempted (bad usage, a port name\n"
        "not understood, a file that cannot be sent); 3 a result could not be stored in the results file; 130\n"
        "interrupted (Ctrl-C or SIGTERM) and 129 hung up (SIGHUP), after cancelling every running transfer on its\n"
        "line."));
    const QCommandLineOption help = parser.addHelpOption();
    // Not Qt's -v, --version: -v is --verbose, as in most serial tools.
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Displays version information."));
    parser.addOption(version);
    parser.addOptions({
        {"port",
         "A device to upgrade: Com1..Com8 as the window maps them, or the system's name of the device "
         "(/dev/ttyUSB0, /dev/serial/by-id/..., COM12). Give it once per device.",
         "PORT"},
        {"baud", "Line speed (default 115200), for a device whose line runs faster.", "N"},
        {"ready-text",
         "The device's answer to the upgrade request is complete when it has printed TEXT (default: when it has "
         "printed something and then been quiet for half a second).",
         "TEXT"},
        {"answer-timeout", "Seconds to wait for the answer to the upgrade request (default 10).", "S"},
        {"start-timeout", "Seconds to wait for the device's receiver to ask for the file (default 60).", "S"},
        {"silence-timeout",
         "Seconds without progress during the transfer (no block, EOT or end acknowledged, whatever else the "
         "device prints) before the tool cancels it (default 30).",
         "S"},
        {"max-resends",
         "Cancel a device that has asked for the same packet again N times in a row (default 10, 1 to 1000).", "N"},
        {"answer-delay",
         "Send each packet at least MS milliseconds after the device's answer that asks for it (default 0), for "
         "devices that write flash after they acknowledge a block.",
         "MS"},
        {"no-request", "Send neither \"upgrade\" nor \"1\": the device waits in its receiver already."},
        {"pass-text",
         "After the transfer, the device has taken the image when it prints TEXT. May be given several times.", "TEXT"},
        {"fail-text",
         "After the transfer, the device has not taken the image when it prints TEXT (the line is the reason). May "
         "be given several times. With only --fail-text, a device that prints none of them in time has passed.",
         "TEXT"},
        {"verdict-timeout",
         "Seconds to wait for --pass-text or --fail-text after the transfer (default 30); no verdict in time "
         "fails the device.",
         "S"},
        {"id-pattern",
         "A regular expression whose first capture group, in what the device prints before the transfer, is its "
         "identity (serial number): in each result, in the log, and never upgraded twice in a row on a port.",
         "REGEX"},
        {"json", "Print one JSON object per line for each device as it ends, instead of the progress lines."},
        {"results", "Append each device's result to FILE as a JSON line as soon as it ends, whatever is printed.",
         "FILE"},
        {"log-dir", "Write what each device prints to a file per port in DIR, with a time stamp per line.", "DIR"},
        {{"v", "verbose"}, "Copy what the devices print to stderr, each line after its port's name."},
        {"loop", "Production loop: after each result start again on the same port with the next device (see "
                 "--next-device). Ends on Ctrl-C or after --count devices."},
        {"next-device",
         "With --loop, how the next device shows that it is there: replug (default: the port goes and comes back, "
         "a USB device unplugged and the next plugged in), output (the line has been quiet for 2 s, then the "
         "device prints: the next device powered up on a fixed adapter), or enter (the operator presses Enter).",
         "HOW"},
        {"count", "With --loop: end after N devices in all ports together.", "N"},
        {"list-ports", "List the serial ports (with --json, one object per line) and exit."},
    });
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The firmware image to send."));

    QString helpText = parser.helpText();
    helpText.replace(0, helpText.indexOf(u'\n'),
                     QStringLiteral("Usage: %1 [options] --port PORT [--port PORT ...] FILE").arg(program));
    const auto usageError = [&](const QString& problem) {
        return ParsedCliArguments{std::nullopt,
                                  QStringLiteral("%1: %2\nTry '%1 --help' for more.\n").arg(program, problem),
                                  kExitNothingAttempted};
    };

    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
        return {std::nullopt, helpText, kExitAllPassed};
    if (parser.isSet(version))
        return {std::nullopt, QStringLiteral("velmora-cli %1\n").arg(QStringLiteral(VELMORA_VERSION)), kExitAllPassed};

    CliOptions options;
    LineSettings& line = options.line;
    options.json = parser.isSet(QStringLiteral("json"));
    if (parser.isSet(QStringLiteral("list-ports"))) {
        // Anything else would be silently ignored: the operator may think a device is being upgraded.
        if (parser.isSet(QStringLiteral("port")) || !parser.positionalArguments().isEmpty())
            return usageError(QStringLiteral("--list-ports lists the ports and upgrades nothing: give it without "
                                             "--port or a file"));
        options.listPorts = true;
        return {options, {}, kExitAllPassed};
    }
    try {
        // Given twice, all but the last would be dropped without a word.
        for (const QString& once : {QStringLiteral("results"), QStringLiteral("log-dir"), QStringLiteral("baud"),
                                    QStringLiteral("ready-text"), QStringLiteral("id-pattern"),
                                    QStringLiteral("next-device"), QStringLiteral("count")})
            if (parser.values(once).size() > 1)
                throw Problem{QStringLiteral("--%1 is given twice").arg(once)};
        options.ports = parser.values(QStringLiteral("port"));
        if (options.ports.isEmpty())
            throw Problem{QStringLiteral("name at least one device with --port")};
        QStringList devices;
        for (const QString& port : options.ports) {
            const std::optional<ComPortTarget> target = portTarget(port);
            if (!target)
                throw Problem{QStringLiteral("port name '%1' not understood: use Com1..Com8 or the device's name "
                                             "on this system")
                                  .arg(port)};
            if (options.ports.count(port) > 1)
                throw Problem{QStringLiteral("port '%1' is given twice").arg(port)};
            // Two names of one device (Com2 and the path it links to) would have two runs write into one line.
            const QString device = sameDeviceKey(*target);
            if (const qsizetype earlier = devices.indexOf(device); earlier >= 0)
                throw Problem{QStringLiteral("ports '%1' and '%2' are the same device (%3)")
                                  .arg(options.ports.at(earlier), port, target->devicePath)};
            devices << device;
        }
        const QStringList files = parser.positionalArguments();
        if (files.size() != 1)
            throw Problem{files.isEmpty()
                              ? QStringLiteral("name the firmware image to send")
                              : QStringLiteral("one firmware image at a time, not '%1' as well").arg(files.at(1))};
        options.file = files.first();
        line.baudRate = wholeNumber(parser, QStringLiteral("baud"), 50, 4000000, line.baudRate);
        line.readyText = parser.value(QStringLiteral("ready-text"));
        if (parser.isSet(QStringLiteral("ready-text")) && line.readyText.isEmpty())
            throw Problem{QStringLiteral("--ready-text takes a text to wait for")};
        line.answerTimeoutMs = milliseconds(parser, QStringLiteral("answer-timeout"), line.answerTimeoutMs);
        line.startTimeoutMs = milliseconds(parser, QStringLiteral("start-timeout"), line.startTimeoutMs);
        line.silenceTimeoutMs = milliseconds(parser, QStringLiteral("silence-timeout"), line.silenceTimeoutMs);
        line.maxResends = wholeNumber(parser, QStringLiteral("max-resends"), 1, 1000, line.maxResends);
        line.answerDelayMs = wholeNumber(parser, QStringLiteral("answer-delay"), 0, 10000, 0);
        line.noRequest = parser.isSet(QStringLiteral("no-request"));
        if (line.noRequest && parser.isSet(QStringLiteral("ready-text")))
            throw Problem{QStringLiteral("--ready-text waits for the answer to a request that --no-request does "
                                         "not send")};
        line.passTexts = parser.values(QStringLiteral("pass-text"));
        line.failTexts = parser.values(QStringLiteral("fail-text"));
        for (const QString& name : {QStringLiteral("pass-text"), QStringLiteral("fail-text")})
            if (parser.values(name).contains(QString()))
                throw Problem{QStringLiteral("--%1 takes a text to look for").arg(name)};
        // A line that holds a fail text fails the device: a text that is both could never pass one.
        for (const QString& text : std::as_const(line.passTexts))
            if (line.failTexts.contains(text))
                throw Problem{QStringLiteral("'%1' is both a --pass-text and a --fail-text").arg(text)};
        line.verdictTimeoutMs = milliseconds(parser, QStringLiteral("verdict-timeout"), line.verdictTimeoutMs);
        if (parser.isSet(QStringLiteral("verdict-timeout")) && !line.waitsForVerdict())
            throw Problem{QStringLiteral("--verdict-timeout waits for --pass-text or --fail-text: give one")};
        if (parser.isSet(QStringLiteral("id-pattern"))) {
            line.idPattern = parser.value(QStringLiteral("id-pattern"));
            const QRegularExpression re(line.idPattern);
            if (!re.isValid())
                throw Problem{QStringLiteral("--id-pattern '%1' is no regular expression: %2")
                                  .arg(line.idPattern, re.errorString())};
            if (re.captureCount() < 1)
                throw Problem{QStringLiteral("--id-pattern '%1' needs a capture group around the identity, as in "
                                             "'Serial: (\\S+)'")
                                  .arg(line.idPattern)};
        }
        options.resultsFile = parser.value(QStringLiteral("results"));
        if (parser.isSet(QStringLiteral("results")) && options.resultsFile.isEmpty())
            throw Problem{QStringLiteral("--results takes a file to append to")};
        options.logDir = parser.value(QStringLiteral("log-dir"));
        options.verbose = parser.isSet(QStringLiteral("verbose"));
        line.loop = parser.isSet(QStringLiteral("loop"));
        line.count = wholeNumber(parser, QStringLiteral("count"), 1, 1000000000, 0);
        if (line.count > 0 && !line.loop)
            throw Problem{QStringLiteral("--count ends a production loop: use it with --loop")};
        if (parser.isSet(QStringLiteral("next-device"))) {
            if (!line.loop)
                throw Problem{
                    QStringLiteral("--next-device tells a production loop when to go on: use it with --loop")};
            const QString how = parser.value(QStringLiteral("next-device"));
            if (how == QStringLiteral("replug"))
                line.nextDevice = NextDevice::Replug;
            else if (how == QStringLiteral("output"))
                line.nextDevice = NextDevice::Output;
            else if (how == QStringLiteral("enter"))
                line.nextDevice = NextDevice::Enter;
            else
                throw Problem{QStringLiteral("--next-device is replug, output or enter, not '%1'").arg(how)};
        }
    } catch (const Problem& problem) {
        return usageError(problem.text);
    }
    return {options, {}, kExitAllPassed};
}
