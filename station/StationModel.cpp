#include "station/StationModel.h"

#include "line/ErrorCode.h"

namespace {
qint64 msOf(const MonotonicClock& clock) {
    return clock.nowNs() / 1000000;
}
} // namespace

StationModel::StationModel(const QStringList& ports, const MonotonicClock& clock, QObject* parent)
    : QObject(parent), clock(clock) {
    for (const QString& port : ports) {
        Tile tile;
        tile.port = port;
        //: A tile's step: its port is out of the run
        tile.step = tr("stopped");
        tileList << tile;
    }
}

int StationModel::indexOf(const QString& port) const {
    for (qsizetype i = 0; i < tileList.size(); ++i)
        if (tileList.at(i).port == port)
            return int(i);
    return -1;
}

// Null for a port without a tile, which callers must check. The pointer stays good because the
// list gets no more tiles after the constructor.
StationModel::Tile* StationModel::tileOf(const PortLine& port) {
    const int i = indexOf(port.portName());
    return i < 0 ? nullptr : &tileList[i];
}

StationModel::Totals StationModel::totals() const {
    Totals t;
    for (const Tile& tile : tileList) {
        t.passed += tile.passes;
        t.failed += tile.failures;
        t.alreadyUpgraded += tile.alreadyUpgraded;
    }
    const int units = t.passed + t.failed;
    if (units > 0)
        t.yieldPercent = int((t.passed * 100 + units / 2) / units);
    const qint64 ranMs = ranBeforeMs + (runningNow ? msOf(clock) - runStartedMs : 0);
    if (ranMs > 0)
        t.unitsPerHour = double(units) * 3600000.0 / double(ranMs);
    return t;
}

void StationModel::runStarted(const std::vector<PortLine*>& ports) {
    runningNow = true;
    runStartedMs = msOf(clock);
    for (PortLine* port : ports) {
        // A port runs without its log rather than not at all; its tile says so for as long as the run lasts.
        if (Tile* tile = tileOf(*port))
            tile->warning = port->logProblem();
        if (!port->logProblem().isEmpty())
            emit noticed(port->portName(), port->logProblem());
        portChanged(*port);
    }
    emit totalsChanged();
}

void StationModel::portChanged(PortLine& port) {
    Tile* tile = tileOf(port);
    if (!tile)
        return;
    const PortLine::Phase phase = port.phase();
    tile->busy = phase == PortLine::Phase::Requesting || phase == PortLine::Phase::Checking ||
                 phase == PortLine::Phase::Starting || phase == PortLine::Phase::Sending ||
                 phase == PortLine::Phase::Verifying || phase == PortLine::Phase::Ending;
    tile->stopped = phase == PortLine::Phase::Stopped;
    tile->takesNext = port.waitsForEnter();
    tile->waitsForLabel = port.waitsForLabel();
    tile->speed.clear();
    if (tile->busy) {
        if (!port.deviceId().isEmpty())
            tile->identity = port.deviceId();
        tile->percent = port.figures().percent();
        if (phase == PortLine::Phase::Sending)
            tile->speed = port.figures().speedText(port.nowMs());
    }
    // A tile that waits with no result to show says so in large words too.
    if (phase == PortLine::Phase::WaitingForDevice && tile->result == Result::None) {
        tile->result = Result::Waiting;
        //: A tile's big words: the port waits for its next unit
        tile->headline = tr("NEXT UNIT");
    }
    switch (phase) {
    case PortLine::Phase::WaitingForDevice:
        switch (port.waitState()) {
        case NextDeviceWatch::State::PortToGo:
            tile->step = tr("unplug for the next unit");
            break;
        case NextDeviceWatch::State::FirstPort:
        case NextDeviceWatch::State::PortToComeBack:
        case NextDeviceWatch::State::PortToComeBackNext:
            tile->step = tr("waiting for the port");
            break;
        case NextDeviceWatch::State::Enter:
            tile->step = tile->waitsForLabel ? tr("scan the next unit's label") : tr("press Next for the next unit");
            break;
        case NextDeviceWatch::State::Label:
            tile->step = tr("scan the unit's label");
            break;
        default:
            tile->step = tr("waiting for the next unit");
            break;
        }
        break;
    case PortLine::Phase::Idle:
        break;
    default:
        tile->step = port.stateText();
        break;
    }
    emit tileChanged(indexOf(tile->port));
}

