// The simulated device: its receiver's checks and answers, fault injection, commands, line pacing, and the
// devsim command itself.

#include "LinePacer.h"
#include "SimulatedDevice.h"
#include "YmodemReceiver.h"
#include "support/BlockLayout.h"
#include "support/DevsimProcess.h"
#include "support/PtyPair.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <numeric>
#include <unistd.h>

namespace {

const QByteArray ACK("\x06"), NAK("\x15"), CAN2("\x18\x18"), EOT("\x04"),
    ACKC("\x06"
         "C");

// A whole batch for a file as a correct sender puts it on the line, one packet per element.
QList<QByteArray> correctBatch(const QByteArray& name, const QByteArray& content) {
    QList<QByteArray> packets{headerBlock(name, content.size())};
    for (qsizetype at = 0, k = 1; at < content.size(); at += 1024, ++k)
        packets << dataBlock(std::uint8_t(k), content.mid(at, 1024));
    packets << EOT << EOT << closingBlock();
    return packets;
}

// What the device says on the line, spelled out here rather than taken from its code.
const QByteArray kBanner("\r\nVelmora simulated device, boot loader 2.4\r\n");
const QByteArray kUpgradeReady("\r\nUpgrade mode ready.\r\nPress 1 to download a new image, 2 to exit.\r\n");

// The tool's end of a device's line: it writes as the tool does and keeps everything it has read, in order.
class ToolSide {
public:
    // The terminal side of a pair the test holds.
    explicit ToolSide(int terminalFd) : fd(terminalFd) {}
    // A line by its path, as the tool opens a port.
    explicit ToolSide(const QString& path)
        : fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK)), owned(true) {}
    ~ToolSide() {
        if (owned && fd >= 0)
            ::close(fd);
    }
    ToolSide(const ToolSide&) = delete;
    ToolSide& operator=(const ToolSide&) = delete;

    bool isOpen() const { return fd >= 0; }

    void write(const QByteArray& bytes) {
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n > 0)
                done += n;
            else if (errno == EAGAIN || errno == EINTR)
                QTest::qWait(1); // the line is full for now
            else
                return;
        }
    }

    // Reads whatever has come.
    void read() {
        char buffer[4096];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            heard.append(buffer, n);
    }

    // Reads until size bytes have been heard in all; false when they do not come in time.
    bool hearUpTo(qsizetype size, int timeoutMs = 10000) {
        return waitUntil(
            [&] {
                read();
                return heard.size() >= size;
            },
            timeoutMs);
    }

    QByteArray heard;

private:
    int fd;
    bool owned = false;
};

// Plays a correct sender of the file into a device that polls for it, each packet once the answer to the last one
// has been read, as the tool does; adds a correct receiver's answers to expected, and stops where the line differs.
void sendCorrectBatch(ToolSide& tool, const QByteArray& content, QByteArray& expected) {
    const QList<QByteArray> packets = correctBatch("fw.bin", content);
    QList<QByteArray> answers{ACKC};
    for (qsizetype at = 0; at < content.size(); at += 1024)
        answers << ACK;
    answers << NAK << ACKC << ACK;
    for (qsizetype i = 0; i < packets.size() && tool.heard == expected; ++i) {
        expected += answers[i];
        tool.write(packets[i]);
        tool.hearUpTo(expected.size());
    }
}

// A whole upgrade as the tool runs it, from the device's banner on: the request, "1", the receiver's poll and a
// correct batch; what a correct device answers is added to expected.
void upgradeFromTheBanner(ToolSide& tool, QByteArray& expected) {
    if (!tool.hearUpTo(expected.size()))
        return;
    tool.write("upgrade\r");
    expected += kUpgradeReady;
    if (!tool.hearUpTo(expected.size()))
        return;
    tool.write("1");
    expected += "C";
    if (!tool.hearUpTo(expected.size()))
        return;
    sendCorrectBatch(tool, patternBytes(2500), expected);
}

// The steps a devsim started with --trace has printed, in order.
QStringList tracedSteps(const QString& printed) {
    return printed.split('\n').filter(QRegularExpression(QStringLiteral("^device: ")));
}

// As the tool does: "upgrade" CR, then "1" once the device is ready; true when the receiver polls.
bool startReceiving(PtyPair& line) {
    line.writeTerminal("upgrade\r");
    QByteArray ready;
    if (!waitUntil([&] { return (ready += line.readTerminalAvailable()).endsWith("2 to exit.\r\n"); }, 5000))
        return false;
    line.writeTerminal("1");
    return line.readTerminalAtLeast(1, 5000).startsWith("C");
}

} // namespace

