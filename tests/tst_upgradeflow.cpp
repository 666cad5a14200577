// The operator's commands and the resets, against recording fakes of the port, the window and the prompts.

#include "flow/UpgradeFlow.h"
#include "support/LogicRig.h"

#include <QTest>

// The commands that write to the device: "upgrade" CR, "1", and "2" (Send Upgrade File's index 1, from Restart).
enum class WritingCommand { SendUpgradeRequest, SendUpgradeFile, LeaveUpgradeMode };
// Test columns and QFETCH carry their values through Qt's meta-type system, so the enum is
// registered here for closedPortRefusesToWrite. The macro has to stay at global scope, ahead of
// the first use.
Q_DECLARE_METATYPE(WritingCommand)

class tst_upgradeflow : public QObject {
    Q_OBJECT

    // The port starts closed; in() applies a status as the poll does.
    struct Rig : LogicRig {
        void in(std::int16_t st) { applyStatus(st); }
    };

private slots:
    // Selection, port and status are first moved away from their reset values, so a Form_Load that
    // left them alone would fail here.
    void loadSelectsCom1AndResets() {
        Rig r;
        r.view.selected = 5;
        r.flow.port = 5;
        r.status.Set_Status(ST_FINISHED);
        r.flow.Form_Load();
        // List index and port number both count from 0, so 0 means Com1.
        QCOMPARE(r.view.selected, 0);
        QCOMPARE(r.flow.port, std::int16_t(0));
        QCOMPARE(r.view.log, QString());
        QCOMPARE(r.view.fileLabel, QString());
        QCOMPARE(r.status.Get_Status(), std::int16_t(ST_PORTSELECT));
        QCOMPARE(r.status.statusBackup(), std::int16_t(255));
    }

    void connectOpensTheSelectedPort() {
        Rig r;
        r.view.selected = 2; // chosen in the list: reaches port only now
        r.flow.CmdComPort_Click();
        // The whole list of calls is compared: a second attempt to open, or one with another
        // index, would fail as well.
        QCOMPARE(r.port.initCalls, QList<std::int16_t>{2});
        QCOMPARE(r.flow.port, std::int16_t(2));
        QCOMPARE(r.status.Get_Status(), std::int16_t(ST_CONNECTED));
        QVERIFY(r.prompts.warnings.isEmpty());
        // Connecting opens the port but sends the device nothing.
        QVERIFY(r.port.line.isEmpty());
    }

    // The operator gets a fixed sentence, and the port's own reason goes along as the detail. The
    // status must not move on, so Connect can be tried again.
    void connectFailureExplainsWhy() {
        Rig r;
        r.port.openSucceeds = false;
        r.flow.CmdComPort_Click();
        QCOMPARE(r.prompts.warnings, QStringList{"Unable to connect. Please verify COM port information."});
        QCOMPARE(r.prompts.details, QStringList{r.port.failure});
        QCOMPARE(r.status.Get_Status(), std::int16_t(ST_PORTSELECT));
    }

