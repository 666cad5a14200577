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
// How many of a terminal's columns a text takes: a wide character (Chinese, Japanese, Korean, the full-width
// forms) takes two, any other one. Lines that must fit a terminal or line up in columns are measured so, or a
// translated line would wrap and the live lines be redrawn in the wrong place.
int columnsOf(const QString& text);
// The text in at most this many columns: cut with a "…" where it is longer, keeping its start, or (keepsStart
// false) its start and its end around the "…".
QString fitColumns(const QString& text, int columns, bool keepsStart = true);
// The text filled with spaces to this many columns: on its right, or on its left for numbers (rightAligned).
QString padColumns(const QString& text, int columns, bool rightAligned = false);
// Text out as UTF-8 (JSON is UTF-8 by definition), or to a Windows console as the characters themselves.
// A stream that has gone (a closed pipe, a hung-up terminal) is no reason to stop: what cannot be written is
// dropped.
void writeText(std::FILE* stream, const QString& text);
