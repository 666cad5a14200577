// Benchmarks: line efficiency against a paced simulated device (and lrzsz's sb side by side), raw software
// speed, the device log's cost per MiB, peak memory during an upgrade, and start-up time. One line per figure.

#include "support/Fakes.h"
#include "support/PtyPair.h"
#include "support/WaitUntil.h"
#include "ui/frm_main.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <numeric>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kLineBytesPerSecond = 11520; // 115200 baud, 8N1
QString devsimPath;

void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Every byte of every block the sender puts on the wire for a file of this size: block 0, the data
// blocks, two EOTs (the first is NAKed) and the closing block.
qint64 wireBytes(qint64 fileSize) {
    return 133 + (fileSize + 1023) / 1024 * 1029 + 2 + 133;
}

QByteArray sampleBytes(qint64 size) {
    QByteArray data(size, Qt::Uninitialized);
    quint32 x = 0x9E3779B9u;
    for (qint64 i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        data[i] = char(x);
    }
    return data;
}

// devsim in its own process, as Com1 of a temporary configuration.
struct Devsim {
    QTemporaryDir config;
    QTemporaryDir output;
    QProcess process;
    QString line;

    explicit Devsim(int baud) {
        process.start(devsimPath, {"--config-dir", config.path(), "--output", output.path(), "--baud",
                                   QString::number(baud), "--once"});
        const QString entry = config.filePath("velmora/com1");
        if (!waitUntil([&] { return QFileInfo(entry).isSymLink(); }, 10000))
            qFatal("devsim did not start");
        line = QFileInfo(entry).symLinkTarget();
    }
    ~Devsim() {
        process.terminate();
        process.waitForFinished(5000);
    }
    // Milliseconds from block 0 to the final ACK, from devsim's summary; -1 when the transfer failed.
    qint64 waitForTransfer() {
        QString text;
        if (!waitUntil(
                [&] {
                    text += QString::fromLocal8Bit(process.readAllStandardOutput());
                    return text.contains(QStringLiteral("\ntransfer "));
                },
                600000))
            return -1;
        const auto m = QRegularExpression(QStringLiteral("transfer complete: .*, (\\d+) ms")).match(text);
        return m.hasMatch() ? m.captured(1).toLongLong() : -1;
    }
};

bool clickWhenEnabled(QPushButton* b) {
    if (!waitUntil([b] { return b->isEnabled(); }, 10000))
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

// One upgrade through the main window, clicked through as an operator does. Returns devsim's time.
qint64 upgradeWithTool(const QString& file, int baud, qint64* peakKiB = nullptr) {
    Devsim device(baud);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(device.config.path()));
    FakePrompts prompts;
    prompts.answer = file;
    frm_main w(&prompts, [] {});
    w.show();
    (void)waitUntil([&] { return !w.CmdFile->isEnabled(); }, 5000); // the first poll has run
    if (!clickWhenEnabled(w.CmdComPort) || !clickWhenEnabled(w.CmdFile) || !clickWhenEnabled(w.CmdStart) ||
        !waitUntil([&] { return w.TxtRxBuf->toPlainText().contains("ready"); }, 10000) ||
        !clickWhenEnabled(w.Cmd_Click0))
        return -1;
    const qint64 ms = device.waitForTransfer();
    if (peakKiB) {
        QFile status("/proc/self/status");
        status.open(QIODevice::ReadOnly);
        const auto m = QRegularExpression("VmHWM:\\s+(\\d+)").match(QString::fromLatin1(status.readAll()));
        *peakKiB = m.captured(1).toLongLong();
    }
    return ms;
}

// The same file sent by lrzsz's sb -k over the same kind of line.
qint64 upgradeWithSb(const QString& file, int baud) {
    Devsim device(baud);
    const int fd = ::open(QFile::encodeName(device.line).constData(), O_RDWR | O_NOCTTY);
    if (fd < 0)
        return -1;
    auto write = [fd](const char* s) { [[maybe_unused]] ssize_t n = ::write(fd, s, strlen(s)); };
    write("upgrade\r");
    QTest::qWait(baud ? 600 : 300);
    write("1");
    QTest::qWait(50);
    tcflush(fd, TCIFLUSH); // the device's text is not for sb
    QProcess sb;
    sb.setChildProcessModifier([fd] {
        ::dup2(fd, STDIN_FILENO);
        ::dup2(fd, STDOUT_FILENO);
    });
    sb.start("sb", {"--ymodem", "-k", "--binary", file});
    const qint64 ms = device.waitForTransfer();
    sb.kill();
    sb.waitForFinished(5000);
    ::close(fd);
    return ms;
}

QString spread(QList<double> v) {
    std::sort(v.begin(), v.end());
    const double mean = std::accumulate(v.begin(), v.end(), 0.0) / v.size();
    return QStringLiteral("mean %1, min %2, max %3 over %4 runs")
        .arg(mean, 0, 'f', 4)
        .arg(v.first(), 0, 'f', 4)
        .arg(v.last(), 0, 'f', 4)
        .arg(v.size());
}

