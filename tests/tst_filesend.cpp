// The progress dialog: load steps, display operations, creation on first use, OK by mouse and keyboard.

#include "support/ShownText.h"
#include "ui/FileSendHost.h"
#include "ui/RepaintThrottle.h"
#include "ui/ThousandsFormat.h"
#include "ui/frm_FileSend.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class tst_filesend : public QObject {
    Q_OBJECT

    static QString caption(frm_FileSend* d, const char* name) {
        return d->findChild<QLabel*>(QLatin1String(name))->text();
    }

private slots:
    void showRunsLoadStepsOnce() {
        QWidget owner;
        FileSendHost host(&owner, [] {});
        // Constructing the host creates no dialog; the first display operation does.
        QVERIFY(!host.instance());
        host.Show();
        frm_FileSend* d = host.instance();
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->windowTitle(), QStringLiteral("Sending Upgrade File"));
        QCOMPARE(caption(d, "Lbl_TxFileName"), QStringLiteral("Please wait. Now checking..."));
        QCOMPARE(caption(d, "Lbl_cmt1"), QStringLiteral("Please wait while the file is downloaded."));
        QCOMPARE(caption(d, "Lbl_cmt2"), QStringLiteral("Do not interrupt power to the device"));
        QCOMPARE(caption(d, "Lbl_cmt3"), QStringLiteral("until the upgrade process is complete."));
        QCOMPARE(caption(d, "Lbl_cmt4"), QStringLiteral("File Size (KB)"));
        QCOMPARE(caption(d, "Lbl_cmt5"), QStringLiteral("Bytes Sent (KB)"));
        QCOMPARE(caption(d, "Lbl_Packet"), QStringLiteral("Packet"));
        QVERIFY(caption(d, "Lbl_SizeTotal").isEmpty());
        QVERIFY(!d->Cmd_OK->isEnabled());
        // Without a close button or a system menu the window frame offers no way to close the
        // dialog during a transfer.
        QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(d->windowFlags() & Qt::WindowSystemMenuHint));
        QVERIFY(!(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(d->size(), QSize(382, 204));
        // Position and size are fixed numbers, so this also fails if a layout or the font starts
        // to move the labels.
        QCOMPARE(d->findChild<QLabel*>("Lbl_SizeTotal")->geometry(), QRect(112, 88, 89, 25));

        host.Show_TxStart();
        host.Show_SizeTotal(1024);
        host.Show_PacketNo(0);
        host.Show_SizeTx(1000);
        QCOMPARE(caption(d, "Lbl_TxFileName"), QStringLiteral("Sending Upgrade File..."));
        QCOMPARE(caption(d, "Lbl_SizeTotal"), QStringLiteral("1.024"));
        QCOMPARE(caption(d, "Lbl_PacketValue"), QStringLiteral("0"));
        QCOMPARE(caption(d, "Lbl_SizeTx"), QStringLiteral("1.000"));

        host.Show(); // shown again while it exists: nothing is reset
        // Comparing the pointer shows that no second dialog was made; the size kept below shows
        // that the load steps did not run again on the first.
        QCOMPARE(host.instance(), d);
        QCOMPARE(caption(d, "Lbl_SizeTotal"), QStringLiteral("1.024"));
    }

    void designedCaptionsInTheDialogsFont() {
        // Every English caption fits its control as designed: none is drawn smaller.
        if (!fontsAtHand())
            QSKIP("no fonts to measure captions with");
        QWidget owner;
        FileSendHost host(&owner, [] {});
        host.Show();
        frm_FileSend* d = host.instance();
        const auto inDesignedSize = [d] {
            for (QWidget* control : d->findChildren<QWidget*>())
                if (control->font().pointSize() != 9 || !control->toolTip().isEmpty())
                    return false;
            return true;
        };
        QVERIFY(inDesignedSize());
        host.Show_TxStart();
        QVERIFY(inDesignedSize());
        host.Show_TxComplete();
        QCOMPARE(caption(d, "Lbl_TxFileName"), QStringLiteral("Download complete. Please power cycle device."));
        QVERIFY(inDesignedSize());
    }

    void coloursAsDrawn() {
        // The window is in the system's window colour (what text fields use); the instruction lines show it
        // through, the other labels keep their own opaque face colour.
        QWidget owner;
        FileSendHost host(&owner, [] {});
        host.Show();
        frm_FileSend* d = host.instance();
        // grab() draws the dialog and its children into a pixmap, so the check sees the painted
        // result and not just the palette settings.
        const QImage image = d->grab().toImage();
        const QColor window = d->palette().color(QPalette::Base);
        const QColor face = d->palette().color(QPalette::Window);
        // With a palette that gives both roles the same colour the comparisons below could not
        // tell them apart.
        QVERIFY(window != face);
        auto colourAt = [&](const char* name) {
            const QRect r = d->findChild<QLabel*>(QLatin1String(name))->geometry();
            // right() and bottom() are the last pixels inside the rectangle, so this point lies
            // one pixel in from the corner.
            return image.pixelColor(r.right() - 1, r.bottom() - 1); // a corner no glyph reaches
        };
        QCOMPARE(image.pixelColor(2, d->height() - 2), window);
        QCOMPARE(colourAt("Lbl_cmt1"), window);
        QCOMPARE(colourAt("Lbl_cmt3"), window);
        QCOMPARE(colourAt("Lbl_cmt4"), face);
        QCOMPARE(colourAt("Lbl_SizeTotal"), face);
        QCOMPARE(colourAt("Lbl_TxFileName"), face);
    }

    void redrawingWaitsNotTheCaptions() {
        QWidget window;
        QLabel a(&window), b(&window);
        window.show();
        RepaintThrottle throttle(60000); // an interval no slow machine can overrun
        throttle.aboutToChange(a);       // the first change after a quiet spell draws at once
        QVERIFY(!throttle.holding());
        QVERIFY(a.updatesEnabled());
        throttle.aboutToChange(b); // the next within the interval waits, only the changed caption
        QVERIFY(throttle.holding());
        QVERIFY(!b.updatesEnabled());
        QVERIFY(a.updatesEnabled());
        // Flushing ends the wait without the interval having passed and lets the held label draw
        // again.
        throttle.flush();
        QVERIFY(!throttle.holding());
        QVERIFY(b.updatesEnabled());

        // In the dialog the captions change at once, however fast they come; the end shows at once.
        QWidget owner;
        FileSendHost host(&owner, [] {});
        host.Show();
        frm_FileSend* d = host.instance();
        for (int k = 1; k <= 300; ++k) {
            // The packet number is one byte and wraps: 300 less 256 is 44, the value checked after
            // the loop.
            host.Show_PacketNo(std::uint8_t(k));
            host.Show_SizeTx(k * 1024);
            // Read at every step, not just at the end: the throttle may delay the drawing but must
            // never delay the text.
            QCOMPARE(caption(d, "Lbl_SizeTx"), formatThousands(k * 1024));
        }
        QCOMPARE(caption(d, "Lbl_PacketValue"), QStringLiteral("44"));
        host.Show_TxComplete();
        QVERIFY(!d->repaints.holding());
        QVERIFY(d->Lbl_SizeTx->updatesEnabled());
    }

    void operatorCannotCloseIt() {
        QWidget owner;
        FileSendHost host(&owner, [] {});
        host.Show();
        // close() returns false when the widget refuses the close event.
        QVERIFY(!host.instance()->close());
        QVERIFY(host.instance()->isVisible());
    }

    void okFocusesRestartAndUnloads() {
        QWidget owner;
        int focusMoves = 0;
        // The counter stands in for moving the focus to Restart, so one OK must raise it by
        // exactly one.
        FileSendHost host(&owner, [&] { ++focusMoves; });
        host.Show();
        host.Show_TxComplete();
        frm_FileSend* d = host.instance();
        QCOMPARE(caption(d, "Lbl_TxFileName"), QStringLiteral("Download complete. Please power cycle device."));
        QVERIFY(d->Cmd_OK->isEnabled());
        // The host drops its pointer at once, but the dialog may be destroyed later from the event
        // loop, since OK is clicked inside it. The QPointer turns null when that happens, hence
        // the wait below.
        QPointer<frm_FileSend> old = d;
        QTest::mouseClick(d->Cmd_OK, Qt::LeftButton);
        QCOMPARE(focusMoves, 1);
        QVERIFY(!host.instance());
        QTRY_VERIFY(!old);

        // A display operation with no dialog creates one, hidden, with the load steps first.
        host.Show_PacketNo(7);
        // The new dialog starts from the load steps, so nothing of the completed run shows: OK is
        // disabled and the first caption is back.
        QVERIFY(host.instance());
        QVERIFY(!host.instance()->isVisible());
        QCOMPARE(caption(host.instance(), "Lbl_PacketValue"), QStringLiteral("7"));
        QCOMPARE(caption(host.instance(), "Lbl_TxFileName"), QStringLiteral("Please wait. Now checking..."));
        QVERIFY(!host.instance()->Cmd_OK->isEnabled());
    }

    void okByKeyboard_data() {
        QTest::addColumn<bool>("complete"); // Show_TxComplete has run: OK is enabled
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Return") << true << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        // The keypad's Enter is a key of its own and arrives with the keypad modifier, so it needs
        // its own row beside Return.
        QTest::newRow("Enter on the keypad") << true << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("Space") << true << int(Qt::Key_Space) << Qt::KeyboardModifiers();
        QTest::newRow("Return while OK is disabled") << false << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    }
    void okByKeyboard() {
        QFETCH(bool, complete);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QWidget owner;
        int focusMoves = 0;
        FileSendHost host(&owner, [&] { ++focusMoves; });
        host.Show();
        if (complete)
            host.Show_TxComplete();
        QPointer<frm_FileSend> d = host.instance();
        d->activateWindow();
        // focusWidget() is null while no window of the application is active, so the focus check
        // needs this wait first.
        QVERIFY(QTest::qWaitForWindowActive(d));
        // Tab reaches OK once it is enabled; a disabled OK takes no focus and gets the key all the same.
        QTest::keyClick(d, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), complete ? d->Cmd_OK : nullptr);
        // Sent to the button itself, so the disabled row tests that OK ignores the key and not
        // merely that the key went elsewhere.
        QTest::keyClick(d->Cmd_OK, Qt::Key(key), modifiers);
        QCOMPARE(focusMoves, complete ? 1 : 0);
        // A disabled OK must leave the dialog in place; an enabled one must make the host let go
        // of it.
        QCOMPARE(host.instance() == nullptr, complete);
        if (complete)
            QTRY_VERIFY(!d);
        else
            QVERIFY(d->isVisible());
    }

    void failureShowsReasonAndEnablesOk() {
        QWidget owner;
        FileSendHost host(&owner, [] {});
        host.Show();
        host.Show_TxFailed(UserText::plain(QStringLiteral("The upgrade file could not be read.")));
        QCOMPARE(caption(host.instance(), "Lbl_TxFileName"), QStringLiteral("The upgrade file could not be read."));
        QVERIFY(host.instance()->Cmd_OK->isEnabled());
        // Whatever a reason holds shows as it is.
        host.Show_TxFailed(UserText::plain(QStringLiteral("Cancelled: <b>fw</b>.bin")));
        QCOMPARE(shownText(host.instance()->Lbl_TxFileName), QStringLiteral("Cancelled: <b>fw</b>.bin"));
        QCOMPARE(shownText(host.instance()->Lbl_TxFileName->toolTip()), QStringLiteral("Cancelled: <b>fw</b>.bin"));
    }
};

QTEST_MAIN(tst_filesend)
#include "tst_filesend.moc"
