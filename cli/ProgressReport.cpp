#include "cli/ProgressReport.h"

#include "cli/PortName.h"
#include "cli/Terminal.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

constexpr int kRedrawMs = 200;
constexpr int kLongestBar = 20;
constexpr int kShortestBar = 6;

QString cut(const QString& text, int width) {
    if (width <= 0)
        return {};
    return text.size() <= width ? text : text.left(width - 1) + QStringLiteral("…");
}

} // namespace

ProgressReport::ProgressReport(Style style, const UpgradeImage& image, QObject* parent)
    : QObject(parent), style(style), image(image) {
    redrawTimer.setInterval(kRedrawMs);
    connect(&redrawTimer, &QTimer::timeout, this, &ProgressReport::redraw);
    if (style == Style::Live)
        redrawTimer.start();
}

void ProgressReport::watch(PortRun* run) {
    Watched w;
    w.run = run;
    w.shownName = shortPortName(run->portName(), kLongestLiveName);
    // Two long names may end alike: show as much of their ends as tells them apart.
    for (const Watched& other : std::as_const(watched))
        if (other.shownName == w.shownName)
            w.shownName = run->portName().right(kLongestLiveName);
    watched.append(w);
    namesWidth = std::max(namesWidth, int(w.shownName.size()));
    connect(run, &PortRun::changed, this, [this, run] { onChanged(run); });
}

ProgressReport::Watched& ProgressReport::find(PortRun* run) {
    for (Watched& w : watched)
        if (w.run == run)
            return w;
    Q_UNREACHABLE();
}

void ProgressReport::deviceStarted(PortRun* run) {
    // The last result stays for the line between devices: a device that turns out to be the last one again
    // (same identity) is no new result.
    Watched& w = find(run);
    w.lastTenth = 0;
    w.promptedForEnter = false;
    if (style == Style::Plain)
        print(stdout, QStringLiteral("%1: device %2 started: %3, %4 bytes\n")
                          .arg(run->portName())
                          .arg(run->passes() + run->failures() + 1)
                          .arg(image.name)
                          .arg(image.size));
}

void ProgressReport::onChanged(PortRun* run) {
    Watched& w = find(run);
    if (run->waitsForEnter() && !w.promptedForEnter && style != Style::Live) {
        w.promptedForEnter = true;
        tell(QStringLiteral("%1: press Enter for the next device\n").arg(run->portName()));
    }
    if (style != Style::Plain || run->phase() != PortRun::Phase::Sending)
        return;
    const int tenth = run->figures().percent() / 10;
    if (tenth <= w.lastTenth)
        return;
    w.lastTenth = tenth;
    print(stdout, QStringLiteral("%1: %2 %\n").arg(run->portName()).arg(tenth * 10));
}

QString ProgressReport::counts(PortRun* run) const {
    return QStringLiteral("%1 passed, %2 failed").arg(run->passes()).arg(run->failures());
}

QString ProgressReport::resultLine(const QString& port, const PortRun::Result& result, const QString& howItWent,
                                   int passes, int failures) {
    const QString device = result.deviceId.isEmpty() ? QString() : QStringLiteral("device %1: ").arg(result.deviceId);
    return QStringLiteral("%1: %2%3 (%4 passed, %5 failed)\n").arg(port, device, howItWent).arg(passes).arg(failures);
}

void ProgressReport::deviceEnded(PortRun* run, const PortRun::Result& result) {
    Watched& w = find(run);
    const TransferFigures& band = run->figures();
    w.ended = result.ok ? QStringLiteral("ok") : QStringLiteral("failed");
    w.lastPercent = band.percent();
    w.endedDetails = result.ok ? band.speedText(run->nowMs()) : result.error;
    QString howItWent = result.ok ? QStringLiteral("ok: ") + band.speedText(run->nowMs())
                                  : QStringLiteral("failed at %1 %: %2").arg(band.percent()).arg(result.error);
    if (result.ok && !result.verdict.isEmpty())
        howItWent += QStringLiteral("; the device reported: ") + result.verdict;
    if (style == Style::Json)
        print(stdout, QString::fromUtf8(jsonLine(run->portName(), image, result, run->passes(), run->failures())));
    else
        print(stdout, resultLine(run->portName(), result, howItWent, run->passes(), run->failures()));
}

void ProgressReport::sameDeviceAgain(PortRun* run, const QString& id) {
    tell(QStringLiteral("%1: same device again: %2; not upgraded again\n").arg(run->portName(), id));
}

void ProgressReport::devicePrinted(PortRun* run, const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += QStringLiteral("%1| %2\n").arg(run->portName(), line);
    print(stderr, text);
}

void ProgressReport::finish(const QStringList& summary) {
    redrawTimer.stop();
    redraw();
    if (!summary.isEmpty())
        tell(summary.join(u'\n') + u'\n');
}