void StationModel::deviceStarted(PortLine& port) {
    if (Tile* tile = tileOf(port)) {
        tile->identity.clear();
        tile->result = Result::None;
        tile->headline.clear();
        tile->detail.clear();
        tile->percent = 0;
    }
    // Comes after the reset, so that portChanged can fill in the new unit's identity and progress.
    portChanged(port);
}

void StationModel::deviceEnded(PortLine& port, const DeviceResult& result) {
    Tile* tile = tileOf(port);
    if (!tile)
        return;
    tile->identity = result.deviceId;
    tile->result = result.ok() ? Result::Passed : Result::Failed;
    //: A tile's big words: the unit's result
    tile->headline = result.ok() ? tr("PASSED") : tr("FAILED");
    tile->detail = result.ok() ? (result.verdict.isEmpty() ? result.howFast : result.verdict) : result.error.shown();
    if (result.alreadyUpgraded) {
        tile->result = Result::AlreadyUpgraded;
        //: A tile's big words: the unit had this image already and was left alone
        tile->headline = tr("ALREADY UPGRADED");
        tile->detail = result.alreadyUpgraded->text().shown();
    }
    // What the unit was judged on: only this station's records, when the line's could not be asked.
    if (result.onlyThisStationAsked)
        //: A tile's detail (%1), and why the line's records could not be asked (%2)
        tile->detail =
            tr("%1 (only this station's records were asked: %2)").arg(tile->detail, result.whyOnlyThisStation);
    if (!result.recordProblem.isEmpty()) {
        // Nobody could tell later what this unit got: never shown as passed.
        tile->result = Result::NotStored;
        //: A tile's big words: the unit's record could not be stored
        tile->headline = tr("NOT STORED");
        tile->detail = !result.failed()
                           ? tr("The unit passed, but its record was not stored: %1").arg(result.recordProblem)
                           : tr("The unit failed (%1), and its record was not stored: %2")
                                 .arg(result.error.shown(), result.recordProblem);
    }
    tile->percent = result.percent;
    if (result.ok())
        ++tile->passes;
    else if (result.alreadyUpgraded)
        ++tile->alreadyUpgraded;
    else
        ++tile->failures;
    recordList.push_front({QDateTime::currentDateTime(), port.portName(), result.deviceId, result.ok(),
                           result.alreadyUpgraded.has_value(), errorCodeName(result.code),
                           result.alreadyUpgraded ? result.alreadyUpgraded->text().shown() : result.error.shown(),
                           double(result.runMs) / 1000.0, result.recordProblem});
    if (recordList.size() > kMostRecords)
        recordList.pop_back();
    portChanged(port);
    emit recordAdded();
    emit totalsChanged();
}

void StationModel::sameDeviceAgain(PortLine& port, const QString& id) {
    Tile* tile = tileOf(port);
    if (!tile)
        return;
    tile->identity = id;
    tile->result = Result::SameUnit;
    //: A tile's big words: the unit on the port is the one upgraded last there
    tile->headline = tr("SAME UNIT");
    tile->detail = tr("%1 was upgraded last here: not again").arg(id);
    portChanged(port);
}

void StationModel::labelRefused(const QString& port, const QString& why) {
    const int i = indexOf(port);
    if (i < 0)
        return;
    tileList[i].labelProblem = why;
    emit tileChanged(i);
}

void StationModel::notice(PortLine* port, const QString& text) {
    emit noticed(port ? port->portName() : QString(), text);
}

void StationModel::finished() {
    // The check keeps a second call from adding the same run twice. The flag falls before the
    // signals, so their listeners already see running() as false.
    if (runningNow)
        ranBeforeMs += msOf(clock) - runStartedMs;
    runningNow = false;
    emit totalsChanged();
    emit runFinished();
}
