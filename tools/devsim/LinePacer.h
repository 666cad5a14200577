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

private:
    struct Segment {
        double start; // when its first byte began to cross
        QByteArray bytes;
        qsizetype taken = 0;
    };
    double nsPerByte;
    double busyUntil = 0;
    std::deque<Segment> segments;
};
