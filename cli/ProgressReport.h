#pragma once

#include "cli/PortRun.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <cstdio>

// What velmora-cli prints of its ports. On a terminal, one live line per port (port, bar, percent, state,
// rate, time left), redrawn in place and never wider than the terminal; each device's result also as a line of
// its own, in full, above them. Otherwise plain lines: one per device at its start, every 10 %, and its result.
// With --json, instead of those, one JSON object per line as each device ends. Results go to stdout; what the
// devices print (with -v) goes to stderr, each line after its port's name, and so does everything for a
// person when stdout carries JSON.
class ProgressReport : public QObject {
    Q_OBJECT
public:
    enum class Style { Live, Plain, Json };

    ProgressReport(Style style, const UpgradeImage& image, QObject* parent = nullptr);

    void watch(PortRun* run);
    void deviceStarted(PortRun* run);
    void deviceEnded(PortRun* run, const PortRun::Result& result);
    void sameDeviceAgain(PortRun* run, const QString& id);
    void devicePrinted(PortRun* run, const QStringList& lines);
    // The last word, once every port has stopped: the summary of a production loop, if any.
    void finish(const QStringList& summary);

    // The JSON object for one device's result, as one line.
    static QByteArray jsonLine(const QString& port, const UpgradeImage& image, const PortRun::Result& result,
                               int passes, int failures);
    // A device's result as a line of its own: "Com1: device SN7: ok: 262 KB in 23.1 s, 11.3 KB/s (3 passed, 0
    // failed)".
    static QString resultLine(const QString& port, const PortRun::Result& result, const QString& howItWent, int passes,
                              int failures);
    // A live line in at most columns - 1 characters: name, percent and state always; the bar as room allows;
    // the details (identity, rate, reason, counts) cut short last.
    static QString fitLiveLine(const QString& name, int percent, const QString& state, const QString& details,
                               int columns);
    // Port names for live lines that fit: each at most this long.
    static constexpr int kLongestLiveName = 16;

private:
    struct Watched {
        PortRun* run = nullptr;
        QString shownName;
        int lastTenth = -1;   // the last 10 % step a plain line was printed for
        QString ended;        // "ok" or "failed" once the device has ended
        QString endedDetails; // its rate, or why it failed
        int lastPercent = 0;  // how far it got
        bool promptedForEnter = false;
    };

    Watched& find(PortRun* run);
    void onChanged(PortRun* run);
    QString liveLine(const Watched& w, int columns) const;
    QString counts(PortRun* run) const;
    void redraw();
    void eraseLive();
    // A line for a person: on stdout with the live lines, or on stderr when stdout carries JSON.
    void tell(const QString& text);
    void print(std::FILE* stream, const QString& text);

    Style style;
    const UpgradeImage& image;
    QList<Watched> watched;
    QTimer redrawTimer;
    int liveLinesShown = 0;
    int namesWidth = 0;
};
