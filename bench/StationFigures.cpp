/*
 * Upgrades sixteen simulated units at once, first with velmora-cli and then with velmora-station,
 * and compares the two. Both halves of a run get new units and a new configuration folder, so
 * neither starts with anything left by the other. Line efficiency comes from the units' reports,
 * CPU time from repeated /proc readings, and the event loop's lateness from the station's debug
 * messages. The samples of all runs are summarised at the end; if any step fails, the whole figure
 * is given up as not measured.
 */
#include "StationFigures.h"

#include "BenchSupport.h"
#include "support/CliProcess.h"
#include "support/DevsimProcess.h"
#include "support/WaitUntil.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <memory>
#include <vector>

namespace {

constexpr int kPorts = 16;
constexpr qint64 kSize = 128 * 1024;

using Devices = std::vector<std::unique_ptr<DevsimProcess>>;

// devsim makes Com1 to Com8 of a configuration folder: sixteen ports are named by their links in two folders.
QString portName(const QTemporaryDir& config, int k) {
    // Port 8 is a/velmora/com8, port 9 is b/velmora/com1 and port 16 is b/velmora/com8.
    // sixteenUnits() splits the numbers in the same way, and the two must stay in step or the
    // senders look for links that no unit made.
    return config.filePath(QStringLiteral("%1/velmora/com%2").arg(k <= 8 ? "a" : "b").arg((k - 1) % 8 + 1));
}

// Sixteen simulated units on lines paced at 115200 baud; empty when one did not start.
Devices sixteenUnits(const QTemporaryDir& config, QString& problem) {
    Devices units;
    for (int k = 1; k <= kPorts; ++k) {
        units.push_back(std::make_unique<DevsimProcess>(devsimPath, devsimArgs(115200, 0),
                                                        config.filePath(k <= 8 ? "a" : "b"), (k - 1) % 8 + 1));
        if (!units.back()->started()) {
            problem = QStringLiteral("devsim did not start: ") + units.back()->printed;
            // Returning an empty list also destroys the units already started; callers take
            // emptiness as the sign of failure and read problem.
            return {};
        }
    }
    return units;
}

// Each line's efficiency, from the units' own transfer times; false when one did not report.
bool efficiencies(Devices& units, QList<double>& into, QString& problem) {
    // Values added before a failing unit stay in the list, which is harmless because the callers
    // then abandon the figure.
    for (const auto& unit : units) {
        const qint64 ms = unit->waitForTransfer(10000);
        if (ms <= 0) {
            problem = QStringLiteral("a unit did not report its transfer: ") + unit->printed;
            return false;
        }
        // 128 KiB needs at least 132113 / 11520 s = 11468 ms, so a unit that reports 11500 ms
        // scores 0.997.
        into << idealMs(kSize, 0) / double(ms);
    }
    return true;
}

QStringList portArguments(const QTemporaryDir& config) {
    QStringList arguments;
    for (int k = 1; k <= kPorts; ++k)
        arguments << "--port" << portName(config, k);
    return arguments;
}

} // namespace

