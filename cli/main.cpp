// velmora-cli: upgrades devices without the window, one or many at once, for scripts and production lines.

#include "cli/CliOptions.h"
#include "cli/CliRun.h"
#include "cli/ConsoleWriter.h"
#include "cli/EnterKey.h"
#include "cli/PortList.h"
#include "cli/ProgressReport.h"
#include "cli/RecordsCommand.h"
#include "cli/RecordsOptions.h"
#include "cli/Terminal.h"
#include "line/LineRecords.h"
#include "line/StationProfile.h"
#include "line/StopSignals.h"
#include "line/UpgradeImage.h"
#include "text/LanguageChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// How long the last words may take to reach a stalled terminal before the program ends without them.
constexpr int kLastWordsMs = 3000;

int fail(const QString& problem) {
    writeText(stderr, QStringLiteral("velmora-cli: %1\n").arg(problem));
    return kExitNothingAttempted;
}
ProgressReport::Style reportStyle(const CliOptions& options) {
    if (options.json)
        return ProgressReport::Style::Json;
    // Live lines redraw in place only while they all fit on the screen; with more ports than rows each
    // redraw would scroll.
    if (isTerminal(stdout) && options.ports.size() < terminalSize().rows && enableTerminalControl())
        return ProgressReport::Style::Live;
    return ProgressReport::Style::Plain;
}

// The file argument as the system gave it: on Linux a file name is bytes, and one that is no valid UTF-8 has
// no text that opens it.
QByteArray nativeFileArgument(int argc, char* argv[], const QString& file) {
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    Q_UNUSED(file);
    return {};
#else
    for (int i = argc - 1; i > 0; --i)
        if (QString::fromLocal8Bit(argv[i]) == file)
            return QByteArray(argv[i]);
    return {};
#endif
}

// A QCoreApplication, or for a shift report the QGuiApplication its fonts need: made only then, so that
// everything else runs without the platform's windowing.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!asksForReport(arguments))
        return std::make_unique<QCoreApplication>(argc, argv);
        // A PDF needs no display, and a line's script, a cron job or CI has none. Named whatever the environment
        // names: on Windows the platform linked into the program is the only one there is.
#ifdef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "windows");
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // Choosing the platform looks for a display's socket in the session's runtime folder and warns when there is
    // no session (root in CI, a cron job): nothing a report's reader needs to hear.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.startsWith(QStringLiteral("QStandardPaths: ")))
            previous(type, context, text);
    });
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return application;
}