Q_DECLARE_METATYPE(YmodemReceiver::Faults)

class tst_devsim : public QObject {
    Q_OBJECT
private slots:
    void pacer_data() {
        QTest::addColumn<int>("baud");
        QTest::addColumn<qint64>("atNs");
        QTest::addColumn<int>("due");
        const qint64 byteNs = 86806; // 10 bits at 115200 baud
        QTest::newRow("nothing crossed yet") << 115200 << byteNs - 10 << 0;
        QTest::newRow("first byte") << 115200 << byteNs << 1;
        QTest::newRow("half") << 115200 << 500 * byteNs << 500;
        QTest::newRow("all, a second later") << 115200 << qint64(1000000000) << 1000;
        QTest::newRow("9600 baud, 100 ms") << 9600 << qint64(100000000) << 96;
        QTest::newRow("unpaced") << 0 << qint64(0) << 1000;
    }
    void pacer() {
        QFETCH(int, baud);
        QFETCH(qint64, atNs);
        QFETCH(int, due);
        LinePacer pacer(baud);
        pacer.push(QByteArray(1000, 'x'), 0);
        QCOMPARE(pacer.takeDue(atNs).size(), due);
    }

    void pacerDoesNotSaveUpIdleTime() {
        LinePacer pacer(115200);
        pacer.push("ab", 0);
        QCOMPARE(pacer.takeDue(1000000000), QByteArray("ab"));
        pacer.push("cd", 2000000000); // an idle line gives no credit: one byte time per byte again
        QCOMPARE(pacer.takeDue(2000000000 + 86806), QByteArray("c"));
        QCOMPARE(pacer.nextDueNs(), qint64(std::ceil(2e9 + 2 * 1e10 / 115200)));
        QCOMPARE(pacer.takeDue(2000000000 + 2 * 86806 + 1), QByteArray("d"));
        QCOMPARE(pacer.nextDueNs(), -1);
    }

    // A reader that wakes at each slice's end, as the device does: every wake takes at least one byte (it never
    // wakes for nothing) and at most a millisecond of line time, the last of them just as it has crossed; and the
    // bytes arrive whole and in order.
    void pacerSlices_data() {
        QTest::addColumn<int>("baud");
        QTest::addColumn<QList<qint64>>("pushAtNs");
        QTest::addColumn<QList<int>>("pushSizes");
        QTest::addColumn<int>("wakes");
        // 1 ms of line time at 115200 baud is 11.5 bytes: a wake takes the next byte and the 11 after it.
        QTest::newRow("two seconds of bytes") << 115200 << QList<qint64>{0} << QList<int>{23040} << 23040 / 12;
        QTest::newRow("a lone answer") << 115200 << QList<qint64>{0} << QList<int>{1} << 1;
        QTest::newRow("packets queued behind one crossing")
            << 115200 << QList<qint64>{0, 50000000, 60000000} << QList<int>{1029, 1029, 3} << 172;
        QTest::newRow("a packet after an idle second")
            << 115200 << QList<qint64>{0, 1000000000} << QList<int>{5, 24} << 1 + 2;
        QTest::newRow("9600 baud: a byte takes longer than a slice")
            << 9600 << QList<qint64>{0} << QList<int>{100} << 100;
    }
    void pacerSlices() {
        QFETCH(int, baud);
        QFETCH(QList<qint64>, pushAtNs);
        QFETCH(QList<int>, pushSizes);
        QFETCH(int, wakes);
        const qint64 sliceNs = 1000000;
        const qsizetype mostPerWake = qsizetype(sliceNs * baud / 10000000000) + 1;
        const QByteArray sent = patternBytes(std::accumulate(pushSizes.begin(), pushSizes.end(), 0));
        LinePacer pacer(baud);
        QByteArray got;
        int woken = 0;
        for (qsizetype pushed = 0, next = 0;;) {
            const qint64 wakeNs = pacer.sliceEndNs(sliceNs);
            if (next < pushAtNs.size() && (wakeNs < 0 || pushAtNs[next] <= wakeNs)) {
                pacer.push(sent.mid(pushed, pushSizes[next]), pushAtNs[next]);
                pushed += pushSizes[next++];
                continue;
            }
            if (wakeNs < 0)
                break;
            LinePacer justBefore = pacer;
            const QByteArray slice = pacer.takeDue(wakeNs);
            QVERIFY2(!slice.isEmpty() && slice.size() <= mostPerWake, qPrintable(QString::number(slice.size())));
            QCOMPARE(justBefore.takeDue(wakeNs - 1).size(), slice.size() - 1);
            got += slice;
            ++woken;
        }
        QCOMPARE(got, sent);
        QCOMPARE(woken, wakes);
    }

