// The receive path: the readiness signal over batch sequences, Rx_Backup, and what reaches the log.

#include "flow/ReceivePath.h"
#include "support/LogicRig.h"

#include <QTest>

class tst_receivepath : public QObject {
    Q_OBJECT

    using Rig = LogicRig;

private slots:
    void readinessSignal_data() {
        QTest::addColumn<QList<QByteArray>>("batches");
        QTest::addColumn<int>("shows");
        QTest::addColumn<int>("rxBackup");
        QTest::newRow("C, C") << QList<QByteArray>{"C", "C"} << 1 << int('C');
        QTest::newRow("one batch CC") << QList<QByteArray>{"CC"} << 0 << int('C');
        QTest::newRow("C LF, then C") << QList<QByteArray>{"C\n", "C"} << 0 << int('C');
        QTest::newRow("long batches ending in C") << QList<QByteArray>{"ready\r\nC", "xyzC"} << 1 << int('C');
        QTest::newRow("C, x, C") << QList<QByteArray>{"C", "x", "C"} << 0 << int('C');
        QTest::newRow("C, x, C, C") << QList<QByteArray>{"C", "x", "C", "C"} << 1 << int('C');
        QTest::newRow("no C") << QList<QByteArray>{"abc", "d"} << 0 << int('d');
    }
    void readinessSignal() {
        QFETCH(QList<QByteArray>, batches);
        QFETCH(int, shows);
        QFETCH(int, rxBackup);
        Rig r;
        r.status.Set_Status(ST_WAITRECEIVER);
        QByteArray all;
        for (const QByteArray& b : batches) {
            r.receivePath.OnComm(b);
            all += b;
            if (r.dialogShows)
                break; // the transfer has begun: later batches would go to the sender
        }
        QCOMPARE(r.dialogShows, shows);
        QCOMPARE(r.status.Get_Status(), std::int16_t(shows ? ST_TRANSFER : ST_WAITRECEIVER));
        QCOMPARE(int(r.receivePath.Rx_Backup), rxBackup);
        QCOMPARE(r.log.text, ReceivePath::logTextFor(all));
    }

    void firstBatchNeedsAPreviousC() {
        Rig r; // Rx_Backup starts at 0, not "C"
        r.status.Set_Status(ST_WAITRECEIVER);
        r.receivePath.OnComm("C");
        QCOMPARE(r.dialogShows, 0);
    }

    void rxBackupSurvivesRestart() {
        Rig r;
        r.status.Set_Status(ST_WAITRECEIVER);
        r.receivePath.OnComm("C");
        // The operator restarts and walks back to waiting; no byte arrives meanwhile.
        r.status.Set_Status(ST_PORTSELECT);
        r.status.Set_Status(ST_WAITRECEIVER);
        r.receivePath.OnComm("C");
        QCOMPARE(r.dialogShows, 1);

        Rig s; // with one byte in between, outside waiting, the pair is broken
        s.status.Set_Status(ST_WAITRECEIVER);
        s.receivePath.OnComm("C");
        s.status.Set_Status(ST_PORTSELECT);
        s.receivePath.OnComm("C");
        QCOMPARE(int(s.receivePath.Rx_Backup), 255);
        s.status.Set_Status(ST_WAITRECEIVER);
        s.receivePath.OnComm("C");
        QCOMPARE(s.dialogShows, 0);
    }

    void readinessStartsTheSenderAfresh() {
        // An earlier run ended without Restart (Send Upgrade File was still offered): the new run still
        // begins at the start signal, with no previous byte and no timer until the sender arms it.
        Rig r;
        r.sender.TxState = TX_DONE;
        r.sender.TxRxBackup = 'C';
        r.timer.enabled = true;
        r.status.Set_Status(ST_WAITRECEIVER);
        r.receivePath.OnComm("C");
        r.receivePath.OnComm("C");
        QCOMPARE(r.status.Get_Status(), std::int16_t(ST_TRANSFER));
        QCOMPARE(r.sender.TxState, std::int16_t(TX_WAITSTART));
        QCOMPARE(int(r.sender.TxRxBackup), 255);
        QVERIFY(!r.timer.enabled);
        r.receivePath.OnComm("CC");
        QCOMPARE(r.sender.TxState, std::int16_t(TX_HEADER));
        QVERIFY(r.timer.enabled);
    }

    void logOutsideAndDuringTransfer() {
        Rig r;
        r.status.Set_Status(ST_REQUESTED);
        r.receivePath.OnComm("Ready\r\n");
        QCOMPARE(r.log.text, QStringLiteral("Ready\r\n\n"));
        QCOMPARE(r.log.caretMoves, 1);
        QCOMPARE(int(r.receivePath.Rx_Backup), 255);

        r.status.Set_Status(ST_TRANSFER);
        r.receivePath.OnComm(QByteArray("\x06"
                                        "C",
                                        2));
        QCOMPARE(r.log.text, QStringLiteral("Ready\r\n\n")); // the transfer's bytes stay out of the log
        QCOMPARE(r.log.caretMoves, 2);                       // the caret still moves
        QCOMPARE(int(r.receivePath.Rx_Backup), 255);

        r.receivePath.OnComm(QByteArray());
        QCOMPARE(r.log.caretMoves, 2); // nothing waiting: nothing at all
    }

    void logTextIsOneCharacterPerByte_data() {
        QTest::addColumn<QByteArray>("batch");
        QTest::addColumn<QString>("text");
        QTest::newRow("CR alone") << QByteArray("ab\r") << QStringLiteral("ab\r\n");
        QTest::newRow("CR LF") << QByteArray("ab\r\n") << QStringLiteral("ab\r\n\n");
        QTest::newRow("LF alone") << QByteArray("ab\n") << QStringLiteral("ab\n");
        QTest::newRow("NUL and high bytes")
            << QByteArray("\x00\x80\xe9\xff", 4) << QStringLiteral("\u0000\u0080é\u00ff");
        QTest::newRow("markup") << QByteArray("<b>x</b>&amp;") << QStringLiteral("<b>x</b>&amp;");
    }
    void logTextIsOneCharacterPerByte() {
        QFETCH(QByteArray, batch);
        QFETCH(QString, text);
        QCOMPARE(ReceivePath::logTextFor(batch), text);
    }
};

QTEST_GUILESS_MAIN(tst_receivepath)
#include "tst_receivepath.moc"
