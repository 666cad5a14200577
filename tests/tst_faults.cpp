// Faults end to end, through the real main window on a pseudo-terminal: a device that NAKs, cancels,
// mutters, falls silent or hangs up, an upgrade file that changes under the tool, and hostile log output.

#include "support/BlockLayout.h"
#include "support/LineFaults.h"
#include "support/UpgradeBench.h"
#include "ui/frm_FileSend.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

// Runs whole upgrades through the real main window against a simulated device and breaks one thing
// in each. Most tests set the receiver's faults or hook the device's dataBlockReceived signal,
// start the upgrade through UpgradeBench, wait for the end, and then compare three views of the
// run: what the receiver recorded, the window's status, and the text in the progress dialog. The
// last two tests use no simulated device: they write raw bytes to the pseudo-terminal and drive
// the main window themselves. Waiting is done by polling a condition with a time limit, since
// sender, device and window share the test's event loop.
class tst_faults : public QObject {
    Q_OBJECT

    static QString statusLine(UpgradeBench& b) {
        return b.window->fileSend().instance()->findChild<QLabel*>("Lbl_TxFileName")->text();
    }

    static SimulatedDevice::Options withFaults(const YmodemReceiver::Faults& faults) {
        SimulatedDevice::Options o;
        o.faults = faults;
        return o;
    }

    // After a run has ended: Restart, then a whole clean upgrade of the same file.
    static void secondRunCompletes(UpgradeBench& b, const QString& path, const QByteArray& content) {
        b.device->setFaults({});
        // The count runs on over the device's life, so it is read before Restart and the wait
        // below asks for more than that. Otherwise the end of the first run could pass for the end
        // of the second. The faults are cleared first, or the device would break the new run in
        // the same way.
        const int before = b.device->transfersEnded();
        QTest::mouseClick(b.window->CmdRestart, Qt::LeftButton);
        QCOMPARE(b.status(), std::int16_t(ST_PORTSELECT));
        // Restart has to let go of the file as well as reset the status; the next run opens it
        // afresh.
        QVERIFY(!b.window->senderModule().TxFileOpen);
        QVERIFY(b.startUpgrade(path));
        QVERIFY2(waitUntil([&] { return b.device->transfersEnded() > before && b.status() == ST_FINISHED; }, 60000),
                 qPrintable(b.diagnostics()));
        QVERIFY(b.device->lastSummary().complete);
        QVERIFY(b.device->receiver()->file() == content);
        QCOMPARE(statusLine(b), QStringLiteral("Download complete. Please power cycle device."));
    }

private slots:
    void nakStormOnOneBlock() {
        YmodemReceiver::Faults f;
        // Block 2 is refused 40 times before it is accepted, so the sender has to keep resending
        // it without giving up and without moving on to block 3.
        f.nakBlock = 2;
        f.nakTimes = 40;
        UpgradeBench b(withFaults(f));
        const QByteArray content = patternBytes(5000);
        QVERIFY(b.startUpgrade(b.writeFile(content)));
        QVERIFY2(b.waitForEnd(), qPrintable(b.diagnostics()));
        const YmodemReceiver* r = b.device->receiver();
        QVERIFY(r->file() == content);
        QCOMPARE(r->naksSent(), 41);              // 40 on block 2, and the first EOT
        QCOMPARE(r->violations(), QStringList()); // one resend per NAK, never before the answer
    }

    void garbageBetweenAnswers() {
        YmodemReceiver::Faults f;
        // None of these bytes is an ACK, a NAK, a CAN or the letter C, so the sender has to pass
        // over them and go on waiting for the real answer. Taking one for an answer would show up
        // as a violation or a damaged file.
        f.garbage = QByteArray::fromHex("7e00ff0d0a41");
        UpgradeBench b(withFaults(f));
        // 4100 is four blocks of 1024 and 4 bytes more, so the last block is mostly padding and
        // the received file must still compare equal to the content.
        const QByteArray content = patternBytes(4100);
        QVERIFY(b.startUpgrade(b.writeFile(content)));
        QVERIFY2(b.waitForEnd(), qPrintable(b.diagnostics()));
        QVERIFY(b.device->lastSummary().complete);
        QVERIFY(b.device->receiver()->file() == content);
        QCOMPARE(b.device->receiver()->violations(), QStringList());
    }

