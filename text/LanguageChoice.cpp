#include "text/LanguageChoice.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Built into every program by the build (qt_add_translations).
const QString kOwnTranslations = QStringLiteral(":/i18n");
// Qt's own translations: built into the programs where Qt is linked statically (Windows), else where the system's
// Qt keeps them (Debian's qt6-translations-l10n).
const QString kBuiltInQtTranslations = QStringLiteral(":/qt-i18n");

QString qtTranslations() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool loadQt(QTranslator& translator, const QString& catalog, const QString& code) {
    return translator.load(catalog + u'_' + code, kBuiltInQtTranslations) ||
           translator.load(catalog + u'_' + code, qtTranslations());
}

} // namespace

QStringList LanguageChoice::codes() {
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("zh_CN")};
}

QString LanguageChoice::askedIn(const QStringList& arguments) {
    const QString option = QStringLiteral("--language");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments.at(i);
        if (word == QStringLiteral("--"))
            break;
        if (word == option)
            return arguments.value(i + 1);
        if (word.startsWith(option + u'='))
            return word.mid(option.size() + 1);
    }
    return {};
}

std::optional<QString> LanguageChoice::problemWith(const QString& code) {
    if (codes().contains(code))
        return std::nullopt;
    return QCoreApplication::translate("LanguageChoice", "the language '%1' is none of %2")
        .arg(code, codes().join(QStringLiteral(", ")));
}

QString LanguageChoice::codeFor(const QStringList& uiLanguages) {
    // The first of the user's languages that we speak: "de-AT" is German, "zh-Hans-CN" Simplified Chinese.
    for (const QString& language : uiLanguages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            break;
        if (locale.language() == QLocale::German)
            return QStringLiteral("de");
        // Taiwan's and Hong Kong's traditional script is another language for a reader.
        if (locale.language() == QLocale::Chinese && locale.script() != QLocale::TraditionalChineseScript)
            return QStringLiteral("zh_CN");
    }
    return QStringLiteral("en");
}

std::optional<QString> LanguageChoice::use(const QString& code) {
    if (!code.isEmpty())
        if (const std::optional<QString> problem = problemWith(code))
            return problem;
    const QString chosen = code.isEmpty() ? codeFor(QLocale::system().uiLanguages()) : code;

    if (installed) {
        QCoreApplication::removeTranslator(&own);
        QCoreApplication::removeTranslator(&qtBase);
        QCoreApplication::removeTranslator(&qtSerialPort);
        installed = false;
    }
    inUse = QStringLiteral("en");
    if (chosen != QStringLiteral("en")) {
        if (!own.load(QStringLiteral("velmora_") + chosen, kOwnTranslations))
            return QCoreApplication::translate("LanguageChoice", "the translation into '%1' cannot be loaded")
                .arg(chosen);
        QCoreApplication::installTranslator(&own);
        // Qt's own texts are a help, not a need: without them the dialogs' buttons stay English.
        if (loadQt(qtBase, QStringLiteral("qtbase"), chosen))
            QCoreApplication::installTranslator(&qtBase);
        if (loadQt(qtSerialPort, QStringLiteral("qtserialport"), chosen))
            QCoreApplication::installTranslator(&qtSerialPort);
    }
    installed = true;
    inUse = chosen;
    return std::nullopt;
}