    void receiverAnswersACorrectSender() {
        const QByteArray content = patternBytes(2500);
        YmodemReceiver r;
        QCOMPARE(r.poll(), QByteArray("C"));
        QList<QByteArray> answers;
        for (const QByteArray& packet : correctBatch("fw.bin", content))
            answers << r.feed(packet);
        QCOMPARE(answers, (QList<QByteArray>{ACKC, ACK, ACK, ACK, NAK, ACKC, ACK}));
        QCOMPARE(r.phase(), YmodemReceiver::Phase::Done);
        QCOMPARE(r.file(), content);
        QCOMPARE(r.fileName(), QStringLiteral("fw.bin"));
        QCOMPARE(r.dataBlocks(), 3);
        QCOMPARE(r.violations(), QStringList());
        QCOMPARE(r.poll(), QByteArray());
    }

    void receiverFindsFaults_data() {
        QTest::addColumn<bool>("acceptSb");
        QTest::addColumn<QList<QByteArray>>("packets");
        QTest::addColumn<QByteArray>("lastAnswer");
        QTest::addColumn<QString>("violation"); // empty: none
        const QByteArray block0 = headerBlock("a.bin", 2000);
        const QByteArray block1 = dataBlock(1, QByteArray(1024, 'a'));
        QByteArray badCrc = block1;
        badCrc[1027] = char(badCrc[1027] ^ 1);
        QByteArray badComplement = block1;
        badComplement[2] = 0;
        const QByteArray subFill = dataBlock(2, QByteArray(976, 'b') + QByteArray(48, '\x1a'));
        const QByteArray dirtyFill = dataBlock(2, QByteArray(976, 'b') + QByteArray(48, 'x'));
        const QByteArray longFormShortText = layoutBlock(0, padded(QByteArray(20, 'n') + '\0' + "5", 1024));
        const QByteArray sbBlock0 =
            layoutBlock(0, padded(QByteArray("a.bin") + '\0' + "1100 14571023363 100644 0 1 1100", 128));
        const QByteArray shortBlock2 = layoutBlock(2, padded(QByteArray(76, 'c'), 128));
        const QByteArray sbClosing = layoutBlock(0, padded(QByteArray("\0"
                                                                      "0 0 0",
                                                                      6),
                                                           128));
        const QList<QByteArray> sbBatchUpToEnd{sbBlock0, dataBlock(1, QByteArray(1024, 'c')), shortBlock2, EOT, EOT};
        for (bool acceptSb : {false, true}) {
            const char* mode = acceptSb ? "accepting sb" : "strict";
            QTest::addRow("%s: bad CRC", mode) << acceptSb << QList{block0, badCrc} << NAK << "block 1 with a bad CRC";
            QTest::addRow("%s: bad complement", mode)
                << acceptSb << QList{block0, badComplement} << NAK << "block number 1 with a wrong complement";
            QTest::addRow("%s: block skipped", mode) << acceptSb << QList{block0, dataBlock(2, QByteArray(1024, 'a'))}
                                                     << NAK << "data block 2 where 1 was due";
            QTest::addRow("%s: a fill of 'x'", mode) << acceptSb << QList{block0, block1, dirtyFill} << ACK
                                                     << "data block 2 is not padded with zeros after the file's end";
            QTest::addRow("%s: long form for a short text", mode)
                << acceptSb << QList{longFormShortText} << ACKC << "block 0 uses the long form for a 22-byte text";
            QTest::addRow("%s: stray byte", mode) << acceptSb << QList{block0, QByteArray("\x7e")} << QByteArray()
                                                  << "stray byte 0x7e where a packet should start";
            QTest::addRow("%s: packet before the answer", mode)
                << acceptSb << QList{block0 + block1} << ACKC + ACK
                << "the sender wrote again before the last packet was answered";
            QTest::addRow("%s: early EOT", mode)
                << acceptSb << QList{block0, block1, EOT} << NAK << "EOT after 1024 of 2000 bytes";
            // What sb does differently: a fault of a strict device, accepted in the lenient mode.
            QTest::addRow("%s: 0x1A fill", mode)
                << acceptSb << QList{block0, block1, subFill} << ACK
                << (acceptSb ? "" : "data block 2 is not padded with zeros after the file's end");
            QTest::addRow("%s: sb's batch", mode)
                << acceptSb << sbBatchUpToEnd + QList{sbClosing} << ACK
                << (acceptSb ? "" : "block 0 is not padded with zeros after its text");
        }
    }
    void receiverFindsFaults() {
        QFETCH(bool, acceptSb);
        QFETCH(QList<QByteArray>, packets);
        QFETCH(QByteArray, lastAnswer);
        QFETCH(QString, violation);
        YmodemReceiver r({}, acceptSb ? YmodemReceiver::Strictness::AcceptSb : YmodemReceiver::Strictness::Strict);
        QByteArray answer;
        for (const QByteArray& p : packets)
            answer = r.feed(p);
        QCOMPARE(answer, lastAnswer);
        QCOMPARE(r.violations().value(0), violation);
    }

