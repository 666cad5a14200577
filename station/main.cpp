// velmora-station: the production loop in a window, a tile per port, for the operators of a line.

#include "line/PluralForms.h"
#include "line/StopSignals.h"
#include "station/StationCommandLine.h"
#include "station/StationWindow.h"
#include "ui/StartupMessage.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

namespace {
const QString kTitle = QStringLiteral("Velmora Station");
} // namespace

int main(int argc, char* argv[]) {
    // --help and --version are answered before the window system is reached, so they work without a display.
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    if (const ParsedStationArguments early = parseStationArguments(rawArguments);
        !early.options && early.exitCode == 0) {
#ifdef Q_OS_WIN
        QApplication app(argc, argv); // for the message box
#endif
        tellAtStart(kTitle, early.message, false);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora-station"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    installPluralForms();
    const ParsedStationArguments parsed = parseStationArguments(QApplication::arguments());
    if (!parsed.options) {
        tellAtStart(kTitle, parsed.message, true);
        return parsed.exitCode;
    }

    // At once, so that a stop asked for while the station comes up is not lost; it is acted on once the window is
    // there.
    StopSignals::install();

    StationWindow window;
    if (!parsed.options->profile.isEmpty()) {
        const std::variant<StationProfile, QString> read = readStationProfile(parsed.options->profile);
        if (const QString* problem = std::get_if<QString>(&read)) {
            // Said where the engineer looks and where the operator does; nothing has gone to any port.
            std::fprintf(stderr, "velmora-station: %s\n", qPrintable(*problem));
            QMessageBox box(QMessageBox::Critical, kTitle,
                            QStringLiteral("This station profile cannot be used:\n%1").arg(*problem));
            box.setTextFormat(Qt::PlainText);
            box.exec();
            return 2;
        }
        window.useProfile(std::get<StationProfile>(read));
    }
    window.show();
    if (parsed.options->start)
        window.start();

    // SIGTERM or SIGHUP (a shutdown, a logout, kill) or Ctrl-C in the terminal it was started from: the station
    // stops as Stop does, every running transfer cancelled on its line and every record kept, and then ends.
    QTimer signalWatch;
    QObject::connect(&signalWatch, &QTimer::timeout, &window, [&window, &signalWatch] {
        if (StopSignals::requested() == StopSignals::Request::None)
            return;
        signalWatch.stop();
        window.stopAndQuit();
    });
    signalWatch.start(50);
    const int status = app.exec();
    switch (StopSignals::requested()) {
    case StopSignals::Request::None:
        return status;
    case StopSignals::Request::Interrupt:
        return 130;
    case StopSignals::Request::HangUp:
        return 129;
    }
    return status;
}