void stationFigures(int runs) {
    const QString figure = QStringLiteral("16 ports at once at 115200 baud, 128 KiB each");
    QTemporaryDir files;
    const QString image = writeSample(files, kSize);
    QFile imageFile(image);
    if (!imageFile.open(QIODevice::ReadOnly)) {
        cannotMeasure(figure, QStringLiteral("the sample cannot be read"));
        return;
    }
    const QByteArray sha = QCryptographicHash::hash(imageFile.readAll(), QCryptographicHash::Sha256).toHex();
    // The line lists gain sixteen values per run, the CPU and lateness lists one.
    QList<double> cliLines, stationLines, cliCpu, stationCpu, lags;
    for (int run = 0; run < runs; ++run) {
        QString problem;
        // velmora-cli: its CPU over its whole run, per second of it.
        {
            // Declared before the units, so the folder is removed only after they have been
            // destroyed.
            QTemporaryDir config;
            Devices units = sixteenUnits(config, problem);
            if (units.empty())
                return cannotMeasure(figure, problem);
            // Started directly and not through bash, so the process id is the tool's own and /proc
            // gives its CPU time.
            CliProcess cli(config.path(), QStringLiteral(VELMORA_CLI_PATH),
                           QStringList{"--json", "--ready-text", "Press 1"} + portArguments(config) +
                               QStringList{image});
            QElapsedTimer wall;
            wall.start();
            std::optional<double> cpu;
            const qint64 pid = cli.process.processId();
            // Keeps the last reading that succeeded, since /proc has nothing more to give once the
            // tool has ended. What it used after that reading is not counted.
            cli.whileWaiting = [&] {
                if (const auto seconds = processCpuSeconds(pid))
                    cpu = seconds;
            };
            if (cli.finish(600000) != 0 || !cpu)
                return cannotMeasure(figure, QStringLiteral("velmora-cli: ") + cli.out + cli.err);
            cliCpu << *cpu / (double(wall.elapsed()) / 1000.0);
            if (!efficiencies(units, cliLines, problem))
                return cannotMeasure(figure, problem);
        }
        // velmora-station on the offscreen platform (its widgets drawn as on a screen), until its 16th result.
        {
            QTemporaryDir config;
            Devices units = sixteenUnits(config, problem);
            if (units.empty())
                return cannotMeasure(figure, problem);
            // The same file serves all runs; opening it for writing empties it first, so the ports
            // of the previous run do not remain.
            QFile profile(files.filePath(QStringLiteral("bench.vstation")));
            if (!profile.open(QIODevice::WriteOnly | QIODevice::Text))
                return cannotMeasure(figure, QStringLiteral("the profile cannot be written"));
            profile.write("image = " + image.toUtf8() + "\nsha256 = " + sha + "\nready-text = Press 1\n");
            for (int k = 1; k <= kPorts; ++k)
                profile.write(QStringLiteral("port = %1\n").arg(portName(config, k)).toUtf8());
            // Closing writes out what is still buffered, so the station finds a complete profile
            // when it starts.
            profile.close();
            QProcess station;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Points the station at this run's folder instead of the user's own configuration.
            env.insert("XDG_CONFIG_HOME", config.path());
            env.insert("QT_QPA_PLATFORM", "offscreen");
            // Turns on the debug messages that the code below depends on: the totals that end the
            // wait and the event loop's lateness.
            env.insert("QT_LOGGING_RULES", "velmora.station.debug=true");
            station.setProcessEnvironment(env);
            QElapsedTimer wall;
            wall.start();
            station.start(QStringLiteral(VELMORA_STATION_PATH), {"--start", profile.fileName()});
            QString messages;
            std::optional<double> cpu;
            // Stderr is added up over the calls, so a message that arrives in pieces is still
            // found. The text asks for sixteen passes and no failure together.
            const bool done = waitUntil(
                [&] {
                    messages += QString::fromLocal8Bit(station.readAllStandardError());
                    if (const auto seconds = processCpuSeconds(station.processId()))
                        cpu = seconds;
                    return messages.contains(QStringLiteral("totals passed %1 failed 0").arg(kPorts));
                },
                600000);
            // Taken before the station is stopped, so the time to shut it down does not dilute the
            // CPU share.
            const double seconds = double(wall.elapsed()) / 1000.0;
            // The station is not expected to close by itself after its last result, so it is ended
            // here; its messages and CPU time have been read by then.
            station.kill();
            station.waitForFinished(10000);
            if (!done || !cpu)
                return cannotMeasure(figure, QStringLiteral("velmora-station: ") + messages.right(800));
            stationCpu << *cpu / seconds;
            // The event loop's lateness as the station measured it, the last (and so the largest) report.
            const auto lag =
                QRegularExpression(QStringLiteral("event loop late at most (\\d+) ms")).globalMatch(messages);
            // -1 marks that no report was found, which differs from a report of 0 ms.
            double most = -1;
            for (auto it = lag; it.hasNext();)
                most = it.next().captured(1).toDouble();
            if (most < 0)
                return cannotMeasure(figure, QStringLiteral("velmora-station reported no event loop lateness"));
            lags << most;
            // The units time their transfers themselves, so stopping the station first does not
            // alter these values.
            if (!efficiencies(units, stationLines, problem))
                return cannotMeasure(figure, problem);
        }
    }
    const Spread cliEfficiency = spread(cliLines);
    const Spread stationEfficiency = spread(stationLines);
    say(QStringLiteral("%1: line efficiency velmora-station %2, velmora-cli %3 (all %4 lines each)")
            .arg(figure, stationEfficiency.text(4), cliEfficiency.text(4))
            .arg(stationLines.size()));
    say(QStringLiteral("%1: CPU per second of transfer velmora-station %2, velmora-cli %3; the station's event "
                       "loop late at most %4 ms")
            .arg(figure, spread(stationCpu).text(3), spread(cliCpu).text(3), spread(lags).text(0)));
    // The minimum makes a single slow line in any run miss the target, for either program.
    target(QStringLiteral("every line's efficiency >= 0.99, both"),
           stationEfficiency.min >= 0.99 && cliEfficiency.min >= 0.99);
    // Uses the largest value of all runs, so one late run is not averaged away; exactly 100 ms
    // still meets the target.
    target(QStringLiteral("the window stays responsive: its event loop never more than 100 ms late"),
           spread(lags).max <= 100);
}