    void receiverTakesAResentBlockOnce() {
        YmodemReceiver r;
        r.feed(headerBlock("a.bin", 2048));
        const QByteArray block1 = dataBlock(1, QByteArray(1024, 'a'));
        QCOMPARE(r.feed(block1), ACK);
        QCOMPARE(r.feed(block1), ACK); // taken once, and noted: nobody asked for it again
        QCOMPARE(r.file().size(), 1024);
        QCOMPARE(r.violations(), QStringList{"data block 1 again, though it was ACKed"});
        QCOMPARE(r.feed(QByteArray(2, '\x18')), QByteArray());
        QCOMPARE(r.phase(), YmodemReceiver::Phase::SenderCancelled);
    }

    void faultInjection_data() {
        QTest::addColumn<YmodemReceiver::Faults>("faults");
        QTest::addColumn<QList<QByteArray>>("answers"); // to block 0, block 1, block 2 as far as they are sent
        QTest::addColumn<int>("phase");
        YmodemReceiver::Faults nak;
        nak.nakBlock = 2;
        nak.nakTimes = 3;
        QTest::newRow("NAK block 2 three times")
            << nak << QList<QByteArray>{ACKC, ACK, NAK, NAK, NAK, ACK} << int(YmodemReceiver::Phase::Data);
        YmodemReceiver::Faults cancel;
        cancel.cancelAfterBlock = 1;
        QTest::newRow("cancel after block 1")
            << cancel << QList<QByteArray>{ACKC, CAN2} << int(YmodemReceiver::Phase::Cancelled);
        YmodemReceiver::Faults cancel0;
        cancel0.cancelAfterBlock = 0;
        QTest::newRow("cancel at block 0")
            << cancel0 << QList<QByteArray>{CAN2} << int(YmodemReceiver::Phase::Cancelled);
        YmodemReceiver::Faults silent;
        silent.silentAfterBlock = 1;
        QTest::newRow("silent after block 1")
            << silent << QList<QByteArray>{ACKC, {}} << int(YmodemReceiver::Phase::Silent);
        YmodemReceiver::Faults garbage;
        garbage.garbage = QByteArray("\x00~\xff", 3);
        QTest::newRow("garbage before answers")
            << garbage << QList<QByteArray>{garbage.garbage + ACKC, garbage.garbage + ACK, garbage.garbage + ACK}
            << int(YmodemReceiver::Phase::Data);
    }
    void faultInjection() {
        QFETCH(YmodemReceiver::Faults, faults);
        QFETCH(QList<QByteArray>, answers);
        QFETCH(int, phase);
        YmodemReceiver r(faults);
        const QByteArray content = patternBytes(5000);
        QList<QByteArray> got{r.feed(headerBlock("fw.bin", 5000))};
        // The sender repeats a block while it is NAKed and moves on when it is taken.
        for (int k = 1; got.size() < answers.size();) {
            got << r.feed(dataBlock(std::uint8_t(k), content.mid((k - 1) * 1024, 1024)));
            if (got.last().endsWith('\x06'))
                ++k;
        }
        QCOMPARE(got, answers);
        QCOMPARE(int(r.phase()), phase);
        QCOMPARE(r.naksSent(), faults.nakTimes);
    }

