#pragma once

#include <QString>
#include <optional>

// A program's command line, parsed: the options to run with, or (for --help, --version or a usage error) no
// options, and a message to print before ending with exitCode.
template <typename Options> struct ParsedArguments {
    std::optional<Options> options;
    QString message;
    int exitCode = 0;
};
