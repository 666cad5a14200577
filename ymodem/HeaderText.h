#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The file name as block 0 carries it: one byte per character in the system's 8-bit character set (the
// ANSI code page on Windows, Latin-1 elsewhere). A character with no single-byte code becomes "?", so the
// name never takes more bytes than it has characters.
QByteArray singleByteName(const QString& name);

// Block 0's header text: the bare name, a NUL, the file's length in decimal.
QByteArray headerText(const QString& bareName, std::int32_t fileSize);
