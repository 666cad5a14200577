/*
 * Measures, cuts and fills text by terminal columns, and hides the differences between the Windows
 * console and POSIX terminals. Cutting and filling rest on the same per-character width, so a text
 * cut to a width also lines up at it. Nothing is remembered between calls: each one asks the
 * stream or the system afresh.
 */
#include "cli/Terminal.h"

#include <QList>
#include <QtGlobal>
#include <algorithm>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

// Two for East Asian wide and full-width characters, as terminals draw them.
int columnsOf(uint c) {
    // These are whole code points, so callers pass UCS-4: the last range could never match a
    // single UTF-16 unit.
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
                      (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
                      (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
}

// As many characters from the start (or from the end) as take at most this many columns.
QString within(const QList<uint>& characters, int columns, bool fromTheEnd) {
    QList<uint> taken;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const uint c = characters.at(fromTheEnd ? characters.size() - 1 - i : i);
        columns -= columnsOf(c);
        // Stops at the first character that does not fit, so the result has no gaps but may be a
        // column short: three columns hold only one wide character.
        if (columns < 0)
            break;
        taken.append(c);
    }
    // Collected last character first, so turned back into reading order.
    if (fromTheEnd)
        std::reverse(taken.begin(), taken.end());
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(taken.constData()), taken.size());
}

} // namespace

int columnsOf(const QString& text) {
    int columns = 0;
    for (const uint c : text.toUcs4())
        columns += columnsOf(c);
    return columns;
}

QString fitColumns(const QString& text, int columns, bool keepsStart) {
    if (columns <= 0)
        return {};
    if (columnsOf(text) <= columns)
        return text;
    const QList<uint> characters = text.toUcs4();
    // The "…" takes one column and the start gets the odd one of the rest: 10 columns give 5 for
    // the start and 4 for the end.
    const int tail = keepsStart ? 0 : (columns - 1) / 2;
    return within(characters, columns - 1 - tail, false) + QStringLiteral("…") + within(characters, tail, true);
}

QString padColumns(const QString& text, int columns, bool rightAligned) {
    const int taken = columnsOf(text);
    // A longer text gets no fill and stays whole; cutting it is up to fitColumns().
    const QString fill(taken < columns ? columns - taken : 0, u' ');
    return rightAligned ? fill + text : text + fill;
}

bool isTerminal(std::FILE* stream) {
#ifdef Q_OS_WIN
    return _isatty(_fileno(stream)) != 0;
#else
    return ::isatty(::fileno(stream)) != 0;
#endif
}

TerminalSize terminalSize() {
#ifdef Q_OS_WIN
    CONSOLE_SCREEN_BUFFER_INFO info;
    // The window, not the buffer scrolled behind it. Both edges are inclusive, hence the + 1: 0 to
    // 79 is 80 columns.
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info))
        return {info.srWindow.Right - info.srWindow.Left + 1, info.srWindow.Bottom - info.srWindow.Top + 1};
#else
    winsize size{};
    // The call can succeed and still report 0, which falls through to the default size.
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0)
        return {size.ws_col, size.ws_row};
#endif
    return {};
}

bool enableTerminalControl() {
#ifdef Q_OS_WIN
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    // Adds the flag to the current mode, keeping the other settings. False when stdout is no
    // console, as it then has no mode to read.
    return GetConsoleMode(out, &mode) && SetConsoleMode(out, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
#else
    return true;
#endif
}

void setBinaryOutput(std::FILE* stream) {
#ifdef Q_OS_WIN
    // What is already buffered goes out under the old mode.
    std::fflush(stream);
    _setmode(_fileno(stream), _O_BINARY);
#else
    Q_UNUSED(stream);
#endif
}

void writeText(std::FILE* stream, const QString& text) {
#ifdef Q_OS_WIN
    // A console shows characters, not bytes: its code page would garble UTF-8.
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    // Only a console has a mode, so this also tells it from a file or pipe, which get UTF-8 below.
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        // WriteConsoleW bypasses the stream's buffer; without the flush, earlier text could appear
        // after this one.
        std::fflush(stream);
        DWORD written = 0;
        WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(text.utf16()), DWORD(text.size()), &written, nullptr);
        return;
    }
#endif
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}
