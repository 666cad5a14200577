#pragma once

#include <cstdio>

// The console as velmora-cli uses it: whether a stream is a terminal, how wide it is, and (on Windows) asking
// the console to take the escape sequences that redraw the live lines.
bool isTerminal(std::FILE* stream);
int terminalColumns(); // of stdout; 80 when it cannot be told
bool enableTerminalControl();