int runCli(int argc, char* argv[]) {
    const std::unique_ptr<QCoreApplication> application = makeApplication(argc, argv);
    QCoreApplication& app = *application;
    QCoreApplication::setApplicationName(QStringLiteral("velmora-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));

    // The help and the usage errors are in the language asked for; one that is none of ours is refused in the
    // system's.
    const QStringList arguments = QCoreApplication::arguments();
    LanguageChoice language;
    if (language.use(LanguageChoice::askedIn(arguments)))
        language.use();

    // velmora-cli records asks the line's records and touches no port.
    if (arguments.size() > 1 && arguments.at(1) == QStringLiteral("records"))
        return runRecordsCommand(arguments, &language);

    const ParsedCliArguments parsed = parseCliArguments(arguments, &language);
    if (!parsed.options) {
        writeText(parsed.exitCode == 0 ? stdout : stderr, parsed.message);
        return parsed.exitCode;
    }
    CliOptions options = *parsed.options;
    if (options.listPorts) {
        const QList<ListedPort> ports = listSerialPorts();
        if (options.json)
            writeText(stdout, QString::fromUtf8(portListJson(ports)));
        else
            writeText(stdout, portListText(ports));
        return kExitAllPassed;
    }

    // Everything that could stop the run is checked before any byte goes to any port.
    const QByteArray nativeFile = nativeFileArgument(argc, argv, options.file);
    if (!nativeFile.isEmpty())
        options.file = fileNameArgumentText(nativeFile);
    // A profile's image must still be the one it names: the wrong image never reaches a unit.
    const std::variant<UpgradeImage, QString> checked = options.imageSha256.isEmpty()
                                                            ? checkUpgradeImage(options.file, nativeFile)
                                                            : checkProfileImage(options.file, options.imageSha256);
    if (const QString* problem = std::get_if<QString>(&checked))
        return fail(*problem);
    const UpgradeImage& image = std::get<UpgradeImage>(checked);
    if (!options.logDir.isEmpty() && !QDir().mkpath(options.logDir))
        return fail(QCoreApplication::translate("CliMain", "cannot create the log folder %1").arg(options.logDir));
    // A line that asks who works at it asks on the terminal, before any byte goes to any port.
    if (options.askOperator && options.operatorName.isEmpty()) {
        if (!isTerminal(stdin))
            return fail(QCoreApplication::translate(
                "CliMain", "this line asks who works at it (operator = ask): give --operator NAME"));
        writeText(stderr, QCoreApplication::translate("CliMain", "Operator (name or badge): "));
        options.operatorName = QTextStream(stdin).readLine().trimmed();
        if (options.operatorName.isEmpty())
            return fail(QCoreApplication::translate("CliMain", "nobody signed on: this line asks who works at it"));
    }
    if (options.line.scan != Scan::Off && !isTerminal(stdin))
        return fail(QCoreApplication::translate(
            "CliMain", "--scan reads each unit's label on a terminal, and standard input is none"));
    if (options.line.nextDevice == NextDevice::Enter && !isTerminal(stdin))
        return fail(QCoreApplication::translate(
            "CliMain", "--next-device enter waits for Enter on a terminal, and standard input is none"));
    // The records' database and the results file can be written, or nothing is attempted.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const LineRecords::Places places =
        LineRecords::placesFor(options.resultsFile, options.records, options.recordsJournal,
                               QDir(dataFolder).filePath(QStringLiteral("records.db")));
    if (!places.server.isEmpty() && options.recordsJournal.isEmpty() && !QDir().mkpath(dataFolder))
        return fail(QCoreApplication::translate(
                        "CliMain", "cannot create the folder %1 for the records that wait for the line's database")
                        .arg(dataFolder));
    LineRecords records;
    if (const std::optional<QString> problem = records.open(places))
        return fail(*problem);
    const bool keepsRecords = !places.resultsFile.isEmpty() || !places.database.isEmpty();

    // A closed pipe on stdout or a hung-up terminal must not end the program in the middle of a device: what
    // cannot be printed is dropped, and the devices, the results file and the logs carry on.
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
    ProgressReport report(reportStyle(options), image, options.line, options.verbose,
                          [&app] { QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection); });
    CliRun run(options, image, report, keepsRecords ? &records : nullptr);
    run.signOn(options.operatorName);
    // Records that wait for the line's server are said when that changes; they never hold up a device.
    QObject::connect(&records, &LineRecords::waitingChanged, &app, [&report](int count, const QString& why) {
        report.notice(nullptr, count > 0
                                   ? LineRecords::waitingText(count, why)
                                   : QCoreApplication::translate("CliMain", "every record is on the line's database"));
    });
    if (options.line.scan != Scan::Off)
        QObject::connect(EnterKey::start(), &EnterKey::lineEntered, &app,
                         [&run](const QString& label) { run.labelEntered(label); });
    else if (options.line.loop && options.line.nextDevice == NextDevice::Enter)
        QObject::connect(EnterKey::start(), &EnterKey::pressed, &app, [&run] { run.enterPressed(); });

    // Ctrl-C, SIGTERM or SIGHUP (the SSH session dropped): every running transfer is cancelled on its line and
    // every port closed, each device's result reported.
    StopSignals::install();
    QTimer signalWatch;
    QObject::connect(&signalWatch, &QTimer::timeout, &app, [&run] {
        switch (StopSignals::requested()) {
        case StopSignals::Request::None:
            break;
        case StopSignals::Request::Interrupt:
            run.interrupt(kExitInterrupted);
            break;
        case StopSignals::Request::HangUp:
            run.interrupt(kExitHungUp);
            break;
        }
    });
    signalWatch.start(50);

    run.start();
    app.exec();
    const int exitCode = run.exitCode();
    // What still waits is said, whatever was told last: the sender has one more go first, as the last record may
    // have been kept a moment ago.
    records.sendNow(kLastWordsMs);
    if (const int waiting = records.countWaiting(); waiting > 0)
        ConsoleWriter::instance().write(
            stderr,
            QStringLiteral("velmora-cli: %1\n")
                .arg(QCoreApplication::translate("CliMain", "%1; they go when velmora-cli next runs with this database")
                         .arg(LineRecords::waitingText(waiting, records.whyWaiting()))));
    // The results are on the disk already; a terminal that takes nothing more must not keep the program. The
    // writer may hold the stream's lock in a write that never returns: nothing may touch that stream now.
    if (!ConsoleWriter::instance().drain(kLastWordsMs))
        std::_Exit(exitCode);
    return exitCode;
}

} // namespace

int main(int argc, char* argv[]) {
    const int exitCode = runCli(argc, argv);
#ifdef Q_OS_WIN
    // Every record is kept and every word written by now. After a connection to the line's server, the static
    // destructors that exit() goes on to can wait for ever in MinGW's winpthreads (pthread_key_delete, for
    // libstdc++'s thread_local destructors): under Wine, 3 runs in 4 never ended. Nothing there is needed.
    std::fflush(nullptr);
    std::_Exit(exitCode);
#endif
    return exitCode;
}
