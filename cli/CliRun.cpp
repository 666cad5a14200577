#include "cli/CliRun.h"

#include <QDir>
#include <QRegularExpression>

CliRun::CliRun(const CliOptions& options, const UpgradeImage& image, ProgressReport& report, ResultsFile* results)
    : session(options.line, image, report, results) {
    const QStringList logNames = logFileNames(options.ports);
    for (qsizetype i = 0; i < options.ports.size(); ++i) {
        const QString logPath = options.logDir.isEmpty() ? QString() : QDir(options.logDir).filePath(logNames.at(i));
        auto run = std::make_unique<PortRun>(options.ports.at(i), image, options.line, session,
                                             &session.identityClaims(), logPath);
        PortLine& line = run->line();
        report.watch(&line);
        if (!line.logProblem().isEmpty())
            report.notice(&line, line.logProblem());
        session.addPort(line);
        runs.push_back(std::move(run));
    }
}

QStringList CliRun::logFileNames(const QStringList& ports) {
    QStringList names;
    for (const QString& port : ports) {
        QString base = port;
        base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]+")), QStringLiteral("_"));
        while (base.startsWith(u'_') || base.startsWith(u'.'))
            base.remove(0, 1);
        if (base.isEmpty())
            base = QStringLiteral("port");
        // Names that differ only in what the file name replaces would share one log; and Windows does not
        // tell upper from lower case.
        QString name = base + QStringLiteral(".log");
        for (int k = 2; names.contains(name, Qt::CaseInsensitive); ++k)
            name = QStringLiteral("%1-%2.log").arg(base).arg(k);
        names << name;
    }
    return names;
}

void CliRun::interrupt(int exitCode) {
    if (interruptedWith)
        return;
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
