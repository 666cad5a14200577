// velmora-cli: upgrades devices without the window, one or many at once, for scripts and production lines.

#include "cli/CliOptions.h"
#include "cli/ProgressReport.h"
#include "cli/Terminal.h"
#include "cli/UpgradeImage.h"
#include "cli/UpgradeSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

std::atomic<int> signalsReceived{0};

void onSignal(int) {
    ++signalsReceived;
}

int fail(const QString& program, const QString& problem) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(problem));
    return kExitNothingAttempted;
}

ProgressReport::Style reportStyle(const CliOptions& options) {
    if (options.json)
        return ProgressReport::Style::Json;
    if (isTerminal(stdout) && enableTerminalControl())
        return ProgressReport::Style::Live;
    return ProgressReport::Style::Plain;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));

    const ParsedCliArguments parsed = parseCliArguments(QCoreApplication::arguments());
    if (!parsed.options) {
        std::fputs(qPrintable(parsed.message), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const CliOptions& options = *parsed.options;
    const QString program = QStringLiteral("velmora-cli");

    // Everything that could stop the run is checked before any byte goes to any port.
    const std::variant<UpgradeImage, QString> checked = checkUpgradeImage(options.file);
    if (const QString* problem = std::get_if<QString>(&checked))
        return fail(program, *problem);
    const UpgradeImage& image = std::get<UpgradeImage>(checked);
    if (!options.logDir.isEmpty() && !QDir().mkpath(options.logDir))
        return fail(program, QStringLiteral("cannot create the log folder %1").arg(options.logDir));

    ProgressReport report(reportStyle(options), image);
    UpgradeSession session(options, image, report);
    QObject::connect(&session, &UpgradeSession::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);

    // Ctrl-C or SIGTERM: every running transfer is cancelled on its line and every port closed; a second one
    // ends the program at once.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    QTimer signalWatch;
    QObject::connect(&signalWatch, &QTimer::timeout, &app, [&session] {
        const int received = signalsReceived.load();
        if (received == 1)
            session.interrupt();
        else if (received > 1)
            std::_Exit(kExitInterrupted);
    });
    signalWatch.start(50);

    session.start();
    app.exec();
    return session.exitCode();
}
