// The upgrade status and its poll: the control table, once-per-change application, and the sender's timer.

#include "flow/Module_Status.h"
#include "support/LogicRig.h"

#include <QTest>

using C = CommandControl;
// Checks how a status value becomes enabled controls, a focus move and a running or stopped timer.
// Set_Status changes only the value; the screen and the timer follow when Chk_Status, the poll,
// finds it different from the backup, which then takes the new value. Clear_StatusBackup makes the
// next poll apply the status even if it is unchanged. The rig records control writes and focus
// moves, so the tests can tell a poll that did nothing from one that set the same state again.
Q_DECLARE_METATYPE(CommandControl)

class tst_status : public QObject {
    Q_OBJECT

    using Rig = LogicRig;

private slots:
    void controlTable_data() {
        QTest::addColumn<int>("st");
        // The flags are matched by position: {0, 0, 1, 0, 0} in the "connected" row means that
        // CmdFile alone is enabled.
        QTest::addColumn<QList<bool>>("enabled"); // port_combo, CmdComPort, CmdFile, CmdStart, Cmd_Click0
        QTest::addColumn<QList<CommandControl>>("focus");
        QTest::newRow("port select") << int(ST_PORTSELECT) << QList<bool>{1, 1, 0, 0, 0} << QList{C::port_combo};
        QTest::newRow("connected") << int(ST_CONNECTED) << QList<bool>{0, 0, 1, 0, 0} << QList{C::CmdFile};
        QTest::newRow("file selected") << int(ST_FILESELECTED) << QList<bool>{0, 0, 0, 1, 0} << QList{C::CmdStart};
        QTest::newRow("requested") << int(ST_REQUESTED) << QList<bool>{0, 0, 0, 0, 1} << QList{C::Cmd_Click0};
        // An empty focus list requires that the poll moves the focus nowhere, since the whole list
        // of moves is compared.
        QTest::newRow("wait receiver") << int(ST_WAITRECEIVER) << QList<bool>{0, 0, 0, 0, 0} << QList<C>{};
        QTest::newRow("transfer") << int(ST_TRANSFER) << QList<bool>{0, 0, 0, 0, 0} << QList<C>{};
        QTest::newRow("finished") << int(ST_FINISHED) << QList<bool>{0, 0, 0, 0, 0} << QList<C>{};
    }
    void controlTable() {
        QFETCH(int, st);
        QFETCH(QList<bool>, enabled);
        QFETCH(QList<CommandControl>, focus);
        Rig r;
        r.status.Clear_StatusBackup();
        r.status.Set_Status(std::int16_t(st));
        r.status.Chk_Status();
        // This order must stay the same as that of the flags in the data rows, because both are
        // read with the same index.
        const QList<C> order{C::port_combo, C::CmdComPort, C::CmdFile, C::CmdStart, C::Cmd_Click0};
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(r.controls.enabled.value(order[i]), enabled[i]);
        QCOMPARE(r.controls.focusMoves, focus);
        QCOMPARE(r.status.statusBackup(), std::int16_t(st));
        // Of the seven rows only ST_TRANSFER expects a running timer; the other six expect it off.
        QCOMPARE(r.timer.enabled, st == ST_TRANSFER);
    }

    void offeredIsWhatThePollLastSet() {
        Rig r;
        const QList<C> all{C::port_combo, C::CmdComPort, C::CmdFile, C::CmdStart, C::Cmd_Click0};
        // Asks again on each call and lists the controls in the order of all, so the expected
        // lists below must keep that order too.
        auto offered = [&] {
            QList<C> on;
            for (C c : all)
                if (r.status.isOffered(c))
                    on << c;
            return on;
        };
        QCOMPARE(offered(), all); // created enabled, before the first poll
        r.status.Clear_StatusBackup();
        r.status.Set_Status(ST_REQUESTED);
        r.status.Chk_Status();
        QCOMPARE(offered(), QList{C::Cmd_Click0});
        r.status.Clear_StatusBackup(); // a reset: the screen changes only at the next poll
        r.status.Set_Status(ST_PORTSELECT);
        QCOMPARE(offered(), QList{C::Cmd_Click0});
        r.status.Chk_Status();
        QCOMPARE(offered(), (QList{C::port_combo, C::CmdComPort}));
        r.status.Set_Status(9); // no row: no control is set
        r.status.Chk_Status();
        QCOMPARE(offered(), (QList{C::port_combo, C::CmdComPort}));
    }

