#include "cli/EnterKey.h"

#include <QByteArray>
#include <QString>
#include <cstdio>

#include <cstring>
#include <thread>

#ifndef Q_OS_WIN
#include <cerrno>
#include <poll.h>
#include <unistd.h>
#endif

namespace {

void entered(EnterKey* key, const QByteArray& line) {
    const QString text = QString::fromLocal8Bit(line).trimmed();
    QMetaObject::invokeMethod(key, &EnterKey::pressed, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        key, [key, text] { emit key->lineEntered(text); }, Qt::QueuedConnection);
}

// Reads standard input until it ends, telling each line break (each Enter) and the line before it.
void readEnters(EnterKey* key) {
#ifdef Q_OS_WIN
    char line[256];
    QByteArray typed;
    while (std::fgets(line, sizeof line, stdin)) {
        typed += line;
        if (std::strchr(line, '\n'))
            entered(key, std::exchange(typed, QByteArray()));
    }
#else
    // Whatever started the program may have left the terminal non-blocking: wait for input, then read it.
    char buffer[256];
    QByteArray typed;
    for (;;) {
        pollfd in{STDIN_FILENO, POLLIN, 0};
        if (::poll(&in, 1, -1) < 0 && errno != EINTR)
            return;
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            return;
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] == '\n' || buffer[i] == '\r') // a raw terminal gives CR for Enter
                entered(key, std::exchange(typed, QByteArray()));
            else if (typed.size() < 4096)
                typed += buffer[i];
        }
    }
#endif
}

} // namespace

EnterKey* EnterKey::start() {
    // Never destroyed: the reading thread may be blocked in its read when the program ends, and must always
    // find its receiver alive.
    static EnterKey* const key = [] {
        auto* k = new EnterKey;
        std::thread(readEnters, k).detach();
        return k;
    }();
    return key;
}
