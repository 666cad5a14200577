#pragma once

#include "cli/CliOptions.h"
#include "cli/LoopSummary.h"
#include "cli/PortRun.h"
#include "cli/ProgressReport.h"
#include "cli/ResultsFile.h"
#include "cli/UpgradeImage.h"

#include <QElapsedTimer>
#include <QObject>
#include <memory>
#include <vector>

// All ports of one velmora-cli run, at once and each on its own: starts a device on every port, and in a
// production loop the next device on a port once it is there, until --count devices have started in all or
// the run is interrupted; then every port that is not busy with a device stops at once. Its exit code: 0 when
// every device passed, 1 when one failed, 130 when interrupted, 129 when hung up.
class UpgradeSession : public QObject {
    Q_OBJECT
public:
    UpgradeSession(const CliOptions& options, const UpgradeImage& image, ProgressReport& report,
                   ResultsFile* results = nullptr, QObject* parent = nullptr);

    void start();
    // Ctrl-C, SIGTERM or SIGHUP: every running transfer is cancelled on its line; the exit code says which.
    void interrupt(int exitCode);
    // The operator pressed Enter: the ports that wait for it go on.
    void enterPressed();
    int exitCode() const;

    // Log file names, one per port, that never collide: "Com1.log", "dev_ttyUSB0.log", "dev_ttyUSB0-2.log".
    static QStringList logFileNames(const QStringList& ports);

signals:
    void finished();

private:
    bool mayStartAnother() const;
    void startDevice(PortRun* run);
    void onDeviceEnded(PortRun* run, const PortRun::Result& result);
    void onNextDeviceThere(PortRun* run);
    void onSameDeviceAgain(PortRun* run, const QString& id);
    void stopIdleRuns();
    void onStopped();

    const CliOptions& options;
    const UpgradeImage& image;
    ProgressReport& report;
    ResultsFile* results;
    std::vector<std::unique_ptr<PortRun>> runs;
    LoopSummary summary;
    QElapsedTimer loopClock;
    int devicesStarted = 0;
    int failures = 0;
    int stoppedRuns = 0;
    int interruptedWith = 0; // the exit code of the signal that interrupted the run; 0 when none
};
