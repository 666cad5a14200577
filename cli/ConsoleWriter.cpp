/*
 * Queues text from callers and writes it to its streams, in order, on one detached thread. The
 * mutex guards the queue, its size, the drop count and the writing flag that write(), drain() and
 * run() share. It is released around the actual output, so a blocked stream holds up run() but not
 * write().
 */
#include "cli/ConsoleWriter.h"

#include "cli/Terminal.h"

#include <chrono>
#include <thread>

ConsoleWriter& ConsoleWriter::instance() {
    static ConsoleWriter* const writer = [] {
        auto* w = new ConsoleWriter;
        std::thread([w] { w->run(); }).detach();
        return w;
    }();
    return *writer;
}

void ConsoleWriter::write(std::FILE* stream, const QString& text) {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (heldBytes + text.size() > kMostHeldBytes) {
            ++droppedPieces;
            return;
        }
        heldBytes += text.size();
        pieces.push_back({stream, text});
    }
    wake.notify_one();
}

bool ConsoleWriter::drain(int timeoutMs) {
    std::unique_lock<std::mutex> lock(mutex);
    // run() takes a piece off the queue before writing it, so an empty queue alone does not mean
    // that the last piece is out.
    return drained.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return pieces.empty() && !writing; });
}

void ConsoleWriter::run() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return !pieces.empty(); });
        Piece piece = std::move(pieces.front());
        pieces.pop_front();
        heldBytes -= piece.text.size();
        // Read and reset under the lock; the notice then goes out ahead of this piece, on the same
        // stream.
        const int dropped = std::exchange(droppedPieces, 0);
        writing = true;
        lock.unlock();
        if (dropped > 0)
            writeText(piece.stream,
                      QStringLiteral("[velmora-cli: %1]\n")
                          .arg(tr("%1 messages dropped: the output did not take them in time").arg(dropped)));
        writeText(piece.stream, piece.text);
        lock.lock();
        writing = false;
        if (pieces.empty())
            drained.notify_all();
    }
}
