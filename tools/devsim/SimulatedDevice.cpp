#include "SimulatedDevice.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QByteArray kBanner = QByteArrayLiteral("\r\nVelmora simulated device, boot loader 2.4\r\n");
const QByteArray kUpgradeReady = QByteArrayLiteral("\r\nUpgrade mode ready.\r\n"
                                                   "Press 1 to download a new image, 2 to exit.\r\n");
const QByteArray kLeftUpgradeMode = QByteArrayLiteral("\r\nLeaving upgrade mode.\r\n");
const QByteArray kImageVerified = QByteArrayLiteral("\r\nImage verified.\r\n");
const QByteArray kImageRejected = QByteArrayLiteral("\r\nImage rejected: bad signature.\r\n");
// rb is started after the tool's sender is surely armed for the start signal; its own first "C" completes it.
constexpr int kArmingDelayMs = 700;
// A paced line is served in slices: one wake takes every byte that crosses in a millisecond of line time, about
// eleven at 115200 baud, as a UART hands over its FIFO. Waking for each byte kept a core busy.
constexpr qint64 kSliceNs = 1000000;

} // namespace

SimulatedDevice::SimulatedDevice(int lineFd, Options opts, QObject* parent)
    : QObject(parent), fd(lineFd), options(std::move(opts)),
      notifier(new QSocketNotifier(lineFd, QSocketNotifier::Read, this)),
      writeNotifier(new QSocketNotifier(lineFd, QSocketNotifier::Write, this)), toTool(options.baud),
      fromTool(options.baud), paceWake([this] { onPaceWake(); }), turnaroundWake([this] { onTurnaroundWake(); }) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    connect(notifier, &QSocketNotifier::activated, this, &SimulatedDevice::onReadable);
    writeNotifier->setEnabled(false);
    connect(writeNotifier, &QSocketNotifier::activated, this, &SimulatedDevice::onWritable);
    connect(&pollTimer, &QTimer::timeout, this, &SimulatedDevice::onPoll);
    chatterTimer.setInterval(200);
    connect(&chatterTimer, &QTimer::timeout, this, [this] { send(QByteArray(".")); });
    verdictTimer.setSingleShot(true);
    connect(&verdictTimer, &QTimer::timeout, this, [this] {
        send(options.verdict == Options::Verdict::Pass ? kImageVerified : kImageRejected);
        emit traced(options.verdict == Options::Verdict::Pass ? QStringLiteral("image verified")
                                                              : QStringLiteral("image rejected"));
    });
    rebootTimer.setSingleShot(true);
    connect(&rebootTimer, &QTimer::timeout, this, [this] {
        boot();
        emit traced(QStringLiteral("rebooted"));
    });
    bootTimer.setSingleShot(true);
    connect(&bootTimer, &QTimer::timeout, this, [this] {
        mode = Mode::Command;
        send(kBanner);
        emit traced(QStringLiteral("booted"));
    });
}

SimulatedDevice::~SimulatedDevice() {
    if (rb) {
        rb->kill();
        rb->waitForFinished(2000);
    }
    closeRbSocket();
}

void SimulatedDevice::start() {
    boot();
}

// A device's firmware starts a while after its USB adapter (the port) appears, and again after a restart: until
// it has printed its banner, whatever the tool sends is lost.
void SimulatedDevice::boot() {
    line.clear();
    if (options.bootDelayMs > 0) {
        mode = Mode::Booting;
        bootTimer.start(options.bootDelayMs);
        return;
    }
    mode = Mode::Command;
    send(kBanner);
}

void SimulatedDevice::send(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return;
    if (!toTool.paces()) {
        writeToLine(bytes);
        return;
    }
    toTool.push(bytes, PreciseWake::nowNs());
    schedulePacing();
}

void SimulatedDevice::writeToLine(const QByteArray& bytes) {
    unwritten += bytes;
    onWritable();
}