    void deviceCancelsInEveryListeningState_data() {
        QTest::addColumn<int>("cancelAfterBlock");
        QTest::addColumn<bool>("atEot");
        QTest::addColumn<bool>("atEnd");
        QTest::addColumn<int>("nakThenCancel");
        // Each row switches on one trigger. In the first column 0 is a real block, so -1 stands
        // for no cancel there; in the last column 0 means the trigger is off.
        QTest::newRow("after block 0") << 0 << false << false << 0;
        QTest::newRow("after data block 2") << 2 << false << false << 0;
        QTest::newRow("at EOT") << -1 << true << false << 0;
        QTest::newRow("at the closing block") << -1 << false << true << 0;
        // The cancel comes while the resend of block 2 waits for a quiet line.
        QTest::newRow("3 ms after its NAK of data block 2") << -1 << false << false << 2;
    }
    void deviceCancelsInEveryListeningState() {
        QFETCH(int, cancelAfterBlock);
        QFETCH(bool, atEot);
        QFETCH(bool, atEnd);
        QFETCH(int, nakThenCancel);
        YmodemReceiver::Faults f;
        f.cancelAfterBlock = cancelAfterBlock;
        f.cancelAtEot = atEot;
        f.cancelAtEnd = atEnd;
        f.nakThenCancelBlock = nakThenCancel;
        UpgradeBench b(withFaults(f));
        const QByteArray content = patternBytes(3000);
        const QString path = b.writeFile(content);
        QVERIFY(b.startUpgrade(path));
        QVERIFY2(b.waitForEnd(), qPrintable(b.diagnostics()));
        QCOMPARE(b.device->lastSummary().outcome, QStringLiteral("cancelled by the device"));
        // The dialog keeps its captions and offers no OK: the run did not complete. Its band says why.
        QCOMPARE(tst_faults::statusLine(b), QStringLiteral("Sending Upgrade File..."));
        QVERIFY(!b.window->fileSend().instance()->Cmd_OK->isEnabled());
        QCOMPARE(b.window->fileSend().instance()->progressText->text(), QStringLiteral("Cancelled by the device."));
        // Gives late bytes time to arrive before they are counted; checked at once, the zero below
        // would prove little.
        QTest::qWait(300);
        QCOMPARE(b.device->receiver()->violations(), QStringList());
        QCOMPARE(b.device->bytesAfterTransfer(), 0); // nothing more came after the cancel
        // The cancelled run must leave nothing behind that stops the same window and device from
        // completing a clean run.
        secondRunCompletes(b, path, content);
    }

    void deviceFallsSilent() {
        YmodemReceiver::Faults f;
        f.silentAfterBlock = 2;
        UpgradeBench b(withFaults(f));
        QVERIFY(b.startUpgrade(b.writeFile(patternBytes(6000))));
        // The receiver pointer is tested before its phase, since it can still be null while the
        // upgrade is being started.
        QVERIFY(waitUntil(
            [&] { return b.device->receiver() && b.device->receiver()->phase() == YmodemReceiver::Phase::Silent; },
            30000));
        // The sender waits, as the protocol has it; the window stays responsive meanwhile.
        int polls = 0;
        connect(&b.window->statusTimer(), &QTimer::timeout, this, [&] { ++polls; });
        // Two ticks of the window's status timer show that the event loop keeps turning while the
        // sender waits, so waiting does not block the window.
        QTRY_VERIFY_WITH_TIMEOUT(polls >= 2, 5000);
        QTest::mouseClick(b.window->CmdRestart, Qt::LeftButton); // refused during a transfer
        QCOMPARE(b.status(), std::int16_t(ST_TRANSFER));
        // Close ends the program at once, the progress dialog first.
        QTest::mouseClick(b.window->Cmd_Close, Qt::LeftButton);
        // The count must be exactly 1: closing during a transfer ends the program once, not once
        // for the dialog and again for the window.
        QCOMPARE(b.programEnded, 1);
        QVERIFY(!b.window->fileSend().instance());
        QCOMPARE(b.device->receiver()->violations(), QStringList());
    }

    void deviceHangsUpMidTransfer() {
        UpgradeBench b;
        const QString path = b.writeFile(patternBytes(20000));
        bool hungUp = false;
        connect(b.device.get(), &SimulatedDevice::dataBlockReceived, this, [&](int k) {
            // The flag lets the hang-up be scheduled once, even if block 3 is reported again.
            if (k == 3 && !hungUp) {
                hungUp = true;
                // This handler runs inside a signal of the device, so destroying the device here
                // would delete an object that is still executing. The zero timer puts it off until
                // control is back in the event loop.
                QTimer::singleShot(0, this, [&] {
                    b.device.reset();
                    b.pty.closeMaster();
                });
            }
        });
        QVERIFY(b.startUpgrade(path));
        QVERIFY(waitUntil([&] { return b.status() == ST_FINISHED; }, 30000));
        QVERIFY(!b.window->comm().PortOpen());
        QCOMPARE(statusLine(b), QStringLiteral("Cancelled: the device's line went away."));
        // Unlike after a cancel by the device, OK is enabled here: the line is gone, and the
        // dialog offers a way out along with the reason.
        QVERIFY(b.window->fileSend().instance()->Cmd_OK->isEnabled());
        // The log tells it too, and the band keeps the bar as it stood.
        QVERIFY(b.window->TxtRxBuf->toPlainText().endsWith(
            QStringLiteral("\n\u2014 Com1 closed: the device is gone (%1). Click Restart, then Connect. \u2014\n")
                .arg(b.pty.devicePath())));
        const int percent = b.window->fileSend().instance()->progressBar->value();
        // 20000 bytes make 20 blocks of 1024 and the line goes at the third, so the bar must have
        // left 0 without reaching 100. A bar reset or filled by the failure would fail here.
        QVERIFY2(percent > 0 && percent < 100, qPrintable(QString::number(percent)));
        QTest::mouseClick(b.window->CmdRestart, Qt::LeftButton);
        QCOMPARE(b.status(), std::int16_t(ST_PORTSELECT));
        QVERIFY(!b.window->senderModule().TxFileOpen);
        // The commands now say the port is gone.
        b.window->flow().CmdStart_Click();
        QCOMPARE(b.prompts.warnings.last(), QStringLiteral("Communication Initialization error!"));
    }

