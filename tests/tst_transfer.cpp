// Whole upgrades through the real main window on a pseudo-terminal: against the strict receiver, which
// checks every byte and that no packet comes before the last one was answered, and against lrzsz's rb.

#include "support/BlockLayout.h"
#include "support/NakBurst.h"
#include "support/UpgradeBench.h"
#include "ui/frm_FileSend.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QStandardPaths>

// Each test drives a real frm_main over a pseudo-terminal and judges the run from both ends: what
// the far side received, and what the labels, status and focus show afterwards. UpgradeBench pairs
// the window with a SimulatedDevice and takes a file through to the end of the transfer. The NAK
// test plays the device by hand instead, because it must control when each byte is sent. Slots
// with a _data partner run once per row, and each run builds its own window and device.
class tst_transfer : public QObject {
    Q_OBJECT

    static QString caption(UpgradeBench& b, const char* label) {
        // Precondition: the progress dialog exists and has a label with this object name. Neither
        // pointer is checked, so a call after OK has closed the dialog would dereference null.
        return b.window->fileSend().instance()->findChild<QLabel*>(QLatin1String(label))->text();
    }

private slots:
    void completeUpgrade_data() {
        QTest::addColumn<bool>("useRb");
        QTest::addColumn<int>("size");
        for (bool rb : {false, true})
            for (int size : {0, 1, 1024, 1025, 300000})
                QTest::addRow("%s, %d bytes", rb ? "rb" : "strict receiver", size) << rb << size;
    }
    void completeUpgrade() {
        QFETCH(bool, useRb);
        QFETCH(int, size);
        // A missing rb fails its rows rather than skipping them, so a run cannot pass with half
        // the matrix untested.
        if (useRb && QStandardPaths::findExecutable(QStringLiteral("rb")).isEmpty())
            QFAIL("lrzsz's rb is not installed");
        SimulatedDevice::Options options;
        options.useRb = useRb;
        UpgradeBench b(options);
        const QByteArray content = patternBytes(size);
        QVERIFY(b.startUpgrade(b.writeFile(content)));
        QVERIFY2(b.waitForEnd(), qPrintable(b.diagnostics()));

        const SimulatedDevice::Summary& s = b.device->lastSummary();
        QVERIFY2(s.complete, qPrintable(s.outcome));
        QCOMPARE(s.violations, QStringList());
        QCOMPARE(s.name, QStringLiteral("fw.bin"));
        QFile got(s.savedPath);
        QVERIFY(got.open(QIODevice::ReadOnly));
        QVERIFY(got.readAll() == content);

        frm_main& w = *b.window;
        frm_FileSend* dialog = w.fileSend().instance();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(caption(b, "Lbl_TxFileName"), QStringLiteral("Download complete. Please power cycle device."));
        QVERIFY(dialog->Cmd_OK->isEnabled());
        // The label shows thousands of bytes with three padded decimals: 1025 gives "1.025" and 1
        // gives "0.001".
        QCOMPARE(caption(b, "Lbl_SizeTotal"),
                 QStringLiteral("%1.%2").arg(size / 1000).arg(size % 1000, 3, 10, QChar('0')));
        QCOMPARE(caption(b, "Lbl_SizeTx"), size ? caption(b, "Lbl_SizeTotal") : QString());
        // The last block's number modulo 256: for 300000 bytes, (300000 + 1023) / 1024 is 293,
        // shown as 37. An empty file sends no data block, so this label and Lbl_SizeTx stay blank.
        QCOMPARE(caption(b, "Lbl_PacketValue"), size ? QString::number(((size + 1023) / 1024) % 256) : QString());
        // Wait for the send timer to stop first; only then does a zero count below rule out a late
        // tick writing more.
        QTRY_VERIFY_WITH_TIMEOUT(!w.txTimer().isActive(), 5000);
        QCOMPARE(b.device->bytesAfterTransfer(), 0);

        // OK returns to the main window, and Restart to the port selection with the port still open.
        QTest::mouseClick(dialog->Cmd_OK, Qt::LeftButton);
        // From here instance() is null, so neither dialog nor caption() may be used.
        QVERIFY(!w.fileSend().instance());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), w.CmdRestart, 5000);
        QTest::mouseClick(w.CmdRestart, Qt::LeftButton);
        // The click itself sets the status, so it is compared at once; the focus follows later and
        // has to be waited for.
        QCOMPARE(b.status(), std::int16_t(ST_PORTSELECT));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), w.port_combo, 5000);
        QVERIFY(w.comm().PortOpen());
    }

    void aBurstOfNaksGivesOneResend_data() {
        QTest::addColumn<int>("spacingMs");
        QTest::newRow("three NAKs in one read") << 0;
        QTest::newRow("three NAKs 1 ms apart") << 1;
        QTest::newRow("three NAKs 3 ms apart") << 3;
        // tst_txticks still gets a single resend with gaps of 9 ms on its fake clock; stopping at
        // 6 ms here leaves some room for real timing.
        QTest::newRow("three NAKs 6 ms apart") << 6;
    }
    void aBurstOfNaksGivesOneResend() {
        // The receiver's part from block 1 on is nakBlockOneInABurst's.
        QFETCH(int, spacingMs);
        // Declared before w, which keeps its address, so it is destroyed after the window.
        FakePrompts prompts;
        ComMappingDir config;
        PtyPair device;
        QVERIFY(config.link(1, device.devicePath()));
        QTemporaryDir files;
        const QByteArray content = patternBytes(3000);
        prompts.answer = writeTestFile(files.filePath("fw.bin"), content);
        frm_main w(&prompts, [] {});
        w.show();
        w.flow().CmdComPort_Click();
        w.flow().CmdFile_Click();
        w.flow().CmdStart_Click();
        QCOMPARE(device.readAtLeast(8), QByteArray("upgrade\r"));
        QTRY_VERIFY_WITH_TIMEOUT(w.Cmd_Click0->isEnabled(), 5000);
        w.flow().Cmd_Click_Click(0);
        QCOMPARE(device.readAtLeast(1), QByteArray("1"));
        // The first C must appear in the log before the second is written, so the two cannot
        // arrive in one read.
        device.write("C");
        QTRY_VERIFY_WITH_TIMEOUT(w.TxtRxBuf->toPlainText().endsWith('C'), 5000);
        device.write("C");
        QTRY_COMPARE_WITH_TIMEOUT(w.statusModule().Get_Status(), std::int16_t(ST_TRANSFER), 5000);

        device.write("CC");
        QCOMPARE(device.readAtLeast(133), headerBlock("fw.bin", 3000));
        // The literal is split because a hex escape takes every hex digit after it: "\x06C" would
        // be the single byte 0x6C.
        device.write("\x06"
                     "C");
        nakBlockOneInABurst(device, content, spacingMs);
    }

    void fileThatGoesAwayIsCancelledOnTheLine_data() {
        QTest::addColumn<bool>("truncate");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("blocks");
        QTest::newRow("deleted after block 0") << false << "Cancelled: the upgrade file cannot be read." << 0;
        // After the cut to 1500 bytes block 1 still gets its full 1024, but block 2 finds only 476
        // where the announced 5000 promise 1024. Hence one data block arrives before the cancel.
        QTest::newRow("truncated after block 0") << true << "Cancelled: the upgrade file got shorter." << 1;
    }
    void fileThatGoesAwayIsCancelledOnTheLine() {
        QFETCH(bool, truncate);
        QFETCH(QString, reason);
        QFETCH(int, blocks);
        UpgradeBench b;
        const QString path = b.writeFile(patternBytes(5000));
        // The file changes while block 0 is on its way: before the first data block opens it.
        connect(b.device.get(), &SimulatedDevice::headerReceived, this,
                [&] { truncate ? QFile::resize(path, 1500) : QFile::remove(path); });
        QVERIFY(b.startUpgrade(path));
        QVERIFY2(b.waitForEnd(), qPrintable(b.diagnostics()));

        const SimulatedDevice::Summary& s = b.device->lastSummary();
        QCOMPARE(s.outcome, QStringLiteral("cancelled by the sender"));
        QCOMPARE(s.violations, QStringList());
        QCOMPARE(b.device->receiver()->dataBlocks(), blocks);
        QCOMPARE(caption(b, "Lbl_TxFileName"), reason);
        QVERIFY(b.window->fileSend().instance()->Cmd_OK->isEnabled());
        QVERIFY(!b.window->senderModule().TxFileOpen);

        // Nothing more is sent, and Restart leads to a new run.
        QTest::qWait(300);
        // The 10 ms timer would have had about 30 chances to send in that wait.
        QCOMPARE(b.device->receiver()->dataBlocks(), blocks);
        QCOMPARE(b.device->bytesAfterTransfer(), 0);
        QTest::mouseClick(b.window->CmdRestart, Qt::LeftButton);
        // Restart is refused during ST_TRANSFER, so this also shows that the cancel ended the
        // transfer.
        QCOMPARE(b.status(), std::int16_t(ST_PORTSELECT));
    }
};

// The window and dialog are widgets, so this suite needs the QApplication that QTEST_MAIN creates.
QTEST_MAIN(tst_transfer)
#include "tst_transfer.moc"
