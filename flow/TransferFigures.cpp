/*
 * Holds the times and byte counts of one transfer and derives the percentage, speed, time left and
 * notice from them. The phase decides what is shown: a running transfer is measured up to the
 * caller's nowMs, an ended one up to the stored end time, so its figures stand still. No clock is
 * read here, so every nowMs must come from the same one. start clears both byte counts, so
 * setTotal and setSent belong after it.
 */
#include "flow/TransferFigures.h"

#include <algorithm>

void TransferFigures::reset() {
    *this = TransferFigures();
}

void TransferFigures::start(qint64 nowMs) {
    phase = Phase::Running;
    // Silence counts from here until the first answer, so a device that never answers gets its
    // notice too.
    startedMs = lastAnswerMs = nowMs;
    endedMs = 0;
    total = sent = 0;
}

void TransferFigures::setTotal(qint64 bytes) {
    total = bytes;
}

void TransferFigures::setSent(qint64 bytes) {
    sent = bytes;
}

void TransferFigures::deviceAnswered(qint64 nowMs) {
    lastAnswerMs = nowMs;
}

void TransferFigures::complete(qint64 nowMs) {
    phase = Phase::Complete;
    endedMs = nowMs;
    // Brings the bar to 100 even if the last setSent fell short of the total.
    sent = total;
}

void TransferFigures::cancelledByDevice(qint64 nowMs) {
    phase = Phase::Cancelled;
    endedMs = nowMs;
}

void TransferFigures::givenUp(qint64 nowMs) {
    phase = Phase::GivenUp;
    endedMs = nowMs;
}

qint64 TransferFigures::elapsedMs(qint64 nowMs) const {
    switch (phase) {
    case Phase::Idle:
        return -1;
    case Phase::Running:
        return nowMs - startedMs;
    default:
        return endedMs - startedMs;
    }
}

int TransferFigures::percent() const {
    // Keeps a zero total out of the division below.
    if (total <= 0)
        return phase == Phase::Complete ? 100 : 0;
    return int(std::clamp<qint64>(sent * 100 / total, 0, 100));
}

QString TransferFigures::speedText(qint64 nowMs) const {
    switch (phase) {
    case Phase::Idle:
        return {};
    case Phase::Complete: {
        const qint64 elapsed = endedMs - startedMs;
        QString text = QStringLiteral("%1 in %2").arg(amount(total), duration(elapsed));
        if (total > 0 && elapsed > 0)
            text += QStringLiteral(", %1/s").arg(amount(total * 1000 / elapsed));
        return text;
    }
    case Phase::Running: {
        const qint64 elapsed = nowMs - startedMs;
        if (sent <= 0 || elapsed <= 0)
            return {};
        // 113000 bytes in 10000 ms give 11300 bytes/s; with 135600 still to go that is 12000 ms,
        // shown as "11.3 KB/s, 12 s left".
        const qint64 bytesPerSecond = sent * 1000 / elapsed;
        QString text = QStringLiteral("%1/s").arg(amount(bytesPerSecond));
        // Whole-number division makes a very slow rate 0, which must not become a divisor.
        if (bytesPerSecond > 0 && total > sent)
            text += QStringLiteral(", ") + timeLeft((total - sent) * 1000 / bytesPerSecond);
        return text;
    }
    default:
        return {}; // ended another way: the notice or the status line says how
    }
}

QString TransferFigures::notice(qint64 nowMs) const {
    if (phase == Phase::Cancelled)
        return QStringLiteral("Cancelled by the device.");
    if (phase != Phase::Running)
        return {};
    const qint64 quiet = nowMs - lastAnswerMs;
    if (quiet < kSilenceNoticeMs)
        return {};
    return QStringLiteral("No answer for %1.").arg(silence(quiet));
}

QString TransferFigures::silence(qint64 ms) {
    const qint64 seconds = ms / 1000;
    if (seconds < 60)
        return QStringLiteral("%1 s").arg(seconds);
    if (seconds < 3600)
        return QStringLiteral("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    if (seconds < 100 * 3600)
        return QStringLiteral("%1 h %2 min").arg(seconds / 3600).arg(seconds / 60 % 60);
    return QStringLiteral("over 99 h");
}

QString TransferFigures::amount(qint64 bytes) {
    // Cut, not rounded, as the dialog's own figures: 999999 bytes are never "1000 KB".
    if (bytes < 1000)
        return QStringLiteral("%1 B").arg(bytes);
    // 11389 bytes: 11389 / 1000 is 11 and 113 % 10 is 3, so "11.3 KB".
    if (bytes < 100000)
        return QStringLiteral("%1.%2 KB").arg(bytes / 1000).arg(bytes / 100 % 10);
    if (bytes < 1000000)
        return QStringLiteral("%1 KB").arg(bytes / 1000);
    return QStringLiteral("%1.%2 MB").arg(bytes / 1000000).arg(bytes / 100000 % 10);
}

QString TransferFigures::duration(qint64 ms) {
    // Rounded, unlike amounts: a time is read as a measure, and 0.798 s is nearer 0.8 s than 0.7 s.
    if (ms < 59950) {
        const qint64 tenths = (ms + 50) / 100;
        return QStringLiteral("%1.%2 s").arg(tenths / 10).arg(tenths % 10);
    }
    const qint64 seconds = (ms + 500) / 1000;
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString TransferFigures::timeLeft(qint64 ms) {
    // 59001 ms becomes 60 s and so reads "1:00 left".
    const qint64 seconds = (ms + 999) / 1000; // a little over is a whole second more, never less
    if (seconds < 60)
        return QStringLiteral("%1 s left").arg(seconds);
    return QStringLiteral("%1 left").arg(duration(seconds * 1000));
}
