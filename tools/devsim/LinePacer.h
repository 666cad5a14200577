#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <deque>

// Holds bytes back to the pace of a serial line. At 8N1 every byte takes ten bit times, so 115200 baud
// carries 11520 bytes a second; a byte has crossed the line one byte time after the previous one has (or
// after it entered the line, when the line was idle). A pseudo-terminal has no speed of its own.
class LinePacer {
public:
    explicit LinePacer(int baud) : nsPerByte(baud > 0 ? 1e10 / baud : 0) {}

    bool paces() const { return nsPerByte > 0; }
    // Bytes that enter the line at nowNs.
    void push(QByteArrayView bytes, qint64 nowNs);
    // The bytes that have fully crossed the line by nowNs, in order.
    QByteArray takeDue(qint64 nowNs);
    // When the next byte will have crossed, or -1 when nothing is on its way.
    qint64 nextDueNs() const;
    // When the last of the bytes that cross within sliceNs after the next one will have crossed, or -1 when
    // nothing is on its way: a reader that wakes then takes them all at once, as from a UART's FIFO, and none
    // of them before it is due.
    qint64 sliceEndNs(qint64 sliceNs) const;

private:
    struct Segment {
        double start; // when its first byte began to cross
        QByteArray bytes;
        qsizetype taken = 0;
    };
    // How many of the segment's bytes have crossed by nowNs; and the first nanosecond by which count of them
    // have: the one answers the other exactly, so that a reader woken then finds them all.
    qsizetype crossedBy(const Segment& s, qint64 nowNs) const;
    qint64 crossingNs(const Segment& s, qsizetype count) const;

    double nsPerByte;
    double busyUntil = 0;
    std::deque<Segment> segments;
};
