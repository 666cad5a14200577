/*
 * Builds one PortRun per requested port around a shared LineSession and passes operator input and
 * interrupts on to that session. Each port's line is handed to the report before it joins the
 * session, so a log problem can already be told against it. At the end, the session's ending is
 * turned into the process exit code.
 */
#include "cli/CliRun.h"

#include <QDir>

CliRun::CliRun(const CliOptions& options, const UpgradeImage& image, ProgressReport& report, RecordStore* records)
    : report(report), session(options.line, image, report, records) {
    const QStringList logNames = DeviceLogFile::namesFor(options.ports);
    for (qsizetype i = 0; i < options.ports.size(); ++i) {
        const QString logPath = options.logDir.isEmpty() ? QString() : QDir(options.logDir).filePath(logNames.at(i));
        auto run = std::make_unique<PortRun>(options.ports.at(i), image, options.line, session,
                                             &session.identityClaims(), nullptr, records, logPath);
        PortLine& line = run->line();
        report.watch(&line);
        if (!line.logProblem().isEmpty())
            report.notice(&line, line.logProblem());
        session.addPort(line);
        runs.push_back(std::move(run));
    }
}

void CliRun::labelEntered(const QString& label) {
    for (PortLine* port : session.allPorts())
        if (port->waitsForLabel()) {
            // Only the first waiting port is offered the label: a refusal is reported for that
            // port, and the label is not tried on the next one.
            if (const std::optional<QString> refused = port->giveLabel(label))
                report.notice(port, *refused);
            return;
        }
    if (!label.isEmpty())
        report.notice(nullptr, tr("no port waits for a label: %1 is not taken").arg(label));
}

void CliRun::interrupt(int exitCode) {
    if (interruptedWith)
        return;
    // Set before the session is told, so exitCode() has it once the ending is Interrupted. The
    // first code stays: 130 followed by 129 still gives 130.
    interruptedWith = exitCode;
    session.interrupt();
}

int CliRun::exitCode() const {
    switch (session.ending()) {
    case LineSession::Ending::Interrupted:
        return interruptedWith;
    case LineSession::Ending::RecordsLost:
        return kExitResultsLost;
    case LineSession::Ending::SomeFailed:
        return kExitSomeFailed;
    case LineSession::Ending::AllPassed:
        break;
    }
    return kExitAllPassed;
}
