#include "station/StationCommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

ParsedStationArguments parseStationArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs a production line of Velmora upgrades in a window: a tile per port of the station profile, each\n"
        "port upgrading its units one after the other. Without a profile, Set up makes one."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption startNow(QStringLiteral("start"), QStringLiteral("Start the station at once."));
    parser.addOption(startNow);
    // What the operator's shortcuts run. A profile with a lock opens locked however the station is started, so
    // that an operator who opens it another way (a double-click on the profile, the plain menu entry) still cannot
    // change the setup by mistake; the engineer's way in is Unlock, with the password.
    parser.addOption(QCommandLineOption(
        QStringLiteral("operator"),
        QStringLiteral("For the line's operator: a profile with a lock opens locked (as it does without this "
                       "option too): Set up, Open profile and the tiles' Stop wait for Unlock and the engineer's "
                       "password.")));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The station profile to open (.vstation)."));
    QString helpText = parser.helpText();
    helpText.replace(0, helpText.indexOf(u'\n'),
                     QStringLiteral("Usage: %1 [options] [FILE]")
                         .arg(QFileInfo(arguments.value(0, QStringLiteral("velmora-station"))).fileName()));
    if (!parser.parse(arguments))
        return {std::nullopt, parser.errorText() + QStringLiteral("\n\n") + helpText, 2};
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
        return {std::nullopt, helpText, 0};
    if (parser.isSet(version))
        return {std::nullopt, QStringLiteral("velmora-station %1\n").arg(QStringLiteral(VELMORA_VERSION)), 0};
    if (parser.positionalArguments().size() > 1)
        return {std::nullopt,
                QStringLiteral("One station profile at a time, not '%1' as well.\n")
                    .arg(parser.positionalArguments().at(1)),
                2};
    StationOptions options;
    options.profile = parser.positionalArguments().value(0);
    options.start = parser.isSet(startNow);
    return {options, {}, 0};
}
