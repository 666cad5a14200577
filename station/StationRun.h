#pragma once

#include "line/LineSession.h"
#include "line/PortRun.h"
#include "line/StationProfile.h"

#include <memory>
#include <vector>

// One run of a station, from Start to the moment every port has stopped: the line's session on the profile's
// real ports, its results file and its logs. A new Start makes a new run.
class StationRun {
public:
    StationRun(const StationProfile& profile, const UpgradeImage& image, LineSessionEvents& events);

    // Why the run cannot start (its results file cannot be written); empty when it can.
    const QString& problem() const { return openProblem; }
    LineSession& session() { return lineSession; }
    PortLine* port(const QString& name);

    void start() { lineSession.start(); }

private:
    LineSettings settings;
    ResultsFile results;
    QString openProblem;
    LineSession lineSession;
    std::vector<std::unique_ptr<PortRun>> runs;
};