    void pollAppliesOncePerChange() {
        Rig r;
        r.status.Clear_StatusBackup();
        r.status.Set_Status(ST_CONNECTED);
        r.status.Chk_Status();
        // Taken after the first poll has applied the row, so any write by the two later polls
        // would raise the count and fail the test.
        const int writes = r.controls.writes;
        r.status.Chk_Status();
        r.status.Set_Status(ST_CONNECTED); // the value last applied: nothing to do
        r.status.Chk_Status();
        QCOMPARE(r.controls.writes, writes);
        QCOMPARE(r.controls.focusMoves.size(), 1);

        // After Clear_StatusBackup the same status is applied again, focus included.
        r.status.Clear_StatusBackup();
        r.status.Chk_Status();
        // One CmdFile comes from the first poll and one from the poll after the clearing; the two
        // polls in between added none.
        QCOMPARE(r.controls.focusMoves, (QList{C::CmdFile, C::CmdFile}));
    }

    void twoChangesBetweenPollsApplyTheLast() {
        Rig r;
        r.status.Clear_StatusBackup();
        r.status.Set_Status(ST_REQUESTED);
        r.status.Chk_Status();
        // Drops the Cmd_Click0 move of the first poll, so that the list checked below holds only
        // what the next poll does.
        r.controls.focusMoves.clear();
        r.status.Set_Status(ST_FILESELECTED);
        r.status.Set_Status(ST_PORTSELECT);
        r.status.Chk_Status();
        // Had the intermediate ST_FILESELECTED been applied as well, CmdStart would stand in this
        // list before port_combo.
        QCOMPARE(r.controls.focusMoves, QList{C::port_combo});
        QCOMPARE(r.controls.enabled.value(C::Cmd_Click0), false);
        QCOMPARE(r.controls.enabled.value(C::port_combo), true);
    }

    void valueOutsideTableIsRecordedOnly() {
        Rig r;
        r.status.Clear_StatusBackup();
        r.status.Set_Status(9);
        r.status.Chk_Status();
        QCOMPARE(r.controls.writes, 0);
        QVERIFY(r.controls.focusMoves.isEmpty());
        // The backup takes the value even though no control was written.
        QCOMPARE(r.status.statusBackup(), std::int16_t(9));
    }

    void transferArmsSenderAndLeavingStopsTimer() {
        Rig r;
        // No Clear_StatusBackup comes first here, so a fresh rig's poll must see ST_TRANSFER as a
        // change by itself.
        r.status.Set_Status(ST_TRANSFER);
        r.sender.TxState = TX_DATA_WAIT; // a fast receiver has started the exchange before the poll
        r.status.Chk_Status();
        QVERIFY(r.timer.enabled);
        // Starting the timer must not set the sender back to an earlier state, or an exchange
        // already under way would be disturbed.
        QCOMPARE(r.sender.TxState, std::int16_t(TX_DATA_WAIT)); // and it goes on from there

        r.status.Set_StatusFinished();
        QCOMPARE(r.status.Get_Status(), std::int16_t(ST_FINISHED));
        QVERIFY(r.timer.enabled); // only the next poll stops it
        r.status.Chk_Status();
        QVERIFY(!r.timer.enabled);
    }
};

QTEST_GUILESS_MAIN(tst_status)
#include "tst_status.moc"
