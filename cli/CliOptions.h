#pragma once

#include "app/ParsedArguments.h"

#include <QString>
#include <QStringList>
#include <optional>

// How a production loop knows that the next device is there, and never takes the same one twice.
enum class NextDevice {
    Replug, // the port has gone and come back: a USB device unplugged and the next plugged in
    Output, // the line has been quiet, then the device prints: the next device powered up on a fixed adapter
    Enter,  // the operator presses Enter
};

// What velmora-cli is asked to do.
struct CliOptions {
    QStringList ports; // as given: Com1..Com8, or a device name of the system
    QString file;
    qint32 baudRate = 115200;
    QString readyText; // empty: the device's answer is whatever it prints before falling quiet
    int answerTimeoutMs = 10000;
    int startTimeoutMs = 60000;
    int silenceTimeoutMs = 30000; // without progress during the transfer
    int maxResends = 10;          // the same packet resent this often in a row ends the device
    int answerDelayMs = 0;
    bool noRequest = false; // the device waits in its receiver already: no "upgrade", no "1"
    QStringList passTexts;  // the device's verdict after the transfer: one of these means it took the image
    QStringList failTexts;  // ... one of these means it did not
    int verdictTimeoutMs = 30000;
    QString idPattern; // its first capture group, in what the device prints, is the device's identity
    bool json = false;
    QString resultsFile;
    QString logDir;
    bool verbose = false;
    bool loop = false;
    NextDevice nextDevice = NextDevice::Replug;
    int count = 0; // devices in all before a loop ends; 0 for no end
    bool listPorts = false;

    bool waitsForVerdict() const { return !passTexts.isEmpty() || !failTexts.isEmpty(); }
};

// velmora-cli's command line: 0 for --help and --version (printed on stdout), 2 for a usage error (stderr).
using ParsedCliArguments = ParsedArguments<CliOptions>;

ParsedCliArguments parseCliArguments(const QStringList& arguments);

// Exit codes of velmora-cli.
inline constexpr int kExitAllPassed = 0;
inline constexpr int kExitSomeFailed = 1;
inline constexpr int kExitNothingAttempted = 2;
inline constexpr int kExitHungUp = 129;
inline constexpr int kExitInterrupted = 130;
