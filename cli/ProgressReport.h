#pragma once

#include "cli/LoopSummary.h"
#include "line/LineSession.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <functional>

// What velmora-cli prints of its ports. On a terminal, one live line per port (port, bar, percent, state,
// rate, time left), redrawn in place and never wider than the terminal; each device's result also as a line of
// its own, in full, above them. Otherwise plain lines: one per device at its start, every 10 %, and its result.
// With --json, instead of those, one JSON object per line as each device ends. Results go to stdout; what the
// devices print (with -v) goes to stderr, each line after its port's name, and so does everything for a
// person when stdout carries JSON. A production loop ends with its summary. Nothing here waits for the output:
// it goes through the console writer.
class ProgressReport : public QObject, public LineSessionEvents {
    Q_OBJECT
public:
    enum class Style { Live, Plain, Json };

    // whenFinished: called once every port has stopped and the last word is out.
    ProgressReport(Style style, const UpgradeImage& image, const LineSettings& line, bool verbose,
                   std::function<void()> whenFinished, QObject* parent = nullptr);

    void watch(PortLine* port);

    // LineSessionEvents
    void portChanged(PortLine& port) override;
    void deviceStarted(PortLine& port) override;
    void deviceEnded(PortLine& port, const DeviceResult& result) override;
    void sameDeviceAgain(PortLine& port, const QString& id) override;
    void devicePrinted(PortLine& port, const QStringList& lines) override;
    void notice(PortLine* port, const QString& text) override;
    void finished() override;

    // A device's result as a line of its own: "Com1: device SN7: ok: 262 KB in 23.1 s, 11.3 KB/s (3 passed, 0
    // failed)".
    static QString resultLine(const QString& port, const DeviceResult& result, const QString& howItWent);
    // A live line in at most columns - 1 characters: name, percent and state always; the bar as room allows;
    // the details (identity, rate, reason, counts) cut short last.
    static QString fitLiveLine(const QString& name, int percent, const QString& state, const QString& details,
                               int columns);
    // Port names for live lines that fit: each at most this long.
    static constexpr int kLongestLiveName = 16;

private:
    struct Watched {
        PortLine* run = nullptr;
        QString shownName;
        int lastTenth = -1;   // the last 10 % step a plain line was printed for
        QString ended;        // "ok" or "failed" once the device has ended
        QString endedDetails; // its rate, or why it failed
        int lastPercent = 0;  // how far it got
        bool promptedForEnter = false;
        bool promptedForLabel = false;
    };

    Watched& find(PortLine* run);
    QString liveLine(const Watched& w, int columns) const;
    QString counts(PortLine* run) const;
    void redraw();
    void eraseLive();
    // A line for a person: on stdout with the live lines, or on stderr when stdout carries JSON.
    void tell(const QString& text);
    void print(std::FILE* stream, const QString& text);

    Style style;
    const UpgradeImage& image;
    bool loop;
    bool verbose;
    QString station;
    std::function<void()> whenFinished;
    LoopSummary summary;
    QElapsedTimer loopClock;
    QList<Watched> watched;
    QTimer redrawTimer;
    int liveLinesShown = 0;
    int namesWidth = 0;
};
