// A seeded random walk through the upgrade flow, the receive path and the sender together: arbitrary
// device bytes in arbitrary batches, interleaved with ticks, polls, the operator's commands, a vanishing
// port, a changing upgrade file, and Close, in every status. After every step the invariants below must
// hold. Each run prints its seed; VELMORA_WALK_SEED=<seed> repeats one run, VELMORA_WALK_SECONDS sets the
// time budget of the extra runs after the fixed ones.

#include "support/BlockLayout.h"
#include "support/LogicRig.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

const QByteArray kCancel(5, '\x18');

// What the walks reached, to show that they go deep enough to mean something.
struct Reached {
    QMap<int, int> writesByState;
    int completed = 0;
    int cancelledOnTheLine = 0;
    int transfersStartedAfterAnEndedRun = 0; // no Restart between: the sender had to start afresh
    int writesOnDeferredTicks = 0;
    int resendsAfterSplitBursts = 0; // one resend for a burst that came in two or more receive events
};
Reached reached;

// The logic as the engine wires it, and what the walk remembers of what it has done to it.
struct Rig : LogicRig {
    QByteArray lastPacket;
    std::int64_t answeredAtNs = 0;   // the receive event that last made a packet due
    std::int64_t resendAskedNs = -1; // the receive event that made a resend due; -1 when none is due
    std::int64_t lastReceiveNs = 0;
    int eventsSinceResendAsked = 0;
    Rig() { flow.Form_Load(); }
};

class Walk {
public:
    Walk(quint64 seed, const QString& folder) : random(seed), seed(seed), folder(folder) {
        for (int i = 0; i < 2; ++i) {
            const qint64 sizes[] = {0, 1, 1024, 1025, 2048, 5000};
            contents << patternBytes(sizes[random.bounded(6)]);
            paths << QDir(folder).filePath(QStringLiteral("walk%1.bin").arg(i));
            restore(i);
        }
        newRig();
    }

    // Runs the walk; returns an empty string or the first broken invariant.
    QString run(int steps) {
        for (int i = 0; i < steps; ++i) {
            const QString broken = step();
            if (!broken.isEmpty())
                return QStringLiteral("seed %1, step %2: %3").arg(seed).arg(i).arg(broken);
        }
        return {};
    }

private:
    void restore(int i) {
        // A new file under the old name: an open handle keeps reading the old one.
        const QString temp = paths[i] + ".new";
        QFile f(temp);
        if (f.open(QIODevice::WriteOnly))
            f.write(contents[i]);
        f.close();
        QFile::remove(paths[i]);
        QFile::rename(temp, paths[i]);
    }

    // Half the time what a receiver would answer now (so that walks get deep into transfers), the other
    // half noise; either way cut into batches of random size by the steps.
    QByteArray deviceBytes() {
        static const char alphabet[] = {'C', '\x06', '\x15', '\x18', '\x04', '\r', '\n', 'x', '\0', '\xff'};
        QByteArray b;
        if (random.bounded(2)) {
            const int n = 1 + int(random.bounded(8));
            for (int i = 0; i < n; ++i)
                b.append(random.bounded(4) == 0 ? char(random.bounded(256)) : alphabet[random.bounded(10)]);
            return b;
        }
        const Rig& r = *rig;
        // The rest of a NAK burst, one receive event per NAK, a few milliseconds apart.
        if (nakBurstLeft > 0) {
            --nakBurstLeft;
            return QByteArray("\x15");
        }
        const bool nak = random.bounded(6) == 0;
        if (nak)
            nakBurstLeft = int(random.bounded(4));
        switch (r.status.Get_Status() == ST_TRANSFER ? r.sender.TxState : std::int16_t(TX_WAITSTART)) {
        case TX_HEADER_WAIT:
        case TX_EOT_WAIT:
            return nak ? QByteArray("\x15")
                       : QByteArray(random.bounded(2) ? "\x06"
                                                        "C"
                                                      : "\x06");
        case TX_DATA_WAIT:
        case TX_END_WAIT:
            return nak ? QByteArray("\x15") : QByteArray("\x06");
        default:
            return random.bounded(8) ? QByteArray("C") : QByteArray("\x18\x18");
        }
    }