QString ProgressReport::fitLiveLine(const QString& name, int percent, const QString& state, const QString& details,
                                    int columns) {
    // One column short of the width: a line that fills it would wrap on some terminals, and the next redraw
    // would start in the wrong place.
    const int width = std::max(1, columns - 1);
    const QString percentText = QStringLiteral("%1 %").arg(percent, 3);
    const QString essential = QStringLiteral("%1  %2  %3").arg(name, percentText, state);
    if (essential.size() >= width)
        return cut(essential, width);
    // The bar takes what the details leave, and goes when that is too little to read; "  [" and "]" go
    // around it.
    const int detailsWidth = details.isEmpty() ? 0 : int(details.size()) + 2;
    const int bar = std::min(kLongestBar, width - int(essential.size()) - 4 - detailsWidth);
    QString line = name;
    if (bar >= kShortestBar) {
        const int filled = percent * bar / 100;
        line += QStringLiteral("  [%1%2]").arg(QString(filled, u'#'), QString(bar - filled, u'.'));
    }
    line += QStringLiteral("  %1  %2").arg(percentText, state);
    if (!details.isEmpty() && width - line.size() > 3)
        line += QStringLiteral("  ") + cut(details, width - int(line.size()) - 2);
    return line;
}

QString ProgressReport::liveLine(const Watched& w, int columns) const {
    PortRun* run = w.run;
    const PortRun::Phase phase = run->phase();
    const bool betweenDevices = phase == PortRun::Phase::WaitingForDevice || phase == PortRun::Phase::Stopped;
    QString state = run->stateText();
    QStringList details;
    if (!run->deviceId().isEmpty())
        details << run->deviceId();
    if (phase == PortRun::Phase::Sending) {
        const QString speed = run->figures().speedText(run->nowMs());
        if (!speed.isEmpty())
            details << speed;
    } else if ((phase == PortRun::Phase::Idle || phase == PortRun::Phase::Stopped) && !w.ended.isEmpty()) {
        state = w.ended;
        details << w.endedDetails;
    }
    if (run->passes() + run->failures() > 1 || betweenDevices)
        details << QStringLiteral("(%1)").arg(counts(run));
    // Between devices the bar shows how far the last one got.
    const int percent = betweenDevices && !w.ended.isEmpty() ? w.lastPercent : run->figures().percent();
    return fitLiveLine(QStringLiteral("%1").arg(w.shownName, -namesWidth), percent, state,
                       details.join(QStringLiteral("  ")), columns);
}

void ProgressReport::eraseLive() {
    if (style != Style::Live || liveLinesShown == 0)
        return;
    // Up to the first live line, and clear from there to the end of the screen.
    writeText(stdout, QStringLiteral("\x1b[%1A\r\x1b[J").arg(liveLinesShown));
    liveLinesShown = 0;
}

void ProgressReport::redraw() {
    if (style != Style::Live)
        return;
    const int columns = terminalSize().columns;
    QString text = liveLinesShown ? QStringLiteral("\x1b[%1A").arg(liveLinesShown) : QString();
    for (const Watched& w : std::as_const(watched))
        text += QStringLiteral("\r\x1b[2K") + liveLine(w, columns) + QStringLiteral("\n");
    writeText(stdout, text);
    liveLinesShown = int(watched.size());
}

void ProgressReport::tell(const QString& text) {
    print(style == Style::Json ? stderr : stdout, text);
}

void ProgressReport::print(std::FILE* stream, const QString& text) {
    eraseLive();
    writeText(stream, text);
    redraw();
}

QByteArray ProgressReport::jsonLine(const QString& port, const UpgradeImage& image, const PortRun::Result& result,
                                    int passes, int failures) {
    const double transferSeconds = result.transferMs < 0 ? 0 : double(result.transferMs) / 1000.0;
    const qint64 carried = result.ok ? image.size : result.sentBytes;
    QJsonObject o;
    o.insert(QStringLiteral("port"), port);
    o.insert(QStringLiteral("result"), result.ok ? QStringLiteral("ok") : QStringLiteral("failed"));
    o.insert(QStringLiteral("error"), result.ok ? QJsonValue() : QJsonValue(result.error));
    o.insert(QStringLiteral("device_id"), result.deviceId.isEmpty() ? QJsonValue() : QJsonValue(result.deviceId));
    o.insert(QStringLiteral("verdict"), result.verdict.isEmpty() ? QJsonValue() : QJsonValue(result.verdict));
    o.insert(QStringLiteral("file"), image.path);
    o.insert(QStringLiteral("bytes"), image.size);
    o.insert(QStringLiteral("sha256"), QString::fromLatin1(image.sha256));
    o.insert(QStringLiteral("seconds"), double(result.runMs) / 1000.0);
    o.insert(QStringLiteral("transfer_seconds"), result.transferMs < 0 ? QJsonValue() : QJsonValue(transferSeconds));
    o.insert(QStringLiteral("bytes_per_second"),
             transferSeconds > 0 ? qint64(double(carried) / transferSeconds) : qint64(0));
    o.insert(QStringLiteral("sent_bytes"), result.sentBytes);
    o.insert(QStringLiteral("resends"), result.resends);
    o.insert(QStringLiteral("device"), result.device);
    o.insert(QStringLiteral("passes"), passes);
    o.insert(QStringLiteral("failures"), failures);
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}
