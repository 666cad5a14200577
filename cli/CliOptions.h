#pragma once

#include "app/ParsedArguments.h"

#include <QString>
#include <QStringList>
#include <optional>

// What velmora-cli is asked to do.
struct CliOptions {
    QStringList ports; // as given: Com1..Com8, or a device name of the system
    QString file;
    qint32 baudRate = 115200;
    QString readyText; // empty: the device's answer is whatever it prints before falling quiet
    int answerTimeoutMs = 10000;
    int startTimeoutMs = 60000;
    int silenceTimeoutMs = 30000;
    int answerDelayMs = 0;
    bool noRequest = false; // the device waits in its receiver already: no "upgrade", no "1"
    bool json = false;
    QString logDir;
    bool verbose = false;
    bool loop = false;
    int count = 0; // devices in all before a loop ends; 0 for no end
};

// velmora-cli's command line: 0 for --help and --version (printed on stdout), 2 for a usage error (stderr).
using ParsedCliArguments = ParsedArguments<CliOptions>;

ParsedCliArguments parseCliArguments(const QStringList& arguments);

// Exit codes of velmora-cli.
inline constexpr int kExitAllPassed = 0;
inline constexpr int kExitSomeFailed = 1;
inline constexpr int kExitNothingAttempted = 2;
inline constexpr int kExitInterrupted = 130;
