/*
 * Builds one run of a station from its profile: opens the records, tries that they can be written,
 * then makes a PortRun for each port and adds its line to the session. A failure on the way does
 * not stop the construction; it is kept as text, so problem() has to be asked before start().
 */
#include "station/StationRun.h"

#include "line/WriteProbe.h"

#include <QCoreApplication>
#include <QDir>

LineRecords::Places stationRecordsPlaces(const StationProfile& profile) {
    // With the line's server, the station's own database holds what waits for the server.
    const QString own = defaultRecordsDatabase(profile.path);
    // A profile that names no records gets its own database in both places.
    return LineRecords::placesFor(profile.resultsFile, profile.records.isEmpty() ? own : profile.records,
                                  profile.recordsJournal, own);
}

// The session takes the address of lineRecords before they are opened below; lineRecords is
// declared ahead of it, so it is built first and destroyed later.
StationRun::StationRun(const StationProfile& profile, const UpgradeImage& image, LineSessionEvents& events,
                       StationMemory& memory)
    : settings(profile.line), lineSession(settings, image, events, &lineRecords) {
    const LineRecords::Places places = stationRecordsPlaces(profile);
    if (const std::optional<QString> problem = lineRecords.open(places))
        openProblem = UserText::plain(*problem);
    // A file that opens may still take no record (a full disk): that is found now, not at the first unit's end.
    const QList<std::pair<QString, const char*>> files{
        {places.resultsFile, QT_TRANSLATE_NOOP("StationRun", "cannot write the results file %1: %2")},
        {places.database, QT_TRANSLATE_NOOP("StationRun", "cannot write the records database %1: %2")}};
    // The first problem found stays: once one is set, the remaining files are not probed.
    for (const auto& [path, cannotWrite] : files)
        if (!path.isEmpty() && openProblem.isEmpty())
            if (const QString problem = recordsCannotBeWritten(path); !problem.isEmpty())
                openProblem = UserText::translate("StationRun", cannotWrite).arg(path, problem);
    if (!profile.logDir.isEmpty() && !QDir().mkpath(profile.logDir))
        openProblem = UserText::translate("StationRun", "cannot create the log folder %1").arg(profile.logDir);
    const QStringList logNames = DeviceLogFile::namesFor(profile.ports);
    for (qsizetype i = 0; i < profile.ports.size(); ++i) {
        const QString& name = profile.ports.at(i);
        const QString logPath = profile.logDir.isEmpty() ? QString() : QDir(profile.logDir).filePath(logNames.at(i));
        // memory[name] makes an empty entry for a port seen for the first time; map entries keep
        // their address, so the pointer holds while other ports are added.
        runs.push_back(std::make_unique<PortRun>(name, image, settings, lineSession, &lineSession.identityClaims(),
                                                 &memory[name], &lineRecords, logPath));
        lineSession.addPort(runs.back()->line());
    }
}

// Null for a name the profile does not list; the pointer lasts no longer than this run.
PortLine* StationRun::port(const QString& name) {
    for (const auto& run : runs)
        if (run->line().portName() == name)
            return &run->line();
    return nullptr;
}
