#include "station/StationRun.h"

#include "line/WriteProbe.h"

#include <QDir>

StationRun::StationRun(const StationProfile& profile, const UpgradeImage& image, LineSessionEvents& events,
                       StationMemory& memory)
    : settings(profile.line), lineSession(settings, image, events, profile.resultsFile.isEmpty() ? nullptr : &results) {
    if (!profile.resultsFile.isEmpty()) {
        // A results file that opens may still take no record (a full disk): that is found now, not at the first
        // unit's end.
        const QString problem =
            results.open(profile.resultsFile) ? recordsCannotBeWritten(profile.resultsFile) : results.error();
        if (!problem.isEmpty())
            openProblem = QStringLiteral("cannot write the results file %1: %2").arg(profile.resultsFile, problem);
    }
    if (!profile.logDir.isEmpty() && !QDir().mkpath(profile.logDir))
        openProblem = QStringLiteral("cannot create the log folder %1").arg(profile.logDir);
    const QStringList logNames = DeviceLogFile::namesFor(profile.ports);
    for (qsizetype i = 0; i < profile.ports.size(); ++i) {
        const QString& name = profile.ports.at(i);
        const QString logPath = profile.logDir.isEmpty() ? QString() : QDir(profile.logDir).filePath(logNames.at(i));
        runs.push_back(std::make_unique<PortRun>(name, image, settings, lineSession, &lineSession.identityClaims(),
                                                 &memory[name], logPath));
        lineSession.addPort(runs.back()->line());
    }
}

PortLine* StationRun::port(const QString& name) {
    for (const auto& run : runs)
        if (run->line().portName() == name)
            return &run->line();
    return nullptr;
}
