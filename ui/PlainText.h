#pragma once

#include <QString>
#include <QTextDocument>

// For the places that guess whether a text is markup (tool tips, a message box's informative line): text
// from outside the program comes back unchanged when it would show as it is anyway, and as markup that
// shows it literally when it looks like markup ("<b>fw</b>.bin" stays those eleven characters).
inline QString literalText(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}
