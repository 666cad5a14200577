#include "cli/ProgressReport.h"

#include "cli/ConsoleWriter.h"
#include "cli/Terminal.h"
#include "line/ResultRecord.h"
#include "serial/PortName.h"

namespace {

constexpr int kRedrawMs = 200;
constexpr int kLongestBar = 20;
constexpr int kShortestBar = 6;

} // namespace

ProgressReport::ProgressReport(Style style, const UpgradeImage& image, const LineSettings& line, bool verbose,
                               std::function<void()> whenFinished, QObject* parent)
    : QObject(parent), style(style), image(image), loop(line.loop), verbose(verbose), station(line.station),
      whenFinished(std::move(whenFinished)) {
    loopClock.start();
    redrawTimer.setInterval(kRedrawMs);
    connect(&redrawTimer, &QTimer::timeout, this, &ProgressReport::redraw);
    if (style == Style::Live)
        redrawTimer.start();
}

void ProgressReport::watch(PortLine* run) {
    Watched w;
    w.run = run;
    w.shownName = shortPortName(run->portName(), kLongestLiveName);
    // Two long names may end alike: show as much of their ends as tells them apart.
    for (const Watched& other : std::as_const(watched))
        if (other.shownName == w.shownName)
            w.shownName = run->portName().right(kLongestLiveName);
    watched.append(w);
    namesWidth = std::max(namesWidth, columnsOf(w.shownName));
    summary.addPort(run->portName());
}

ProgressReport::Watched& ProgressReport::find(PortLine* run) {
    for (Watched& w : watched)
        if (w.run == run)
            return w;
    // A port has to go through watch() before its first event, as there is no answer for an
    // unknown one. The reference returned points into the list and holds only until the next
    // watch().
    Q_UNREACHABLE();
}

void ProgressReport::deviceStarted(PortLine& port) {
    // The last result stays for the line between devices: a device that turns out to be the last one again
    // (same identity) is no new result.
    PortLine* run = &port;
    Watched& w = find(run);
    w.lastTenth = 0;
    w.promptedForEnter = false;
    w.promptedForLabel = false;
    if (style == Style::Plain)
        print(stdout, tr("%1: device %2 started: %3, %4 bytes")
                              .arg(run->portName(), QString::number(run->passes() + run->failures() + 1), image.name,
                                   QString::number(image.size)) +
                          u'\n');
}

void ProgressReport::portChanged(PortLine& port) {
    PortLine* run = &port;
    Watched& w = find(run);
    if (run->waitsForEnter() && !w.promptedForEnter && style != Style::Live) {
        w.promptedForEnter = true;
        tell(tr("%1: press Enter for the next device").arg(run->portName()) + u'\n');
    }
    // Labels are taken in port order: each port asks once, when it starts to wait for one.
    if (run->waitsForLabel() && !w.promptedForLabel) {
        w.promptedForLabel = true;
        tell(tr("%1: scan the unit's label (or type it, then Enter)").arg(run->portName()) + u'\n');
    }
    if (style != Style::Plain || run->phase() != PortLine::Phase::Sending)
        return;
    const int tenth = run->figures().percent() / 10;
    if (tenth <= w.lastTenth)
        return;
    w.lastTenth = tenth;
    print(stdout, QStringLiteral("%1: %2 %\n").arg(run->portName()).arg(tenth * 10));
}

QString ProgressReport::counts(PortLine* run) const {
    return tr("%1 passed, %2 failed").arg(QString::number(run->passes()), QString::number(run->failures()));
}

QString ProgressReport::resultLine(const QString& port, const DeviceResult& result, const QString& howItWent) {
    const QString passes = QString::number(result.passes);
    const QString failures = QString::number(result.failures);
    if (result.deviceId.isEmpty())
        return tr("%1: %2 (%3 passed, %4 failed)").arg(port, howItWent, passes, failures) + u'\n';
    return tr("%1: device %2: %3 (%4 passed, %5 failed)").arg(port, result.deviceId, howItWent, passes, failures) +
           u'\n';
}

void ProgressReport::deviceEnded(PortLine& port, const DeviceResult& result) {
    PortLine* run = &port;
    if (!result.alreadyUpgraded)
        summary.record(run->portName(), result.ok(), result.runMs);
    Watched& w = find(run);
    // As the device ended: its port may have gone on since, while the record was stored. The result's own word
    // (ok, failed, already upgraded) is the records' in every language, for the scripts that read these lines.
    w.ended = result.ok() ? QStringLiteral("ok") : QStringLiteral("failed");
    w.lastPercent = result.percent;
    w.endedDetails = result.ok() ? result.howFast : result.error.shown();
    QString howItWent;
    if (result.alreadyUpgraded) {
        w.ended = QStringLiteral("already upgraded");
        w.endedDetails = result.alreadyUpgraded->text().shown();
        howItWent = QStringLiteral("ALREADY UPGRADED: %1").arg(result.alreadyUpgraded->text().shown());
    } else if (!result.ok()) {
        //: How a device's upgrade ended. "failed" is the result's word as the records have it: it stays English
        howItWent = tr("failed at %1 %: %2").arg(QString::number(result.percent), result.error.shown());
    } else if (result.verdict.isEmpty()) {
        howItWent = QStringLiteral("ok: %1").arg(result.howFast);
    } else {
        //: How a device's upgrade ended. "ok" is the result's word as the records have it: it stays English
        howItWent = tr("ok: %1; the device reported: %2").arg(result.howFast, result.verdict);
    }
    if (result.onlyThisStationAsked)
        howItWent = tr("%1 (only this station's records were asked: %2)").arg(howItWent, result.whyOnlyThisStation);
    if (style == Style::Json)
        print(stdout, QString::fromUtf8(ResultRecord::of(run->portName(), image, result, station).jsonLine()));
    else
        print(stdout, resultLine(run->portName(), result, howItWent));
}

