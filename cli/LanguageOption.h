#pragma once

#include "text/LanguageChoice.h"

#include <QCommandLineOption>
#include <QString>
#include <optional>

// --language CODE, as velmora-cli and velmora-cli records take it. The program puts itself into the language its
// command line asks for before it parses it (LanguageChoice::askedIn), so that the help and the usage errors are
// in that language; the parse then refuses a code that is none of ours, and a profile's language key applies when
// the command line names no language, from the moment the profile has been read.
namespace LanguageOption {

QCommandLineOption option();
// Puts the program into the language of this code; with no LanguageChoice, only checks the code. Why it cannot
// be, when it cannot.
std::optional<QString> speak(LanguageChoice* language, const QString& code);

} // namespace LanguageOption
