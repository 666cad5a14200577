#pragma once

#include <QString>

// What a window program says before it has a window (--help, --version, a usage error): on the stream it was
// given, as a console program would. A Windows program started from the desktop has no stream to print to, and
// says it in a message box instead.
void tellAtStart(const QString& title, const QString& message, bool isError);