    // Half the walks hold each packet for the device a few milliseconds after its answer.
    void newRig() {
        rig = std::make_unique<Rig>();
        rig->ticks.setAnswerDelayMs(seed % 2 ? 0 : 3);
    }

    QString step() {
        Rig& r = *rig;
        const QByteArray before = r.port.line;
        r.clock.advanceMs(random.bounded(4.0)); // time passes between events, sometimes hardly at all
        // Per thousand steps: the device's bytes, the timer's and the deferred ticks, polls and commands most of
        // the time; a lost line, a changing file and a new start rarely enough that transfers still run to
        // their end.
        const int action = int(random.bounded(1000));
        if (action < 400) {
            const bool wasEnding = r.sender.TxState == TX_END_WAIT;
            const bool wasTransfer = r.status.Get_Status() == ST_TRANSFER;
            const bool senderEnded = r.sender.TxState == TX_DONE;
            const std::int16_t stateBefore = r.sender.TxState;
            r.logic.onBatchReceived(deviceBytes());
            r.lastReceiveNs = r.clock.now;
            ++r.eventsSinceResendAsked;
            if (r.sender.TxState != stateBefore && TxTickScheduler::isDueState(r.sender.TxState)) {
                r.answeredAtNs = r.clock.now;
                if (TxTickScheduler::isResendState(r.sender.TxState)) {
                    r.resendAskedNs = r.clock.now;
                    r.eventsSinceResendAsked = 1;
                }
            }
            if (wasEnding && r.progress.calls.contains(QStringLiteral("TxComplete")))
                ++reached.completed;
            if (r.port.line != before)
                return QStringLiteral("received bytes wrote to the line");
            if (!wasTransfer && r.status.Get_Status() == ST_TRANSFER) {
                if (r.sender.TxState != TX_WAITSTART || r.sender.TxRxBackup != 255 || r.sender.TxFileOpen)
                    return QStringLiteral("a transfer began with the sender in state %1, previous byte %2%3")
                        .arg(r.sender.TxState)
                        .arg(r.sender.TxRxBackup)
                        .arg(r.sender.TxFileOpen ? QStringLiteral(", the file open") : QString());
                if (senderEnded)
                    ++reached.transfersStartedAfterAnEndedRun;
            }
        } else if (action < 550) {
            if (r.timer.enabled) {
                const QString broken = tick([&] { r.ticks.onTimerTick(); });
                if (!broken.isEmpty())
                    return broken;
            }
        } else if (action < 700) {
            const qsizetype written = r.port.line.size();
            const QString broken = tick([&] { r.deferred.fire(r.ticks); });
            if (!broken.isEmpty())
                return broken;
            if (r.port.line.size() != written)
                ++reached.writesOnDeferredTicks;
        } else if (action < 780) {
            poll();
        } else if (action < 920) {
            const QString broken = command();
            if (!broken.isEmpty())
                return broken;
            const QByteArray written = r.port.line.mid(before.size());
            static const QList<QByteArray> texts{"", "upgrade\r", "1", "2"};
            if (!texts.contains(written))
                return QStringLiteral("a command wrote %1").arg(QString::fromLatin1(written.toHex()));
        } else if (action < 922) {
            // The adapter goes away.
            r.port.open = false;
            r.logic.onPortLost(false);
        } else if (action < 927) {
            const int i = int(random.bounded(2));
            switch (random.bounded(3)) {
            case 0:
                QFile::resize(paths[i], QFileInfo(paths[i]).size() / 2);
                break;
            case 1:
                QFile::remove(paths[i]);
                break;
            default:
                restore(i);
            }
        } else if (action < 929) {
            newRig(); // Close, and a new start
        } else {
            poll();
        }
        return invariants();
    }

