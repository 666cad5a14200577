#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the operator can set when starting Velmora.
struct StartOptions {
    // Each packet waits at least this long after the device's answer that called for it (0: none), for
    // devices that write flash after they ACK and lose a packet that comes too soon.
    int answerDelayMs = 0;
};

// Velmora's command line. With --help, --version or a bad option there are no options: the program shows
// message and ends with exitCode.
struct ParsedCommandLine {
    std::optional<StartOptions> options;
    QString message;
    int exitCode = 0;
};

ParsedCommandLine parseCommandLine(const QStringList& arguments);

inline constexpr int kMaxAnswerDelayMs = 10000;
