#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <optional>

// The languages Velmora's programs speak, and putting a program into one of them: its own texts and Qt's (the
// buttons of its dialogs, the serial port's errors). Records, logs, JSON, error codes and result values stay in
// English whatever is chosen. Lives as long as the program's application object.
class LanguageChoice {
public:
    // "en", "de", "zh_CN": what --language and a profile's language key take.
    static QStringList codes();
    // The language a command line asks for with --language CODE or --language=CODE, read before the command line
    // is parsed, so that its help and its usage errors are in that language too; empty when it asks for none.
    static QString askedIn(const QStringList& arguments);
    // The code for a user's languages, most wanted first (QLocale::uiLanguages()): the first that Velmora speaks,
    // up to the first English one; English when none.
    static QString codeFor(const QStringList& uiLanguages);
    // Why a code is none of ours; none when it is one.
    static std::optional<QString> problemWith(const QString& code);

    // Puts the program into this language, or the system's (the first of its user interface languages that
    // Velmora speaks, else English) for an empty code. Needs the application object. The reason when the code is
    // none of ours (the language stays as it was) or its translation will not load (the program speaks English).
    std::optional<QString> use(const QString& code = {});
    // The code in use: "en" before any use().
    const QString& current() const { return inUse; }

private:
    QTranslator own;
    QTranslator qtBase;
    QTranslator qtSerialPort;
    bool installed = false;
    QString inUse = QStringLiteral("en");
};