void lineEfficiency(int baud, int runs, const QString& label) {
    QTemporaryDir dir;
    const qint64 size = 256 * 1024;
    const QString file = dir.filePath("bench.bin");
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(sampleBytes(size));
    f.close();
    // With pacing, the ideal is what the line carries; without, we compare with sb's time only.
    const double ideal = double(wireBytes(size)) / kLineBytesPerSecond * 1000.0;
    QList<double> ours, sbs, oursMs, sbMs;
    for (int i = 0; i < runs; ++i) {
        const qint64 a = upgradeWithTool(file, baud);
        const qint64 b = upgradeWithSb(file, baud);
        if (a <= 0 || b <= 0) {
            say(QStringLiteral("%1: a transfer failed (tool %2 ms, sb %3 ms)").arg(label).arg(a).arg(b));
            return;
        }
        oursMs << a;
        sbMs << b;
        ours << ideal / a;
        sbs << ideal / b;
    }
    QList<double> ratio;
    for (int i = 0; i < runs; ++i)
        ratio << sbMs[i] / oursMs[i];
    if (baud) {
        say(QStringLiteral("%1: line efficiency, Velmora: %2").arg(label, spread(ours)));
        say(QStringLiteral("%1: line efficiency, sb -k:   %2").arg(label, spread(sbs)));
    } else {
        say(QStringLiteral("%1: Velmora ms for 256 KiB: %2").arg(label, spread(oursMs)));
        say(QStringLiteral("%1: sb -k ms for 256 KiB:   %2").arg(label, spread(sbMs)));
    }
    say(QStringLiteral("%1: Velmora / sb -k speed:  %2").arg(label, spread(ratio)));
}

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The device prints text outside a transfer as fast as it can; the tool's own thread's CPU time per MiB.
double logCpuPerMiB(int mebibytes) {
    ComMappingDir config;
    PtyPair device;
    config.link(1, device.devicePath());
    FakePrompts prompts;
    frm_main w(&prompts, [] {});
    w.show();
    w.flow().CmdComPort_Click();
    QByteArray line = QByteArray("boot: ") + QByteArray(56, 'x') + "\r\n"; // 64 bytes a line
    const qint64 total = qint64(mebibytes) * 1024 * 1024;
    const int fd = device.masterFd();
    std::thread writer([fd, line, total] {
        const int flags = ::fcntl(fd, F_GETFL);
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        QByteArray chunk;
        for (int i = 0; i < 1024; ++i)
            chunk += line;
        for (qint64 sent = 0; sent < total; sent += chunk.size())
            if (::write(fd, chunk.constData(), size_t(chunk.size())) < 0)
                return;
    });
    const double start = threadCpuSeconds();
    // Each line shows as 62 characters and one line break.
    const qint64 expected = total / 64 * 63;
    if (!waitUntil([&] { return w.TxtRxBuf->document()->characterCount() >= expected; }, 600000))
        say(QStringLiteral("device log: not all of %1 MiB arrived").arg(mebibytes));
    const double used = threadCpuSeconds() - start;
    writer.join();
    return used / mebibytes;
}

void logIngestion() {
    const double one = logCpuPerMiB(1);
    const double four = logCpuPerMiB(4);
    say(QStringLiteral("device log: CPU s per MiB, 1 MiB: %1").arg(one, 0, 'f', 4));
    say(QStringLiteral("device log: CPU s per MiB, 4 MiB: %1").arg(four, 0, 'f', 4));
    say(QStringLiteral("device log: 4 MiB / 1 MiB per-MiB cost: %1").arg(four / one, 0, 'f', 3));
}

void memoryAndStartup() {
    QElapsedTimer clock;
    clock.start();
    {
        FakePrompts prompts;
        frm_main w(&prompts, [] {});
        w.show();
        (void)waitUntil([&] { return w.statusModule().statusBackup() != 255; }, 5000);
        say(QStringLiteral("start-up to the first status poll: %1 ms (the poll timer's interval is 500 ms)")
                .arg(clock.elapsed()));
    }
    QTemporaryDir dir;
    const QString file = dir.filePath("mem.bin");
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(sampleBytes(1024 * 1024));
    f.close();
    qint64 peak = 0;
    const qint64 ms = upgradeWithTool(file, 0, &peak);
    say(QStringLiteral("peak memory (VmHWM) of the tool's process after a 1 MiB upgrade: %1 MiB (upgrade %2 ms)")
            .arg(peak / 1024.0, 0, 'f', 1)
            .arg(ms));
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    devsimPath = QStringLiteral(DEVSIM_PATH);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? args[1].toInt() : 3;
    memoryAndStartup();
    logIngestion();
    lineEfficiency(0, runs, QStringLiteral("unpaced"));
    lineEfficiency(115200, runs, QStringLiteral("115200 baud"));
    return 0;
}
