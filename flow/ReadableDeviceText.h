#pragma once

#include <QString>

// The device's text as a person reads it, in the window's log or on a terminal. A CR LF pair (how the log
// holds a carriage return) is one line break; a device's own LF right after it shows nothing more, since that
// line break is already there; any other LF is a line break; and the other control characters show as their
// visible symbols (U+2400 block), the C1 controls (bytes 0x80 to 0x9F) as the replacement character, instead
// of acting on the text box or the terminal.
class ReadableDeviceText {
public:
    // The next piece of log text, as shown; a line break split across pieces is still seen as one.
    QString next(const QString& logText);
    // The shown text now ends in a line break of the tool's own (or is empty).
    void atLineStart() { afterLineBreak = false; }

private:
    bool afterLineBreak = false;
};
