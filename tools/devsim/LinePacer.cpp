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

QByteArray LinePacer::takeDue(qint64 nowNs) {
    QByteArray due;
    while (!segments.empty()) {
        Segment& s = segments.front();
        const double crossed =
            nsPerByte > 0 ? std::floor((double(nowNs) - s.start) / nsPerByte) : double(s.bytes.size());
        const qsizetype upTo = qsizetype(std::clamp(crossed, 0.0, double(s.bytes.size())));
        if (upTo > s.taken) {
            due.append(s.bytes.constData() + s.taken, upTo - s.taken);
            s.taken = upTo;
        }
        if (s.taken < s.bytes.size())
            break;
        segments.pop_front();
    }
    return due;
}

qint64 LinePacer::nextDueNs() const {
    if (segments.empty())
        return -1;
    const Segment& s = segments.front();
    return qint64(std::ceil(s.start + double(s.taken + 1) * nsPerByte));
}
