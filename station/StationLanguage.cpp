#include "station/StationLanguage.h"

#include <cstdio>

StationLanguage::StationLanguage(const QString& asked) : asked(LanguageChoice::problemWith(asked) ? QString() : asked) {
    speak(this->asked);
}

bool StationLanguage::follow(const StationProfile& profile) {
    if (!asked.isEmpty() || profile.language == spoken)
        return false;
    const QString before = current();
    speak(profile.language);
    return current() != before;
}

void StationLanguage::speak(const QString& code) {
    spoken = code;
    // Only a build without its translations fails here: the station still works, in the language it had.
    if (const std::optional<QString> problem = choice.use(code))
        std::fprintf(stderr, "velmora-station: %s\n", qPrintable(*problem));
}
