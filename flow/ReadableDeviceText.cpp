/*
 * Turns raw device text into text that is harmless to display, one character at a time, with
 * afterLineBreak carrying over from one call to the next.
 */
#include "flow/ReadableDeviceText.h"

QString ReadableDeviceText::next(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            shown += u'\n';
            ++i;
            afterLineBreak = true;
            continue;
        }
        if (c == u'\n') {
            // Only the first LF after a CR LF is swallowed, as the flag is then cleared: CR LF LF
            // LF shows two line breaks.
            if (!afterLineBreak)
                shown += u'\n';
            afterLineBreak = false;
            continue;
        }
        afterLineBreak = false;
        if (c == u'\t')
            shown += u'\t';
        else if (c < 0x20)
            shown += QChar(char16_t(0x2400 + c));
        else if (c == 0x7F)
            shown += QChar(char16_t(0x2421));
        else if (c >= 0x80 && c <= 0x9F)
            shown += QChar(QChar::ReplacementCharacter); // C1 controls: a terminal would act on some of them
        else
            shown += QChar(c);
    }
    return shown;
}
