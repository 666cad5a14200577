#pragma once

#include "flow/ParsedArguments.h"
#include "line/LineSettings.h"
#include "text/LanguageChoice.h"

#include <QString>
#include <QStringList>
#include <optional>

// What velmora-cli is asked to do.
struct CliOptions {
    QStringList ports; // as given: Com1..Com8, or a device name of the system
    QString file;
    LineSettings line;
    bool json = false;
    QString resultsFile;
    QString records;        // the records' database: a file, or the line's server; empty for none
    QString recordsJournal; // with a server: this computer's own database; empty for the user's data folder
    QString logDir;
    QString operatorName; // in every record; asked on the terminal when a profile says "operator = ask"
    bool askOperator = false;
    bool verbose = false;
    bool listPorts = false;
    QByteArray imageSha256; // from a profile: the image must still be this one
    QString language;       // --language, else a profile's: "de", "zh_CN"; empty for the system's
};

// velmora-cli's command line: 0 for --help and --version (printed on stdout), 2 for a usage error (stderr).
using ParsedCliArguments = ParsedArguments<CliOptions>;

// language: put into the language the command line or its profile names, from the moment that is known; none
// leaves the program's language alone.
ParsedCliArguments parseCliArguments(const QStringList& arguments, LanguageChoice* language = nullptr);

// Exit codes of velmora-cli.
inline constexpr int kExitAllPassed = 0;
inline constexpr int kExitSomeFailed = 1;
inline constexpr int kExitNothingAttempted = 2;
inline constexpr int kExitResultsLost = 3; // a device's result could not be stored in the results file
inline constexpr int kExitHungUp = 129;
inline constexpr int kExitInterrupted = 130;
