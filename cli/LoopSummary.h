#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// What a production loop has done, per port and in all, for its last word: passes, failures, devices per hour,
// and the time per device (least, median, most), as a small table.
class LoopSummary {
    Q_DECLARE_TR_FUNCTIONS(LoopSummary)

public:
    void addPort(const QString& port);
    void record(const QString& port, bool ok, qint64 runMs);
    // A heading, one line per port, then one for all ports, over the loop's whole time.
    QStringList lines(qint64 elapsedMs) const;

private:
    struct Tally {
        QString name;
        int passes = 0;
        int failures = 0;
        QList<qint64> runMs;
    };
    static QStringList row(const Tally& tally, qint64 elapsedMs);

    QList<Tally> ports;
};
