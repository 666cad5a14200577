// velmora-station: the production loop in a window, a tile per port, for the operators of a line.

#include "station/StationCommandLine.h"
#include "station/StationWindow.h"
#include "ui/StartupMessage.h"

#include <QApplication>
#include <QMessageBox>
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
    const ParsedStationArguments parsed = parseStationArguments(QApplication::arguments());
    if (!parsed.options) {
        tellAtStart(kTitle, parsed.message, true);
        return parsed.exitCode;
    }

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
    return app.exec();
}
