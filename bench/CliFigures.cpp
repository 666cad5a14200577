/*
 * Measures velmora-cli against simulated devices in several settings and checks the results
 * against fixed targets. Transfer times come from the devices' own reports, CPU time from the bash
 * that wraps the tool, and memory from /proc while the tool is alive. A figure gathers its samples
 * over its runs or devices and prints its summary only at the end. If a step fails, it is named as
 * not measured and that function returns, while the figures after it still run.
 */
#include "CliFigures.h"

#include "BenchSupport.h"
#include "WineFigure.h"
#include "support/CliProcess.h"
#include "support/DevsimProcess.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <memory>
#include <vector>

namespace {

constexpr int kPorts = 8;
constexpr int kLoopDevices = 200;

// velmora-cli under bash, which reports the CPU time of its only child when it ends; the child's pid comes
// first on stderr, so that its memory can be read while it runs.
struct MeasuredCli : CliProcess {
    // Stays 0 until the "pid" line has been read from stderr; processPeakKiB() answers nullopt for
    // 0, so asking too early does no harm.
    qint64 pid = 0;
    // Kept here because the /proc entry is gone once the tool has ended.
    qint64 peakKiB = 0;
    QElapsedTimer wall;

    // In the script "$0" is the tool's path and "$@" its arguments. The tool runs in the
    // background so that $! gives its pid, and its exit code is saved before times runs, so the
    // shell ends with the tool's code and not with that of times.
    MeasuredCli(const QString& configDir, const QStringList& arguments)
        : CliProcess(configDir, QStringLiteral("bash"),
                     QStringList{"-c", "\"$0\" \"$@\" & echo \"pid $!\" >&2; wait $!; code=$?; times >&2; exit $code",
                                 QStringLiteral(VELMORA_CLI_PATH)} +
                         arguments) {
        wall.start();
        whileWaiting = [this] {
            if (!pid) {
                const auto m = QRegularExpression(QStringLiteral("pid (\\d+)")).match(err);
                if (m.hasMatch())
                    pid = m.captured(1).toLongLong();
            }
            if (const auto peak = processPeakKiB(pid))
                peakKiB = std::max(peakKiB, *peak);
        };
    }
    // User and system CPU of velmora-cli, from bash's report; -1 when it is not there.
    double cpuSeconds() const {
        // The anchor at the end selects the last line of the report, the children's. "0m1.250s
        // 0m0.750s" gives 2.0 s.
        const auto m = QRegularExpression(QStringLiteral("\\n(\\d+)m([\\d.]+)s (\\d+)m([\\d.]+)s\\s*$")).match(err);
        if (!m.hasMatch())
            return -1;
        return m.captured(1).toDouble() * 60 + m.captured(2).toDouble() + m.captured(3).toDouble() * 60 +
               m.captured(4).toDouble();
    }
    // Devices that ended with this result, over every JSON line (a port's later devices included).
    int devices(const QString& result) const {
        int n = 0;
        // A line that is not a JSON object, or has no "result", yields an empty string and so does
        // not count towards "ok" or "failed".
        for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts))
            n += QJsonDocument::fromJson(line.toUtf8()).object().value("result").toString() == result;
        return n;
    }
};

QStringList portsArguments(int count) {
    QStringList arguments;
    for (int k = 1; k <= count; ++k)
        arguments << "--port" << QStringLiteral("Com%1").arg(k);
    return arguments;
}

