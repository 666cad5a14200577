// Benchmarks: the transfer through the whole tool against devsim, side by side with lrzsz's sb -k on the same
// kind of line and device in the same run (paced at 115200 baud with and without a device turnaround, and
// unpaced as on a USB link), the CPU time per MiB sent, devsim's own CPU time while it paces a line, the device
// log's cost per MiB, peak memory during an upgrade, start-up time, the time of an unlock, and the line's records
// at a million and from 100 stations at once (RecordsFigures.h). One line per figure. A figure that cannot be
// measured is named and makes the run fail: a benchmark that prints nothing and succeeds would hide exactly that.

#include "BenchSupport.h"
#include "CliFigures.h"
#include "RecordsFigures.h"
#include "StationFigures.h"
#include "WineFigure.h"
#include "line/LockPassword.h"
#include "support/BlockLayout.h"
#include "support/DevsimProcess.h"
#include "support/Fakes.h"
#include "support/PtyPair.h"
#include "support/WaitUntil.h"
#include "ui/frm_main.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <numeric>
#include <optional>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

bool clickWhenEnabled(QPushButton* b) {
    if (!waitUntil([b] { return b->isEnabled(); }, 10000))
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

// One upgrade through the main window, clicked through as an operator does. devsim stays up after the
// transfer, so that its CPU time can still be read then.
Run upgradeWithTool(const QString& file, int baud, int turnaroundMs) {
    Run run;
    DevsimProcess device(devsimPath, devsimArgs(baud, turnaroundMs));
    if (!device.started()) {
        run.failure = QStringLiteral("devsim did not start: ") + device.printed;
        return run;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(device.config.path()));
    FakePrompts prompts;
    prompts.answer = file;
    frm_main w(&prompts, [] {});
    w.show();
    (void)waitUntil([&] { return !w.CmdFile->isEnabled(); }, 5000); // the first poll has run
    if (!clickWhenEnabled(w.CmdComPort) || !clickWhenEnabled(w.CmdFile) || !clickWhenEnabled(w.CmdStart) ||
        !waitUntil([&] { return w.TxtRxBuf->toPlainText().contains("ready"); }, 10000) ||
        !waitUntil([&] { return w.Cmd_Click0->isEnabled(); }, 10000)) {
        run.failure = QStringLiteral("the tool did not reach the start command");
        return run;
    }
    const qint64 devsimPid = device.process.processId();
    const auto devsimCpuBefore = processCpuSeconds(devsimPid);
    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = threadCpuSeconds();
    QTest::mouseClick(w.Cmd_Click0, Qt::LeftButton);
    run.ms = device.waitForTransfer();
    run.cpuSeconds = threadCpuSeconds() - cpuBefore;
    const auto devsimCpuAfter = processCpuSeconds(devsimPid);
    if (devsimCpuBefore && devsimCpuAfter)
        run.devsimCpuPerSecond = (*devsimCpuAfter - *devsimCpuBefore) / (double(wall.nsecsElapsed()) / 1e9);
    if (run.ms < 0)
        run.failure = QStringLiteral("the transfer did not complete: ") + device.printed.trimmed();
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly))
        run.peakKiB = QRegularExpression("VmHWM:\\s+(\\d+)")
                          .match(QString::fromLatin1(status.readAll()))
                          .captured(1)
                          .toLongLong();
    return run;
}

// Velmora and sb, run after run on the same file and line; nullopt when any run could not be measured.
struct SideBySide {
    QList<Run> tool, sb;
};

std::optional<SideBySide> sideBySide(const QString& figure, const QString& file, int baud, int turnaroundMs, int runs) {
    if (!sbOnPath()) {
        cannotMeasure(figure, QStringLiteral("sb is not on PATH (lrzsz's sb -k is the other side of the figure)"));
        return std::nullopt;
    }
    SideBySide result;
    for (int i = 0; i < runs; ++i) {
        const Run a = upgradeWithTool(file, baud, turnaroundMs);
        const Run b = upgradeWithSb(file, baud, turnaroundMs);
        if (!a.failure.isEmpty() || !b.failure.isEmpty()) {
            cannotMeasure(figure, a.failure.isEmpty() ? QStringLiteral("sb -k: ") + b.failure
                                                      : QStringLiteral("Velmora: ") + a.failure);
            return std::nullopt;
        }
        result.tool << a;
        result.sb << b;
    }
    return result;
}

QList<double> each(const QList<Run>& runs, const std::function<double(const Run&)>& f) {
    QList<double> v;
    for (const Run& r : runs)
        v << f(r);
    return v;
}

