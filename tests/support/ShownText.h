#pragma once

// What a person reads in a label or a tool tip: Qt takes text that looks like markup for markup unless the
// label is set to plain text, so this renders it the way the widget does.

#include "ui/Twips.h"

#include <QFontInfo>
#include <QLabel>
#include <QTextDocument>

inline QString shownText(const QString& text, Qt::TextFormat format = Qt::AutoText) {
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

inline QString shownText(const QLabel* label) {
    return shownText(label->text(), label->textFormat());
}

// Whether text here has the widths a person would see. The offscreen platform of the static Qt under Wine finds no
// fonts at all: every glyph is as wide as it is high there.
inline bool fontsAtHand() {
    return !QFontInfo(windowFont()).family().isEmpty();
}