    void openChoosesAFile_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("bareName");
        // The label takes what follows the last slash, spaces included: "/home/op/fw/image v2.bin"
        // shows as "image v2.bin".
        QTest::newRow("folders") << "/home/op/fw/image v2.bin"
                                 << "image v2.bin";
        // With no slash in the path, the whole of it is the name.
        QTest::newRow("no folder") << "image.bin"
                                   << "image.bin";
    }
    void openChoosesAFile() {
        QFETCH(QString, path);
        QFETCH(QString, bareName);
        Rig r;
        r.in(ST_CONNECTED);
        r.prompts.answer = path;
        r.flow.CmdFile_Click();
        QCOMPARE(r.prompts.filtersAsked, QStringList{QStringLiteral("Binary Files (*.bin)")});
        // ofdir keeps the full path, file name included; only the label is shortened.
        QCOMPARE(r.flow.ofdir, path);
        QCOMPARE(r.view.fileLabel, bareName);
        QCOMPARE(r.status.Get_Status(), std::int16_t(ST_FILESELECTED));
    }

    void cancelledOpenChangesNothing() {
        Rig r;
        r.in(ST_CONNECTED);
        r.flow.ofdir = QStringLiteral("/keep.bin");
        // An answer without a value stands for a dialog closed without a choice, which is
        // different from an empty path.
        r.prompts.answer.reset();
        r.flow.CmdFile_Click();
        QCOMPARE(r.flow.ofdir, QStringLiteral("/keep.bin"));
        QCOMPARE(r.view.fileLabel, QStringLiteral("old.bin"));
        QCOMPARE(r.status.Get_Status(), std::int16_t(ST_CONNECTED));
        QVERIFY(r.prompts.warnings.isEmpty());
    }

    void commandsWriteTheirTexts() {
        Rig r;
        r.port.open = true;
        r.in(ST_FILESELECTED);
        r.flow.CmdStart_Click();
        // The bytes are the seven letters of "upgrade" and then 0D, the carriage return; no line
        // feed follows.
        QCOMPARE(r.port.line, QByteArray::fromHex("75706772616465"
                                                  "0D"));
        QCOMPARE(r.status.Get_Status(), std::int16_t(ST_REQUESTED));
        r.flow.CmdStart_Click(); // clicked again before the poll: runs again in full
        QCOMPARE(r.port.line, QByteArray::fromHex("757067726164650D757067726164650D"));

        // The fake line gathers everything written, here 16 bytes from two requests, so it is
        // emptied to see the next command alone.
        r.port.line.clear();
        r.flow.Cmd_Click_Click(0);
        QCOMPARE(r.port.line, QByteArray("1"));
        QCOMPARE(r.status.Get_Status(), std::int16_t(ST_WAITRECEIVER));
    }

    void closedPortRefusesToWrite_data() {
        QTest::addColumn<WritingCommand>("command");
        QTest::newRow("request") << WritingCommand::SendUpgradeRequest;
        QTest::newRow("send file") << WritingCommand::SendUpgradeFile;
        QTest::newRow("leave upgrade mode") << WritingCommand::LeaveUpgradeMode;
    }
    void closedPortRefusesToWrite() {
        QFETCH(WritingCommand, command);
        Rig r;
        // The port is left closed as the rig creates it; the status alone says that an upgrade is
        // under way.
        r.in(ST_REQUESTED);
        switch (command) {
        case WritingCommand::SendUpgradeRequest:
            r.flow.CmdStart_Click();
            break;
        case WritingCommand::SendUpgradeFile:
            r.flow.Cmd_Click_Click(0);
            break;
        case WritingCommand::LeaveUpgradeMode:
            r.flow.Cmd_Click_Click(1);
            break;
        }
        QCOMPARE(r.prompts.warnings, QStringList{"Communication Initialization error!"});
        QVERIFY(r.port.line.isEmpty());
        // A successful request also ends in ST_REQUESTED, so for that row the warning and the
        // empty line are the proof. The other two commands would have changed the status.
        QCOMPARE(r.status.Get_Status(), std::int16_t(ST_REQUESTED));
        QCOMPARE(r.view.log, QStringLiteral("old log")); // no Clear_ForExitUpMode either
    }

    void restart_data() {
        QTest::addColumn<int>("st");
        QTest::addColumn<bool>("polled"); // the status poll has applied the status, or none has run yet
        QTest::addColumn<bool>("portOpen");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<int>("after");
        const QStringList none;
        const int reset = ST_PORTSELECT;
        QTest::newRow("port select") << int(ST_PORTSELECT) << true << true << QByteArray() << none << reset;
        QTest::newRow("connected") << int(ST_CONNECTED) << true << true << QByteArray() << none << reset;
        // Leaving upgrade mode by itself ends in ST_FILESELECTED; the reset that follows takes the
        // status on to ST_PORTSELECT.
        QTest::newRow("requested: leaves upgrade mode")
            << int(ST_REQUESTED) << true << true << QByteArray("2") << none << reset;
        // The "2" cannot be sent, and the operator is told so, but the reset still goes through.
        QTest::newRow("requested, port closed") << int(ST_REQUESTED) << true << false << QByteArray()
                                                << QStringList{"Communication Initialization error!"} << reset;
        QTest::newRow("wait receiver") << int(ST_WAITRECEIVER) << true << true << QByteArray() << none << reset;
        QTest::newRow("finished") << int(ST_FINISHED) << true << true << QByteArray() << none << reset;
        QTest::newRow("transfer: refused")
            << int(ST_TRANSFER) << true << true << QByteArray() << none << int(ST_TRANSFER);
        // Before the first poll every button is enabled as created, Send Upgrade File among them.
        QTest::newRow("before the first poll, port closed")
            << int(ST_PORTSELECT) << false << false << QByteArray()
            << QStringList{"Communication Initialization error!"} << reset;
        // The status is ST_PORTSELECT as in the first row, yet "2" is written: what counts is
        // whether Send Upgrade File is enabled, not the status.
        QTest::newRow("before the first poll, port open")
            << int(ST_PORTSELECT) << false << true << QByteArray("2") << none << reset;
    }
    void restart() {
        QFETCH(int, st);
        QFETCH(bool, polled);
        QFETCH(bool, portOpen);
        QFETCH(QByteArray, written);
        QFETCH(QStringList, warnings);
        QFETCH(int, after);
        Rig r;
        if (polled)
            r.in(std::int16_t(st));
        r.port.open = portOpen;
        r.flow.ofdir = QStringLiteral("/fw/a.bin");
        r.flow.CmdRestart_Click();
        QCOMPARE(r.port.line, written);
        QCOMPARE(r.prompts.warnings, warnings);
        QCOMPARE(r.status.Get_Status(), std::int16_t(after));
        // The expected status also tells whether a reset took place. The rig starts with a log and
        // a file label that are not empty, so the refused row proves that both were left alone.
        const bool didReset = after == ST_PORTSELECT;
        QCOMPARE(r.view.log.isEmpty(), didReset);
        QCOMPARE(r.view.fileLabel.isEmpty(), didReset);
        QCOMPARE(r.flow.ofdir, QStringLiteral("/fw/a.bin")); // neither reset forgets the file
        QCOMPARE(r.port.open, portOpen);                     // nor closes the port
        // in() applies a status without starting the timer, so an enabled timer comes from the
        // restart itself.
        QCOMPARE(r.statusTimer.enabled, didReset);           // both start the status poll, which never stops
    }

    void restartInPortSelectMovesFocusBackToTheList() {
        Rig r;
        r.in(ST_PORTSELECT);
        // Applying the status may already have moved the focus; only moves after the restart are
        // to count.
        r.controls.focusMoves.clear();
        r.flow.CmdRestart_Click();
        // The status was ST_PORTSELECT before the restart and is again after it. The next check
        // must still act on it as if it were new, or the focus would stay where the click left it.
        r.status.Chk_Status();
        QCOMPARE(r.controls.focusMoves, QList<CommandControl>{CommandControl::port_combo});
    }

    // Unlike Restart, this clears only the log. The file stays chosen and the status returns to
    // ST_FILESELECTED, from where an upgrade can be requested again.
    void leavingUpgradeModeKeepsTheFileName() {
        Rig r;
        r.port.open = true;
        r.in(ST_REQUESTED);
        r.flow.Cmd_Click_Click(1);
        QCOMPARE(r.port.line, QByteArray("2"));
        QCOMPARE(r.view.log, QString());
        QCOMPARE(r.view.fileLabel, QStringLiteral("old.bin"));
        QCOMPARE(r.status.Get_Status(), std::int16_t(ST_FILESELECTED));
    }
};

// Port, window and prompts are fakes, so a core application without a display is enough.
QTEST_GUILESS_MAIN(tst_upgradeflow)
#include "tst_upgradeflow.moc"