void SimulatedDevice::onWritable() {
    while (!unwritten.isEmpty()) {
        const ssize_t n = ::write(fd, unwritten.constData(), size_t(unwritten.size()));
        if (n > 0) {
            unwritten.remove(0, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break; // the line is full (or gone): wait until there is room
    }
    writeNotifier->setEnabled(!unwritten.isEmpty());
}

// A boot loader answers a packet once it has checked it and written it to flash: that takes a while.
void SimulatedDevice::answerAfterTurnaround(const QByteArray& answer) {
    if (answer.isEmpty())
        return;
    if (options.turnaroundMs <= 0 && heldAnswers.empty()) {
        send(answer);
        return;
    }
    heldAnswers.emplace_back(PreciseWake::nowNs() + qint64(options.turnaroundMs) * 1000000, answer);
    onTurnaroundWake();
}

// Releases the answers whose turnaround has passed and sleeps until the next one's has.
void SimulatedDevice::onTurnaroundWake() {
    const qint64 now = PreciseWake::nowNs();
    while (!heldAnswers.empty() && heldAnswers.front().first <= now) {
        send(heldAnswers.front().second);
        heldAnswers.pop_front();
    }
    if (!heldAnswers.empty())
        turnaroundWake.wakeAt(heldAnswers.front().first);
}

// Sleeps until the end of the next slice of either direction, unless a wake-up comes sooner already.
void SimulatedDevice::schedulePacing() {
    for (qint64 at : {toTool.sliceEndNs(kSliceNs), fromTool.sliceEndNs(kSliceNs)})
        if (at >= 0 && (paceWake.dueNs() < 0 || at < paceWake.dueNs()))
            paceWake.wakeAt(at);
}

void SimulatedDevice::onPaceWake() {
    const qint64 now = PreciseWake::nowNs();
    const QByteArray out = toTool.takeDue(now);
    if (!out.isEmpty())
        writeToLine(out);
    const QByteArray in = fromTool.takeDue(now);
    if (!in.isEmpty())
        handleIncoming(in);
    schedulePacing();
}

void SimulatedDevice::onReadable() {
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0)
        return;
    const QByteArray bytes(buffer, n);
    if (!fromTool.paces()) {
        handleIncoming(bytes);
        return;
    }
    fromTool.push(bytes, PreciseWake::nowNs());
    schedulePacing();
}

bool SimulatedDevice::answerDelivered() const {
    int unread = 0;
    if (options.terminalFd >= 0 && ::ioctl(options.terminalFd, FIONREAD, &unread) != 0)
        unread = 0;
    return saidAll() && unread == 0;
}

void SimulatedDevice::handleIncoming(const QByteArray& bytes) {
    if (mode == Mode::Receiving) {
        // A sender writes the next packet only once it has read the answer to the last one. Whether the bytes
        // came in one read or several, anything but its cancel before then is a sender that runs ahead.
        if (answerOutstanding && answerDelivered())
            answerOutstanding = false;
        if (answerOutstanding && bytes.count('\x18') < bytes.size())
            ymodem->noteViolation(QStringLiteral("the sender wrote before it could have read the answer to the "
                                                 "last packet"));
        QByteArray packetBytes = bytes;
        if (!headerSeen) {
            // A second "1" or noise before block 0 changes nothing: block 0 starts with SOH or STX.
            const auto blockStart = std::find_if(packetBytes.cbegin(), packetBytes.cend(),
                                                 [](char c) { return c == '\x01' || c == '\x02'; });
            // ... but the sender's cancel does, as on any receiver: two CANs in a row.
            for (auto c = packetBytes.cbegin(); c != blockStart; ++c) {
                const bool cancel = *c == '\x18' && canBeforeHeader;
                canBeforeHeader = *c == '\x18';
                if (cancel) {
                    ymodem->feed(QByteArray(2, '\x18'));
                    finishOwnTransfer();
                    return;
                }
            }
            packetBytes.remove(0, blockStart - packetBytes.cbegin());
            if (packetBytes.isEmpty())
                return;
            headerSeen = true;
            clock.start();
            pollTimer.stop();
            emit headerReceived();
        }
        const int blocksBefore = ymodem->dataBlocks();
        const QByteArray answer = ymodem->feed(packetBytes);
        if (!answer.isEmpty())
            answerOutstanding = true;
        answerAfterTurnaround(answer);
        if (const QByteArray later = ymodem->takeLaterAnswer(); !later.isEmpty())
            QTimer::singleShot(3, this, [this, later] { send(later); }); // its own write, a few ms after

        for (int k = blocksBefore + 1; k <= ymodem->dataBlocks(); ++k)
            emit dataBlockReceived(k);
        if (ymodem->phase() == YmodemReceiver::Phase::Silent && !silenceTraced) {
            silenceTraced = true;
            emit traced(QStringLiteral("silent after data block %1").arg(ymodem->dataBlocks()));
            if (options.chatterWhenSilent)
                chatterTimer.start();
        }
        if (ymodem->ended())
            finishOwnTransfer();
        return;
    }
    if (mode == Mode::RbRunning) {
        const char* p = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t w = ::write(rbSocket, p, size_t(left));
            if (w <= 0)
                break;
            p += w;
            left -= w;
        }
        return;
    }
    if (mode == Mode::RbStarting)
        return; // nothing is due from the tool until its sender has its start signal
    if (mode == Mode::Booting) {
        // Lost on the device, yet still the tool's: a late block or EOT is as wrong when nothing hears it.
        for (char c : bytes)
            countAfterTransfer(c);
        emit traced(QStringLiteral("not listening yet, ignored %1 %2")
                        .arg(bytes.size())
                        .arg(bytes.size() == 1 ? QStringLiteral("byte") : QStringLiteral("bytes")));
        return;
    }
    handleCommandBytes(bytes);
}

