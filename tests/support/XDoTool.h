#pragma once

// Drives windows on an X display (Xvfb in the tests) as an operator would: xdotool moves the pointer, clicks
// and types through the X server, so the program under test sees real input events.

#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QTest>

namespace XDoTool {

inline bool run(const QStringList& args, QString* output = nullptr) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit)
        return false;
    if (output)
        *output = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    return p.exitCode() == 0;
}

inline bool available() {
    return run({QStringLiteral("version")});
}

// The id of a visible window whose title matches the whole pattern, once one exists; empty on time-out.
inline QString waitForWindow(const QString& titlePattern, int timeoutMs) {
    QString ids;
    const bool found = QTest::qWaitFor(
        [&] {
            return run({"search", "--onlyvisible", "--name", '^' + titlePattern + '$'}, &ids) && !ids.isEmpty();
        },
        timeoutMs);
    return found ? ids.split('\n').first() : QString();
}

// Waits until no visible window's title matches the whole pattern.
inline bool waitForNoWindow(const QString& titlePattern, int timeoutMs) {
    QString ids;
    return QTest::qWaitFor(
        [&] {
            ids.clear();
            run({"search", "--onlyvisible", "--name", '^' + titlePattern + '$'}, &ids);
            return ids.isEmpty();
        },
        timeoutMs);
}

// Whether the window has the keyboard now.
inline bool hasFocus(const QString& window) {
    QString focused;
    return run({"getwindowfocus"}, &focused) && focused == window;
}

// Waits until the window has the keyboard, so that typed keys reach it.
inline bool waitForFocus(const QString& window, int timeoutMs) {
    QString focused;
    return QTest::qWaitFor([&] { return run({"getwindowfocus"}, &focused) && focused == window; }, timeoutMs);
}

// Gives the window the keyboard, as a window manager does for a window that comes up (the test display has
// none).
inline bool focus(const QString& window, int timeoutMs) {
    return run({"windowfocus", window}) && waitForFocus(window, timeoutMs);
}

// A left click at a point of the window's client area. (Not "--sync": it waits for the pointer to move, forever
// when it is there already.)
inline bool click(const QString& window, QPoint at) {
    return run({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

// Types into whatever window has the keyboard focus.
inline bool type(const QString& text) {
    return run({"type", "--delay", "2", text});
}

inline bool key(const QString& name) {
    return run({"key", name});
}

inline QSize windowSize(const QString& window) {
    QString shell;
    if (!run({"getwindowgeometry", "--shell", window}, &shell))
        return {};
    QSize size;
    for (const QString& line : shell.split('\n')) {
        if (line.startsWith("WIDTH="))
            size.setWidth(line.mid(6).toInt());
        else if (line.startsWith("HEIGHT="))
            size.setHeight(line.mid(7).toInt());
    }
    return size;
}

} // namespace XDoTool
