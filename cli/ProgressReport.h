#pragma once

#include "cli/PortRun.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <cstdio>

// What velmora-cli prints of its ports. On a terminal, one live line per port (port, bar, percent, rate, time
// left, state), redrawn in place; otherwise plain lines: one per device at its start, every 10 %, and at its
// end. With --json, instead of those, one JSON object per line as each device ends. Results go to stdout; what
// the devices print (with -v) goes to stderr, each line after its port's name.
class ProgressReport : public QObject {
    Q_OBJECT
public:
    enum class Style { Live, Plain, Json };

    ProgressReport(Style style, const UpgradeImage& image, QObject* parent = nullptr);

    void watch(PortRun* run);
    void deviceStarted(PortRun* run);
    void deviceEnded(PortRun* run, const PortRun::Result& result);
    void devicePrinted(PortRun* run, const QStringList& lines);
    // The last word, once every port has stopped: the running totals of a production loop.
    void finish(bool loop);

    // The JSON object for one device's result, as one line.
    static QByteArray jsonLine(const QString& port, const UpgradeImage& image, const PortRun::Result& result,
                               int passes, int failures);

private:
    struct Watched {
        PortRun* run;
        int lastTenth = -1; // the last 10 % step a plain line was printed for
        QString ended;      // the result's text once the device has ended
    };

    Watched& find(PortRun* run);
    void onChanged(PortRun* run);
    QString liveLine(const Watched& w) const;
    QString counts(PortRun* run) const;
    void redraw();
    void eraseLive();
    void print(const QString& text);

    Style style;
    const UpgradeImage& image;
    QList<Watched> watched;
    QTimer redrawTimer;
    int liveLinesShown = 0;
    int namesWidth = 0;
    int totalPasses = 0;
    int totalFailures = 0;
};