void SimulatedDevice::countAfterTransfer(char c) {
    if (watchingAfterTransfer && c != '\x18' && !QByteArrayView("upgrade\r12").contains(c))
        ++afterTransfer; // the tail of the tool's own cancel (CAN) and commands are expected
}

void SimulatedDevice::handleCommandBytes(const QByteArray& bytes) {
    for (char c : bytes) {
        countAfterTransfer(c);
        if (mode == Mode::Upgrade && (c == '1' || c == '2')) {
            line.clear();
            if (c == '1' && !options.refusal.isEmpty()) {
                // As a boot loader that will not take an image now (a low battery): it cancels and says why.
                mode = Mode::Command;
                send("\x18\x18\r\n" + options.refusal.toLatin1() + "\r\n");
                emit traced(QStringLiteral("refused the transfer"));
                return;
            }
            if (c == '1') {
                startReceiving();
                return;
            }
            mode = Mode::Command;
            send(kLeftUpgradeMode);
            emit traced(QStringLiteral("left upgrade mode"));
            continue;
        }
        if (c == '\r') {
            // Stray characters before the command (a "2" that found the device outside upgrade mode, line
            // noise) do not hide it, as on a real boot loader's command line.
            if (line.endsWith("upgrade")) {
                watchingAfterTransfer = false;
                mode = Mode::Upgrade;
                QByteArray ready = kUpgradeReady;
                if (!options.serial.isEmpty())
                    ready.insert(ready.indexOf("Press"), "Serial: " + options.serial.toLatin1() + "\r\n");
                send(ready);
                emit traced(QStringLiteral("upgrade mode"));
            }
            line.clear();
        } else if (c != '\n') {
            line.append(c);
            if (line.size() > 256)
                line.clear();
        }
    }
}

void SimulatedDevice::startReceiving() {
    ymodem = std::make_unique<YmodemReceiver>(options.faults, options.strictness);
    headerSeen = false;
    canBeforeHeader = false;
    answerOutstanding = false;
    silenceTraced = false;
    emit traced(QStringLiteral("receiving"));
    summary = {};
    if (options.useRb) {
        mode = Mode::RbStarting;
        rbPollsLeft = 3;
    } else {
        mode = Mode::Receiving;
    }
    onPoll();
    pollTimer.start(options.pollIntervalMs);
}

void SimulatedDevice::onPoll() {
    if (mode == Mode::Receiving) {
        send(ymodem->poll());
        return;
    }
    if (mode != Mode::RbStarting)
        return;
    // Two polls make the tool start its transfer; a third, once its sender is armed, leaves it one "C" short
    // of sending block 0, and rb's own first poll completes the pair.
    if (rbPollsLeft == 0) {
        pollTimer.stop();
        startRb();
        return;
    }
    send(QByteArray("C"));
    --rbPollsLeft;
    if (rbPollsLeft == 1)
        pollTimer.start(std::max(options.pollIntervalMs, kArmingDelayMs));
    else if (rbPollsLeft == 0)
        pollTimer.start(0);
}

void SimulatedDevice::finishOwnTransfer() {
    Summary s;
    s.milliseconds = clock.isValid() ? clock.elapsed() : 0;
    s.name = ymodem->fileName();
    s.size = ymodem->announcedSize();
    s.blocks = ymodem->dataBlocks();
    s.naks = ymodem->naksSent();
    s.violations = ymodem->violations();
    switch (ymodem->phase()) {
    case YmodemReceiver::Phase::Done:
        s.complete = s.violations.isEmpty();
        s.outcome = s.complete ? QStringLiteral("complete") : QStringLiteral("received, with protocol violations");
        break;
    case YmodemReceiver::Phase::SenderCancelled:
        s.outcome = QStringLiteral("cancelled by the sender");
        break;
    default:
        s.outcome = QStringLiteral("cancelled by the device");
        break;
    }
    if (s.complete) {
        s.sha256 = QCryptographicHash::hash(ymodem->file(), QCryptographicHash::Sha256).toHex();
        if (options.outputDir.isEmpty()) {
            endTransfer(s);
            return;
        }
        // The name comes from the other side of the line: only its last part names a file, and only here.
        const QString bare = QFileInfo(s.name).fileName();
        s.savedPath = QDir(options.outputDir).filePath(bare.isEmpty() ? QStringLiteral("unnamed.bin") : bare);
        QFile out(s.savedPath);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(ymodem->file());
    }
    endTransfer(s);
}

