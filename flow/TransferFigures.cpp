#include "flow/TransferFigures.h"

#include <QCoreApplication>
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
        if (total > 0 && elapsed > 0)
            //: At the end of a transfer: the file's size, the time it took and the rate ("262 KB in 23.1 s, 11.3 KB/s")
            return QCoreApplication::translate("TransferFigures", "%1 in %2, %3/s")
                .arg(amount(total), duration(elapsed), amount(total * 1000 / elapsed));
        //: At the end of a transfer: the file's size and the time it took ("0 B in 0.2 s")
        return QCoreApplication::translate("TransferFigures", "%1 in %2").arg(amount(total), duration(elapsed));
    }
    case Phase::Running: {
        const qint64 elapsed = nowMs - startedMs;
        if (sent <= 0 || elapsed <= 0)
            return {};
        const qint64 bytesPerSecond = sent * 1000 / elapsed;
        if (bytesPerSecond > 0 && total > sent)
            //: While a transfer runs: the rate and the time left ("11.3 KB/s, 18 s left")
            return QCoreApplication::translate("TransferFigures", "%1/s, %2")
                .arg(amount(bytesPerSecond), timeLeft((total - sent) * 1000 / bytesPerSecond));
        //: While a transfer runs: the rate ("11.3 KB/s")
        return QCoreApplication::translate("TransferFigures", "%1/s").arg(amount(bytesPerSecond));
    }
    default:
        return {}; // ended another way: the notice or the status line says how
    }
}

QString TransferFigures::notice(qint64 nowMs) const {
    if (phase == Phase::Cancelled)
        return QCoreApplication::translate("TransferFigures", "Cancelled by the device.");
    if (phase != Phase::Running)
        return {};
    const qint64 quiet = nowMs - lastAnswerMs;
    if (quiet < kSilenceNoticeMs)
        return {};
    //: The device has been silent for a while during a transfer ("No answer for 12 s.")
    return QCoreApplication::translate("TransferFigures", "No answer for %1.").arg(silence(quiet));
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
        //: A number of bytes ("999 B")
        return QCoreApplication::translate("TransferFigures", "%1 B").arg(bytes);
    if (bytes < 100000)
        //: Thousands of bytes with one decimal: %1 the whole, %2 the tenth ("99.9 KB")
        return QCoreApplication::translate("TransferFigures", "%1.%2 KB").arg(bytes / 1000).arg(bytes / 100 % 10);
    if (bytes < 1000000)
        //: Thousands of bytes ("262 KB")
        return QCoreApplication::translate("TransferFigures", "%1 KB").arg(bytes / 1000);
    //: Millions of bytes with one decimal: %1 the whole, %2 the tenth ("4.1 MB")
    return QCoreApplication::translate("TransferFigures", "%1.%2 MB").arg(bytes / 1000000).arg(bytes / 100000 % 10);
}

QString TransferFigures::duration(qint64 ms) {
    // Rounded, unlike amounts: a time is read as a measure, and 0.798 s is nearer 0.8 s than 0.7 s.
    if (ms < 59950) {
        const qint64 tenths = (ms + 50) / 100;
        //: Seconds with one decimal: %1 the whole, %2 the tenth ("23.1 s")
        return QCoreApplication::translate("TransferFigures", "%1.%2 s").arg(tenths / 10).arg(tenths % 10);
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
    const qint64 seconds = (ms + 999) / 1000; // a little over is a whole second more, never less
    if (seconds < 60)
        //: The time a transfer still needs, in seconds ("12 s left")
        return QCoreApplication::translate("TransferFigures", "%1 s left").arg(seconds);
    //: The time a transfer still needs, as minutes and seconds or hours, minutes and seconds ("1:05 left")
    return QCoreApplication::translate("TransferFigures", "%1 left").arg(duration(seconds * 1000));
}
