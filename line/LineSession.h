#pragma once

#include "line/PortLine.h"
#include "line/RecordStore.h"

#include <QCoreApplication>
#include <QSet>
#include <vector>

// What a line's run tells its face.
class LineSessionEvents {
public:
    virtual ~LineSessionEvents() = default;
    virtual void portChanged(PortLine& port) = 0;
    virtual void deviceStarted(PortLine& port) = 0;
    // The record is stored (or was refused: result.recordProblem says why) before this is told: whatever is
    // shown is on the disk already. The port may have gone on to wait for its next device meanwhile.
    virtual void deviceEnded(PortLine& port, const DeviceResult& result) = 0;
    virtual void sameDeviceAgain(PortLine& port, const QString& id) = 0;
    virtual void devicePrinted(PortLine& port, const QStringList& lines) = 0;
    // Something for the operator that is no device's result; port is null when it concerns the whole run.
    virtual void notice(PortLine* port, const QString& text) = 0;
    // Every port has stopped, and every record is stored or refused.
    virtual void finished() = 0;
};

// All ports of one line, at once and each on its own: starts a device on every port, and in a production loop
// the next device on a port once it is there, until the count of devices has started in all, the run is
// interrupted, or a result could not be stored; then every port that is not busy with a device stops at once,
// and every device that is still undecided or unrecorded is decided and recorded before the run ends.
class LineSession : public PortLineEvents {
    Q_DECLARE_TR_FUNCTIONS(LineSession)

public:
    // Why the run ended, for the exit status.
    enum class Ending { AllPassed, SomeFailed, RecordsLost, Interrupted };

    // records: where each result is kept before any face hears of it; none, and faces hear at once.
    LineSession(const LineSettings& settings, const UpgradeImage& image, LineSessionEvents& events,
                RecordStore* records = nullptr);

    // Each port is made with this session as its events, then given here.
    void addPort(PortLine& port) { ports.push_back(&port); }
    const std::vector<PortLine*>& allPorts() const { return ports; }
    IdentityClaims& identityClaims() { return claims; }
    RecordStore* recordStore() { return records; }

    void start();
    // Ctrl-C, a signal or Stop: every running transfer is cancelled on its line. The first one counts.
    void interrupt();
    // The operator's Enter: the ports that wait for it go on.
    void enterPressed();
    // An operator signs on (a shift change): the units that start from now on are theirs; the ones that run
    // carry on under the name they began with.
    void signOn(const QString& name) { operatorName = name; }
    QString signedOn() const override { return operatorName; }
    // One port out of the run (a station's tile): its transfer is cancelled on its line, its result kept, and it
    // takes no further device; the others run on. restartPort() takes it back into the run.
    void stopPort(PortLine& port);
    void restartPort(PortLine& port);
    bool portStopping(const PortLine& port) const { return stopping.contains(&port); }
    Ending ending() const;
    bool interrupted() const { return stopAsked; }

private:
    // PortLineEvents
    void changed(PortLine& port) override { events.portChanged(port); }
    void deviceEnded(PortLine& port, const DeviceResult& result) override;
    void nextDeviceThere(PortLine& port) override;
    void sameDeviceAgain(PortLine& port, const QString& id, bool counted) override;
    void stopped(PortLine& port) override;
    void devicePrinted(PortLine& port, const QStringList& lines) override { events.devicePrinted(port, lines); }
    void notice(PortLine& port, const QString& text) override { events.notice(&port, text); }

    bool mayStartAnother() const;
    void startDevice(PortLine& port);
    void stopIdlePorts();
    // The result to its record, and then to the face.
    void record(PortLine& port, DeviceResult result);
    void recorded(PortLine& port, DeviceResult result, const QString& problem);
    void finishWhenDone();

    const LineSettings& settings;
    const UpgradeImage& image;
    LineSessionEvents& events;
    RecordStore* records;
    IdentityClaims claims;
    std::vector<PortLine*> ports;
    QSet<const PortLine*> stopping;
    int devicesStarted = 0;
    int failures = 0;
    int stoppedPorts = 0;
    int recordsInFlight = 0;
    QString operatorName;
    bool stopAsked = false;
    bool recordsLost = false;
};