    // A sender must read each answer before it writes again. The device sees one that runs ahead however the
    // line cuts its bytes into reads: all at once, or a few milliseconds apart (each read a block of its own).
    void aSenderThatWritesAheadIsSeen_data() {
        QTest::addColumn<int>("gapMs"); // between blocks 1, 2 and 3; -1: each after its answer was read
        QTest::addColumn<QString>("violation");
        QTest::newRow("each block after its answer") << -1 << "";
        QTest::newRow("blocks 1 to 3 back to back") << 0 << "the sender wrote";
        QTest::newRow("blocks 1 to 3, 3 ms apart")
            << 3 << "the sender wrote before it could have read the answer to the last packet";
    }
    void aSenderThatWritesAheadIsSeen() {
        QFETCH(int, gapMs);
        QFETCH(QString, violation);
        PtyPair line;
        SimulatedDevice::Options options;
        options.pollIntervalMs = 50;
        options.terminalFd = line.terminalFd();
        SimulatedDevice device(line.masterFd(), options);
        device.start();
        QVERIFY(startReceiving(line));
        const QByteArray content = patternBytes(5000);
        line.writeTerminal(headerBlock("fw.bin", content.size()));
        QVERIFY(line.readTerminalAtLeast(3, 5000).endsWith(ACKC));
        for (int k = 1; k <= 3; ++k) {
            line.writeTerminal(dataBlock(std::uint8_t(k), content.mid((k - 1) * 1024, 1024)));
            if (gapMs < 0)
                QCOMPARE(line.readTerminalAtLeast(1, 5000), ACK);
            else
                QTest::qWait(gapMs); // the device reads meanwhile; its answer stays unread
        }
        QTRY_COMPARE(device.receiver()->dataBlocks(), 3);
        const QStringList seen = device.receiver()->violations();
        if (violation.isEmpty())
            QCOMPARE(seen, QStringList());
        else
            QVERIFY2(!seen.filter(violation).isEmpty(), qPrintable(seen.join("; ")));
    }

    void commands() {
        PtyPair line;
        QTemporaryDir received;
        SimulatedDevice::Options options;
        options.pollIntervalMs = 50;
        options.outputDir = received.path();
        SimulatedDevice device(line.masterFd(), options);
        device.start();
        QVERIFY(line.readTerminalAtLeast(10).contains("Velmora simulated device"));

        line.writeTerminal("hello\r2\r1\r"); // not in upgrade mode: ignored, no echo
        QTest::qWait(200);
        QCOMPARE(line.readTerminalAvailable(), QByteArray());

        line.writeTerminal("upgrade\r");
        QByteArray ready;
        QTRY_VERIFY((ready += line.readTerminalAvailable()).endsWith("2 to exit.\r\n"));
        QVERIFY(ready.contains("Upgrade mode ready."));

        line.writeTerminal("2");
        QByteArray left;
        QTRY_VERIFY((left += line.readTerminalAvailable()).contains("Leaving upgrade mode."));

        line.writeTerminal("upgrade\r");
        QByteArray again;
        QTRY_VERIFY((again += line.readTerminalAvailable()).endsWith("2 to exit.\r\n"));
        line.writeTerminal("1");
        QVERIFY(line.readTerminalAtLeast(1, 5000).startsWith("C"));
        line.writeTerminal("1"); // clicked twice: the device keeps polling
        QVERIFY(line.readTerminalAtLeast(3, 5000).startsWith("CCC"));

        // A whole transfer; then anything but a command is counted until the next "upgrade".
        line.readTerminalAvailable();
        for (const QByteArray& packet : correctBatch("x.bin", "abc")) {
            line.writeTerminal(packet);
            QVERIFY(!line.readTerminalAtLeast(1, 5000).isEmpty());
        }
        QTRY_COMPARE(device.transfersEnded(), 1);
        QVERIFY(device.lastSummary().complete);
        line.writeTerminal(QByteArray("\x18\x18\x04", 3));
        QTRY_COMPARE(device.bytesAfterTransfer(), 1);
        line.writeTerminal("upgrade\r\x04");
        QByteArray answer;
        QTRY_VERIFY((answer += line.readTerminalAvailable()).contains("ready"));
        QCOMPARE(device.bytesAfterTransfer(), 1); // a new run has begun: no longer counted
    }