    void aRunThatEndsBeforeBlockZeroShowsAnEmptyBar() {
        UpgradeBench b;
        const QString path = b.writeFile(patternBytes(3000));
        QVERIFY(b.startUpgrade(path));
        QVERIFY2(b.waitForEnd(), qPrintable(b.diagnostics()));
        // The full bar is a precondition for the rest: only a dialog that still shows 100 can
        // prove that the next run empties it. The bar may lag behind the end of the transfer,
        // hence the wait.
        QTRY_COMPARE_WITH_TIMEOUT(b.window->fileSend().instance()->progressBar->value(), 100, 5000);
        // OK is not pressed: the next run brings the same dialog up again.
        QTest::mouseClick(b.window->CmdRestart, Qt::LeftButton);
        // The file goes after a good run and before the second start, so that run ends before
        // block 0 has given the dialog a size to measure progress against.
        QFile::remove(path);
        QVERIFY(b.startUpgrade(path));
        QVERIFY2(waitUntil([&] { return b.status() == ST_FINISHED; }, 30000), qPrintable(b.diagnostics()));
        QCOMPARE(statusLine(b), QStringLiteral("Cancelled: the upgrade file was not found."));
        QCOMPARE(b.window->fileSend().instance()->progressBar->value(), 0);
        QCOMPARE(b.window->fileSend().instance()->progressText->text(), QString());
    }

    void aLineThatStopsTakingBytesEndsTheRun() {
        UpgradeBench b;
        const QString path = b.writeFile(patternBytes(20000));
        // The adapter stops taking bytes as the device takes block 2: it still hands over the device's ACK, and
        // refuses block 3, which that ACK makes due.
        connect(b.device.get(), &SimulatedDevice::dataBlockReceived, this, [&](int k) {
            // QVERIFY in a lambda returns from the lambda alone, but a failure still marks the
            // test as failed.
            if (k == 2)
                QVERIFY(refuseWritesAfterDelivering(b.window->comm(), 0x06));
        });
        QVERIFY(b.startUpgrade(path));
        QVERIFY(waitUntil([&] { return b.status() == ST_FINISHED; }, 30000));
        // A line that takes no more bytes is treated like a lost one: the port is closed, and the
        // log and the status line each give the reason.
        QVERIFY(!b.window->comm().PortOpen());
        QCOMPARE(statusLine(b), QStringLiteral("Cancelled: the device's line stopped taking bytes."));
        QVERIFY(b.window->fileSend().instance()->Cmd_OK->isEnabled());
        QVERIFY(b.window->TxtRxBuf->toPlainText().endsWith(
            QStringLiteral("\n\u2014 Com1 closed: it stopped taking bytes (%1). Click Restart, then Connect. \u2014\n")
                .arg(b.pty.devicePath())));
        QTest::mouseClick(b.window->CmdRestart, Qt::LeftButton);
        QCOMPARE(b.status(), std::int16_t(ST_PORTSELECT));
        QVERIFY(!b.window->senderModule().TxFileOpen);
    }

