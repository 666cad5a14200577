#pragma once

#include "line/StationProfile.h"
#include "text/LanguageChoice.h"

#include <QString>

// The language the station speaks to its operators: the one its command line asks for, else its profile's language
// key, else the system's. One for the run, from before the command line is parsed (its help and usage errors are
// in it too) to the end; needs the application object.
class StationLanguage {
public:
    // asked: what --language gives, as LanguageChoice::askedIn reads it; a code that is none of ours is the
    // command line's usage error, said in the system's language.
    explicit StationLanguage(const QString& asked);

    // Speaks this profile's language, unless the command line asked for one; true when the language changed.
    bool follow(const StationProfile& profile);
    // "en", "de", "zh_CN": the one spoken now.
    const QString& current() const { return choice.current(); }

private:
    void speak(const QString& code);

    LanguageChoice choice;
    QString asked;  // a code of ours, or empty
    QString spoken; // what was last asked of the choice: a code, or empty for the system's
};
