// When the sender's ticks run: at once after a receive event or tick that leaves a packet due, besides the
// 10 ms timer; never inside a receive event; and not before the answer delay has passed. Driven with a fake
// deferred tick and a fake clock, so no test depends on the machine's speed.

#include "flow/TxTickScheduler.h"
#include "support/BlockLayout.h"
#include "support/LogicRig.h"

#include <QTemporaryDir>
#include <QTest>

class tst_txticks : public QObject {
    Q_OBJECT

    // The logic as the engine wires it, with a file of two blocks, in a transfer.
    struct Rig : LogicRig {
        QTemporaryDir dir;
        QString path = dir.filePath("fw.bin");
        QByteArray content = patternBytes(2000);

        Rig() {
            writeTestFile(path, content);
            port.open = true;
            flow.fileChosen(path);
            status.Set_Status(ST_TRANSFER);
            status.Chk_Status(); // arms the sender's timer
        }
        // One receive event; returns what it wrote (nothing, ever).
        QByteArray receive(const QByteArray& batch) {
            const qsizetype before = port.line.size();
            logic.onBatchReceived(batch);
            return port.line.mid(before);
        }
        // Runs deferred ticks, each the delay it asked for after now, until none is pending; returns what they wrote.
        QByteArray settle() {
            const qsizetype before = port.line.size();
            while (deferred.pending) {
                clock.now += deferred.delayNs;
                deferred.fire(ticks);
            }
            return port.line.mid(before);
        }
        // Block 0 and block 1 sent; the sender waits for block 1's answer.
        QByteArray toBlockOneAnswer() {
            receive("CC");
            settle();
            receive("\x06"
                    "C");
            return settle();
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

    void aBurstOfNaksGivesOneResendOnceTheLineIsQuiet_data() {
        QTest::addColumn<QByteArray>("burst");
        QTest::addColumn<double>("spacingMs");
        QTest::newRow("three NAKs in one event") << QByteArray("\x15\x15\x15") << 0.0;
        QTest::newRow("three NAKs 1 ms apart") << QByteArray("\x15\x15\x15") << 1.0;
        QTest::newRow("three NAKs 3 ms apart") << QByteArray("\x15\x15\x15") << 3.0;
        QTest::newRow("three NAKs 8 ms apart") << QByteArray("\x15\x15\x15") << 8.0;
        QTest::newRow("a NAK and line noise 9 ms apart") << QByteArray("\x15x\x15\x00") << 9.0;
    }
    void aBurstOfNaksGivesOneResendOnceTheLineIsQuiet() {
        QFETCH(QByteArray, burst);
        QFETCH(double, spacingMs);
        Rig r;
        const QByteArray block1 = r.toBlockOneAnswer();
        const std::int64_t start = r.clock.now;
        for (qsizetype i = 0; i<burst.size(); i += spacingMs> 0 ? 1 : burst.size()) {
            if (i > 0)
                r.clock.advanceMs(spacingMs);
            QCOMPARE(r.receive(spacingMs > 0 ? burst.mid(i, 1) : burst), QByteArray());
            r.ticks.onTimerTick(); // the timer's ticks in between hold the resend too
            QCOMPARE(r.port.line.size(), 133 + 1029);
        }
        const std::int64_t lastByte = r.clock.now;
        QCOMPARE(r.settle(), block1);
        QCOMPARE(r.clock.now, lastByte + TxTickScheduler::kResendQuietNs);
        QVERIFY(r.clock.now - start < TxTickScheduler::kLongestResendHoldNs);
        r.receive("\x06");
        QCOMPARE(r.settle(), dataBlock(2, r.content.mid(1024))); // the ACK of the resend: at once, no second copy
    }

    void aRepeatedPollForBlockZeroGivesOneResend() {
        Rig r;
        r.receive("CC");
        const QByteArray header = r.settle();
        for (int i = 0; i < 3; ++i) { // a receiver that did not see block 0 and polls on
            r.clock.advanceMs(4);
            r.receive("C");
        }
        QCOMPARE(r.settle(), header);
        r.receive("\x06"
                  "C");
        QCOMPARE(r.settle(), dataBlock(1, r.content.first(1024)));
    }

    void aLineThatNeverFallsQuietStillGetsItsResend() {
        Rig r;
        const QByteArray block1 = r.toBlockOneAnswer();
        const std::int64_t asked = r.clock.now;
        r.receive("\x15");
        QByteArray written;
        while (written.isEmpty() && r.clock.now - asked < 3 * TxTickScheduler::kLongestResendHoldNs) {
            r.clock.advanceMs(5);
            r.receive("\x00"); // noise every 5 ms
            r.ticks.onTimerTick();
            written = r.port.line.mid(133 + 1029);
        }
        QCOMPARE(written, block1);
        QCOMPARE(r.clock.now - asked, TxTickScheduler::kLongestResendHoldNs);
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
        QCOMPARE(r.port.line, QByteArray());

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
        r.ticks.onTimerTick();             // the timer's tick does not count while the packet is held
        QVERIFY(r.deferred.fire(r.ticks)); // nor a deferred tick that comes early
        QCOMPARE(r.port.line, QByteArray());
        QCOMPARE(r.deferred.delayNs, 40'000'000);
        r.clock.advanceMs(39.999);
        r.ticks.onTimerTick();
        QCOMPARE(r.port.line, QByteArray());
        r.clock.advanceMs(0.001);
        QCOMPARE(r.settle(), headerBlock("fw.bin", 2000));

        r.clock.advanceMs(3);
        r.receive("\x06"
                  "C");
        r.clock.advanceMs(50);
        r.ticks.onTimerTick(); // once held long enough, the timer's tick writes as always
        QCOMPARE(r.port.line.mid(133), dataBlock(1, r.content.first(1024)));
    }
};

QTEST_GUILESS_MAIN(tst_txticks)
#include "tst_txticks.moc"