void SimulatedDevice::startRb() {
    // rb does not get the line itself: on its way out it flushes its terminal, which on a pseudo-terminal
    // throws away its own last ACK before the tool has read it. A socket pair in between carries every byte
    // and ignores terminal calls; the device relays between it and the line.
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        Summary s;
        s.outcome = QStringLiteral("rb failed: no socket pair");
        endTransfer(s);
        return;
    }
    rbSocket = pair[0];
    const int rbEnd = pair[1];
    rbNotifier = new QSocketNotifier(rbSocket, QSocketNotifier::Read, this);
    connect(rbNotifier, &QSocketNotifier::activated, this, &SimulatedDevice::onRbOutput);

    mode = Mode::RbRunning;
    clock.start();
    rbFolder = options.outputDir.isEmpty()
                   ? std::make_unique<QTemporaryDir>()
                   : std::make_unique<QTemporaryDir>(QDir(options.outputDir).filePath(QStringLiteral("rb-XXXXXX")));
    rb = new QProcess(this);
    rb->setWorkingDirectory(rbFolder->path());
    rb->setChildProcessModifier([rbEnd] {
        ::dup2(rbEnd, STDIN_FILENO);
        ::dup2(rbEnd, STDOUT_FILENO);
    });
    connect(rb, &QProcess::finished, this, &SimulatedDevice::onRbFinished);
    rb->start(options.rbProgram, {QStringLiteral("--ymodem"), QStringLiteral("--binary"), QStringLiteral("--overwrite"),
                                  QStringLiteral("--keep-uppercase")});
    ::close(rbEnd);
}

void SimulatedDevice::onRbOutput() {
    char buffer[4096];
    const ssize_t n = ::read(rbSocket, buffer, sizeof buffer);
    if (n > 0)
        send(QByteArray(buffer, n));
    else
        rbNotifier->setEnabled(false);
}

void SimulatedDevice::closeRbSocket() {
    if (rbNotifier) {
        onRbOutput(); // whatever rb wrote last still goes to the line
        delete rbNotifier;
        rbNotifier = nullptr;
    }
    if (rbSocket >= 0)
        ::close(rbSocket);
    rbSocket = -1;
}

void SimulatedDevice::onRbFinished(int exitCode, QProcess::ExitStatus status) {
    Summary s;
    s.milliseconds = clock.elapsed();
    const QString log = QString::fromLocal8Bit(rb->readAllStandardError());
    rb->deleteLater();
    rb = nullptr;
    closeRbSocket();
    s.complete = status == QProcess::NormalExit && exitCode == 0;
    s.outcome = s.complete ? QStringLiteral("complete (rb)") : QStringLiteral("rb failed: ") + log.trimmed();
    const QFileInfoList files = QDir(rbFolder->path()).entryInfoList(QDir::Files);
    if (s.complete && files.size() == 1) {
        QFile in(files.first().filePath());
        if (in.open(QIODevice::ReadOnly)) {
            const QByteArray data = in.readAll();
            s.name = files.first().fileName();
            s.size = data.size();
            s.sha256 = QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
            s.blocks = int((data.size() + 1023) / 1024);
            in.close();
            if (!options.outputDir.isEmpty()) {
                s.savedPath = QDir(options.outputDir).filePath(s.name);
                QFile::remove(s.savedPath);
                QFile::rename(files.first().filePath(), s.savedPath);
            }
        }
    } else if (s.complete) {
        s.complete = false;
        s.outcome = QStringLiteral("rb reported success but left %1 files").arg(files.size());
    }
    rbFolder.reset();
    endTransfer(s);
}

void SimulatedDevice::endTransfer(Summary s) {
    pollTimer.stop();
    chatterTimer.stop();
    mode = Mode::Command;
    watchingAfterTransfer = true;
    afterTransfer = 0;
    answerOutstanding = false;
    summary = std::move(s);
    ++endedCount;
    // A boot loader checks the image it has taken, says so, and starts it: the device boots again.
    if (summary.complete && options.verdict != Options::Verdict::None)
        verdictTimer.start(options.verdictDelayMs);
    if (summary.complete && options.rebootAfterMs >= 0)
        rebootTimer.start(options.rebootAfterMs);
    emit transferEnded(summary);
}

QString SimulatedDevice::summaryText(const Summary& s) {
    QString text = QStringLiteral("transfer %1: name %2, size %3, sha256 %4, blocks %5, NAKs sent %6, %7 ms")
                       .arg(s.outcome, s.name.isEmpty() ? QStringLiteral("-") : s.name)
                       .arg(s.size)
                       .arg(s.sha256.isEmpty() ? QByteArray("-") : s.sha256)
                       .arg(s.blocks)
                       .arg(s.naks)
                       .arg(s.milliseconds);
    if (!s.savedPath.isEmpty())
        text += QStringLiteral(", saved as %1").arg(s.savedPath);
    for (const QString& v : s.violations)
        text += QStringLiteral("\n  protocol violation: ") + v;
    return text;
}
