#pragma once

#include <QSocketNotifier>
#include <QtGlobal>

#include <algorithm>
#include <ctime>
#include <functional>
#include <sys/timerfd.h>
#include <unistd.h>

// A wake-up on the event loop at a time given to the nanosecond, for pacing a serial line. Qt's timers count
// whole milliseconds and the event loop rounds their waits up, so a byte due 87 µs from now (a byte time at
// 115200 baud) would arrive almost a millisecond late, and every packet's answer with it. A timerfd fires within
// microseconds of its time and costs nothing while it waits.
class PreciseWake {
public:
    explicit PreciseWake(std::function<void()> onWake)
        : fd(createTimer()), notifier(fd, QSocketNotifier::Read), wake(std::move(onWake)) {
        QObject::connect(&notifier, &QSocketNotifier::activated, [this] { fired(); });
    }
    ~PreciseWake() {
        notifier.setEnabled(false); // stops watching the timer before it goes
        ::close(fd);
    }
    PreciseWake(const PreciseWake&) = delete;
    PreciseWake& operator=(const PreciseWake&) = delete;

    // Now on the clock the wake-ups are set on, in nanoseconds.
    static qint64 nowNs() {
        timespec t{};
        ::clock_gettime(CLOCK_MONOTONIC, &t);
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    }

    // Wakes once at atNs, or at once when that has passed; replaces the wake-up set before.
    void wakeAt(qint64 atNs) {
        const qint64 at = std::max<qint64>(atNs, 1); // a time of 0 would disarm the timer
        itimerspec when{};
        when.it_value.tv_sec = time_t(at / 1000000000);
        when.it_value.tv_nsec = long(at % 1000000000);
        ::timerfd_settime(fd, TFD_TIMER_ABSTIME, &when, nullptr);
        due = atNs;
    }
    // When it wakes next, or -1 when no wake-up is set.
    qint64 dueNs() const { return due; }

private:
    static int createTimer() {
        const int timer = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (timer < 0)
            qFatal("devsim: cannot create a timer to pace the line");
        return timer;
    }
    void fired() {
        quint64 expirations = 0;
        if (::read(fd, &expirations, sizeof expirations) != ssize_t(sizeof expirations))
            return; // set anew after it had expired: the new time has not come yet
        due = -1;
        wake();
    }

    int fd;
    QSocketNotifier notifier;
    std::function<void()> wake;
    qint64 due = -1;
};
