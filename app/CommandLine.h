#pragma once

#include "flow/ParsedArguments.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the operator can set when starting Velmora.
struct StartOptions {
    // Each packet waits at least this long after the device's answer that called for it (0: none), for
    // devices that write flash after they ACK and lose a packet that comes too soon.
    int answerDelayMs = 0;
};

// Velmora's command line.
using ParsedCommandLine = ParsedArguments<StartOptions>;

ParsedCommandLine parseCommandLine(const QStringList& arguments);

inline constexpr int kMaxAnswerDelayMs = 10000;
