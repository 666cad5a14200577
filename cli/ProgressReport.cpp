#include "cli/ProgressReport.h"

#include "cli/Terminal.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

constexpr int kRedrawMs = 200;
constexpr int kBarWidth = 20;

void write(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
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
    watched.append({run, -1, {}});
    namesWidth = std::max(namesWidth, int(run->portName().size()));
    connect(run, &PortRun::changed, this, [this, run] { onChanged(run); });
}

ProgressReport::Watched& ProgressReport::find(PortRun* run) {
    for (Watched& w : watched)
        if (w.run == run)
            return w;
    Q_UNREACHABLE();
}

void ProgressReport::deviceStarted(PortRun* run) {
    Watched& w = find(run);
    w.lastTenth = 0;
    w.ended.clear();
    if (style == Style::Plain)
        print(QStringLiteral("%1: device %2 started: %3, %4 bytes\n")
                  .arg(run->portName())
                  .arg(run->passes() + run->failures() + 1)
                  .arg(image.name)
                  .arg(image.size));
}

void ProgressReport::onChanged(PortRun* run) {
    if (style != Style::Plain || run->phase() != PortRun::Phase::Sending)
        return;
    Watched& w = find(run);
    const int tenth = run->figures().percent() / 10;
    if (tenth <= w.lastTenth)
        return;
    w.lastTenth = tenth;
    print(QStringLiteral("%1: %2 %\n").arg(run->portName()).arg(tenth * 10));
}

QString ProgressReport::counts(PortRun* run) const {
    return QStringLiteral("%1 passed, %2 failed").arg(run->passes()).arg(run->failures());
}

void ProgressReport::deviceEnded(PortRun* run, const PortRun::Result& result) {
    result.ok ? ++totalPasses : ++totalFailures;
    Watched& w = find(run);
    const TransferFigures& band = run->figures();
    w.ended = result.ok ? QStringLiteral("ok: ") + band.speedText(run->nowMs())
                        : QStringLiteral("failed at %1 %: %2").arg(band.percent()).arg(result.error);
    switch (style) {
    case Style::Json:
        print(QString::fromUtf8(jsonLine(run->portName(), image, result, run->passes(), run->failures())));
        break;
    case Style::Plain:
        print(QStringLiteral("%1: %2 (%3)\n").arg(run->portName(), w.ended, counts(run)));
        break;
    case Style::Live:
        redraw();
        break;
    }
}

void ProgressReport::devicePrinted(PortRun* run, const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += QStringLiteral("%1| %2\n").arg(run->portName(), line);
    eraseLive();
    write(stderr, text);
    redraw();
}

void ProgressReport::finish(bool loop) {
    redrawTimer.stop();
    redraw();
    if (loop && style != Style::Json)
        print(QStringLiteral("all ports: %1 passed, %2 failed\n").arg(totalPasses).arg(totalFailures));
}

QString ProgressReport::liveLine(const Watched& w) const {
    const TransferFigures& band = w.run->figures();
    const int percent = band.percent();
    const int filled = percent * kBarWidth / 100;
    QString line = QStringLiteral("%1  [%2%3] %4 %  ")
                       .arg(w.run->portName(), -namesWidth)
                       .arg(QString(filled, u'#'), QString(kBarWidth - filled, u'.'))
                       .arg(percent, 3);
    if (!w.ended.isEmpty() && w.run->phase() != PortRun::Phase::Sending)
        line += w.ended;
    if (w.run->phase() != PortRun::Phase::Idle && w.run->phase() != PortRun::Phase::Stopped) {
        if (!w.ended.isEmpty())
            line += QStringLiteral("; ");
        const QString speed = w.run->phase() == PortRun::Phase::Sending ? band.speedText(w.run->nowMs()) : QString();
        line += speed.isEmpty() ? w.run->stateText() : speed + QStringLiteral("  ") + w.run->stateText();
    }
    if (w.run->passes() + w.run->failures() > 1 || w.run->phase() == PortRun::Phase::WaitingForDevice)
        line += QStringLiteral("  (%1)").arg(counts(w.run));
    return line;
}

void ProgressReport::eraseLive() {
    if (style != Style::Live || liveLinesShown == 0)
        return;
    // Up to the first live line, and clear from there to the end of the screen.
    write(stdout, QStringLiteral("\x1b[%1A\r\x1b[J").arg(liveLinesShown));
    liveLinesShown = 0;
}

void ProgressReport::redraw() {
    if (style != Style::Live)
        return;
    const int columns = terminalColumns();
    QString text = liveLinesShown ? QStringLiteral("\x1b[%1A").arg(liveLinesShown) : QString();
    for (const Watched& w : watched) {
        // A line longer than the terminal would wrap, and the next redraw would start in the wrong place.
        text += QStringLiteral("\r\x1b[2K") + liveLine(w).left(std::max(1, columns - 1)) + QStringLiteral("\n");
    }
    write(stdout, text);
    liveLinesShown = int(watched.size());
}

void ProgressReport::print(const QString& text) {
    eraseLive();
    write(stdout, text);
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
