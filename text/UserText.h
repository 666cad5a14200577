#pragma once

#include <QString>
#include <type_traits>

// A text for people, kept in two languages at once: English, as records, logs and scripts keep it whatever the
// operator reads, and the operator's own language, as the faces show it. A reason made deep in the line (a
// time-out, a cancel, a port that would not open) reaches both without being made twice.
class UserText {
public:
    UserText() = default;

    // A text marked for translation in context (lupdate finds these calls): its English source and, with a
    // translator installed, its translation.
    static UserText translate(const char* context, const char* source, const char* disambiguation = nullptr);
    // A text that has no translation (a device's own words, the system's message): the same in both.
    static UserText plain(const QString& text);

    // The placeholders %1, %2, ... filled in both languages at once; an argument that is itself a UserText goes
    // into each language in that language.
    template <typename... Args> UserText arg(const Args&... args) const {
        UserText filled;
        filled.inEnglish = inEnglish.arg(englishOf(args)...);
        filled.inOwnLanguage = inOwnLanguage.arg(ownOf(args)...);
        return filled;
    }

    const QString& english() const { return inEnglish; }
    // As the operator reads it: the translation when there is one, else the English text.
    const QString& shown() const { return inOwnLanguage; }
    bool isEmpty() const { return inEnglish.isEmpty(); }

    friend bool operator==(const UserText&, const UserText&) = default;

private:
    // An argument in either language: a UserText in that language, a number in digits, any other text as it is.
    template <typename T> static QString englishOf(const T& value) {
        if constexpr (std::is_same_v<T, UserText>)
            return value.inEnglish;
        else if constexpr (std::is_arithmetic_v<T>)
            return QString::number(value);
        else
            return QString(value);
    }
    template <typename T> static QString ownOf(const T& value) {
        if constexpr (std::is_same_v<T, UserText>)
            return value.inOwnLanguage;
        else
            return englishOf(value);
    }

    QString inEnglish;
    QString inOwnLanguage;
};
