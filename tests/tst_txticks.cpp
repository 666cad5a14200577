// When the sender's ticks run: at once after a receive event or tick that leaves a packet due, besides the
// 10 ms timer; never inside a receive event; and not before the answer delay has passed. Driven with a fake
// deferred tick and a fake clock, so no test depends on the machine's speed.

#include "flow/TxTickScheduler.h"
#include "serial/ReceivePath.h"
#include "support/BlockLayout.h"
#include "support/Fakes.h"

#include <QTemporaryDir>
#include <QTest>

class tst_txticks : public QObject {
    Q_OBJECT

    struct Host : TransferHost {
        Module_Status* status = nullptr;
        void Set_StatusFinished() override { status->Set_StatusFinished(); }
        QString upgradeFileLabel() const override { return QStringLiteral("fw.bin"); }
    };

    // The sender, the status and the receive path as the main window wires them, with a file of two blocks.
    struct Rig {
        FakeControls controls;
        FakeTxTimer timer;
        FakeLink link;
        FakeProgress progress;
        Host host;
        Module_TxYmodem sender{link, timer, progress, host};
        Module_Status status{controls, timer, sender};
        FakeLog log;
        ReceivePath receivePath{status, sender, log, [] {}};
        FakeDeferredTick deferred;
        FakeClock clock;
        QTemporaryDir dir;
        QString path = dir.filePath("fw.bin");
        QByteArray content = patternBytes(2000);
        TxTickScheduler ticks{status, sender, timer, deferred, clock, [this] { return path; }};

        Rig() {
            writeTestFile(path, content);
            host.status = &status;
            status.Set_Status(ST_TRANSFER);
            status.Chk_Status(); // arms the sender's timer
        }
        // One receive event; returns what it wrote (nothing, ever).
        QByteArray receive(const QByteArray& batch) {
            const qsizetype before = link.line.size();
            receivePath.OnComm(batch);
            ticks.afterReceiveEvent();
            return link.line.mid(before);
        }
        // Runs deferred ticks until none is pending; returns what they wrote.
        QByteArray settle() {
            const qsizetype before = link.line.size();
            while (deferred.fire(ticks)) {
            }
            return link.line.mid(before);
        }
    };

private slots:
    void answersAtOnceWithoutTheTimer() {
        Rig r;
        QCOMPARE(r.receive("C"), QByteArray());
        QVERIFY(!r.deferred.pending);
        QCOMPARE(r.receive("C"), QByteArray()); // the start signal decides; the tick after it writes
        QVERIFY(r.deferred.pending);
        QCOMPARE(r.deferred.delayNs, 0);
        QCOMPARE(r.settle(), headerBlock("fw.bin", 2000));
        QCOMPARE(r.receive("\x06"
                           "C"),
                 QByteArray());
        QCOMPARE(r.settle(), dataBlock(1, r.content.first(1024)));
        r.receive("\x06");
        QCOMPARE(r.settle(), dataBlock(2, r.content.mid(1024)));
        // The last ACK: one tick finds the file used up, the next writes EOT, with no timer tick between.
        r.receive("\x06");
        QCOMPARE(r.settle(), QByteArray("\x04"));
        r.receive("\x15");
        QCOMPARE(r.settle(), QByteArray("\x04"));
        r.receive("\x06"
                  "C");
        QCOMPARE(r.settle(), closingBlock());
        r.receive("\x06");
        QCOMPARE(r.status.Get_Status(), std::int16_t(ST_FINISHED));
        QVERIFY(!r.deferred.pending);
    }

    void severalNaksInOneEventGiveOneResend() {
        Rig r;
        r.receive("CC");
        r.settle();
        r.receive("\x06"
                  "C");
        const QByteArray block1 = r.settle();
        QCOMPARE(r.receive("\x15\x15\x15"), QByteArray());
        QCOMPARE(r.deferred.requests, 3); // CC, ACK C, and this event: one request for the three NAKs
        QCOMPARE(r.settle(), block1);
        r.ticks.onTimerTick(); // the timer's next tick finds the sender listening
        QCOMPARE(r.settle(), QByteArray());
        QCOMPARE(r.link.line.size(), 133 + 2 * 1029);
    }

    void aPairSplitAcrossTwoEventsCounts() {
        Rig r;
        r.receive("C");
        r.receive("C");
        r.settle();
        r.receive("\x06");
        QVERIFY(!r.deferred.pending); // ACK alone decides nothing after block 0
        r.receive("C");
        QCOMPARE(r.settle(), dataBlock(1, r.content.first(1024)));
    }

    void nothingOutsideATransferOrWithTheTimerStopped() {
        Rig r;
        r.sender.TxState = TX_HEADER;
        r.status.Set_Status(ST_FINISHED);
        r.ticks.afterReceiveEvent();
        QVERIFY(!r.deferred.pending);
        r.ticks.onDeferredTick();
        r.ticks.onTimerTick();
        QCOMPARE(r.link.line, QByteArray());

        Rig s;
        s.sender.TxState = TX_HEADER;
        s.timer.disable();
        s.ticks.afterReceiveEvent();
        QVERIFY(!s.deferred.pending);
    }

    void answerDelayHoldsThePacket() {
        Rig r;
        r.ticks.setAnswerDelayMs(50);
        r.receive("CC");
        QCOMPARE(r.deferred.delayNs, 50'000'000);
        r.clock.advanceMs(10);
        r.ticks.onTimerTick();           // the timer's tick does not count while the packet is held
        QVERIFY(r.deferred.fire(r.ticks)); // nor a deferred tick that comes early
        QCOMPARE(r.link.line, QByteArray());
        QCOMPARE(r.deferred.delayNs, 40'000'000);
        r.clock.advanceMs(39.999);
        r.ticks.onTimerTick();
        QCOMPARE(r.link.line, QByteArray());
        r.clock.advanceMs(0.001);
        QCOMPARE(r.settle(), headerBlock("fw.bin", 2000));

        r.clock.advanceMs(3);
        r.receive("\x06"
                  "C");
        r.clock.advanceMs(50);
        r.ticks.onTimerTick(); // once held long enough, the timer's tick writes as always
        QCOMPARE(r.link.line.mid(133), dataBlock(1, r.content.first(1024)));
    }
};

QTEST_GUILESS_MAIN(tst_txticks)
#include "tst_txticks.moc"
