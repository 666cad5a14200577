#include "app/CommandLine.h"
#include "text/LanguageChoice.h"
#include "ui/AppTitle.h"
#include "ui/Artwork.h"
#include "ui/FocusTrace.h"
#include "ui/frm_main.h"

#include "ui/StartupMessage.h"

#include <QApplication>

namespace {

// The language asked for, else the system's. A code that is none of ours is refused by the command line, which
// says so in the system's language.
void speak(LanguageChoice& languages, QString code) {
    if (LanguageChoice::problemWith(code))
        code.clear();
    if (const std::optional<QString> problem = languages.use(code))
        qWarning("%s", qPrintable(*problem)); // its translation is missing: the window speaks English
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    // Read before the command line is parsed, so that its help and its usage errors are in that language too.
    const QString language = LanguageChoice::askedIn(rawArguments);

    // --help and --version are answered before the window system is reached, so they work without a display.
    if (const ParsedCommandLine early = parseCommandLine(rawArguments); !early.options && early.exitCode == 0) {
#ifdef Q_OS_WIN
        QApplication app(argc, argv); // for the message box
#else
        QCoreApplication app(argc, argv);
#endif
        LanguageChoice languages;
        speak(languages, language);
        tellAtStart(kAppTitle, parseCommandLine(rawArguments).message, false);
        return 0;
    }

    QApplication app(argc, argv);
    LanguageChoice languages;
    speak(languages, language);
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