void ProgressReport::sameDeviceAgain(PortLine& port, const QString& id) {
    tell(tr("%1: same device again: %2; not upgraded again").arg(port.portName(), id) + u'\n');
}

void ProgressReport::devicePrinted(PortLine& port, const QStringList& lines) {
    if (!verbose)
        return;
    // Gathered into one text, so the live lines are erased and drawn again once, not for every
    // line.
    QString text;
    for (const QString& line : lines)
        text += QStringLiteral("%1| %2\n").arg(port.portName(), line);
    print(stderr, text);
}

void ProgressReport::notice(PortLine* port, const QString& text) {
    const QString line =
        port ? QStringLiteral("%1: %2\n").arg(port->portName(), text) : QStringLiteral("velmora-cli: %1\n").arg(text);
    print(stderr, line);
}

void ProgressReport::finished() {
    // The order matters: no timed redraw after this, one last look at the final states, the
    // summary of a loop, and the callback when all text has been handed over.
    redrawTimer.stop();
    redraw();
    if (loop)
        tell(summary.lines(loopClock.elapsed()).join(u'\n') + u'\n');
    if (whenFinished)
        whenFinished();
}

QString ProgressReport::fitLiveLine(const QString& name, int percent, const QString& state, const QString& details,
                                    int columns) {
    // One column short of the width: a line that fills it would wrap on some terminals, and the next redraw
    // would start in the wrong place.
    const int width = std::max(1, columns - 1);
    const QString percentText = QStringLiteral("%1 %").arg(percent, 3);
    const QString essential = QStringLiteral("%1  %2  %3").arg(name, percentText, state);
    if (columnsOf(essential) >= width)
        return fitColumns(essential, width);
    // The bar takes what the details leave, and goes when that is too little to read; "  [" and "]" go
    // around it.
    const int detailsWidth = details.isEmpty() ? 0 : columnsOf(details) + 2;
    const int bar = std::min(kLongestBar, width - columnsOf(essential) - 4 - detailsWidth);
    QString line = name;
    if (bar >= kShortestBar) {
        const int filled = percent * bar / 100;
        line += QStringLiteral("  [%1%2]").arg(QString(filled, u'#'), QString(bar - filled, u'.'));
    }
    line += QStringLiteral("  %1  %2").arg(percentText, state);
    if (!details.isEmpty() && width - columnsOf(line) > 3)
        line += QStringLiteral("  ") + fitColumns(details, width - columnsOf(line) - 2);
    return line;
}

QString ProgressReport::liveLine(const Watched& w, int columns) const {
    PortLine* run = w.run;
    const PortLine::Phase phase = run->phase();
    const bool betweenDevices = phase == PortLine::Phase::WaitingForDevice || phase == PortLine::Phase::Stopped;
    QString state = run->stateText();
    QStringList details;
    if (!run->deviceId().isEmpty())
        details << run->deviceId();
    if (phase == PortLine::Phase::Sending) {
        const QString speed = run->figures().speedText(run->nowMs());
        if (!speed.isEmpty())
            details << speed;
    } else if ((phase == PortLine::Phase::Idle || phase == PortLine::Phase::Stopped) && !w.ended.isEmpty()) {
        state = w.ended;
        details << w.endedDetails;
    }
    if (run->passes() + run->failures() > 1 || betweenDevices)
        details << QStringLiteral("(%1)").arg(counts(run));
    // Between devices the bar shows how far the last one got.
    const int percent = betweenDevices && !w.ended.isEmpty() ? w.lastPercent : run->figures().percent();
    return fitLiveLine(padColumns(w.shownName, namesWidth), percent, state, details.join(QStringLiteral("  ")),
                       columns);
}

void ProgressReport::eraseLive() {
    if (style != Style::Live || liveLinesShown == 0)
        return;
    // Up to the first live line, and clear from there to the end of the screen.
    ConsoleWriter::instance().write(stdout, QStringLiteral("\x1b[%1A\r\x1b[J").arg(liveLinesShown));
    // Without this the redraw after the printed text would move up again and overwrite it.
    liveLinesShown = 0;
}

void ProgressReport::redraw() {
    if (style != Style::Live)
        return;
    const int columns = terminalSize().columns;
    // No move up when nothing is shown: terminals take a count of 0 as 1. Each line is cleared
    // before it is written, as a shorter text would leave the end of the older one standing.
    QString text = liveLinesShown ? QStringLiteral("\x1b[%1A").arg(liveLinesShown) : QString();
    for (const Watched& w : std::as_const(watched))
        text += QStringLiteral("\r\x1b[2K") + liveLine(w, columns) + QStringLiteral("\n");
    ConsoleWriter::instance().write(stdout, text);
    liveLinesShown = int(watched.size());
}

void ProgressReport::tell(const QString& text) {
    print(style == Style::Json ? stderr : stdout, text);
}

void ProgressReport::print(std::FILE* stream, const QString& text) {
    eraseLive();
    ConsoleWriter::instance().write(stream, text);
    redraw();
}
