#pragma once

#include <QCoreApplication>
#include <QString>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>

// What velmora-cli prints while devices run goes out on a thread of its own: a terminal held with Ctrl-S, a pipe
// nobody reads or a stalled SSH link must never hold up a line. What the stream does not take piles up to a
// bound; beyond it, text is dropped and the drop is told once the stream moves again.
class ConsoleWriter {
    Q_DECLARE_TR_FUNCTIONS(ConsoleWriter)

public:
    static constexpr qsizetype kMostHeldBytes = 1 << 20;

    // The one writer; it lives until the program ends, since its thread may be stuck in a write at that moment.
    static ConsoleWriter& instance();

    // Hands the text over and returns at once.
    void write(std::FILE* stream, const QString& text);
    // Waits until everything handed over is written, for at most timeoutMs; false when the stream still holds
    // some of it.
    bool drain(int timeoutMs);

private:
    struct Piece {
        std::FILE* stream;
        QString text;
    };

    ConsoleWriter() = default;
    void run();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable drained;
    std::deque<Piece> pieces;
    qsizetype heldBytes = 0;
    bool writing = false;
    int droppedPieces = 0;
};
