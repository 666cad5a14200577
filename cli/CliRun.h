#pragma once

#include "cli/CliOptions.h"
#include "cli/ProgressReport.h"
#include "line/LineSession.h"
#include "line/PortRun.h"

#include <QCoreApplication>
#include <memory>
#include <vector>

// velmora-cli's run: the line's session with one real port per --port, its logs, its results file, and the
// report that prints them.
class CliRun {
    Q_DECLARE_TR_FUNCTIONS(CliRun)

public:
    CliRun(const CliOptions& options, const UpgradeImage& image, ProgressReport& report, RecordStore* records);

    void start() { session.start(); }
    // Ctrl-C, SIGTERM or SIGHUP: every running transfer is cancelled on its line; exitCode says which.
    void interrupt(int exitCode);
    void enterPressed() { session.enterPressed(); }
    void signOn(const QString& name) { session.signOn(name); }
    // A label scanned or typed on the terminal: for the first port, in order, that waits for one.
    void labelEntered(const QString& label);
    int exitCode() const;

private:
    ProgressReport& report;
    LineSession session;
    std::vector<std::unique_ptr<PortRun>> runs;
    int interruptedWith = 0;
};
