#include "cli/UpgradeSession.h"

UpgradeSession::UpgradeSession(const CliOptions& options, const UpgradeImage& image, ProgressReport& report,
                               QObject* parent)
    : QObject(parent), options(options), image(image), report(report) {
    for (const QString& port : options.ports) {
        auto run = std::make_unique<PortRun>(port, image, options);
        PortRun* r = run.get();
        report.watch(r);
        connect(r, &PortRun::deviceEnded, this, [this, r](const PortRun::Result& result) { onDeviceEnded(r, result); });
        connect(r, &PortRun::nextDeviceThere, this, [this, r] { onNextDeviceThere(r); });
        connect(r, &PortRun::stopped, this, &UpgradeSession::onStopped);
        connect(r, &PortRun::devicePrinted, this,
                [this, r](const QStringList& lines) { this->report.devicePrinted(r, lines); });
        runs.push_back(std::move(run));
    }
}

void UpgradeSession::start() {
    for (const auto& run : runs) {
        if (!mayStartAnother())
            run->stop();
        else if (options.loop)
            run->waitForNextDevice(); // the first device too: it may not be plugged in yet
        else
            startDevice(run.get());
    }
}

bool UpgradeSession::mayStartAnother() const {
    return !interrupted && (options.count == 0 || devicesStarted < options.count);
}

void UpgradeSession::startDevice(PortRun* run) {
    ++devicesStarted;
    report.deviceStarted(run);
    run->startDevice();
}

void UpgradeSession::onDeviceEnded(PortRun* run, const PortRun::Result& result) {
    if (!result.ok)
        ++failures;
    report.deviceEnded(run, result);
    if (options.loop && mayStartAnother())
        run->waitForNextDevice();
    else
        run->stop();
}

void UpgradeSession::onNextDeviceThere(PortRun* run) {
    if (mayStartAnother())
        startDevice(run);
    else
        run->stop();
}

void UpgradeSession::interrupt() {
    if (interrupted)
        return;
    interrupted = true;
    for (const auto& run : runs)
        run->interrupt();
}

void UpgradeSession::onStopped() {
    if (++stoppedRuns < int(runs.size()))
        return;
    report.finish(options.loop);
    emit finished();
}

int UpgradeSession::exitCode() const {
    if (interrupted)
        return kExitInterrupted;
    return failures ? kExitSomeFailed : kExitAllPassed;
}
