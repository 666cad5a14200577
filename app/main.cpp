#include "app/CommandLine.h"
#include "ui/AppTitle.h"
#include "ui/Artwork.h"
#include "ui/FocusTrace.h"
#include "ui/frm_main.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace {

void show(const QString& message, bool isError) {
    std::fputs(qPrintable(message), isError ? stderr : stdout);
#ifdef Q_OS_WIN
    // A GUI program has no console to print to when started from the desktop.
    QMessageBox box(isError ? QMessageBox::Warning : QMessageBox::Information, kAppTitle, message);
    box.setTextFormat(Qt::PlainText);
    box.exec();
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    // --help and --version are answered before the window system is reached, so they work without a display.
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    if (const ParsedCommandLine early = parseCommandLine(rawArguments); !early.options && early.exitCode == 0) {
#ifdef Q_OS_WIN
        QApplication app(argc, argv); // for the message box
#endif
        show(early.message, false);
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
        show(commandLine.message, commandLine.exitCode != 0);
        return commandLine.exitCode;
    }

    frm_main window;
    window.txTicks().setAnswerDelayMs(commandLine.options->answerDelayMs);
    window.show();
    return app.exec();
}