    // A device's firmware starts a while after its port appears, and again once it has taken an image: until its
    // banner the device reads and drops whatever comes. A request sent meanwhile goes unheard; one sent after the
    // banner is answered.
    void bootDelay_data() {
        QTest::addColumn<bool>("afterAnImage");
        QTest::addColumn<QStringList>("steps");
        const QString ignored = QStringLiteral("not listening yet, ignored 8 bytes");
        QTest::newRow("power-up") << false << QStringList{ignored, "booted", "upgrade mode"};
        QTest::newRow("reboot after an image")
            << true
            << QStringList{"booted", "upgrade mode", "receiving", "rebooted", ignored, "booted", "upgrade mode"};
    }
    void bootDelay() {
        QFETCH(bool, afterAnImage);
        QFETCH(QStringList, steps);
        PtyPair line;
        SimulatedDevice::Options options;
        options.pollIntervalMs = 60000; // a single "C": every byte on the line is known
        options.bootDelayMs = 1000;     // long next to the moment the request below takes to arrive
        options.rebootAfterMs = 0;
        SimulatedDevice device(line.masterFd(), options);
        ToolSide tool(line.terminalFd());
        QStringList traced;
        QByteArray heardWhenIgnored = "(nothing ignored)";
        connect(&device, &SimulatedDevice::traced, this, [&](const QString& event) {
            traced << event;
            if (event == "rebooted")
                tool.write("upgrade\r"); // the moment the device restarts
            if (event.startsWith("not listening")) {
                tool.read();
                heardWhenIgnored = tool.heard;
            }
        });
        QByteArray expected;
        device.start();
        if (afterAnImage) {
            expected = kBanner;
            upgradeFromTheBanner(tool, expected);
            QCOMPARE(tool.heard, expected);
        } else {
            tool.write("upgrade\r"); // as soon as the port is there
        }
        const QByteArray beforeTheBoot = expected;
        expected += kBanner;
        QVERIFY(tool.hearUpTo(expected.size()));
        tool.write("upgrade\r");
        expected += kUpgradeReady;
        tool.hearUpTo(expected.size());
        QCOMPARE(traced, steps);
        QCOMPARE(heardWhenIgnored, beforeTheBoot); // no banner yet when the request came
        QCOMPARE(tool.heard, expected);            // and that request was never answered
    }

    void sbIntoTheDevice_data() {
        QTest::addColumn<bool>("acceptSb");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("outcome");
        for (int size : {0, 4200, 5000, 300000}) {
            QTest::addRow("strict, %d bytes", size) << false << size << "received, with protocol violations";
            QTest::addRow("accepting sb, %d bytes", size) << true << size << "complete";
        }
    }
    void sbIntoTheDevice() {
        QFETCH(bool, acceptSb);
        QFETCH(int, size);
        QFETCH(QString, outcome);
        if (QStandardPaths::findExecutable(QStringLiteral("sb")).isEmpty())
            QFAIL("lrzsz's sb is not installed");
        PtyPair line;
        QTemporaryDir dir;
        SimulatedDevice::Options options;
        options.pollIntervalMs = 50;
        options.outputDir = dir.path();
        if (acceptSb)
            options.strictness = YmodemReceiver::Strictness::AcceptSb;
        SimulatedDevice device(line.masterFd(), options);
        device.start();
        QVERIFY(startReceiving(line));

        const QByteArray content = patternBytes(size);
        const QString file = writeTestFile(dir.filePath("sb.bin"), content);
        const int fd = ::open(QFile::encodeName(line.devicePath()).constData(), O_RDWR | O_NOCTTY);
        QVERIFY(fd >= 0);
        QProcess sb;
        sb.setChildProcessModifier([fd] {
            ::dup2(fd, STDIN_FILENO);
            ::dup2(fd, STDOUT_FILENO);
        });
        sb.start("sb", {"--ymodem", "-k", "--binary", file});
        QVERIFY(waitUntil([&] { return device.transfersEnded() == 1; }, 60000));
        sb.kill(); // sb lingers after the batch until its line hangs up
        sb.waitForFinished(10000);
        ::close(fd);
        const SimulatedDevice::Summary& s = device.lastSummary();
        QCOMPARE(s.outcome, outcome);
        QCOMPARE(s.size, size);
        if (acceptSb) {
            QCOMPARE(s.violations, QStringList());
            QVERIFY(device.receiver()->file() == content);
        }
    }

    void turnaroundHoldsEveryAnswer() {
        PtyPair line;
        QTemporaryDir received;
        SimulatedDevice::Options options;
        options.turnaroundMs = 60;
        options.outputDir = received.path();
        SimulatedDevice device(line.masterFd(), options);
        QVERIFY(startReceiving(line));
        // Never before the turnaround has passed (how much later depends on the machine, so no upper bound).
        QElapsedTimer clock;
        for (const QByteArray& packet : correctBatch("t.bin", patternBytes(1500))) {
            clock.start();
            line.writeTerminal(packet);
            QVERIFY(!line.readTerminalAtLeast(1, 5000).isEmpty());
            QVERIFY2(clock.elapsed() >= 60, qPrintable(QString::number(clock.elapsed())));
        }
        QTRY_VERIFY(device.lastSummary().complete);
    }