// Eight devices at once, each on its own line paced at 115200 baud.
void eightAtOnce(int runs) {
    const QString figure = QStringLiteral("velmora-cli, 8 devices at once at 115200 baud, 256 KiB each");
    QTemporaryDir files;
    const qint64 size = 256 * 1024;
    const QString file = writeSample(files, size);
    QList<double> efficiencies, cpuShares, peaks;
    for (int run = 0; run < runs; ++run) {
        // A new folder for each run keeps links of earlier devices out. It is declared before the
        // devices and the tool, so it is removed after they are destroyed.
        QTemporaryDir config;
        std::vector<std::unique_ptr<DevsimProcess>> devices;
        for (int k = 1; k <= kPorts; ++k) {
            devices.push_back(std::make_unique<DevsimProcess>(devsimPath, devsimArgs(115200, 0), config.path(), k));
            if (!devices.back()->started()) {
                cannotMeasure(figure, QStringLiteral("devsim did not start: ") + devices.back()->printed);
                return;
            }
        }
        // Started after the devices, so that all the ports exist when the tool looks for them.
        MeasuredCli cli(config.path(),
                        QStringList{"--json", "--ready-text", "Press 1"} + portsArguments(kPorts) + QStringList{file});
        const bool passed = cli.finish(600000) == 0;
        // Read straight after finish(), before the waits for the devices' reports, which would
        // otherwise lower the CPU share.
        const double seconds = double(cli.wall.elapsed()) / 1000.0;
        if (!passed || cli.devices("ok") != kPorts) {
            cannotMeasure(figure, QStringLiteral("not every device passed: ") + cli.out + cli.err);
            return;
        }
        for (const auto& device : devices) {
            const qint64 ms = device->waitForTransfer(10000);
            if (ms <= 0) {
                cannotMeasure(figure, QStringLiteral("a device did not report its transfer: ") + device->printed);
                return;
            }
            // The share of the best possible speed: 256 KiB takes at least 263953 / 11520 s =
            // 22913 ms, so a transfer of 23000 ms scores 0.996.
            efficiencies << idealMs(size, 0) / double(ms);
        }
        if (cli.cpuSeconds() < 0 || cli.peakKiB <= 0) {
            cannotMeasure(figure, QStringLiteral("velmora-cli's CPU time or memory could not be read: ") + cli.err);
            return;
        }
        // CPU seconds per second of wall time: 1.2 s used in 24 s is 0.05 of a core.
        cpuShares << cli.cpuSeconds() / seconds;
        peaks << double(cli.peakKiB) / 1024.0;
    }
    const Spread efficiency = spread(efficiencies);
    const Spread cpu = spread(cpuShares);
    say(QStringLiteral("%1: line efficiency %2 (all %3 lines), CPU %4 of one core, peak memory %5 MiB")
            .arg(figure, efficiency.text(4))
            .arg(efficiencies.size())
            .arg(cpu.text(3), spread(peaks).text(1)));
    // The slowest line of all the runs decides here, while the CPU target below uses the mean.
    target(QStringLiteral("every line's efficiency >= 0.99"), efficiency.min >= 0.99);
    target(QStringLiteral("CPU <= 10 % of one core"), cpu.mean <= 0.10);
}

// One device on an unpaced line (as over USB), velmora-cli beside sb -k: 4 MiB in at most sb's time, 256 KiB in at
// most 1.2 x (on the median of the runs).
void unpacedBesideSb(int runs, qint64 size) {
    const QString figure = QStringLiteral("velmora-cli, unpaced, %1 KiB").arg(size / 1024);
    if (!sbOnPath()) {
        cannotMeasure(figure, QStringLiteral("sb is not on PATH (lrzsz's sb -k is the other side of the figure)"));
        return;
    }
    QTemporaryDir files;
    const QString file = writeSample(files, size);
    QList<double> ours, theirs, ratios;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir config;
        DevsimProcess device(devsimPath, devsimArgs(0, 0), config.path(), 1);
        MeasuredCli cli(config.path(), {"--json", "--ready-text", "Press 1", "--port", "Com1", file});
        const bool passed = cli.finish(600000) == 0;
        const qint64 ms = device.waitForTransfer(10000);
        // Runs after velmora-cli's transfer, with a device of its own, so the two senders do not
        // compete for the CPU.
        const Run sb = upgradeWithSb(file, 0, 0);
        if (!passed || ms <= 0 || !sb.failure.isEmpty()) {
            // When velmora-cli did its part, the failure must be sb's; otherwise the tool's own
            // output is the useful text.
            cannotMeasure(figure, passed && ms > 0 ? QStringLiteral("sb -k: ") + sb.failure
                                                   : QStringLiteral("velmora-cli: ") + cli.out + cli.err);
            return;
        }
        ours << double(ms);
        theirs << double(sb.ms);
        // The ratio is taken within a run, so a slow spell of the machine that covers both
        // transfers largely cancels out.
        ratios << double(ms) / double(sb.ms);
    }
    const Spread ratio = spread(ratios);
    say(QStringLiteral("%1: ms velmora-cli %2, sb -k %3, velmora-cli/sb time %4")
            .arg(figure, spread(ours).text(1), spread(theirs).text(1), ratio.text(2)));
    // 256 KiB falls below the limit and gets 1.2; 4 MiB is not below it and gets 1.0.
    const double most = size < 4 * 1024 * 1024 ? 1.2 : 1.0;
    target(QStringLiteral("at most %1 x sb's time (median)").arg(most), ratio.median <= most);
    if (ratio.median > most) {
        // Spreads the gap between the two median times over the blocks: 12.8 ms more for 256 KiB,
        // which is 256 blocks, is 50 us per block.
        const double blocks = double((size + 1023) / 1024);
        say(QStringLiteral("  where the time goes: %1 us more per block than sb")
                .arg((spread(ours).median - spread(theirs).median) * 1000.0 / blocks, 0, 'f', 0));
    }
}

