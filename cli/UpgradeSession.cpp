#include "cli/UpgradeSession.h"

#include <QDir>
#include <QRegularExpression>

UpgradeSession::UpgradeSession(const CliOptions& options, const UpgradeImage& image, ProgressReport& report,
                               ResultsFile* results, QObject* parent)
    : QObject(parent), options(options), image(image), report(report), results(results) {
    const QStringList logNames = logFileNames(options.ports);
    for (qsizetype i = 0; i < options.ports.size(); ++i) {
        const QString& port = options.ports.at(i);
        const QString logPath = options.logDir.isEmpty() ? QString() : QDir(options.logDir).filePath(logNames.at(i));
        auto run = std::make_unique<PortRun>(port, image, options, logPath);
        PortRun* r = run.get();
        report.watch(r);
        summary.addPort(port);
        connect(r, &PortRun::deviceEnded, this, [this, r](const PortRun::Result& result) { onDeviceEnded(r, result); });
        connect(r, &PortRun::nextDeviceThere, this, [this, r] { onNextDeviceThere(r); });
        connect(r, &PortRun::sameDeviceAgain, this, [this, r](const QString& id) { onSameDeviceAgain(r, id); });
        connect(r, &PortRun::stopped, this, &UpgradeSession::onStopped);
        connect(r, &PortRun::devicePrinted, this,
                [this, r](const QStringList& lines) { this->report.devicePrinted(r, lines); });
        runs.push_back(std::move(run));
    }
}

QStringList UpgradeSession::logFileNames(const QStringList& ports) {
    QStringList names;
    for (const QString& port : ports) {
        QString base = port;
        base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]+")), QStringLiteral("_"));
        while (base.startsWith(u'_') || base.startsWith(u'.'))
            base.remove(0, 1);
        if (base.isEmpty())
            base = QStringLiteral("port");
        // Names that differ only in what the file name replaces would share one log; and Windows does not
        // tell upper from lower case.
        QString name = base + QStringLiteral(".log");
        for (int k = 2; names.contains(name, Qt::CaseInsensitive); ++k)
            name = QStringLiteral("%1-%2.log").arg(base).arg(k);
        names << name;
    }
    return names;
}

void UpgradeSession::start() {
    loopClock.start();
    for (const auto& run : runs) {
        if (!mayStartAnother())
            run->stop();
        else if (options.loop)
            run->waitForNextDevice(true); // the first device too: it may not be plugged in yet
        else
            startDevice(run.get());
    }
}

bool UpgradeSession::mayStartAnother() const {
    return !interruptedWith && (options.count == 0 || devicesStarted < options.count);
}

void UpgradeSession::startDevice(PortRun* run) {
    ++devicesStarted;
    report.deviceStarted(run);
    run->startDevice();
}

void UpgradeSession::onDeviceEnded(PortRun* run, const PortRun::Result& result) {
    if (!result.ok)
        ++failures;
    summary.record(run->portName(), result.ok, result.runMs);
    // The record first: once a person or a script sees the result, it is on the disk.
    if (results)
        results->append(ProgressReport::jsonLine(run->portName(), image, result, run->passes(), run->failures()));
    report.deviceEnded(run, result);
    if (options.loop && mayStartAnother()) {
        run->waitForNextDevice();
        return;
    }
    run->stop();
    stopIdleRuns();
}

void UpgradeSession::onSameDeviceAgain(PortRun* run, const QString& id) {
    // It was no new device: it does not count towards --count. Seen in its greeting, it was never started.
    if (run->phase() != PortRun::Phase::WaitingForDevice)
        --devicesStarted;
    report.sameDeviceAgain(run, id);
}

void UpgradeSession::onNextDeviceThere(PortRun* run) {
    if (mayStartAnother())
        startDevice(run);
    else
        run->stop();
}

void UpgradeSession::stopIdleRuns() {
    // No device may start any more: a port still waiting for its next (or first) device would wait forever.
    if (mayStartAnother())
        return;
    for (const auto& run : runs) {
        const PortRun::Phase phase = run->phase();
        if (phase == PortRun::Phase::WaitingForDevice || phase == PortRun::Phase::Idle)
            run->stop();
    }
}

void UpgradeSession::enterPressed() {
    for (const auto& run : runs)
        run->enterPressed();
}

void UpgradeSession::interrupt(int exitCode) {
    if (interruptedWith)
        return;
    interruptedWith = exitCode;
    for (const auto& run : runs)
        run->interrupt();
}

void UpgradeSession::onStopped() {
    if (++stoppedRuns < int(runs.size()))
        return;
    report.finish(options.loop ? summary.lines(loopClock.elapsed()) : QStringList());
    emit finished();
}

int UpgradeSession::exitCode() const {
    if (interruptedWith)
        return interruptedWith;
    return failures ? kExitSomeFailed : kExitAllPassed;
}
