#pragma once

#include "cli/CliOptions.h"
#include "cli/PortRun.h"
#include "cli/ProgressReport.h"
#include "cli/UpgradeImage.h"

#include <QObject>
#include <memory>
#include <vector>

// All ports of one velmora-cli run, at once and each on its own: starts a device on every port, and in a
// production loop the next device on a port once it is there, until --count devices have started in all or
// the run is interrupted. Its exit code: 0 when every device passed, 1 when one failed, 130 when interrupted.
class UpgradeSession : public QObject {
    Q_OBJECT
public:
    UpgradeSession(const CliOptions& options, const UpgradeImage& image, ProgressReport& report,
                   QObject* parent = nullptr);

    void start();
    void interrupt();
    int exitCode() const;

signals:
    void finished();

private:
    bool mayStartAnother() const;
    void startDevice(PortRun* run);
    void onDeviceEnded(PortRun* run, const PortRun::Result& result);
    void onNextDeviceThere(PortRun* run);
    void onStopped();

    const CliOptions& options;
    const UpgradeImage& image;
    ProgressReport& report;
    std::vector<std::unique_ptr<PortRun>> runs;
    int devicesStarted = 0;
    int failures = 0;
    int stoppedRuns = 0;
    bool interrupted = false;
};