    // Every fourth walk polls rarely, as a fast device sees it: a whole transfer can then run between two
    // polls, and the Send Upgrade File button is still offered when it has ended.
    void poll() {
        if (seed % 4 != 0 || random.bounded(10) == 0)
            rig->status.Chk_Status();
    }

    QString command() {
        Rig& r = *rig;
        using C = CommandControl;
        // Each command of the run twice as often as Restart, which starts the run over.
        switch (random.bounded(9) / 2) {
        case 0:
            if (r.status.isOffered(C::CmdComPort)) {
                r.port.openSucceeds = random.bounded(4) != 0;
                r.flow.CmdComPort_Click();
            }
            break;
        case 1:
            if (r.status.isOffered(C::CmdFile)) {
                r.prompts.answer.reset();
                if (random.bounded(5))
                    r.prompts.answer = paths[random.bounded(2)];
                r.flow.CmdFile_Click();
            }
            break;
        case 2:
            if (r.status.isOffered(C::CmdStart))
                r.flow.CmdStart_Click();
            break;
        case 3:
            if (r.status.isOffered(C::Cmd_Click0))
                r.flow.Cmd_Click_Click(0);
            break;
        default: {
            const bool refused = r.status.Get_Status() == ST_TRANSFER;
            r.flow.CmdRestart_Click();
            if (!refused && r.sender.TxFileOpen)
                return QStringLiteral("the upgrade file is still open after Restart");
            break;
        }
        }
        return {};
    }

    // One tick, of Tmr_TxYmodem or the deferred one: at most one packet, exactly the one the state calls
    // for, and not before the answer delay has passed since the answer that called for it.
    QString tick(const std::function<void()>& runTick) {
        Rig& r = *rig;
        const std::int16_t state = r.sender.TxState;
        const std::int32_t count = r.sender.TxCount;
        const QByteArray before = r.port.line;
        runTick();
        const QByteArray written = r.port.line.mid(before.size());
        if (written.isEmpty())
            return {};
        if (r.clock.now < r.answeredAtNs + std::int64_t(r.ticks.answerDelayMs()) * 1000000)
            return QStringLiteral("state %1 wrote %2 ns after the answer, before the answer delay had passed")
                .arg(state)
                .arg(r.clock.now - r.answeredAtNs);
        if (r.resendAskedNs >= 0 && TxTickScheduler::isResendState(state)) {
            // A burst of NAKs gives one resend: none goes while the line is still busy with the burst.
            const std::int64_t quietFrom = std::min(r.lastReceiveNs + TxTickScheduler::kResendQuietNs,
                                                    r.resendAskedNs + TxTickScheduler::kLongestResendHoldNs);
            if (r.clock.now < quietFrom)
                return QStringLiteral("state %1 resent %2 ns after the last received byte, before the line was quiet")
                    .arg(state)
                    .arg(r.clock.now - r.lastReceiveNs);
            if (r.eventsSinceResendAsked > 1)
                ++reached.resendsAfterSplitBursts;
        }
        const int file = paths.indexOf(r.flow.ofdir);
        QByteArray expected;
        switch (state) {
        case TX_HEADER:
            expected = headerBlock(r.view.fileLabel.toLatin1(), r.sender.TxFileSize);
            break;
        case TX_HEADER_RESEND:
        case TX_DATA_RESEND:
        case TX_END_RESEND:
            expected = r.lastPacket;
            break;
        case TX_DATA:
            if (file >= 0)
                expected = dataBlock(r.sender.TxBlockNo,
                                     contents[file].mid(count, std::min<qint64>(1024, r.sender.TxFileSize - count)));
            break;
        case TX_EOT:
            expected = QByteArray("\x04");
            break;
        case TX_END:
            expected = closingBlock();
            break;
        default:
            return QStringLiteral("state %1 wrote on a tick").arg(state);
        }
        if (written == kCancel && r.sender.TxState == TX_DONE && r.progress.calls.last().startsWith("TxFailed")) {
            ++reached.cancelledOnTheLine;
            return {}; // the file could not be sent as announced: cancelled on the line
        }
        if (written != expected)
            return QStringLiteral("state %1 wrote %2 bytes that are not the packet due (%3 bytes)")
                .arg(state)
                .arg(written.size())
                .arg(expected.size());
        if (state != TX_EOT)
            r.lastPacket = written;
        ++reached.writesByState[state];
        return {};
    }