    // On a real line no byte arrives before it can have crossed it. How much later it comes depends on the
    // machine, so these check only that nothing comes early (and everything in time for the waits); the rate a
    // loaded machine still keeps is a figure of the bench.
    void pacingNeverDeliversEarly() {
        PtyPair line;
        SimulatedDevice::Options options;
        options.baud = 115200;
        SimulatedDevice device(line.masterFd(), options);
        // Device to tool: two seconds' worth of bytes.
        QElapsedTimer clock;
        clock.start();
        device.send(QByteArray(23040, 'x'));
        QByteArray got = line.readTerminalAtLeast(23040, 10000);
        const double outSeconds = clock.nsecsElapsed() / 1e9;
        QCOMPARE(got, QByteArray(23040, 'x'));
        QVERIFY2(outSeconds >= 1.999, qPrintable(QString::number(outSeconds)));

        // Tool to device: the request is acted on only once the two seconds' worth of bytes before it have
        // crossed the line.
        clock.restart();
        QByteArray filler; // lines of noise the device ignores
        while (filler.size() < 23032)
            filler += QByteArray(std::min<qsizetype>(99, 23031 - filler.size()), 'y') + '\r';
        QCOMPARE(filler.size(), 23032);
        line.writeTerminal(filler + "upgrade\r");
        got = line.readTerminalAtLeast(1, 10000);
        const double inSeconds = clock.nsecsElapsed() / 1e9;
        QVERIFY(!got.isEmpty());
        QVERIFY2(inSeconds >= 1.999, qPrintable(QString::number(inSeconds)));
    }

    void commandLine() {
        // Neither folder exists yet: devsim makes both, and says where received files go.
        QTemporaryDir top;
        const QString config = top.filePath("new/config");
        const QString output = top.filePath("new/received");
        QProcess devsim;
        devsim.start(QStringLiteral(DEVSIM_PATH),
                     {"--config-dir", config, "--com", "3", "--poll-ms", "50", "--output", output});
        const QString entry = config + "/velmora/com3";
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(entry).isSymLink(), 10000);
        QVERIFY(QFileInfo(entry).symLinkTarget().startsWith("/dev/pts/"));
        QVERIFY(QFileInfo(output).isDir());
        QByteArray printed;
        QVERIFY(waitUntil([&] { return (printed += devsim.readAllStandardOutput()).count('\n') >= 2; }, 10000));
        QVERIFY2(printed.contains("devsim: Com3 is /dev/pts/"), printed.constData());
        QVERIFY2(printed.contains("devsim: received files go into " + output.toLocal8Bit() + "\n"),
                 printed.constData());