// devsim's CPU seconds per second of a transfer it paces, beside the same figure for devsim as it was when it
// woke for every byte and polled until that byte was due: measured once on that code (three runs on a two-core
// machine that was running other work too; a polling loop takes whatever it is given, so on an idle machine it
// takes more) and fixed here as the reference.
void devsimCpu(const QString& pacedFigure, const QList<Run>& runs, int turnaroundMs) {
    const QString figure = QStringLiteral("devsim CPU, %1").arg(pacedFigure);
    if (std::any_of(runs.begin(), runs.end(), [](const Run& r) { return r.devsimCpuPerSecond < 0; })) {
        cannotMeasure(figure, QStringLiteral("devsim's CPU time could not be read from /proc/<pid>/stat"));
        return;
    }
    const double before = turnaroundMs == 0 ? 0.83 : 0.79;
    const Spread now = spread(each(runs, [](const Run& r) { return r.devsimCpuPerSecond; }));
    say(QStringLiteral("%1: CPU s per s of paced transfer %2, before the slice pacing: %3")
            .arg(figure, now.text(3))
            .arg(before, 0, 'f', 2));
    target(QStringLiteral("devsim CPU <= 0.05 s per s"), now.mean <= 0.05);
}

void pacedEfficiency(int turnaroundMs, int runs) {
    const QString figure = QStringLiteral("115200 baud, turnaround %1 ms, 256 KiB").arg(turnaroundMs);
    QTemporaryDir dir;
    const qint64 size = 256 * 1024;
    const auto r = sideBySide(figure, writeSample(dir, size), 115200, turnaroundMs, runs);
    if (!r) {
        cannotMeasure(QStringLiteral("devsim CPU, ") + figure, QStringLiteral("no paced transfer to measure"));
        return;
    }
    const double ideal = idealMs(size, turnaroundMs);
    const Spread ours = spread(each(r->tool, [&](const Run& x) { return ideal / double(x.ms); }));
    const Spread theirs = spread(each(r->sb, [&](const Run& x) { return ideal / double(x.ms); }));
    QList<double> ratios;
    for (int i = 0; i < runs; ++i)
        ratios << double(r->sb[i].ms) / double(r->tool[i].ms);
    const Spread ratio = spread(ratios);
    say(QStringLiteral("%1: line efficiency Velmora %2, sb -k %3, Velmora/sb %4")
            .arg(figure, ours.text(4), theirs.text(4), ratio.text(4)));
    target(QStringLiteral("efficiency >= 0.99"), ours.mean >= 0.99);
    target(QStringLiteral("efficiency >= 0.995 x sb's"), ratio.mean >= 0.995);
    devsimCpu(figure, r->tool, turnaroundMs);
}

// An unpaced line (as over USB): the window beside sb -k, run after run. On the median of the runs, 4 MiB take at
// most sb's time and 256 KiB at most 1.2 x (a small file is mostly the fixed part: block 0, EOT and the closing
// block, whose share the line shows); the CPU per MiB at most 1.5 x sb's.
void unpaced(int runs) {
    QTemporaryDir dir;
    const qint64 small = 256 * 1024, large = 4 * 1024 * 1024;
    const auto a = sideBySide(QStringLiteral("unpaced, 256 KiB"), writeSample(dir, small), 0, 0, runs);
    const auto b = sideBySide(QStringLiteral("unpaced, 4096 KiB"), writeSample(dir, large), 0, 0, runs);
    if (!a || !b) {
        cannotMeasure(QStringLiteral("CPU per MiB sent"), QStringLiteral("no unpaced transfer to measure"));
        return;
    }
    const auto ms = [](const QList<Run>& r) { return spread(each(r, [](const Run& x) { return double(x.ms); })); };
    const auto ratio = [](const SideBySide& r) {
        QList<double> ratios;
        for (qsizetype i = 0; i < r.tool.size(); ++i)
            ratios << double(r.tool[i].ms) / double(r.sb[i].ms);
        return spread(ratios);
    };
    // The time of 256 KiB less 256 blocks at the 4 MiB run's time per block: what every transfer costs besides
    // its data blocks.
    const auto fixedMs = [&](const QList<Run>& smallRuns, const QList<Run>& largeRuns) {
        return ms(smallRuns).median - ms(largeRuns).median * double(small) / double(large);
    };
    const Spread smallRatio = ratio(*a), largeRatio = ratio(*b);
    say(QStringLiteral("unpaced, 256 KiB: ms Velmora %1, sb -k %2, Velmora/sb time %3; the fixed part of it "
                       "(block 0, EOT, the closing block) about %4 ms for Velmora, %5 ms for sb")
            .arg(ms(a->tool).text(1), ms(a->sb).text(1), smallRatio.text(2))
            .arg(fixedMs(a->tool, b->tool), 0, 'f', 1)
            .arg(fixedMs(a->sb, b->sb), 0, 'f', 1));
    target(QStringLiteral("at most 1.2 x sb's time (median)"), smallRatio.median <= 1.2);
    say(QStringLiteral("unpaced, 4096 KiB: ms Velmora %1, sb -k %2, Velmora/sb time %3")
            .arg(ms(b->tool).text(1), ms(b->sb).text(1), largeRatio.text(2)));
    target(QStringLiteral("at most sb's time (median)"), largeRatio.median <= 1.0);

    const double mib = double(large) / (1024 * 1024);
    const Spread ourCpu = spread(each(b->tool, [&](const Run& x) { return x.cpuSeconds * 1000 / mib; }));
    const Spread theirCpu = spread(each(b->sb, [&](const Run& x) { return x.cpuSeconds * 1000 / mib; }));
    if (theirCpu.median <= 0) {
        cannotMeasure(QStringLiteral("CPU per MiB sent"), QStringLiteral("sb's CPU time read as 0"));
        return;
    }
    say(QStringLiteral("CPU ms per MiB sent, unpaced: Velmora %1, sb -k %2, Velmora/sb %3")
            .arg(ourCpu.text(1), theirCpu.text(1))
            .arg(ourCpu.median / theirCpu.median, 0, 'f', 2));
    target(QStringLiteral("CPU per MiB at most 1.5 x sb's (median)"), ourCpu.median <= 1.5 * theirCpu.median);
}

