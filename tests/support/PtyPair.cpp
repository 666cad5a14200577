/*
 * Opens both ends of a pseudo-terminal and moves bytes through either one without blocking in the
 * kernel. The public reads and writes only choose the descriptor; the file-local helpers do the
 * work and run the Qt event loop while they wait, so the tool can respond in the same thread. The
 * second class redirects XDG_CONFIG_HOME for its own lifetime.
 */
#include "PtyPair.h"
#include "WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PtyPair::PtyPair() {
    char name[256] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        // With both at -1, isValid() is false, the helpers do nothing, and path stays empty.
        master = slave = -1;
        return;
    }
    // Raw from the start, so that nothing the device side writes is echoed or edited before the tool
    // opens the line.
    termios tio{};
    ::tcgetattr(slave, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(slave, TCSANOW, &tio);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(slave, F_SETFL, ::fcntl(slave, F_GETFL) | O_NONBLOCK);
    // Kept from the programs that a test starts: a child holding the line would look like the tool having
    // opened it.
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);
    path = QString::fromLocal8Bit(name);
}

PtyPair::~PtyPair() {
    // The terminal side is held open until here, so the controlling side does not see a hang-up
    // whenever the tool closes its own descriptor.
    closeMaster();
    if (slave >= 0)
        ::close(slave);
}

namespace {

// Has no time-out: a full buffer is retried every millisecond until the other side is read. A
// partial write resumes where it stopped, so 4 of 10 bytes taken leaves 6 to send.
void writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (fd >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            return;
        else
            QTest::qWait(1);
    }
}

// Relies on the O_NONBLOCK set in the constructor to stop once the line is drained. Nothing
// waiting, a hang-up and an error all end it alike, with the bytes got so far.
QByteArray readWaiting(int fd) {
    QByteArray out;
    char buffer[4096];
    while (fd >= 0) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        out.append(buffer, n);
    }
    return out;
}

// May return more than count, since each pass drains the line, or fewer on time-out; callers check
// the size.
QByteArray readAtLeastFrom(int fd, int count, int timeoutMs) {
    QByteArray out;
    waitUntil(
        [&] {
            out += readWaiting(fd);
            return out.size() >= count;
        },
        timeoutMs);
    return out;
}

} // namespace

void PtyPair::write(const QByteArray& bytes) {
    writeAll(master, bytes);
}

std::thread PtyPair::writeApart(const QByteArray& bytes, int spacingMs) {
    // The bytes are copied into the thread, as the caller's array may be gone before the last one
    // is sent.
    return std::thread([this, bytes, spacingMs] {
        if (spacingMs == 0) {
            write(bytes);
            return;
        }
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            // No wait before the first byte: three bytes 20 ms apart go out at about 0, 20 and 40
            // ms.
            if (i > 0) {
                const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(spacingMs);
                while (std::chrono::steady_clock::now() < due)
                    std::this_thread::yield();
            }
            write(bytes.mid(i, 1));
        }
    });
}

QByteArray PtyPair::readAvailable() {
    return readWaiting(master);
}

QByteArray PtyPair::readAtLeast(int count, int timeoutMs) {
    return readAtLeastFrom(master, count, timeoutMs);
}

void PtyPair::writeTerminal(const QByteArray& bytes) {
    writeAll(slave, bytes);
}

QByteArray PtyPair::readTerminalAvailable() {
    return readWaiting(slave);
}

QByteArray PtyPair::readTerminalAtLeast(int count, int timeoutMs) {
    return readAtLeastFrom(slave, count, timeoutMs);
}

void PtyPair::closeMaster() {
    if (master >= 0)
        ::close(master);
    // Makes a second call, and the destructor after it, harmless.
    master = -1;
}

ComMappingDir::ComMappingDir() {
    // Asked separately because qgetenv() gives an empty array both for an unset variable and for
    // an empty one.
    hadPrevious = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    previous = qgetenv("XDG_CONFIG_HOME");
    // link() needs this folder, as QFile::link() creates no directories.
    QDir(dir.path()).mkpath(QStringLiteral("velmora"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
}

// Nested instances must go in reverse order, or an outdated value is put back.
ComMappingDir::~ComMappingDir() {
    if (hadPrevious)
        qputenv("XDG_CONFIG_HOME", previous);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

QString ComMappingDir::entryPath(int comNumber) const {
    return dir.path() + QStringLiteral("/velmora/com%1").arg(comNumber);
}

bool ComMappingDir::link(int comNumber, const QString& target) {
    // QFile::link() fails on an existing name, so an old entry is removed first and a number can
    // be mapped again.
    QFile::remove(entryPath(comNumber));
    return QFile::link(target, entryPath(comNumber));
}
