/*
 * Defines the --language option and applies a language code to the program, handing back a problem
 * text when the code is refused.
 */
#include "cli/LanguageOption.h"

#include <QCoreApplication>

namespace LanguageOption {

QCommandLineOption option() {
    return {QStringLiteral("language"),
            QCoreApplication::translate("LanguageOption",
                                        "The language of the help, the messages and the lines for people: en, de or "
                                        "zh_CN (default: a profile's language key, else the system's language). "
                                        "JSON, records and error codes are English in every language."),
            QStringLiteral("CODE")};
}

std::optional<QString> speak(LanguageChoice* language, const QString& code) {
    if (const std::optional<QString> problem = LanguageChoice::problemWith(code))
        return problem;
    // The code is checked before this, so a bad one is refused even without a LanguageChoice. A
    // language already in use is not loaded again.
    if (!language || language->current() == code)
        return std::nullopt;
    return language->use(code);
}

} // namespace LanguageOption
