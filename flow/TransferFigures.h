#pragma once

#include <QString>
#include <QtGlobal>

// What the progress dialog's free band tells the operator beside the designed captions: how far the transfer
// has got, how fast it goes and how long it will take, how long it took at the end, and whether the device
// has gone quiet or cancelled. It only informs: nothing here ends or changes a transfer. The clock starts at
// block 0. Amounts are in the dialog's own units, thousands of bytes ("KB"), so the two never disagree.
class TransferFigures {
public:
    static constexpr qint64 kSilenceNoticeMs = 5000;

    void reset();             // a new run: nothing sent yet, nothing to say
    void start(qint64 nowMs); // block 0 is being sent
    void setTotal(qint64 bytes);
    void setSent(qint64 bytes);
    void deviceAnswered(qint64 nowMs);
    void complete(qint64 nowMs);
    void cancelledByDevice(qint64 nowMs);
    void givenUp(qint64 nowMs); // a file error or a lost line: the bar stays as it stood

    bool running() const { return phase == Phase::Running; }
    // From block 0 to the end of the transfer (or to now while it runs); -1 when block 0 never went out.
    qint64 elapsedMs(qint64 nowMs) const;
    int percent() const;
    qint64 sentBytes() const { return sent; }
    // "11.3 KB/s, 12 s left" while it runs; "262 KB in 23.1 s, 11.3 KB/s" at the end.
    QString speedText(qint64 nowMs) const;
    // "No answer for 12 s." after 5 s of silence, "Cancelled by the device.", or nothing.
    QString notice(qint64 nowMs) const;
    // How long the device has been silent, short enough for the band at any length: "12 s", "4 min 5 s",
    // "3 h 12 min", and "over 99 h" from there on. English in every language: the records' reasons name their
    // time-outs with it.
    static QString silence(qint64 ms);

    static QString amount(qint64 bytes); // "999 B", "1.0 KB", "262 KB", "4.1 MB"
    static QString duration(qint64 ms);  // "23.1 s", "1:05", "1:00:00", rounded to the last figure shown
    static QString timeLeft(qint64 ms);  // "12 s left", "1:05 left"

private:
    enum class Phase { Idle, Running, Complete, Cancelled, GivenUp };
    Phase phase = Phase::Idle;
    qint64 startedMs = 0;
    qint64 endedMs = 0;
    qint64 lastAnswerMs = 0;
    qint64 total = 0;
    qint64 sent = 0;
};
