#pragma once

// A clock that only moves when the test moves it, and timers on it: the engine's two timers, its deferred tick
// and the line's single-shot timers fire in the order of their times as the test advances the clock. A rule of
// minutes runs in microseconds, and the same way every time.

#include "flow/TxTickScheduler.h"
#include "line/LineTimers.h"
#include "ymodem/SenderSeams.h"

#include <QtGlobal>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

class VirtualTime : public MonotonicClock {
public:
    using Handle = std::uint64_t;

    std::int64_t nowNs() const override { return now; }
    double nowMs() const { return double(now) / 1e6; }

    Handle at(std::int64_t whenNs, std::function<void()> fire) {
        const Handle h = nextHandle++;
        queue.emplace(std::make_pair(std::max(whenNs, now), h), std::move(fire));
        return h;
    }
    Handle after(double ms, std::function<void()> fire) { return at(now + std::int64_t(ms * 1e6), std::move(fire)); }
    void cancel(Handle h) {
        for (auto it = queue.begin(); it != queue.end(); ++it)
            if (it->first.second == h) {
                queue.erase(it);
                return;
            }
    }
    std::int64_t dueNs(Handle h) const {
        for (const auto& entry : queue)
            if (entry.first.second == h)
                return entry.first.first;
        return -1;
    }

    // Moves the clock on by ms, firing everything due on the way.
    void advance(double ms) {
        const std::int64_t target = now + std::int64_t(ms * 1e6);
        while (!queue.empty() && queue.begin()->first.first <= target)
            fireFirst();
        now = target;
    }
    // Fires events until the condition holds, for at most ms of the clock; whether it held.
    bool runUntil(const std::function<bool()>& condition, double ms) {
        const std::int64_t limit = now + std::int64_t(ms * 1e6);
        while (!condition()) {
            if (queue.empty() || queue.begin()->first.first > limit) {
                now = std::max(now, limit);
                return condition();
            }
            fireFirst();
        }
        return true;
    }

private:
    void fireFirst() {
        auto first = queue.begin();
        now = first->first.first;
        std::function<void()> fire = std::move(first->second);
        queue.erase(first);
        fire();
    }

    std::int64_t now = 0;
    Handle nextHandle = 1;
    std::map<std::pair<std::int64_t, Handle>, std::function<void()>> queue;
};

// Tmr_ChkStatus or Tmr_TxYmodem: repeating, and left alone when enabled while it runs, as the real one.
class VirtualTxTimer : public TxTimer {
public:
    VirtualTxTimer(VirtualTime& time, int intervalMs, std::function<void()> tick)
        : time(time), intervalMs(intervalMs), tick(std::move(tick)) {}
    void enable() override {
        if (!handle)
            schedule();
    }
    void disable() override {
        if (handle)
            time.cancel(handle);
        handle = 0;
    }
    bool isEnabled() const override { return handle != 0; }

private:
    void schedule() {
        handle = time.after(intervalMs, [this] {
            schedule();
            tick();
        });
    }
    VirtualTime& time;
    int intervalMs;
    std::function<void()> tick;
    VirtualTime::Handle handle = 0;
};

class VirtualDeferredTick : public DeferredTick {
public:
    VirtualDeferredTick(VirtualTime& time, std::function<void()> tick) : time(time), tick(std::move(tick)) {}
    void requestAfter(std::int64_t delayNs) override {
        const std::int64_t at = time.nowNs() + delayNs;
        if (handle && time.dueNs(handle) >= 0 && time.dueNs(handle) <= at)
            return;
        if (handle)
            time.cancel(handle);
        handle = time.at(at, [this] {
            handle = 0;
            tick();
        });
    }
    // Due at this very moment: the engine runs it at the end of the receive event that asked for it.
    bool dueNow() const { return handle && time.dueNs(handle) == time.nowNs(); }
    void runNow() {
        time.cancel(handle);
        handle = 0;
        tick();
    }

private:
    VirtualTime& time;
    std::function<void()> tick;
    VirtualTime::Handle handle = 0;
};

class VirtualLineTimers : public LineTimers {
public:
    VirtualLineTimers(VirtualTime& time, std::function<void(LineTimer)> fired) : time(time), fired(std::move(fired)) {}
    void arm(LineTimer timer, int ms) override {
        disarm(timer);
        handles[std::size_t(timer)] = time.after(ms, [this, timer] {
            handles[std::size_t(timer)] = 0;
            fired(timer);
        });
    }
    void disarm(LineTimer timer) override {
        if (VirtualTime::Handle& h = handles[std::size_t(timer)]) {
            time.cancel(h);
            h = 0;
        }
    }
    bool armed(LineTimer timer) const { return handles[std::size_t(timer)] != 0; }

private:
    VirtualTime& time;
    std::function<void(LineTimer)> fired;
    std::array<VirtualTime::Handle, std::size_t(LineTimer::WatchEnd) + 1> handles{};
};
