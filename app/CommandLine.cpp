/*
 * Turns an argument list into either start options or a text to show with an exit code. The parser
 * only reads the list and neither prints nor exits, so the caller decides how the text is shown.
 * main() uses this by calling once before an application object exists, to answer help and
 * version, and again after the toolkit has removed its own options. The checks run in a fixed
 * order and the first that applies decides the result.
 */
#include "app/CommandLine.h"

#include "text/LanguageChoice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

ParsedCommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    //: The help's description; the button captions in it are those of the window
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Loads a firmware image into a device over a serial line with YMODEM.\n"
                       "Pick the port, Connect, Open the .bin file, Send Upgrade Request, then Send Upgrade File."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption answerDelay(
        QStringLiteral("answer-delay"),
        QCoreApplication::translate(
            "CommandLine", "Send each packet at least MS milliseconds after the device's answer that asks for it "
                           "(default 0: at once). For devices that write flash after they acknowledge a block and "
                           "miss a block that comes too soon; 0 to %1.")
            .arg(kMaxAnswerDelayMs),
        QStringLiteral("MS"), QStringLiteral("0"));
    parser.addOption(answerDelay);
    const QCommandLineOption language(
        QStringLiteral("language"),
        //: %1 the language codes ("en, de, zh_CN")
        QCoreApplication::translate("CommandLine",
                                    "Show the window and its messages in this language: %1 (default: the system's).")
            .arg(LanguageChoice::codes().join(QStringLiteral(", "))),
        QStringLiteral("CODE"));
    parser.addOption(language);

    // The usage line names the program as it was started, also before the application object exists.
    const QString program = QFileInfo(arguments.value(0, QStringLiteral("velmora"))).fileName();
    // Taken only after both options are added, since the text lists what the parser knows by then.
    QString helpText = parser.helpText();
    // Only the text before the first newline is swapped, so "/opt/bin/velmora" gives "Usage:
    // velmora [options]" and the rest stays.
    helpText.replace(0, helpText.indexOf(u'\n'),
                     QCoreApplication::translate("CommandLine", "Usage: %1 [options]").arg(program));
    // A parse error outranks help: "--help --bogus" ends here with 2.
    if (!parser.parse(arguments))
        return {std::nullopt, parser.errorText() + QStringLiteral("\n\n") + helpText, 2};
    // addHelpOption() also registers --help-all, which the returned option does not cover.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
        return {std::nullopt, helpText, 0};
    if (parser.isSet(version))
        return {std::nullopt, QStringLiteral("Velmora %1\n").arg(QStringLiteral(VELMORA_VERSION)), 0};
    if (parser.isSet(language)) {
        // The code is only checked here and is not part of StartOptions; main() reads it
        // separately through LanguageChoice::askedIn().
        if (const std::optional<QString> problem = LanguageChoice::problemWith(parser.value(language)))
            //: A refused --language: %1 the program, %2 why ("the language 'fr' is none of en, de, zh_CN")
            return {std::nullopt, QCoreApplication::translate("CommandLine", "%1: %2.\n").arg(program, *problem), 2};
    }
    if (!parser.positionalArguments().isEmpty())
        return {std::nullopt,
                QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.\n")
                    .arg(parser.positionalArguments().first()),
                2};

    StartOptions options;
    bool ok = false;
    // Without the option, value() yields the default "0"; if it is given twice, the last one
    // counts.
    options.answerDelayMs = parser.value(answerDelay).toInt(&ok);
    // A failed toInt() returns 0, which is in range, so "abc" is caught by ok alone; 10000 passes,
    // 10001 does not.
    if (!ok || options.answerDelayMs < 0 || options.answerDelayMs > kMaxAnswerDelayMs)
        return {std::nullopt,
                QCoreApplication::translate("CommandLine",
                                            "--answer-delay takes a whole number of milliseconds from 0 to %1, not "
                                            "'%2'.\n")
                    .arg(kMaxAnswerDelayMs)
                    .arg(parser.value(answerDelay)),
                2};
    return {options, {}, 0};
}