        // A second one refuses to take an entry that exists.
        QProcess second;
        second.start(QStringLiteral(DEVSIM_PATH), {"--config-dir", config, "--com", "3", "--output", output});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 1);
        QVERIFY(second.readAllStandardError().contains("exists already"));

        ::kill(pid_t(devsim.processId()), SIGINT);
        QVERIFY(devsim.waitForFinished(10000));
        QCOMPARE(devsim.exitStatus(), QProcess::NormalExit);
        QCOMPARE(devsim.exitCode(), 0);
        QVERIFY(!QFileInfo(entry).isSymLink()); // its link goes with it
    }

    // The boot delay on devsim's command line: a request sent as soon as the port appears goes unheard; the banner
    // comes when the delay is over (the device traces its boot as it sends it), and from then on it listens.
    void devsimBootsAfterItsDelay() {
        DevsimProcess device(QStringLiteral(DEVSIM_PATH), {"--trace", "--boot-delay", "2000"});
        QVERIFY(device.started());
        ToolSide tool(device.line);
        QVERIFY(tool.isOpen());
        tool.write("upgrade\r");
        QVERIFY(!device.waitForPrinted("device: not listening yet, ignored 8 bytes\n", 10000).isEmpty());
        QVERIFY(tool.hearUpTo(kBanner.size()));
        tool.write("upgrade\r");
        tool.hearUpTo(kBanner.size() + kUpgradeReady.size());
        QCOMPARE(tool.heard, kBanner + kUpgradeReady);
        QVERIFY(!device.waitForPrinted("device: upgrade mode\n", 10000).isEmpty());
        QCOMPARE(tracedSteps(device.printed),
                 QStringList({"device: not listening yet, ignored 8 bytes", "device: booted", "device: upgrade mode"}));
    }

    // --once ends devsim with its transfer, but only once the tool has read what the device still had to say: its
    // verdict on the image comes a while after the last ACK. A reboot after it is not waited for.
    void onceHangsUpAfterTheVerdict_data() {
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("pass") << "pass" << QByteArray("\r\nImage verified.\r\n");
        QTest::newRow("reject") << "reject" << QByteArray("\r\nImage rejected: bad signature.\r\n");
    }
    void onceHangsUpAfterTheVerdict() {
        QFETCH(QString, verdict);
        QFETCH(QByteArray, said);
        // A single "C" poll: every byte on the line is known.
        DevsimProcess device(QStringLiteral(DEVSIM_PATH),
                             {"--once", "--verdict", verdict, "--reboot-after", "600000", "--poll-ms", "60000"});
        QVERIFY(device.started());
        ToolSide tool(device.line);
        QVERIFY(tool.isOpen());
        QByteArray expected = kBanner;
        upgradeFromTheBanner(tool, expected);
        QCOMPARE(tool.heard, expected);

        expected += said;
        tool.hearUpTo(expected.size());
        QCOMPARE(tool.heard, expected);
        QVERIFY(waitUntil([&] { return device.process.state() == QProcess::NotRunning; }, 30000));
        QCOMPARE(device.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(device.process.exitCode(), 0);
        tool.read();
        QCOMPARE(tool.heard, expected); // the verdict was its last word
    }

    void badOptions_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("no config dir") << QStringList{} << 2 << "--config-dir is required";
        QTest::newRow("empty config dir") << QStringList{"--config-dir", ""} << 2 << "--config-dir is required";
        QTest::newRow("com 0") << QStringList{"--config-dir", "/tmp", "--com", "0"} << 2
                               << "--com takes a whole number from 1 to 8";
        QTest::newRow("baud text") << QStringList{"--config-dir", "/tmp", "--baud", "fast"} << 2
                                   << "--baud takes a whole number";
        QTest::newRow("receiver") << QStringList{"--config-dir", "/tmp", "--receiver", "sz"} << 2
                                  << "--receiver is own or rb";
        QTest::newRow("garbage") << QStringList{"--config-dir", "/tmp", "--garbage", "xyz"} << 2
                                 << "--garbage takes hexadecimal";
        QTest::newRow("unknown") << QStringList{"--colour"} << 2 << "Unknown option 'colour'";
        QTest::newRow("turnaround") << QStringList{"--config-dir", "/tmp", "--turnaround", "-5"} << 2
                                    << "--turnaround takes a whole number from 0 to 60000";
        QTest::newRow("boot delay") << QStringList{"--config-dir", "/tmp", "--boot-delay", "60001"} << 2
                                    << "--boot-delay takes a whole number from 0 to 60000";
        QTest::newRow("empty output") << QStringList{"--config-dir", "/tmp", "--output", ""} << 2
                                      << "--output names no folder";
        // A folder that cannot be made: a file stands where it would be.
        QTest::newRow("output in a file") << QStringList{"--config-dir", "/tmp", "--output", "FILE/received"} << 1
                                          << "cannot create the output folder FILE/received";
        QTest::newRow("config dir in a file") << QStringList{"--config-dir", "FILE/config", "--output", "/tmp"} << 1
                                              << "cannot create FILE/config/velmora";
    }
    void badOptions() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir files;
        const QString file = files.filePath("file");
        QVERIFY(QFile(file).open(QIODevice::WriteOnly));
        args.replaceInStrings(QStringLiteral("FILE"), file);
        message.replace(QStringLiteral("FILE"), file);
        QProcess devsim;
        devsim.setWorkingDirectory(files.path()); // whatever a relative path names lands there
        devsim.start(QStringLiteral(DEVSIM_PATH), args);
        QVERIFY(devsim.waitForFinished(10000));
        QCOMPARE(devsim.exitCode(), exitCode);
        const QString printed = QString::fromLocal8Bit(devsim.readAllStandardError());
        QVERIFY2(printed.contains(message), qPrintable(printed));
    }
};

QTEST_GUILESS_MAIN(tst_devsim)
#include "tst_devsim.moc"
