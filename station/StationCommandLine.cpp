#include "station/StationCommandLine.h"

#include "text/LanguageChoice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

ParsedStationArguments parseStationArguments(const QStringList& arguments) {
    const QString program = QFileInfo(arguments.value(0, QStringLiteral("velmora-station"))).fileName();
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "StationCommandLine",
        "Runs a production line of Velmora upgrades in a window: a tile per port of the station profile, each\n"
        "port upgrading its units one after the other. Without a profile, Set up makes one."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption startNow(QStringLiteral("start"),
                                      QCoreApplication::translate("StationCommandLine", "Start the station at once."));
    parser.addOption(startNow);
    // What the operator's shortcuts run. A profile with a lock opens locked however the station is started, so
    // that an operator who opens it another way (a double-click on the profile, the plain menu entry) still cannot
    // change the setup by mistake; the engineer's way in is Unlock, with the password.
    parser.addOption(QCommandLineOption(
        QStringLiteral("operator"),
        QCoreApplication::translate("StationCommandLine",
                                    "For the line's operator: a profile with a lock opens locked (as it does without "
                                    "this option too): Set up, Open profile and the tiles' Stop wait for Unlock and "
                                    "the engineer's password.")));
    // main() reads it before the command line is parsed (LanguageChoice::askedIn): this is for --help and the check.
    const QCommandLineOption language(
        QStringLiteral("language"),
        QCoreApplication::translate("StationCommandLine",
                                    "The language the station speaks: %1. Without it, the profile's language key "
                                    "chooses, and without that the system's language.")
            .arg(LanguageChoice::codes().join(QStringLiteral(", "))),
        QStringLiteral("CODE"));
    parser.addOption(language);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("StationCommandLine", "The station profile to open (.vstation)."));
    QString helpText = parser.helpText();
    helpText.replace(0, helpText.indexOf(u'\n'),
                     //: The first line of --help; %1 is the program's name, FILE as the list of arguments names it
                     QCoreApplication::translate("StationCommandLine", "Usage: %1 [options] [FILE]").arg(program));
    if (!parser.parse(arguments))
        return {std::nullopt, parser.errorText() + QStringLiteral("\n\n") + helpText, 2};
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
        return {std::nullopt, helpText, 0};
    if (parser.isSet(version))
        return {std::nullopt, QStringLiteral("velmora-station %1\n").arg(QStringLiteral(VELMORA_VERSION)), 0};
    if (parser.positionalArguments().size() > 1)
        return {std::nullopt,
                QCoreApplication::translate("StationCommandLine", "One station profile at a time, not '%1' as well.\n")
                    .arg(parser.positionalArguments().at(1)),
                2};
    StationOptions options;
    options.language = parser.value(language);
    if (const std::optional<QString> problem =
            parser.isSet(language) ? LanguageChoice::problemWith(options.language) : std::nullopt)
        //: A usage error: the program's name, then why (a language that is none of ours)
        return {std::nullopt, QCoreApplication::translate("StationCommandLine", "%1: %2\n").arg(program, *problem), 2};
    options.profile = parser.positionalArguments().value(0);
    options.start = parser.isSet(startNow);
    return {options, {}, 0};
}
