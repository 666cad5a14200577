#include "line/LineSession.h"

#include "line/ResultRecord.h"

LineSession::LineSession(const LineSettings& settings, const UpgradeImage& image, LineSessionEvents& events,
                         RecordStore* records)
    : settings(settings), image(image), events(events), records(records) {}

void LineSession::start() {
    for (PortLine* port : ports) {
        // Outside a loop, a count of 2 with three ports starts the first two; the third finds
        // devicesStarted at 2 and is stopped.
        if (!mayStartAnother())
            port->stop();
        else if (settings.loop)
            port->waitForNextDevice(true); // the first device too: it may not be plugged in yet
        else
            startDevice(*port);
    }
}

bool LineSession::mayStartAnother() const {
    return !stopAsked && !recordsLost && (settings.count == 0 || devicesStarted < settings.count);
}

void LineSession::startDevice(PortLine& port) {
    ++devicesStarted;
    events.deviceStarted(port);
    port.startDevice();
}

void LineSession::deviceEnded(PortLine& port, const DeviceResult& result) {
    if (result.failed())
        ++failures;
    record(port, result);
    if (settings.loop && mayStartAnother() && !stopping.contains(&port)) {
        port.waitForNextDevice();
        return;
    }
    port.stop();
    stopIdlePorts();
}

void LineSession::record(PortLine& port, DeviceResult result) {
    if (!records) {
        events.deviceEnded(port, result);
        return;
    }
    // The record first: once a person or a script sees the result, it is on the disk. The port need not wait
    // for it.
    ++recordsInFlight;
    records->keep(ResultRecord::of(port.portName(), image, result, settings.station),
                  [this, &port, result](const QString& problem) { recorded(port, result, problem); });
}

void LineSession::recorded(PortLine& port, DeviceResult result, const QString& problem) {
    --recordsInFlight;
    result.recordProblem = problem;
    if (!problem.isEmpty() && !recordsLost) {
        recordsLost = true;
        //: %1: the port, %2: the device's number on it, %3: where the records go, %4: why
        events.notice(nullptr, tr("the result of %1's device %2 could not be stored in %3: %4; no further device is "
                                  "started")
                                   .arg(port.portName(), QString::number(result.device), records->where(), problem));
    }
    events.deviceEnded(port, result);
    if (recordsLost)
        stopIdlePorts();
    finishWhenDone();
}

void LineSession::nextDeviceThere(PortLine& port) {
    if (mayStartAnother() && !stopping.contains(&port))
        startDevice(port);
    else
        port.stop();
}

// With a count of 5 and devicesStarted at 5, a counted repeat brings it back to 4, so the run
// takes one more device.
void LineSession::sameDeviceAgain(PortLine& port, const QString& id, bool counted) {
    // It was no new device: it does not count towards the devices of the run.
    if (counted)
        --devicesStarted;
    events.sameDeviceAgain(port, id);
    if (!mayStartAnother() || stopping.contains(&port))
        port.stop();
}

void LineSession::stopIdlePorts() {
    // No device may start any more: a port still waiting for its next (or first) device would wait for ever.
    if (mayStartAnother())
        return;
    // A port whose device is decided but not yet handed on is not idle: it stops once its result is recorded.
    for (PortLine* port : ports) {
        const PortLine::Phase phase = port->phase();
        if (phase == PortLine::Phase::WaitingForDevice || phase == PortLine::Phase::Idle)
            port->stop();
    }
}

void LineSession::enterPressed() {
    for (PortLine* port : ports)
        port->enterPressed();
}

void LineSession::interrupt() {
    if (stopAsked)
        return;
    // Set before the ports are told: a port that ends its device within this call then finds
    // mayStartAnother() false and is not sent to wait again.
    stopAsked = true;
    for (PortLine* port : ports)
        port->interrupt();
}

void LineSession::stopPort(PortLine& port) {
    if (stopping.contains(&port) || port.phase() == PortLine::Phase::Stopped)
        return;
    // Remembered before the interrupt: a busy port comes back through deviceEnded(), which looks
    // here to give it no further device.
    stopping.insert(&port);
    port.interrupt();
}

void LineSession::restartPort(PortLine& port) {
    if (stopAsked || port.phase() != PortLine::Phase::Stopped)
        return;
    stopping.remove(&port);
    // The port was counted when it stopped; without taking that back, stoppedPorts would reach the
    // number of ports one port too early.
    --stoppedPorts;
    port.waitForNextDevice(true);
}

void LineSession::stopped(PortLine&) {
    ++stoppedPorts;
    finishWhenDone();
}

void LineSession::finishWhenDone() {
    if (stoppedPorts == int(ports.size()) && recordsInFlight == 0)
        events.finished();
}

LineSession::Ending LineSession::ending() const {
    // The order is a ranking: an interrupted run ends as Interrupted even when records were lost
    // or devices failed.
    if (stopAsked)
        return Ending::Interrupted;
    if (recordsLost)
        return Ending::RecordsLost;
    return failures ? Ending::SomeFailed : Ending::AllPassed;
}
