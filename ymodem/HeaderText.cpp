#include "ymodem/HeaderText.h"

#include <QList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

char singleByteFor(char32_t c) {
    if (c < 0x80)
        return char(c); // ASCII is the same in every 8-bit character set
#ifdef Q_OS_WIN
    // With UTF-8 as the system code page nothing beyond ASCII has a single byte (and the flags below would
    // make the conversion fail outright).
    if (GetACP() == CP_UTF8)
        return '?';
    wchar_t wide[2];
    int wideLength = 1;
    if (c > 0xFFFF) {
        wide[0] = wchar_t(0xD800 + ((c - 0x10000) >> 10));
        wide[1] = wchar_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        wideLength = 2;
    } else {
        wide[0] = wchar_t(c);
    }
    char out[8];
    BOOL usedDefault = FALSE;
    const int n =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, wideLength, out, sizeof out, nullptr, &usedDefault);
    return (n == 1 && !usedDefault) ? out[0] : '?';
#else
    return c <= 0xFF ? char(c) : '?';
#endif
}

} // namespace

QByteArray singleByteName(const QString& name) {
    QByteArray bytes;
    for (char32_t c : name.toUcs4())
        bytes.append(singleByteFor(c));
    return bytes;
}

QByteArray headerText(const QString& bareName, std::int32_t fileSize) {
    QByteArray text = singleByteName(bareName);
    text.append('\0');
    text.append(QByteArray::number(fileSize));
    return text;
}