// The device prints text outside a transfer as fast as it can; the tool's own thread's CPU time per MiB.
std::optional<double> logCpuPerMiB(int mebibytes) {
    ComMappingDir config;
    PtyPair device;
    config.link(1, device.devicePath());
    FakePrompts prompts;
    frm_main w(&prompts, [] {});
    w.show();
    w.flow().CmdComPort_Click();
    QByteArray line = QByteArray("boot: ") + QByteArray(56, 'x') + "\r\n"; // 64 bytes a line
    const qint64 total = qint64(mebibytes) * 1024 * 1024;
    const int fd = device.masterFd();
    std::thread writer([fd, line, total] {
        const int flags = ::fcntl(fd, F_GETFL);
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        QByteArray chunk;
        for (int i = 0; i < 1024; ++i)
            chunk += line;
        for (qint64 sent = 0; sent < total; sent += chunk.size())
            if (::write(fd, chunk.constData(), size_t(chunk.size())) < 0)
                return;
    });
    const double start = threadCpuSeconds();
    // Each line shows as 62 characters and one line break.
    const qint64 expected = total / 64 * 63;
    const bool arrived = waitUntil([&] { return w.TxtRxBuf->document()->characterCount() >= expected; }, 600000);
    const double used = threadCpuSeconds() - start;
    writer.join();
    if (!arrived)
        return std::nullopt;
    return used / mebibytes;
}

void logIngestion() {
    const auto one = logCpuPerMiB(1);
    const auto four = logCpuPerMiB(4);
    if (!one || !four) {
        cannotMeasure(QStringLiteral("device log CPU per MiB"), QStringLiteral("not all of the output arrived"));
        return;
    }
    say(QStringLiteral("device log: CPU s per MiB, 1 MiB: %1, 4 MiB: %2, 4 MiB / 1 MiB: %3")
            .arg(*one, 0, 'f', 4)
            .arg(*four, 0, 'f', 4)
            .arg(*four / *one, 0, 'f', 3));
}

void memoryAndStartup() {
    QElapsedTimer clock;
    clock.start();
    {
        FakePrompts prompts;
        frm_main w(&prompts, [] {});
        w.show();
        if (waitUntil([&] { return w.statusModule().statusBackup() != 255; }, 5000))
            say(QStringLiteral("start-up to the first status poll: %1 ms (the poll timer's interval is 500 ms)")
                    .arg(clock.elapsed()));
        else
            cannotMeasure(QStringLiteral("start-up"), QStringLiteral("no status poll within 5 s"));
    }
    QTemporaryDir dir;
    const Run run = upgradeWithTool(writeSample(dir, 1024 * 1024), 0, 0);
    if (!run.failure.isEmpty()) {
        cannotMeasure(QStringLiteral("peak memory"), run.failure);
        return;
    }
    say(QStringLiteral("peak memory (VmHWM) of the tool's process after a 1 MiB upgrade: %1 MiB (upgrade %2 ms)")
            .arg(double(run.peakKiB) / 1024.0, 0, 'f', 1)
            .arg(run.ms));
}

