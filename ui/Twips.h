#pragma once

#include <QFont>
#include <QRect>

// Window layouts are drawn in twips; 15 twips make one logical pixel, and Qt's high-DPI scaling maps
// logical pixels onto the screen.
constexpr int twipsToPixels(int twips) {
    return (twips + 7) / 15;
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// Arial 9 pt, the windows' own font; on Linux fontconfig maps Arial onto Liberation Sans, whose metrics match.
inline QFont windowFont() {
    return QFont(QStringLiteral("Arial"), 9);
}

inline QFont boldFont() {
    QFont f = windowFont();
    f.setWeight(QFont::Bold);
    return f;
}