// 200 devices in a row on one port through the production loop, each plugged in when the last is unplugged.
void twoHundredInARow() {
    const QString figure = QStringLiteral("velmora-cli --loop --count %1, 4 KiB each").arg(kLoopDevices);
    QTemporaryDir files;
    const QString file = writeSample(files, 4096);
    QTemporaryDir config;
    // The port by its link, which goes with the device, as a /dev/serial/by-id name does.
    const QString port = QDir(config.path()).filePath(QStringLiteral("velmora/com1"));
    // Started before the first device exists, and kept as one process for the whole series;
    // otherwise growth in memory or open files from device to device could not show.
    MeasuredCli cli(config.path(), {"--json", "--ready-text", "Press 1", "--loop", "--count",
                                    QString::number(kLoopDevices), "--port", port, file});
    qint64 firstKiB = 0, lastKiB = 0;
    int firstFiles = 0, lastFiles = 0;
    for (int k = 1; k <= kLoopDevices; ++k) {
        DevsimProcess device(devsimPath, {"--once", "--trace", "--poll-ms", "100"}, config.path(), 1);
        // Read while the device is being upgraded: the port open, the file being sent.
        if (!device.started() || device.waitForPrinted(QStringLiteral("device: receiving"), 30000).isEmpty()) {
            cannotMeasure(figure,
                          QStringLiteral("device %1 was not upgraded: %2%3").arg(k).arg(device.printed, cli.err));
            return;
        }
        // The tool's pid is taken from its stderr by whileWaiting, and finish() is not called
        // until the series is over, so its output has to be collected here before the pid is used
        // below.
        cli.collect();
        if (k == 1 || k == kLoopDevices) {
            // Resident memory, not the peak: a peak does not fall again, so it could not show that
            // memory was given back.
            const auto kib = processResidentKiB(cli.pid);
            const auto open = processOpenFiles(cli.pid);
            if (!kib || !open) {
                cannotMeasure(figure, QStringLiteral("velmora-cli's memory or open files could not be read"));
                return;
            }
            (k == 1 ? firstKiB : lastKiB) = *kib;
            (k == 1 ? firstFiles : lastFiles) = *open;
        }
        // Waiting for devsim to exit as well as for the transfer makes sure the old device is gone
        // before the next one takes the same port name.
        if (device.waitForTransfer(30000) < 0 ||
            !waitUntil([&] { return device.process.state() == QProcess::NotRunning; }, 10000)) {
            cannotMeasure(figure, QStringLiteral("device %1 did not complete: %2").arg(k).arg(device.printed));
            return;
        }
    }
    // With --count the tool ends by itself after the last device, so a timeout here means it lost
    // count of one or hung.
    if (cli.finish(30000) != 0) {
        cannotMeasure(figure, QStringLiteral("velmora-cli did not end with 0: ") + cli.err.right(500));
        return;
    }
    const int passed = cli.devices("ok");
    const int failed = cli.devices("failed");
    say(QStringLiteral("%1: %2 passed, %3 failed; resident memory %4 MiB at the first device, %5 MiB at the last; "
                       "open files %6 at the first, %7 at the last")
            .arg(figure)
            .arg(passed)
            .arg(failed)
            .arg(double(firstKiB) / 1024.0, 0, 'f', 1)
            .arg(double(lastKiB) / 1024.0, 0, 'f', 1)
            .arg(firstFiles)
            .arg(lastFiles));
    // Both counts are needed: 200 passes alone would hide an extra failed attempt in between.
    target(QStringLiteral("no failure"), passed == kLoopDevices && failed == 0);
    // Flat: no more open files, and no more than 1 MiB more memory after 199 more devices.
    target(QStringLiteral("memory and open files flat"), lastFiles <= firstFiles && lastKiB <= firstKiB + 1024);
}

} // namespace

void cliUnpacedBesideSb(int runs) {
    unpacedBesideSb(runs, 256 * 1024);
    unpacedBesideSb(runs, 4 * 1024 * 1024);
}

// The figures run one after another, so none of them takes CPU time from the next. A figure that
// could not be measured returns normally and does not stop the rest.
void cliFigures(int runs) {
    eightAtOnce(runs);
    cliUnpacedBesideSb(runs);
    twoHundredInARow();
    windowsCliUnderWine(runs);
}