// How long the engineer waits for Unlock: one check of a lock's password with the iterations a new lock gets.
// The count is chosen so that this stays under half a second on a modest PC, and guessing stays slow.
void lockCheck() {
    const QString password = QStringLiteral("line 3 engineer");
    const QString lock = LockPassword::lockFor(password);
    QList<double> ms;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (!LockPassword::opens(lock, password)) {
            cannotMeasure(QStringLiteral("unlock"), QStringLiteral("the lock did not open with its own password"));
            return;
        }
        ms << double(clock.nsecsElapsed()) / 1e6;
    }
    const Spread s = spread(ms);
    say(QStringLiteral("unlock: one check of the password (PBKDF2-HMAC-SHA256, %1 iterations): %2 ms")
            .arg(LockPassword::kIterations)
            .arg(s.text(0)));
    target(QStringLiteral("under 500 ms"), s.median < 500);
}

} // namespace

// The offscreen platform cannot raise a window, and says so each time the progress dialog is shown: that is
// not a figure. Everything else Qt says still shows.
static QtMessageHandler qtMessageHandler = nullptr;
static void dropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QStringLiteral("This plugin does not support raise()"))
        qtMessageHandler(type, context, message);
}

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A run-time folder of its own when the session has none (as under sudo or in CI), instead of Qt's warning.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    qtMessageHandler = qInstallMessageHandler(dropRaiseWarnings);
    QApplication app(argc, argv);
    devsimPath = QStringLiteral(DEVSIM_PATH);
    const QStringList args = app.arguments();
    if (args.value(1) == QStringLiteral("profile")) {
        // Only the tool's side of one unpaced upgrade (KiB as the next argument, 4 MiB by default), for
        // running under a profiler.
        const qint64 kib = args.size() > 2 ? args[2].toLongLong() : 4096;
        QTemporaryDir dir;
        const Run run = upgradeWithTool(writeSample(dir, kib * 1024), 0, 0);
        say(QStringLiteral("unpaced %1 KiB: %2 ms, %3 s CPU %4")
                .arg(kib)
                .arg(run.ms)
                .arg(run.cpuSeconds)
                .arg(run.failure));
        return run.failure.isEmpty() ? 0 : 1;
    }
    if (args.value(1) == QStringLiteral("cli")) {
        // Only velmora-cli's figures; the runs per figure as the next argument.
        cliFigures(std::max(1, args.value(2, QStringLiteral("1")).toInt()));
        return unmeasuredFigures().isEmpty() ? 0 : 1;
    }
    if (args.value(1) == QStringLiteral("unpaced")) {
        // Only the unpaced figures, the window's and velmora-cli's; the runs as the next argument.
        const int unpacedRuns = std::max(1, args.value(2, QStringLiteral("3")).toInt());
        unpaced(unpacedRuns);
        cliUnpacedBesideSb(unpacedRuns);
        return unmeasuredFigures().isEmpty() ? 0 : 1;
    }
    if (args.value(1) == QStringLiteral("station")) {
        // Only the station's 16 ports beside velmora-cli's; the runs as the next argument.
        stationFigures(std::max(1, args.value(2, QStringLiteral("1")).toInt()));
        return unmeasuredFigures().isEmpty() ? 0 : 1;
    }
    if (args.value(1) == QStringLiteral("records")) {
        // Only the line's records at a million and 100 stations on one server (the server as bench/run.sh starts it).
        recordsFigures();
        return unmeasuredFigures().isEmpty() ? 0 : 1;
    }
    if (args.value(1) == QStringLiteral("lock")) {
        // Only the time of an unlock.
        lockCheck();
        return unmeasuredFigures().isEmpty() ? 0 : 1;
    }
    if (args.value(1) == QStringLiteral("wine")) {
        // Only the Windows build's figure under Wine (bench/run.sh sets up Wine); the runs as the next argument.
        windowsCliUnderWine(std::max(1, args.value(2, QStringLiteral("1")).toInt()));
        return unmeasuredFigures().isEmpty() ? 0 : 1;
    }
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 3;
    memoryAndStartup();
    lockCheck();
    logIngestion();
    unpaced(runs);
    pacedEfficiency(0, runs);
    pacedEfficiency(5, runs);
    cliFigures(runs);
    stationFigures(runs);
    recordsFigures();
    if (!unmeasuredFigures().isEmpty()) {
        say(QStringLiteral("FAILED: these figures could not be measured: %1").arg(unmeasuredFigures().join("; ")));
        return 1;
    }
    return 0;
}
