#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <thread>

// A pseudo-terminal pair standing in for a serial line: the tool opens the terminal side like a serial
// device, and the test plays the device on the controlling side.
class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool isValid() const { return master >= 0; }
    QString devicePath() const { return path; }
    int masterFd() const { return master; }
    int terminalFd() const { return slave; }

    void write(const QByteArray& bytes);
    // Writes the bytes one at a time, spacingMs apart (all at once for 0), from a thread of its own, so that
    // their spacing does not depend on the caller's event loop, which runs the tool meanwhile. It waits by the
    // clock rather than sleeping: a sleep on a busy machine can overshoot and change what a test shows.
    // Join the returned thread before the pair goes.
    std::thread writeApart(const QByteArray& bytes, int spacingMs);
    QByteArray readAvailable();
    // Reads until at least count bytes have come or timeoutMs has passed, running the event loop meanwhile.
    QByteArray readAtLeast(int count, int timeoutMs = 10000);
    // The device side hangs up.
    void closeMaster();

    // The terminal side, for tests that play the tool themselves.
    void writeTerminal(const QByteArray& bytes);
    QByteArray readTerminalAvailable();
    QByteArray readTerminalAtLeast(int count, int timeoutMs = 10000);

private:
    int master = -1;
    int slave = -1;
    QString path;
};

// A temporary configuration directory set as XDG_CONFIG_HOME, where comN entries map ports to devices.
class ComMappingDir {
public:
    ComMappingDir();
    ~ComMappingDir();
    bool link(int comNumber, const QString& target);
    QString entryPath(int comNumber) const;

private:
    QTemporaryDir dir;
    QByteArray previous;
    bool hadPrevious = false;
};
