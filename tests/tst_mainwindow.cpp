// The main window as an operator meets it: layout, start-up, tab order, a click-through on a pseudo-terminal
// from start-up to the transfer with the device's text in the log, and the whole upgrade with the keyboard.

#include "support/Fakes.h"
#include "support/PtyPair.h"
#include "support/ShownText.h"
#include "support/UpgradeBench.h"
#include "ui/WidgetPrompts.h"
#include "ui/frm_FileSend.h"
#include "ui/frm_main.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Builds a real frm_main for each test, drives it by mouse, by keys or by direct calls to its
// click handlers, and reads the outcome from its widgets, timers, status module and port.
// FakePrompts supplies the file name and records warnings in place of dialogs, while a linked
// pseudo-terminal plays the device on a Com port. Click handlers take effect at once, but which
// controls are enabled and which has the focus follow from a status poll every 500 ms, so steps
// that rely on those wait with the QTRY macros. The tests share no state, so each can run alone.
class tst_mainwindow : public QObject {
    Q_OBJECT

    static QStringList enabledCommands(frm_main& w) {
        // The names come out in the order of the list below, so a caller compares with a list in
        // that same order. Restart and Close are left out; startUp checks them on their own.
        QStringList on;
        for (QWidget* c : QList<QWidget*>{w.port_combo, w.CmdComPort, w.CmdFile, w.CmdStart, w.Cmd_Click0})
            if (c->isEnabled())
                on << c->objectName();
        return on;
    }

    // A key as the keyboard gives it: to the window that has the keyboard, on to its focused control.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // focusWindow() is null while no window of the program is active, so a caller first waits
        // for the window to become active. Nothing here names a control: if the focus is wrong,
        // the key goes to the wrong one and the caller's next check fails.
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key(key), modifiers);
    }

