#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

// Runs the event loop until the condition holds or the time is up. Unlike QTest::qWaitFor, which sleeps
// 10 ms between rounds of events, every event is handled as it comes: timings of a transfer stay as the
// real application's event loop makes them.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    if (condition())
        return true;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition() || clock.elapsed() >= timeoutMs)
            loop.quit();
    });
    check.start(2);
    loop.exec();
    return condition();
}
