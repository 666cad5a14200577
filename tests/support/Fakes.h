/*
 * The fakes do no real input or output: they write down what the code under test calls and answer
 * its questions from public fields that the test sets. Nothing happens by itself, since time moves
 * only when the test moves FakeClock, a deferred tick runs only through fire(), and FakeTxTimer
 * merely remembers whether it is on. Call counters and lists are not reset by the fakes, so a test
 * of several steps compares against the earlier value.
 */
#pragma once

// Recording fakes for the seams between the tool's logic and the port, timers, windows and prompts.

#include "flow/MainView.h"
#include "flow/OperatorPrompts.h"
#include "flow/ReceivePath.h"
#include "flow/StatusControls.h"
#include "flow/TxTickScheduler.h"
#include "serial/CommPort.h"
#include "ymodem/SenderSeams.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

struct FakeTxTimer : TxTimer {
    bool enabled = false;
    int enables = 0; // enable() calls that found the timer stopped, i.e. real starts
    void enable() override {
        // Enabling a running timer does not count: enable, enable, disable, enable leaves enables
        // at 2.
        if (!enabled)
            ++enables;
        enabled = true;
    }
    void disable() override { enabled = false; }
    bool isEnabled() const override { return enabled; }
};

struct FakeControls : StatusControls {
    // The last state set for a control; one that was never set is absent, which value() would
    // report as false, the same as disabled.
    QMap<CommandControl, bool> enabled;
    QList<CommandControl> focusMoves;
    int writes = 0;
    void setControlEnabled(CommandControl c, bool on) override {
        enabled[c] = on;
        // Counts repeats of the same state too, which the map alone would not show.
        ++writes;
    }
    void focusControl(CommandControl c) override { focusMoves.append(c); }
};

struct FakeLink : ByteLink {
    bool open = true;
    QByteArray line;
    bool PortOpen() const override { return open; }
    void writeByte(std::uint8_t b) override {
        if (open)
            line.append(char(b));
    }
};

struct FakeCommPort : CommPort {
    bool open = false;
    bool openSucceeds = true;
    QString failure = QStringLiteral("No such device: /dev/ttyS0.");
    QList<std::int16_t> initCalls;
    QByteArray line;
    int writesWhileClosed = 0;
    bool comm_Init(std::int16_t intPort) override {
        initCalls.append(intPort);
        // A failed open also leaves a previously open port closed.
        open = openSucceeds;
        return open;
    }
    void Comm_SendData(const QByteArray& text) override {
        // Byte by byte, so "abc" sent to a closed port adds 3 to writesWhileClosed and nothing to
        // line.
        for (char c : text)
            writeByte(std::uint8_t(c));
    }
    // Follows the present state, not the last attempt: the failure text is already returned before
    // any comm_Init.
    UserText lastOpenFailure() const override { return open ? UserText() : UserText::plain(failure); }
    bool PortOpen() const override { return open; }
    void writeByte(std::uint8_t b) override {
        if (open)
            line.append(char(b));
        else
            ++writesWhileClosed;
    }
};

struct FakeView : MainView {
    int selected = 0;
    QString log = QStringLiteral("old log");
    QString fileLabel = QStringLiteral("old.bin");
    void selectPortEntry(int index) override { selected = index; }
    int selectedPortIndex() const override { return selected; }
    void clearDeviceLog() override { log.clear(); }
    void setFileLabel(const QString& name) override { fileLabel = name; }
};

struct FakePrompts : OperatorPrompts {
    std::optional<QString> answer;
    QStringList filtersAsked;
    QStringList warnings;
    QStringList details;
    std::optional<QString> chooseUpgradeFile(const QString& filter) override {
        filtersAsked.append(filter);
        return answer;
    }
    void warn(const UserText& text, const QString& detail) override {
        // Both lists grow together, so the same index in warnings and details belongs to one call.
        warnings.append(text.english());
        details.append(detail);
    }
};

struct FakeProgress : ProgressDisplay {
    // One list for all the calls, so their order across methods can be checked as well.
    QStringList calls;
    void Show_TxStart() override { calls.append(QStringLiteral("TxStart")); }
    void Show_SizeTotal(std::int32_t size) override { calls.append(QStringLiteral("SizeTotal %1").arg(size)); }
    void Show_PacketNo(std::uint8_t n) override { calls.append(QStringLiteral("PacketNo %1").arg(n)); }
    void Show_SizeTx(std::int32_t count) override { calls.append(QStringLiteral("SizeTx %1").arg(count)); }
    void Show_TxComplete() override { calls.append(QStringLiteral("TxComplete")); }
    void Show_TxFailed(const UserText& reason) override {
        calls.append(QStringLiteral("TxFailed ") + reason.english());
    }
    void Show_TxCancelled() override { calls.append(QStringLiteral("TxCancelled")); }
};

struct FakeLog : DeviceLog {
    QString text;
    int caretMoves = 0;
    void appendText(const QString& t) override { text += t; }
    void moveCaretToEnd() override { ++caretMoves; }
};

struct FakeHost : TransferHost {
    int finished = 0;
    QString label = QStringLiteral("fw.bin");
    void Set_StatusFinished() override { ++finished; }
    QString upgradeFileLabel() const override { return label; }
};

// The sender's deferred tick: the test decides when it fires.
struct FakeDeferredTick : DeferredTick {
    bool pending = false;
    std::int64_t delayNs = 0; // of the pending request
    int requests = 0;
    void requestAfter(std::int64_t ns) override {
        // Only an earlier tick replaces the pending one: with 5000 pending, 8000 is ignored, while
        // 2000 takes over and counts as a request.
        if (pending && ns >= delayNs)
            return;
        pending = true;
        delayNs = ns;
        ++requests;
    }
    // Fires the pending tick, if any; returns whether it did.
    bool fire(TxTickScheduler& scheduler) {
        if (!pending)
            return false;
        // Cleared before the call, because the scheduler may request its next tick from inside it;
        // clearing afterwards would wipe out that request.
        pending = false;
        scheduler.onDeferredTick();
        return true;
    }
};

struct FakeClock : MonotonicClock {
    std::int64_t now = 0;
    std::int64_t nowNs() const override { return now; }
    // Fractions of a millisecond count: 1.5 adds 1500000 ns.
    void advanceMs(double ms) { now += std::int64_t(ms * 1e6); }
};