    QString invariants() {
        Rig& r = *rig;
        if (!TxTickScheduler::isResendState(r.sender.TxState))
            r.resendAskedNs = -1; // resent, or left another way (Restart, a cancel, a lost line)
        if (r.port.writesWhileClosed)
            return QStringLiteral("wrote to a closed port");
        if (r.sender.TxCount > r.sender.TxFileSize)
            return QStringLiteral("TxCount %1 above TxFileSize %2").arg(r.sender.TxCount).arg(r.sender.TxFileSize);
        return {};
    }

    QRandomGenerator random;
    int nakBurstLeft = 0;
    quint64 seed;
    QString folder;
    QList<QByteArray> contents;
    QStringList paths;
    std::unique_ptr<Rig> rig;
};

} // namespace

class tst_randomwalk : public QObject {
    Q_OBJECT

    static QString walk(quint64 seed, int steps) {
        QTemporaryDir dir;
        return Walk(seed, dir.path()).run(steps);
    }

private slots:
    void walks() {
        if (qEnvironmentVariableIsSet("VELMORA_WALK_SEED")) {
            const quint64 seed = qEnvironmentVariable("VELMORA_WALK_SEED").toULongLong();
            const QString broken = walk(seed, 20000);
            QVERIFY2(broken.isEmpty(), qPrintable(broken));
            return;
        }
        // Fixed seeds first, so every run covers the same ground; then fresh ones for a short time.
        for (quint64 seed = 1; seed <= 40; ++seed) {
            const QString broken = walk(seed, 4000);
            QVERIFY2(broken.isEmpty(), qPrintable(broken));
        }
        // Invariants that hold only because the walks never get far prove nothing: the fixed walks must reach
        // every kind of write, whole transfers, cancels on the line, a run started right after an ended one,
        // writes on deferred ticks and resends after NAK bursts cut into several receive events.
        for (const std::int16_t state : {TX_HEADER, TX_HEADER_RESEND, TX_DATA, TX_DATA_RESEND, TX_EOT, TX_END})
            QVERIFY2(reached.writesByState.value(state) > 0,
                     qPrintable(QStringLiteral("no write in state %1").arg(state)));
        QVERIFY(reached.completed > 0);
        QVERIFY(reached.cancelledOnTheLine > 0);
        QVERIFY(reached.transfersStartedAfterAnEndedRun > 0);
        QVERIFY(reached.writesOnDeferredTicks > 0);
        QVERIFY(reached.resendsAfterSplitBursts > 0);
        const int seconds = qEnvironmentVariableIsSet("VELMORA_WALK_SECONDS")
                                ? qEnvironmentVariableIntValue("VELMORA_WALK_SECONDS")
                                : 10;
        const quint64 base = QRandomGenerator::global()->generate64() >> 1;
        qInfo("fresh random walks use the seeds %llu, %llu + 1, ...", base, base);
        QElapsedTimer clock;
        clock.start();
        int runs = 0;
        while (clock.elapsed() < seconds * 1000) {
            const QString broken = walk(base + quint64(runs), 4000);
            QVERIFY2(broken.isEmpty(), qPrintable(broken));
            ++runs;
        }
        qInfo("random walks: 40 fixed seeds and %d fresh ones; packets written by state %s; %d transfers "
              "completed, %d cancelled on the line; %d transfers began right after an ended run; %d writes on "
              "deferred ticks; %d resends after NAK bursts split across receive events",
              runs, qPrintable(QDebug::toString(reached.writesByState)), reached.completed, reached.cancelledOnTheLine,
              reached.transfersStartedAfterAnEndedRun, reached.writesOnDeferredTicks, reached.resendsAfterSplitBursts);
    }
};

QTEST_GUILESS_MAIN(tst_randomwalk)
#include "tst_randomwalk.moc"
