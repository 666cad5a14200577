#pragma once

// What the benchmarks share: how a figure is printed (a line each, its targets met or MISSED, and a figure that
// cannot be measured named, which makes the run fail), the least time a stop-and-wait sender can take on a
// 115200 baud line, sample files, what another process uses, and lrzsz's sb -k as the other side of a figure.

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

extern QString devsimPath;

void say(const QString& line);
void cannotMeasure(const QString& figure, const QString& why);
void target(const QString& what, bool met);
// The figures that could not be measured so far.
const QStringList& unmeasuredFigures();

// The least time a stop-and-wait sender can take with this device, from block 0 to the final ACK: every packet
// the sender writes (block 0, the data blocks, two EOTs as the device NAKs the first, the closing block) and
// every answer but the last cross a 115200 baud line, and the device takes its turnaround before each of those
// answers.
double idealMs(qint64 fileSize, int turnaroundMs);

QString writeSample(const QTemporaryDir& dir, qint64 size);
QStringList devsimArgs(int baud, int turnaroundMs);

// What another process has used so far: CPU time (all threads, user and system), peak memory, open files;
// nullopt when it cannot be read.
std::optional<double> processCpuSeconds(qint64 pid);
std::optional<qint64> processPeakKiB(qint64 pid);
std::optional<qint64> processResidentKiB(qint64 pid);
std::optional<int> processOpenFiles(qint64 pid);

struct Spread {
    double mean = 0, median = 0, min = 0, max = 0;
    QString text(int decimals) const;
};
Spread spread(QList<double> v);

struct Run {
    qint64 ms = -1;                 // devsim's time from block 0 to the final ACK; -1 when it did not complete
    double cpuSeconds = 0;          // the sender's CPU time for the transfer
    double devsimCpuPerSecond = -1; // devsim's CPU seconds per second of the transfer (tool runs only)
    qint64 peakKiB = 0;             // the whole process's peak memory afterwards (tool runs only)
    QString failure;
};

bool sbOnPath();
// The file sent by lrzsz's sb -k over a line of this kind, to the same device accepting sb's layout.
Run upgradeWithSb(const QString& file, int baud, int turnaroundMs);
