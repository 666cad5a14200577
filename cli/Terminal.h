#pragma once

#include <QString>
#include <cstdio>

// The console as velmora-cli uses it: whether a stream is a terminal, how large it is, asking the console (on
// Windows) to take the escape sequences that redraw the live lines, and writing text to it.
bool isTerminal(std::FILE* stream);
struct TerminalSize {
    int columns = 80;
    int rows = 24;
};
TerminalSize terminalSize(); // of stdout; 80 by 24 when it cannot be told
bool enableTerminalControl();
// The stream's bytes exactly as written: on Windows a stream of text makes each \n a \r\n (and CSV's \r\n a
// \r\r\n). Text for a console still goes to it as characters.
void setBinaryOutput(std::FILE* stream);
// Text out as UTF-8 (JSON is UTF-8 by definition), or to a Windows console as the characters themselves.
// A stream that has gone (a closed pipe, a hung-up terminal) is no reason to stop: what cannot be written is
// dropped.
void writeText(std::FILE* stream, const QString& text);
