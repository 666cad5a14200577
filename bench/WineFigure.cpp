/*
 * Runs the Linux tool and the Windows tool in turn against a freshly started devsim and compares
 * how near each comes to the ideal transfer time. Wine's COM1 is mapped once, before the first
 * run, since the devsim instances share one configuration folder. The first failure text ends the
 * runs, and the figure is then reported as not measured. A mean ratio below 0.98 leads to further
 * Wine runs that show where the time goes.
 */
#include "WineFigure.h"

#include "BenchSupport.h"
#include "support/CliProcess.h"
#include "support/DevsimProcess.h"
#include "support/WineSession.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr qint64 kSize = 256 * 1024;

// The line efficiency of one upgrade, the Windows build under Wine when exe is given; -1 when it failed (why goes
// into failure).
double efficiency(const QTemporaryDir& config, const QString& file, const QString& exe, QString& failure) {
    DevsimProcess device(devsimPath, devsimArgs(115200, 0), config.path(), 1);
    if (!device.started()) {
        failure = QStringLiteral("devsim did not start: ") + device.printed;
        return -1;
    }
    const QStringList arguments{"--json", "--ready-text", "Press 1", "--port", "Com1"};
    // Under Wine the program to start is wine itself, so the exe moves to the front of the
    // arguments and the image's path has to be in Windows form.
    CliProcess cli(config.path(), exe.isEmpty() ? QStringLiteral(VELMORA_CLI_PATH) : QStringLiteral("wine"),
                   exe.isEmpty() ? arguments + QStringList{file}
                                 : QStringList{exe} + arguments + QStringList{WineSession::windowsPath(file)});
    const bool passed = cli.finish(600000) == 0;
    const qint64 ms = device.waitForTransfer(10000);
    // A time of 0 counts as a failure too, which keeps the division below from dividing by it.
    if (!passed || ms <= 0) {
        failure = (exe.isEmpty() ? QStringLiteral("velmora-cli: ") : QStringLiteral("velmora-cli.exe: ")) + cli.out +
                  cli.err + device.printed;
        return -1;
    }
    return idealMs(kSize, 0) / double(ms);
}

} // namespace

void windowsCliUnderWine(int runs) {
    const QString figure = QStringLiteral("velmora-cli.exe under Wine beside velmora-cli, 115200 baud, 256 KiB");
    const QString exe = qEnvironmentVariable("VELMORA_WIN_CLI");
    // An unset VELMORA_WIN_CLI reads as an empty path, which is not a file, so it ends here as
    // well.
    if (!QFileInfo(exe).isFile() || !qEnvironmentVariableIsSet("WINEPREFIX")) {
        cannotMeasure(figure, QStringLiteral("no Windows build under Wine (bench/run.sh makes one and names it in "
                                             "VELMORA_WIN_CLI when the Qt for Windows archive is there)"));
        return;
    }
    if (!WineSession::useSerialWaitStandIn(exe)) {
        cannotMeasure(figure, QStringLiteral("the stand-in version.dll is not beside ") + exe);
        return;
    }
    QTemporaryDir files;
    const QString file = writeSample(files, kSize);
    // Wine's COM1 is the link devsim makes in this configuration, run after run.
    QTemporaryDir config;
    QDir().mkpath(config.filePath(QStringLiteral("velmora")));
    if (!WineSession::mapComPorts({{1, config.filePath(QStringLiteral("velmora/com1"))}})) {
        cannotMeasure(figure, QStringLiteral("Wine's COM1 could not be pointed at devsim"));
        return;
    }
    QList<double> native, underWine, ratios;
    QString failure;
    for (int run = 0; run < runs && failure.isEmpty(); ++run) {
        const double l = efficiency(config, file, {}, failure);
        // After a native failure the Wine side is not started. The -1 values still go into the
        // lists (-1 / -1 gives a ratio of 1), but the failure check after the loop returns before
        // they are used.
        const double w = failure.isEmpty() ? efficiency(config, file, exe, failure) : -1;
        native << l;
        underWine << w;
        ratios << w / l;
    }
    if (!failure.isEmpty()) {
        WineSession::endSession({1});
        cannotMeasure(figure, failure);
        return;
    }
    const Spread ratio = spread(ratios);
    say(QStringLiteral("%1: line efficiency velmora-cli.exe %2, velmora-cli %3, Windows/Linux %4")
            .arg(figure, spread(underWine).text(4), spread(native).text(4), ratio.text(4)));
    target(QStringLiteral("Windows/Linux >= 0.98"), ratio.mean >= 0.98);
    if (ratio.mean < 0.98) {
        // The stand-in looks at the input queue every millisecond; looking without a pause shows what that costs.
        QList<double> spinning;
        qputenv("VELMORA_STANDIN_POLL_MS", "0");
        for (int run = 0; run < runs && failure.isEmpty(); ++run)
            spinning << efficiency(config, file, exe, failure);
        qunsetenv("VELMORA_STANDIN_POLL_MS");
        if (failure.isEmpty()) {
            // 1 / efficiency is measured time over ideal time, so the difference times the ideal
            // time is the extra ms per transfer. With an ideal of 23000 ms and efficiencies of
            // 0.97 and 0.99 that is about 479 ms, and over 256 + 3 = 259 answers about 1850 us
            // each.
            const double perAnswerUs = (1 / spread(underWine).mean - 1 / spread(native).mean) * idealMs(kSize, 0) *
                                       1000 / double(kSize / 1024 + 3);
            say(QStringLiteral("  where the time goes: with the stand-in's poll not pausing at all, velmora-cli.exe "
                               "%1; per answer of the device the Windows build under Wine takes %2 us more than "
                               "the Linux build")
                    .arg(spread(spinning).text(4))
                    .arg(perAnswerUs, 0, 'f', 0));
        } else {
            cannotMeasure(figure + QStringLiteral(", where the time goes"), failure);
        }
    }
    WineSession::endSession({1});
}