private slots:
    void layout_data() {
        // Each row makes layout() run once more with a fresh window, and the name is the object
        // name it looks up. The sizes are whole pixels: the left edge of port_combo, 152, stands
        // for 2280 twips.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("rect");   // twips / 15
        QTest::addColumn<QString>("font"); // "bold", "italic", "plain"
        QTest::newRow("lblport") << "lblport"
                                 << "Select Com Port :" << QRect(8, 24, 137, 25) << "bold";
        QTest::newRow("port_combo") << "port_combo"
                                    << "Com1" << QRect(152, 24, 81, 23) << "plain";
        QTest::newRow("CmdComPort") << "CmdComPort"
                                    << "Connect" << QRect(272, 24, 81, 25) << "bold";
        QTest::newRow("Picture1") << "Picture1"
                                  << "" << QRect(424, 8, 97, 49) << "plain";
        QTest::newRow("lblfile") << "lblfile"
                                 << "File Name" << QRect(8, 64, 65, 25) << "plain";
        QTest::newRow("lbl_File") << "lbl_File"
                                  << "" << QRect(80, 64, 375, 27) << "plain";
        QTest::newRow("CmdFile") << "CmdFile"
                                 << "Open" << QRect(464, 64, 57, 25) << "bold";
        QTest::newRow("CmdStart") << "CmdStart"
                                  << "Send Upgrade Request" << QRect(8, 104, 161, 33) << "bold";
        QTest::newRow("Lbl_Comment0")
            << "Lbl_Comment0"
            << "Confirm the attached device is ready for upgrade with the message in dialog below."
            << QRect(8, 144, 465, 17) << "italic";
        QTest::newRow("Lbl_Comment1") << "Lbl_Comment1"
                                      << "If the upgrade ready message does not appear please power cycle the device, "
                                      << QRect(8, 160, 465, 17) << "italic";
        QTest::newRow("Lbl_Comment2") << "Lbl_Comment2"
                                      << "check cable connections and click \"Restart\"." << QRect(8, 176, 465, 17)
                                      << "italic";
        QTest::newRow("Cmd_Click0") << "Cmd_Click0"
                                    << "Send Upgrade File" << QRect(8, 200, 161, 33) << "bold";
        QTest::newRow("CmdRestart") << "CmdRestart"
                                    << "Restart" << QRect(416, 200, 105, 33) << "bold";
        // A fourth font value, besides the three named at the column: it makes layout() expect
        // Courier New at 8.25 points instead of Arial at 9.
        QTest::newRow("TxtRxBuf") << "TxtRxBuf"
                                  << "" << QRect(8, 240, 513, 345) << "courier";
        QTest::newRow("Cmd_Close") << "Cmd_Close"
                                   << "Close" << QRect(416, 592, 105, 33) << "bold";
        QTest::newRow("lbl_copy") << "lbl_copy"
                                  << "Copyright \u00A9 2026 Velmora" << QRect(16, 600, 297, 17) << "bold";
    }
    void layout() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, rect);
        QFETCH(QString, font);
        // Declared before the window, which is given its address: locals go in reverse order, so
        // the window is destroyed first and its pointer stays valid throughout.
        FakePrompts prompts;
        frm_main w(&prompts, [] {});
        // The version is joined to the title by the compiler, so VELMORA_VERSION has to be a
        // string literal.
        QCOMPARE(w.windowTitle(), QStringLiteral("Velmora V" VELMORA_VERSION));
        // The rightmost controls end at x = 521 (TxtRxBuf: 8 + 513), which leaves 8 pixels on the
        // right, as on the left. Widening a control means changing this size too.
        QCOMPARE(w.size(), QSize(529, 632));
        // The search goes by object name and gives null when no control has it; QVERIFY then
        // leaves the test before the pointer is used.
        auto* c = w.findChild<QWidget*>(name);
        QVERIFY(c);
        QCOMPARE(c->geometry(), rect);
        // An empty text in a row means unchecked for a label, as with Picture1 and lbl_File.
        // TxtRxBuf is none of the three kinds, so its text is not compared either.
        if (auto* b = qobject_cast<QPushButton*>(c))
            QCOMPARE(b->text(), text);
        else if (auto* l = qobject_cast<QLabel*>(c); l && !text.isEmpty())
            QCOMPARE(l->text(), text);
        else if (auto* combo = qobject_cast<QComboBox*>(c))
            QCOMPARE(combo->currentText(), text);
        // family() gives the family that was asked for, not the one the system found, so the font
        // checks also pass on a machine without Arial or Courier New.
        const QFont f = c->font();
        if (font == "courier") {
            QCOMPARE(f.family(), QStringLiteral("Courier New"));
            QCOMPARE(f.pointSizeF(), 8.25);
        } else {
            QCOMPARE(f.family(), QStringLiteral("Arial"));
            QCOMPARE(f.pointSize(), 9);
            QCOMPARE(f.bold(), font == "bold");
            QCOMPARE(f.italic(), font == "italic");
        }

        // Resizing the window moves nothing.
        w.show();
        // One size above 529 by 632 and one below it: a layout manager would stretch the controls
        // in the first case and squeeze them in the second.
        w.resize(800, 900);
        QCOMPARE(c->geometry(), rect);
        w.resize(300, 200);
        QCOMPARE(c->geometry(), rect);
    }

    void startUp() {
        FakePrompts prompts;
        ComMappingDir config;
        frm_main w(&prompts, [] {});
        w.show();
        // focusWidget() is null until the window is active. This is also the last wait before the
        // "as created" checks: another one placed above them could let the 500 ms poll run and
        // change the controls.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.port_combo->count(), 8);
        QCOMPARE(w.port_combo->itemText(7), QStringLiteral("Com8"));
        // The item data counts from 0 and the label from 1, so Com8 carries 7. The other tests
        // follow the same shift: config.link(2, ...) goes with setCurrentIndex(1).
        QCOMPARE(w.port_combo->itemData(7).toInt(), 7);
        QVERIFY(!w.port_combo->isEditable());
        // Nothing is linked in config here, so the tip is the bare device path. For a linked entry
        // it reads "device via entry", as outsideTextShowsAsItIs checks.
        QCOMPARE(w.port_combo->itemData(0, Qt::ToolTipRole).toString(), QStringLiteral("/dev/ttyS0"));
        // The logo and the icon are drawn for the screen's scale (also run with QT_SCALE_FACTOR=2), not scaled.
        const qreal scale = w.devicePixelRatioF();
        // The logical size stays the same at any scale: at scale 2 the pixmap holds 186 by 94 real
        // pixels and still measures 93 by 47.
        QCOMPARE(w.Picture1->pixmap().deviceIndependentSize(), QSizeF(93, 47));
        QCOMPARE(w.Picture1->pixmap().devicePixelRatio(), scale);
        const QString logoFile = scale > 1 ? ":/velmora/logo@2x.png" : ":/velmora/logo.png";
        // Images in different formats compare as unequal even when they look alike, so both sides
        // are brought to one format first.
        QCOMPARE(w.Picture1->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 QImage(logoFile).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        const QPixmap icon = w.windowIcon().pixmap(QSize(32, 32), scale);
        QCOMPARE(icon.size(), QSize(32, 32) * scale);
        QCOMPARE(icon.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 QImage(scale > 1 ? ":/velmora/icon@2x.png" : ":/velmora/icon.png")
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied));
        // Before the first poll every control is as created and the focus is on Open.
        QCOMPARE(enabledCommands(w).size(), 5);
        QCOMPARE(QApplication::focusWidget(), w.CmdFile);
        // QCOMPARE wants the same type on both sides, hence the cast of the status constant to
        // what Get_Status() returns.
        QCOMPARE(w.statusModule().Get_Status(), std::int16_t(ST_PORTSELECT));
        QVERIFY(w.statusTimer().isActive());
        QCOMPARE(w.statusTimer().interval(), 500);
        // The transmit timer is set up with the window but stands still until a transfer;
        // clickThroughToTransfer sees it running.
        QVERIFY(!w.txTimer().isActive());
        QCOMPARE(w.txTimer().interval(), 10);
        QCOMPARE(w.txTimer().timerType(), Qt::PreciseTimer);

        // The poll disables the three later commands and moves the focus from Open to the port
        // list. The brackets around the list keep the preprocessor from taking its comma as one
        // between macro arguments.
        QTRY_COMPARE_WITH_TIMEOUT(enabledCommands(w), (QStringList{"port_combo", "CmdComPort"}), 5000);
        QCOMPARE(QApplication::focusWidget(), w.port_combo);
        QVERIFY(w.CmdRestart->isEnabled());
        QVERIFY(w.Cmd_Close->isEnabled());
    }

    void tabOrder() {
        FakePrompts prompts;
        frm_main w(&prompts, [] {});
        QStringList order;
        QWidget* c = w.CmdFile;
        do {
            // The chain also holds widgets that Tab skips, such as labels, so the focus policy
            // sorts them out. Disabled controls would stay in the chain, so the result does not
            // depend on the poll.
            if (c->focusPolicy() & Qt::TabFocus)
                order << c->objectName();
            // The chain is a ring, so the walk comes back to CmdFile and the loop ends.
            c = c->nextInFocusChain();
        } while (c != w.CmdFile);
        QCOMPARE(order, (QStringList{"CmdFile", "CmdStart", "Cmd_Click0", "CmdRestart", "TxtRxBuf", "Cmd_Close",
                                     "CmdComPort", "port_combo", "Picture1"}));
    }

    void keysOnTheControls_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("disabledBeforeRelease"); // the button is disabled while the key is held
        QTest::addColumn<QStringList>("pressed");        // the buttons whose click ran
        QTest::addColumn<QString>("log");                // the device log afterwards
        const Qt::KeyboardModifiers none;
        QTest::newRow("Return on Connect")
            << "CmdComPort" << int(Qt::Key_Return) << none << false << QStringList{"CmdComPort"} << "";
        QTest::newRow("Enter on the keypad on Connect")
            << "CmdComPort" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false
            << QStringList{"CmdComPort"} << "";
        QTest::newRow("Space on Connect")
            << "CmdComPort" << int(Qt::Key_Space) << none << false << QStringList{"CmdComPort"} << "";
        QTest::newRow("Return on Open, disabled")
            << "CmdFile" << int(Qt::Key_Return) << none << false << QStringList() << "";
        // Shows that the click belongs to the release: if it ran on the press, CmdComPort would
        // already be in the list.
        QTest::newRow("Return on Connect, disabled before the key is let go")
            << "CmdComPort" << int(Qt::Key_Return) << none << true << QStringList() << "";
        // The log takes typed keys, so Return leaves one line break in it, and no button answers
        // in its place.
        QTest::newRow("Return in the device log")
            << "TxtRxBuf" << int(Qt::Key_Return) << none << false << QStringList() << "\n";
        QTest::newRow("Return in the port list")
            << "port_combo" << int(Qt::Key_Return) << none << false << QStringList() << "";
    }
    void keysOnTheControls() {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, disabledBeforeRelease);
        QFETCH(QStringList, pressed);
        QFETCH(QString, log);
        FakePrompts prompts;
        ComMappingDir config;
        PtyPair device;
        QVERIFY(config.link(1, device.devicePath()));
        frm_main w(&prompts, [] {});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Without this wait, Open would still be enabled as created, and the row that presses
        // Return on it while disabled would test something else.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), w.port_combo, 5000); // as the first poll leaves it
        QStringList clicked;
        // All the buttons are watched, not just the target, so a key that sets off some other
        // button is noticed as well.
        for (QPushButton* button : w.findChildren<QPushButton*>())
            connect(button, &QPushButton::clicked, this, [&clicked, button] { clicked << button->objectName(); });

        auto* target = w.findChild<QWidget*>(control);
        QVERIFY(target);
        // A disabled control cannot take the focus. The key events below are sent straight to the
        // target, so they reach it all the same.
        if (target->isEnabled()) {
            target->setFocus();
            QCOMPARE(QApplication::focusWidget(), target);
        }
        // Press and release are sent apart, which leaves room to disable the button while the key
        // is down.
        QTest::keyPress(target, Qt::Key(key), modifiers);
        if (disabledBeforeRelease)
            target->setEnabled(false);
        QTest::keyRelease(target, Qt::Key(key), modifiers);

        QCOMPARE(clicked, pressed);
        // Connect's own handler ran: the port is open and the status moves on.
        QCOMPARE(w.comm().PortOpen(), !pressed.isEmpty());
        QCOMPARE(w.statusModule().Get_Status(), std::int16_t(pressed.isEmpty() ? ST_PORTSELECT : ST_CONNECTED));
        QCOMPARE(w.TxtRxBuf->toPlainText(), log);
        QCOMPARE(w.port_combo->currentText(), QStringLiteral("Com1"));
        QVERIFY(prompts.warnings.isEmpty());
    }

    void keyboardWalk() {
        // The whole upgrade with the keyboard alone, against the simulated device: each key goes where the
        // status poll has left the focus.
        UpgradeBench b;
        frm_main& w = *b.window;
        const QByteArray content = patternBytes(5000);
        // The answer for the file dialog has to be in place before Return on Open asks for it.
        b.prompts.answer = b.writeFile(content);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), w.port_combo, 5000);

        // In the tab order CmdComPort comes just before port_combo, so one step back is enough.
        press(Qt::Key_Backtab, Qt::ShiftModifier); // from the port list back to Connect
        QCOMPARE(QApplication::focusWidget(), w.CmdComPort);
        press(Qt::Key_Return);
        // No wait is needed: the port is opened inside the click handler. The focus, in contrast,
        // moves on with a later poll.
        QVERIFY(w.comm().PortOpen());

        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), w.CmdFile, 5000);
        press(Qt::Key_Return);
        QCOMPARE(w.lbl_File->text(), QStringLiteral("fw.bin"));

        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), w.CmdStart, 5000);
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(w.TxtRxBuf->toPlainText().contains("Upgrade mode ready."), 5000);

        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), w.Cmd_Click0, 5000);
        press(Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY2(b.waitForEnd(), qPrintable(b.diagnostics()));
        const SimulatedDevice::Summary& s = b.device->lastSummary();
        QVERIFY2(s.complete, qPrintable(s.outcome));
        QFile got(s.savedPath);
        QVERIFY(got.open(QIODevice::ReadOnly));
        // The whole content is compared, so a lost byte or padding kept at the end fails the test.
        // 5000 is no multiple of 1024 (4 x 1024 = 4096 leaves 904), so the file does not end on
        // such a boundary.
        QVERIFY(got.readAll() == content);
        // Every command ran once: one file dialog, one request, one start.
        QCOMPARE(b.prompts.filtersAsked.size(), 1);
        QCOMPARE(w.TxtRxBuf->toPlainText().count("Upgrade mode ready."), 1);

        frm_FileSend* dialog = w.fileSend().instance();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->Lbl_TxFileName->text(), QStringLiteral("Download complete. Please power cycle device."));
        dialog->activateWindow(); // as a window manager gives a new window the keyboard
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog->Cmd_OK);
        press(Qt::Key_Return);
        // The dialog is gone from fileSend() as soon as the key has been handled, so the pointer
        // taken above is not used past this line.
        QVERIFY(!w.fileSend().instance());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), w.CmdRestart, 5000);

        press(Qt::Key_Return);
        // Restart resets the status and clears the log within the click; the focus returns to the
        // port list at a later poll, hence the wait below.
        QCOMPARE(w.statusModule().Get_Status(), std::int16_t(ST_PORTSELECT));
        QVERIFY(w.TxtRxBuf->toPlainText().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), w.port_combo, 5000);
        QVERIFY(w.CmdComPort->isEnabled());
        // Neither OK in the dialog nor Restart may run the callback that ends the program.
        QCOMPARE(b.programEnded, 0);
    }

    void connectFailureShowsTheReason() {
        FakePrompts prompts;
        ComMappingDir config;
        QVERIFY(config.link(2, QStringLiteral("/dev/velmora-unplugged")));
        frm_main w(&prompts, [] {});
        w.port_combo->setCurrentIndex(1);
        // The window is not shown and no poll has run, so Connect is still enabled as created and
        // takes the click.
        QTest::mouseClick(w.CmdComPort, Qt::LeftButton);
        QCOMPARE(prompts.warnings,
                 QStringList{QStringLiteral("Unable to connect. Please verify COM port information.")});
        // The warning itself is a fixed sentence; the device path that tells the cause goes into
        // the details.
        QVERIFY(prompts.details.first().contains(QStringLiteral("/dev/velmora-unplugged")));
        QVERIFY(!w.comm().PortOpen());
    }

    void outsideTextShowsAsItIs() {
        // A file name, a device path and a connect-failure reason can hold anything, markup included (a
        // name cannot hold "/", so the markup here is an opening tag and an entity).
        const QString markup = QStringLiteral("<b>fw&amp;.bin");
        FakePrompts prompts;
        ComMappingDir config;
        QVERIFY(config.link(3, QStringLiteral("/dev/<i>gone</i>")));
        prompts.answer = QStringLiteral("/tmp/") + markup;
        frm_main w(&prompts, [] {});
        w.flow().CmdFile_Click();
        // If the label took the name as markup, the tag would vanish and the entity would turn
        // into one character, leaving "fw&.bin".
        QCOMPARE(shownText(w.lbl_File), markup);
        w.port_combo->showPopup(); // refreshes the tool tips
        QCOMPARE(shownText(w.port_combo->itemData(2, Qt::ToolTipRole).toString()),
                 QStringLiteral("/dev/<i>gone</i> via %1").arg(config.entryPath(3)));

        w.port_combo->setCurrentIndex(2);
        w.flow().CmdComPort_Click();
        // value(0) gives an empty string when no detail was recorded, so the next check fails in
        // the normal way instead of the program stopping on a bad index.
        const QString reason = prompts.details.value(0);
        QVERIFY(reason.contains(QStringLiteral("/dev/<i>gone</i>")));
        // The message box is built here but not run, so the test can read its labels without
        // anyone having to close it.
        const auto box = WidgetPrompts::warningBox(&w, prompts.warnings.value(0), reason);
        QStringList shown;
        for (const QLabel* label : box->findChildren<QLabel*>())
            shown << shownText(label);
        // contains() on a string list looks for an equal entry, so one label has to show the
        // complete reason, unchanged.
        QVERIFY2(shown.contains(reason), qPrintable(shown.join(" | ")));
        QVERIFY(shown.contains(QStringLiteral("Unable to connect. Please verify COM port information.")));
    }

    void clickThroughToTransfer() {
        FakePrompts prompts;
        ComMappingDir config;
        PtyPair device;
        QVERIFY(config.link(1, device.devicePath()));
        QTemporaryDir files;
        // filePath() only puts the name together; this test creates no such file.
        prompts.answer = files.filePath(QStringLiteral("fw-1.0.bin"));
        // Declared before the window, so the counter outlives the callback that refers to it.
        int ended = 0;
        frm_main w(&prompts, [&] { ++ended; });
        w.show();
        // Both halves are needed: Connect is enabled from the start, and only a disabled Open
        // shows that the first poll has run.
        QTRY_VERIFY_WITH_TIMEOUT(w.CmdComPort->isEnabled() && !w.CmdFile->isEnabled(), 5000);

        QTest::mouseClick(w.CmdComPort, Qt::LeftButton);
        QVERIFY(prompts.warnings.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(w.CmdFile->isEnabled(), 5000);
        // The focus is compared without a wait, so the poll has to enable Open and give it the
        // focus in the same pass.
        QCOMPARE(QApplication::focusWidget(), w.CmdFile);

        QTest::mouseClick(w.CmdFile, Qt::LeftButton);
        QCOMPARE(w.lbl_File->text(), QStringLiteral("fw-1.0.bin"));
        QTRY_VERIFY_WITH_TIMEOUT(w.CmdStart->isEnabled(), 5000);

        QTest::mouseClick(w.CmdStart, Qt::LeftButton);
        QCOMPARE(device.readAtLeast(8), QByteArray::fromHex("757067726164650D"));
        device.write("\r\nUpgrade ready. Send 1 to start, 2 to exit.\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(w.TxtRxBuf->toPlainText().contains("Upgrade ready."), 5000);
        // The button does not depend on the device's text: in restartLeavesUpgradeModeOnTheLine it
        // becomes enabled with no answer at all.
        QTRY_VERIFY_WITH_TIMEOUT(w.Cmd_Click0->isEnabled(), 5000);
        QCOMPARE(QApplication::focusWidget(), w.Cmd_Click0);

        QTest::mouseClick(w.Cmd_Click0, Qt::LeftButton);
        QCOMPARE(device.readAtLeast(1), QByteArray("1"));
        QCOMPARE(w.statusModule().Get_Status(), std::int16_t(ST_WAITRECEIVER));

        device.write("C");
        // Waiting for the first C in the log makes the next check count: the byte has arrived and
        // still no dialog is there. It takes the second C to open it.
        QTRY_VERIFY_WITH_TIMEOUT(w.TxtRxBuf->toPlainText().endsWith('C'), 5000);
        QVERIFY(!w.fileSend().instance());
        device.write("C");
        QTRY_VERIFY_WITH_TIMEOUT(w.fileSend().instance() && w.fileSend().instance()->isVisible(), 5000);
        QCOMPARE(w.statusModule().Get_Status(), std::int16_t(ST_TRANSFER));
        QVERIFY(w.TxtRxBuf->toPlainText().endsWith("CC"));
        QTRY_VERIFY_WITH_TIMEOUT(w.txTimer().isActive(), 5000);
        // During the transfer all five commands are disabled, the port list included.
        QVERIFY(enabledCommands(w).isEmpty());

        // Restart is refused during a transfer; closing the window unloads the dialog and ends the program.
        QTest::mouseClick(w.CmdRestart, Qt::LeftButton);
        QCOMPARE(w.statusModule().Get_Status(), std::int16_t(ST_TRANSFER));
        QTest::mouseClick(w.Cmd_Close, Qt::LeftButton);
        QVERIFY(!w.fileSend().instance());
        // Exactly one: closing must not run the callback twice.
        QCOMPARE(ended, 1);
    }

    void aLostLineIsToldInTheLog() {
        FakePrompts prompts;
        ComMappingDir config;
        PtyPair device;
        QVERIFY(config.link(2, device.devicePath()));
        frm_main w(&prompts, [] {});
        w.show();
        w.port_combo->setCurrentIndex(1);
        w.flow().CmdComPort_Click();
        QVERIFY(w.comm().PortOpen());
        device.write("boot> ");
        // The text has no line end and must be in the log before the line drops, because the check
        // below relies on the notice starting on a line of its own after it.
        QTRY_VERIFY_WITH_TIMEOUT(w.TxtRxBuf->toPlainText().endsWith("boot> "), 5000);

        device.closeMaster(); // the adapter is unplugged
        QTRY_VERIFY_WITH_TIMEOUT(!w.comm().PortOpen(), 5000);
        // The log is compared as soon as the port is seen closed, so the notice must be written by
        // the time the event loop returns. The whole text is compared, which also rules out a
        // second notice.
        QCOMPARE(
            w.TxtRxBuf->toPlainText(),
            QStringLiteral("boot> \n\u2014 Com2 closed: the device is gone (%1). Click Restart, then Connect. \u2014\n")
                .arg(device.devicePath()));
    }

    void restartLeavesUpgradeModeOnTheLine() {
        FakePrompts prompts;
        ComMappingDir config;
        PtyPair device;
        QVERIFY(config.link(1, device.devicePath()));
        prompts.answer = QStringLiteral("/tmp/x.bin");
        frm_main w(&prompts, [] {});
        w.show();
        // The handlers are called directly, one after another with no poll between them, so
        // whether a button is enabled yet plays no part.
        w.flow().CmdComPort_Click();
        w.flow().CmdFile_Click();
        w.flow().CmdStart_Click();
        // Cmd_Click0 is enabled at creation too, so the disabled CmdStart is what proves that a
        // poll has seen the new status.
        QTRY_VERIFY_WITH_TIMEOUT(w.Cmd_Click0->isEnabled() && !w.CmdStart->isEnabled(), 5000);
        // Seven letters and the carriage return make the 8 bytes. Reading them here clears the
        // line, so the next read gets only what Restart sends.
        QCOMPARE(device.readAtLeast(8), QByteArray("upgrade\r"));
        QTest::mouseClick(w.CmdRestart, Qt::LeftButton);
        // This is the "2 to exit" of the device's menu in clickThroughToTransfer: Restart takes
        // the device out of upgrade mode.
        QCOMPARE(device.readAtLeast(1), QByteArray("2"));
        QCOMPARE(w.statusModule().Get_Status(), std::int16_t(ST_PORTSELECT));
        QVERIFY(w.lbl_File->text().isEmpty());
        // Restart forgets the file and goes back to the port selection, but it leaves the port
        // open.
        QVERIFY(w.comm().PortOpen());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), w.port_combo, 5000);
    }
};

// The macro supplies a main() with a QApplication, which widgets need, and runs the private slots.
// The .moc include has to come after the class, because the class with Q_OBJECT is defined in a
// .cpp file.
QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
