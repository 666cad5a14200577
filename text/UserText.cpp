/*
 * Fixes both languages at the moment a text is made, so a translator installed later leaves
 * existing texts unchanged.
 */
#include "text/UserText.h"

#include <QCoreApplication>

UserText UserText::translate(const char* context, const char* source, const char* disambiguation) {
    UserText text;
    text.inEnglish = QString::fromUtf8(source);
    // Yields the source text itself when no installed translator has it.
    text.inOwnLanguage = QCoreApplication::translate(context, source, disambiguation);
    return text;
}

UserText UserText::plain(const QString& text) {
    UserText plain;
    plain.inEnglish = text;
    plain.inOwnLanguage = text;
    return plain;
}
