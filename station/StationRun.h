#pragma once

#include "line/LineRecords.h"
#include "line/LineSession.h"
#include "line/PortRun.h"
#include "line/StationProfile.h"
#include "text/UserText.h"

#include <map>
#include <memory>
#include <vector>

// What the station's ports know of their units, by port name: it outlives each run, so that Stop and Start is a
// pause for them.
using StationMemory = std::map<QString, PortMemory>;

// Where a profile's records are: its results file, its own database (beside the profile unless the profile names
// one) and the line's server when it names one. A run keeps them there; the History view asks them there.
LineRecords::Places stationRecordsPlaces(const StationProfile& profile);

// One run of a station, from Start to the moment every port has stopped and every record is stored: the line's
// session on the profile's real ports, its records (its own database, the line's server, the results file) and
// its logs. A new Start makes a new run; what the
// ports know of their units stays in the station's memory.
class StationRun {
public:
    StationRun(const StationProfile& profile, const UpgradeImage& image, LineSessionEvents& events,
               StationMemory& memory);

    // Why the run cannot start (its records cannot be written); empty when it can.
    const UserText& problem() const { return openProblem; }
    // Where the records go, and how many wait for the line's server.
    LineRecords& records() { return lineRecords; }
    LineSession& session() { return lineSession; }
    PortLine* port(const QString& name);

    void start() { lineSession.start(); }

private:
    LineSettings settings;
    LineRecords lineRecords;
    UserText openProblem;
    LineSession lineSession;
    std::vector<std::unique_ptr<PortRun>> runs;
};
