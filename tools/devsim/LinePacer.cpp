/*
 * Turns bursts of bytes into a timed stream. push queues each burst as a segment that starts once
 * the line is free, and takeDue hands out, oldest first, the bytes whose crossing time has passed.
 * nextDueNs and sliceEndNs tell the caller when to ask again.
 */
#include "LinePacer.h"

#include <algorithm>
#include <cmath>

void LinePacer::push(QByteArrayView bytes, qint64 nowNs) {
    if (bytes.isEmpty())
        return;
    const double start = std::max(double(nowNs), busyUntil);
    busyUntil = start + double(bytes.size()) * nsPerByte;
    segments.push_back({start, bytes.toByteArray()});
}

qsizetype LinePacer::crossedBy(const Segment& s, qint64 nowNs) const {
    // At 115200 baud a byte takes about 86806 ns, so 200000 ns after the start floor(2.3) = 2
    // bytes have crossed.
    const double crossed = nsPerByte > 0 ? std::floor((double(nowNs) - s.start) / nsPerByte) : double(s.bytes.size());
    // A segment queued behind another may start after nowNs, which makes the count negative before
    // the clamp.
    return qsizetype(std::clamp(crossed, 0.0, double(s.bytes.size())));
}

qint64 LinePacer::crossingNs(const Segment& s, qsizetype count) const {
    // The division in crossedBy may round a hair to either side of this product: settle on its first nanosecond.
    qint64 at = qint64(std::ceil(s.start + double(count) * nsPerByte));
    while (crossedBy(s, at) < count)
        ++at;
    // Needs a paced line and a count of at least 1, or this loop would find no end.
    while (crossedBy(s, at - 1) >= count)
        --at;
    return at;
}

QByteArray LinePacer::takeDue(qint64 nowNs) {
    QByteArray due;
    while (!segments.empty()) {
        Segment& s = segments.front();
        const qsizetype upTo = crossedBy(s, nowNs);
        if (upTo > s.taken) {
            due.append(s.bytes.constData() + s.taken, upTo - s.taken);
            s.taken = upTo;
        }
        if (s.taken < s.bytes.size())
            break;
        // Only emptied segments go, so nextDueNs can count on an untaken byte in front.
        segments.pop_front();
    }
    return due;
}

qint64 LinePacer::nextDueNs() const {
    if (segments.empty())
        return -1;
    const Segment& s = segments.front();
    return crossingNs(s, s.taken + 1);
}

qint64 LinePacer::sliceEndNs(qint64 sliceNs) const {
    const qint64 first = nextDueNs();
    if (first < 0 || !paces())
        return first;
    qint64 last = first;
    for (const Segment& s : segments) {
        const qsizetype upTo = crossedBy(s, first + sliceNs);
        if (upTo <= s.taken)
            break; // not even this segment's next byte crosses by then
        last = crossingNs(s, upTo);
        if (upTo < s.bytes.size())
            break;
    }
    return last;
}
