/*
 * Prints benchmark results, works out the ideal transfer time, reads other processes' usage from
 * /proc, and times lrzsz's sb against a simulated device. Figures that fail go through
 * cannotMeasure(), which both prints them and keeps their names for unmeasuredFigures(). The /proc
 * readers return nullopt rather than zero, so a caller can tell a missing reading from a small
 * one. devsimPath has to be set before upgradeWithSb() starts a device.
 */
#include "BenchSupport.h"

#include "support/BlockLayout.h"
#include "support/DevsimProcess.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <numeric>
#include <termios.h>
#include <unistd.h>

QString devsimPath;

namespace {

// A byte takes ten bits on the line (start, eight data, stop), hence 115200 / 10.
constexpr double kLineBytesPerSecond = 11520; // 115200 baud, 8N1
QStringList unmeasured;

// A value of /proc/<pid>/status in KiB ("VmHWM", "VmRSS").
std::optional<qint64> statusKiB(qint64 pid, const char* field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (pid <= 0 || !status.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A line such as "VmRSS:    5120 kB" gives 5120; a field that is absent gives nullopt.
    const auto m = QRegularExpression(QStringLiteral("%1:\\s+(\\d+) kB").arg(QLatin1String(field)))
                       .match(QString::fromLatin1(status.readAll()));
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toLongLong();
}

} // namespace

const QStringList& unmeasuredFigures() {
    return unmeasured;
}

void say(const QString& line) {
    // Flushing after the line makes it appear at once even when stdout is a pipe or a file.
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

void cannotMeasure(const QString& figure, const QString& why) {
    unmeasured << figure;
    say(QStringLiteral("NOT MEASURED: %1: %2").arg(figure, why));
}

void target(const QString& what, bool met) {
    say(QStringLiteral("  target %1: %2").arg(what, met ? QStringLiteral("met") : QStringLiteral("MISSED")));
}

double idealMs(qint64 fileSize, int turnaroundMs) {
    // Rounds up, as a partly filled last block is counted at full length: 1025 bytes make 2
    // blocks. For 4096 bytes and a 10 ms turnaround there are 4 blocks, 4384 sender bytes and 9
    // answer bytes, so 4393 / 11520 s = 381.3 ms, plus 7 turnarounds = 451.3 ms.
    const qint64 blocks = (fileSize + 1023) / 1024;
    const qint64 senderBytes = 133 + blocks * 1029 + 2 + 133;
    const qint64 answerBytes = 2 + blocks + 1 + 2; // ACK C, ACK per block, NAK, ACK C
    const qint64 turnarounds = 1 + blocks + 2;
    return double(senderBytes + answerBytes) / kLineBytesPerSecond * 1000.0 + double(turnarounds * turnaroundMs);
}

QString writeSample(const QTemporaryDir& dir, qint64 size) {
    return writeTestFile(dir.filePath(QStringLiteral("bench-%1.bin").arg(size)), patternBytes(size));
}

QStringList devsimArgs(int baud, int turnaroundMs) {
    return {"--baud", QString::number(baud), "--turnaround", QString::number(turnaroundMs)};
}

std::optional<double> processCpuSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The command's name, in parentheses, may hold spaces; after it come plain fields, the process state first
    // and utime and stime (in clock ticks) eleven and twelve places after it.
    const QByteArray text = stat.readAll();
    // The last parenthesis is the one to look for, because the command's name may contain some
    // itself; + 2 skips it and the space after it.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    bool userOk = false, systemOk = false;
    // value() gives an empty array past the end of the list, which fails to convert, so a short
    // line ends as nullopt instead of an out-of-range access.
    const qint64 ticks = fields.value(11).toLongLong(&userOk) + fields.value(12).toLongLong(&systemOk);
    if (!userOk || !systemOk)
        return std::nullopt;
    return double(ticks) / double(sysconf(_SC_CLK_TCK));
}

std::optional<qint64> processPeakKiB(qint64 pid) {
    return statusKiB(pid, "VmHWM");
}

std::optional<qint64> processResidentKiB(qint64 pid) {
    return statusKiB(pid, "VmRSS");
}

std::optional<int> processOpenFiles(qint64 pid) {
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    if (pid <= 0 || !fds.exists())
        return std::nullopt;
    // The entries are links, and those to sockets and pipes point to no existing path; QDir leaves
    // such links out unless System is given.
    return int(fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size());
}

QString Spread::text(int decimals) const {
    return QStringLiteral("%1 (%2-%3, median %4)")
        .arg(mean, 0, 'f', decimals)
        .arg(min, 0, 'f', decimals)
        .arg(max, 0, 'f', decimals)
        .arg(median, 0, 'f', decimals);
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty, since the
// first and last values are read. For 3, 1, 2, 10 the result is mean 4, median 2.5 (between 2 and
// 3), min 1, max 10.
Spread spread(QList<double> v) {
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {std::accumulate(v.begin(), v.end(), 0.0) / double(n), median, v.first(), v.last()};
}

bool sbOnPath() {
    return !QStandardPaths::findExecutable(QStringLiteral("sb")).isEmpty();
}

// Plays the operator until the device is receiving, then hands the open line to sb. On an early
// return ms keeps its -1 and failure says why.
Run upgradeWithSb(const QString& file, int baud, int turnaroundMs) {
    Run run;
    DevsimProcess device(devsimPath, devsimArgs(baud, turnaroundMs) + QStringList{"--accept-sb", "--trace", "--once"});
    if (!device.started()) {
        run.failure = QStringLiteral("devsim did not start: ") + device.printed;
        return run;
    }
    const int fd = ::open(QFile::encodeName(device.line).constData(), O_RDWR | O_NOCTTY);
    if (fd < 0) {
        run.failure = QStringLiteral("cannot open ") + device.line;
        return run;
    }
    auto write = [fd](const char* s) { [[maybe_unused]] ssize_t n = ::write(fd, s, strlen(s)); };
    write("upgrade\r");
    const bool ready = !device.waitForPrinted("device: upgrade mode", 10000).isEmpty();
    write("1");
    // Without the upgrade mode message the second wait is skipped, so a dead device costs one
    // timeout, not two.
    const bool receiving = ready && !device.waitForPrinted("device: receiving", 10000).isEmpty();
    // The device's text and its first polls are not for sb; sb waits for the next "C".
    QTest::qWait(baud ? 300 : 50);
    // Drops what has arrived but has not been read; it does not touch bytes on their way to the
    // device.
    tcflush(fd, TCIFLUSH);
    if (!receiving) {
        ::close(fd);
        run.failure = QStringLiteral("the device did not start receiving: ") + device.printed;
        return run;
    }
    QProcess sb;
    // Runs in the child after QProcess has set up its pipes, so the line replaces stdin and stdout
    // while stderr still comes back here with the CPU report.
    sb.setChildProcessModifier([fd] {
        ::dup2(fd, STDIN_FILENO);
        ::dup2(fd, STDOUT_FILENO);
    });
    // bash reports the CPU time of sb alone (its only child) with microsecond resolution.
    sb.start("bash", {"-c", "sb --ymodem -k --binary \"$1\"; times >&2", "bash", file});
    if (!sb.waitForStarted(10000)) {
        ::close(fd);
        run.failure = QStringLiteral("bash did not start: ") + sb.errorString();
        return run;
    }
    run.ms = device.waitForTransfer();
    // devsim --once ends with the transfer, which hangs up the line and ends sb.
    if (!sb.waitForFinished(10000))
        sb.kill();
    // After a kill this waits for the process to be gone before its stderr is read.
    sb.waitForFinished(10000);
    const QString times = QString::fromLocal8Bit(sb.readAllStandardError());
    // times prints the shell's own line first and its children's second; the anchor at the end
    // picks the second. "0m0.012s 0m0.004s" adds up to 0.016 s.
    const auto m = QRegularExpression(QStringLiteral("\\n(\\d+)m([\\d.]+)s (\\d+)m([\\d.]+)s\\s*$")).match(times);
    if (m.hasMatch())
        run.cpuSeconds = m.captured(1).toDouble() * 60 + m.captured(2).toDouble() + m.captured(3).toDouble() * 60 +
                         m.captured(4).toDouble();
    else if (run.ms >= 0)
        run.failure = QStringLiteral("sb's CPU time is not in bash's report: ") + times;
    ::close(fd);
    if (run.ms < 0)
        run.failure = QStringLiteral("the transfer did not complete: ") + device.printed.trimmed();
    return run;
}