    void upgradeFileChangesMidTransfer_data() {
        QTest::addColumn<bool>("truncate");
        QTest::newRow("truncated") << true;
        QTest::newRow("deleted") << false;
    }
    void upgradeFileChangesMidTransfer() {
        QFETCH(bool, truncate);
        UpgradeBench b;
        const QByteArray content = patternBytes(6000);
        const QString path = b.writeFile(content);
        connect(b.device.get(), &SimulatedDevice::dataBlockReceived, this, [&](int k) {
            // Two blocks have taken 2048 bytes by now. Cutting the file to 2500 leaves 452 for
            // block 3, while the size announced in block 0 still promises 6000. Deleting removes
            // just the name; on POSIX systems an open file keeps its contents until it is closed.
            if (k == 2)
                truncate ? QFile::resize(path, 2500) : QFile::remove(path);
        });
        QVERIFY(b.startUpgrade(path));
        QVERIFY2(b.waitForEnd(), qPrintable(b.diagnostics()));
        if (truncate) {
            // Block 3 would be short: the sender cancels instead of padding it out.
            QCOMPARE(b.device->lastSummary().outcome, QStringLiteral("cancelled by the sender"));
            // The third block must not have arrived at all, not even as a padded one, or the
            // device could take wrong data for part of the upgrade.
            QCOMPARE(b.device->receiver()->dataBlocks(), 2);
            QCOMPARE(statusLine(b), QStringLiteral("Cancelled: the upgrade file got shorter."));
        } else {
            // The file is open from the first data block on: its bytes stay readable, and all of them go.
            QVERIFY(b.device->lastSummary().complete);
            QVERIFY(b.device->receiver()->file() == content);
        }
        QCOMPARE(b.device->receiver()->violations(), QStringList());
    }

    void hostileLogOutput() {
        FakePrompts prompts;
        ComMappingDir config;
        PtyPair device;
        // Com1 is mapped to the pseudo-terminal before the window exists and before the port is
        // opened by the click below.
        config.link(1, device.devicePath());
        frm_main w(&prompts, [] {});
        w.show();
        w.flow().CmdComPort_Click();
        // The literal is split before 2J because a hex escape takes in every hex digit that
        // follows, so the 2 would become part of \x9b.
        static const char hostile[] = "<b>bold</b> &amp; <img src=x> \x1b[31mred\x1b[0m \x00\x07 \x9b"
                                      "2J caf\xe9 \xff\r\n";
        // The text holds a NUL, so its length comes from the array and not from a search for the
        // end; the 1 taken off is the terminator.
        device.write(QByteArray(hostile, sizeof hostile - 1));
        // Markup and entities stay as typed. Control bytes become their visible symbols, such as
        // 07 to U+2407, and 9b becomes the replacement character. The bytes e9 and ff are read as
        // Latin-1.
        const QString expected = QStringLiteral(
            "<b>bold</b> &amp; <img src=x> \u241b[31mred\u241b[0m \u2400\u2407 \ufffd2J caf\u00e9 \u00ff\n");
        QTRY_COMPARE_WITH_TIMEOUT(w.TxtRxBuf->toPlainText(), expected, 5000);
        // One line of text and the empty one after its line end; a tag taken as markup or a stray
        // CR could change this number.
        QCOMPARE(w.TxtRxBuf->document()->blockCount(), 2);
    }

    void megabyteOfLogWhileWaitingForTheReceiver() {
        FakePrompts prompts;
        ComMappingDir config;
        PtyPair device;
        config.link(1, device.devicePath());
        QTemporaryDir dir;
        prompts.answer = dir.filePath("fw.bin");
        // Opening for writing creates the file, empty, and the temporary object closes it at the
        // end of the statement. The file only has to exist, since no block is checked here.
        QFile(prompts.answer.value()).open(QIODevice::WriteOnly);
        frm_main w(&prompts, [] {});
        w.show();
        auto& flow = w.flow();
        flow.CmdComPort_Click();
        flow.CmdFile_Click();
        flow.CmdStart_Click();
        QCOMPARE(device.readAtLeast(8), QByteArray("upgrade\r"));
        // The menu answer may be given once this button is enabled; clicking earlier would have no
        // effect, because a disabled button ignores the mouse.
        QTRY_VERIFY_WITH_TIMEOUT(w.Cmd_Click0->isEnabled() && !w.CmdStart->isEnabled(), 5000);
        QTest::mouseClick(w.Cmd_Click0, Qt::LeftButton);
        QCOMPARE(device.readAtLeast(1), QByteArray("1"));

        // 62 letters and CR LF make 64 bytes, and 16384 such lines make 1048576. The letter C does
        // not occur in them, so a log ending in C has taken in the whole flood.
        const QByteArray line = QByteArray(62, 'z') + "\r\n";
        QByteArray flood;
        for (int i = 0; i < 16384; ++i)
            flood += line; // 1 MiB
        device.write(flood + "C");
        QVERIFY(waitUntil([&] { return w.TxtRxBuf->toPlainText().endsWith('C'); }, 120000));
        // The C at the tail of the flood counts as log text and starts nothing. The C sent on its
        // own afterwards is the one that moves the status to the transfer.
        QCOMPARE(w.statusModule().Get_Status(), std::int16_t(ST_WAITRECEIVER));
        device.write("C");
        QVERIFY(waitUntil([&] { return w.statusModule().Get_Status() == ST_TRANSFER; }, 10000));
        QVERIFY(w.fileSend().instance() && w.fileSend().instance()->isVisible());
    }
};

QTEST_MAIN(tst_faults)
#include "tst_faults.moc"
