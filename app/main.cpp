#include "app/CommandLine.h"
#include "ui/AppTitle.h"
#include "ui/Artwork.h"
#include "ui/FocusTrace.h"
#include "ui/frm_main.h"

#include "ui/StartupMessage.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // --help and --version are answered before the window system is reached, so they work without a display.
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    if (const ParsedCommandLine early = parseCommandLine(rawArguments); !early.options && early.exitCode == 0) {
#ifdef Q_OS_WIN
        QApplication app(argc, argv); // for the message box
#endif
        tellAtStart(kAppTitle, early.message, false);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    QApplication::setWindowIcon(appIcon());
    traceFocusChanges(app);
    // The toolkit has taken its own options (-platform, -style, ...) out of the arguments by now.
    const ParsedCommandLine commandLine = parseCommandLine(QApplication::arguments());
    if (!commandLine.options) {
        tellAtStart(kAppTitle, commandLine.message, commandLine.exitCode != 0);
        return commandLine.exitCode;
    }

    frm_main window;
    window.txTicks().setAnswerDelayMs(commandLine.options->answerDelayMs);
    window.show();
    return app.exec();
}
