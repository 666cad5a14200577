// The progress dialog's free band: the bar, the rate and time left, the time it took, a silent device, a
// cancel by the device; and that none of it covers a designed control.

#include "flow/TransferFigures.h"
#include "flow/TransferProgress.h"
#include "support/Fakes.h"
#include "ui/FileSendHost.h"
#include "ui/frm_FileSend.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

// Checks the progress figures at two levels. The table-driven tests give TransferFigures amounts
// and times in milliseconds and compare the resulting text or percentage, so no widget or real
// clock is involved. The later tests open the dialog through FileSendHost to check its layout,
// then drive a TransferProgress with a FakeClock and read the widgets. Every test builds its own
// objects, so none depends on another having run. Qt Test fills each table from the slot ending in
// _data and runs the matching slot once per row.
class tst_progressband : public QObject {
    Q_OBJECT

private slots:
    void amounts_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << qint64(0) << "0 B";
        QTest::newRow("999") << qint64(999) << "999 B";
        // Units step by 1000, not 1024, and the figure is cut, not rounded: 4194304 bytes are 4.19
        // MB and read 4.1 MB. One decimal is shown below 100 of a unit and none from there on,
        // which is why 99999 keeps its .9 and 100000 has no decimal.
        QTest::newRow("1000") << qint64(1000) << "1.0 KB";
        QTest::newRow("1023") << qint64(1023) << "1.0 KB";
        QTest::newRow("1024") << qint64(1024) << "1.0 KB";
        QTest::newRow("99999") << qint64(99999) << "99.9 KB";
        QTest::newRow("100000") << qint64(100000) << "100 KB";
        QTest::newRow("256 KiB") << qint64(262144) << "262 KB";
        // Cutting keeps the text within its unit; rounding 999.999 would give a four-digit 1000
        // KB.
        QTest::newRow("999999, not 1000 KB") << qint64(999999) << "999 KB";
        QTest::newRow("1000000") << qint64(1000000) << "1.0 MB";
        QTest::newRow("4 MiB") << qint64(4194304) << "4.1 MB";
    }
    void amounts() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(TransferFigures::amount(bytes), text);
    }

    // Times are rounded to the last figure shown, never cut: a loop's summary of 0.798 s per device reads 0.8 s.
    void durations_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.798 s") << qint64(798) << "0.8 s";
        QTest::newRow("0.749 s") << qint64(749) << "0.7 s";
        QTest::newRow("59.949 s") << qint64(59949) << "59.9 s";
        // The format is chosen after rounding. 59950 ms would round to 60.0 s, so it moves on to
        // the minute form, and 3599600 ms likewise becomes 1:00:00 instead of 60:00.
        QTest::newRow("59.95 s is a minute") << qint64(59950) << "1:00";
        QTest::newRow("1:05.6") << qint64(65600) << "1:06";
        QTest::newRow("just under an hour") << qint64(3599600) << "1:00:00";
        QTest::newRow("1:02:03") << qint64(3723000) << "1:02:03";
    }
    void durations() {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(TransferFigures::duration(ms), text);
    }

    void figures_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("sent");
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("speed");
        // With nothing sent there is no rate to divide by, so the text stays empty though time has
        // passed.
        QTest::newRow("block 0 on its way") << qint64(262144) << qint64(0) << qint64(80) << false << 0 << "";
        // The rate is the average since the start: 65536 bytes in 5.8 s are 11299 B/s, cut to 11.2
        // KB/s. The remaining three quarters need 3 x 5.8 = 17.4 s, and the time left is rounded
        // up to 18 s.
        QTest::newRow("a quarter, 115200 baud")
            << qint64(262144) << qint64(65536) << qint64(5800) << false << 25 << "11.2 KB/s, 18 s left";
        QTest::newRow("most of it, over a minute left")
            << qint64(4194304) << qint64(1048576) << qint64(93000) << false << 25 << "11.2 KB/s, 4:39 left";
        // All bytes are sent but the transfer is not complete: 100 percent and a rate, with no
        // time left and no summary yet.
        QTest::newRow("the last block sent")
            << qint64(1025) << qint64(1025) << qint64(200) << false << 100 << "5.1 KB/s";
        QTest::newRow("complete, 256 KiB at 115200 baud")
            << qint64(262144) << qint64(262144) << qint64(23100) << true << 100 << "262 KB in 23.1 s, 11.3 KB/s";
        QTest::newRow("complete over a USB link")
            << qint64(4194304) << qint64(4194304) << qint64(420) << true << 100 << "4.1 MB in 0.4 s, 9.9 MB/s";
        QTest::newRow("complete, 1000 bytes")
            << qint64(1000) << qint64(1000) << qint64(1000) << true << 100 << "1.0 KB in 1.0 s, 1.0 KB/s";
        // An empty file has no rate, so the summary ends after the time. Its 100 percent comes
        // from completion, not from a division by the total; the row below, not yet complete,
        // stays at 0.
        QTest::newRow("complete, an empty file")
            << qint64(0) << qint64(0) << qint64(150) << true << 100 << "0 B in 0.2 s";
        QTest::newRow("an empty file on its way") << qint64(0) << qint64(0) << qint64(50) << false << 0 << "";
        QTest::newRow("complete after an hour") << qint64(40000000) << qint64(40000000) << qint64(3723000) << true
                                                << 100 << "40.0 MB in 1:02:03, 10.7 KB/s";
    }
    void figures() {
        QFETCH(qint64, total);
        QFETCH(qint64, sent);
        QFETCH(qint64, elapsedMs);
        QFETCH(bool, complete);
        QFETCH(int, percent);
        QFETCH(QString, speed);
        TransferFigures f;
        // A start other than zero shows that elapsed time is taken relative to it and not read
        // straight off the clock.
        f.start(1000);
        f.setTotal(total);
        f.setSent(sent);
        if (complete)
            f.complete(1000 + elapsedMs);
        QCOMPARE(f.percent(), percent);
        QCOMPARE(f.speedText(1000 + elapsedMs), speed);
    }

    void silenceIsCountedAndCleared() {
        TransferFigures f;
        f.start(0);
        f.setTotal(5000);
        // Until the first answer, silence counts from the start. The notice appears at exactly
        // 5000 ms, and its seconds are cut: 12900 ms read 12 s.
        QCOMPARE(f.notice(4999), QString());
        QCOMPARE(f.notice(5000), QStringLiteral("No answer for 5 s."));
        QCOMPARE(f.notice(12900), QStringLiteral("No answer for 12 s."));
        f.deviceAnswered(13000); // cleared at the next answer
        QCOMPARE(f.notice(13000), QString());
        QCOMPARE(f.notice(17999), QString());
        QCOMPARE(f.notice(18000), QStringLiteral("No answer for 5 s."));
        f.complete(18500); // only while the transfer runs
        QCOMPARE(f.notice(60000), QString());

        TransferFigures g;
        g.start(0);
        g.setTotal(5000);
        // 754000 ms are 12 min 34 s; from an hour on the seconds are dropped.
        QCOMPARE(g.notice(3 * 3600 * 1000 + 754000), QStringLiteral("No answer for 3 h 12 min."));
        g.reset();
        g.setTotal(5000);
        g.setSent(2048);
        // The cancel notice does not age: it reads the same at 900 and at 99000 ms, where a
        // running transfer would report silence. The percentage stays as well, 2048 of 5000 being
        // 40.96, cut to 40.
        g.cancelledByDevice(900);
        QCOMPARE(g.notice(900), QStringLiteral("Cancelled by the device."));
        QCOMPARE(g.notice(99000), QStringLiteral("Cancelled by the device."));
        QCOMPARE(g.percent(), 40);
        QCOMPARE(g.speedText(900), QString());

        TransferFigures h; // given up by the tool: the bar as it stood, nothing else
        h.start(0);
        h.setTotal(5000);
        h.setSent(3072);
        h.givenUp(20000);
        QCOMPARE(h.percent(), 61);
        QCOMPARE(h.notice(30000), QString());
        QCOMPARE(h.speedText(30000), QString());
    }

    void silenceAtAnyLength_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("59.9 s") << qint64(59999) << "59 s";
        QTest::newRow("a minute") << qint64(60000) << "1 min 0 s";
        QTest::newRow("just under an hour") << qint64(3599999) << "59 min 59 s";
        QTest::newRow("an hour") << qint64(3600000) << "1 h 0 min";
        // Hours are the largest unit, so a day and an hour count on as 25 h.
        QTest::newRow("a day and a bit") << qint64(90061000) << "25 h 1 min";
        QTest::newRow("just under 100 hours") << qint64(359999999) << "99 h 59 min";
        QTest::newRow("100 hours") << qint64(360000000) << "over 99 h";
        // This many milliseconds do not fit in 32 bits, so the value must stay a qint64 all the
        // way.
        QTest::newRow("a year") << qint64(31536000000) << "over 99 h";
    }
    void silenceAtAnyLength() {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(TransferFigures::silence(ms), text);
    }

    void theBandCoversNoDesignedControl() {
        QWidget owner;
        FileSendHost host(&owner, [] {});
        host.Show();
        frm_FileSend* d = host.instance();
        const QList<QWidget*> band{d->progressBar, d->progressText};
        const QStringList designed{"Lbl_cmt1",   "Lbl_cmt2",        "Lbl_cmt3",       "Picture1",
                                   "Lbl_cmt4",   "Lbl_SizeTotal",   "Lbl_cmt5",       "Lbl_SizeTx",
                                   "Lbl_Packet", "Lbl_PacketValue", "Lbl_TxFileName", "Cmd_OK"};
        for (const QString& name : designed) {
            const QWidget* control = d->findChild<QWidget*>(name);
            // Controls are looked up by object name, so a renamed one fails here by name before
            // its null pointer is used below.
            QVERIFY2(control, qPrintable(name));
            // geometry() is relative to the parent widget, so the rectangles compare correctly
            // only while band and control share a parent. Rectangles that merely touch do not
            // intersect.
            for (const QWidget* w : band)
                QVERIFY2(!w->geometry().intersects(control->geometry()),
                         qPrintable(w->objectName() + " covers " + name));
        }
        for (const QWidget* w : band)
            QVERIFY(d->rect().contains(w->geometry()));
    }

    void theLongestTextsFitTheirLine() {
        QWidget owner;
        FileSendHost host(&owner, [] {});
        host.Show();
        frm_FileSend* d = host.instance();
        // Measured in Arial, or in Liberation Sans, which has its metrics; Wine's offscreen platform has neither.
        const QString family = QFontInfo(d->progressText->font()).family();
        if (family != QStringLiteral("Arial") && family != QStringLiteral("Liberation Sans"))
            QSKIP(qPrintable(QStringLiteral("no Arial or Liberation Sans here, only %1").arg(family)));
        const QFontMetrics metrics(d->progressText->font());
        // Near-longest texts of several forms: a notice in minutes, one in hours, a summary and a
        // running rate.
        for (const QString& text :
             {QStringLiteral("No answer for 59 min 59 s."), QStringLiteral("No answer for 99 h 59 min."),
              QStringLiteral("40.0 MB in 1:02:03, 10.7 KB/s"), QStringLiteral("999 KB/s, 59:59 left")})
            QVERIFY2(metrics.horizontalAdvance(text) <= d->progressText->width(), qPrintable(text));
    }

    // The sender's progress reaches the dialog through the run's feed, which moves the figures the band shows.
    void theFeedMovesTheBandBesideTheCaptions() {
        QWidget owner;
        FileSendHost host(&owner, [] {});
        FakeClock clock;
        TransferProgress feed(host, clock);
        host.showFiguresOf(feed);
        // The figures are reset before the dialog is shown again, so a new run does not open with
        // the last one's.
        const auto newRun = [&] {
            feed.reset();
            host.Show();
        };
        newRun();
        // Fetched once and used for all three runs, so the host must keep the same dialog from one
        // Show to the next.
        frm_FileSend* d = host.instance();
        feed.Show_TxStart();
        feed.Show_SizeTotal(3000);
        feed.Show_PacketNo(1);
        feed.Show_SizeTx(1024);
        QTRY_COMPARE(d->progressBar->value(), 34);                // within a few tenths of a second
        QCOMPARE(d->Lbl_SizeTx->text(), QStringLiteral("1.024")); // the designed caption at once, as ever
        feed.deviceAnswered();

        // Cancelled by the device: the designed status line and the disabled OK stay; the band says it.
        feed.Show_TxCancelled();
        // Compared without waiting, unlike the bar above: the end of a run must reach the band at
        // once, with no event loop in between.
        QCOMPARE(d->progressText->text(), QStringLiteral("Cancelled by the device."));
        QCOMPARE(d->Lbl_TxFileName->text(), QStringLiteral("Sending Upgrade File..."));
        QVERIFY(!d->Cmd_OK->isEnabled());
        QCOMPARE(d->progressBar->value(), 34);

        // A later run completes: the whole file, and how long it took on the run's clock.
        newRun();
        feed.Show_TxStart();
        feed.Show_SizeTotal(3000);
        feed.Show_SizeTx(3000);
        // Only this moves the fake clock, so the run lasts exactly 798 ms: 3000 bytes in that time
        // are 3759 B/s, shown as 3.7 KB/s.
        clock.advanceMs(798);
        feed.Show_TxComplete();
        QCOMPARE(d->progressBar->value(), 100);
        QCOMPARE(d->progressText->text(), QStringLiteral("3.0 KB in 0.8 s, 3.7 KB/s"));

        // The next run fails before block 0 (the file is gone): its reason with an empty bar, not the last run's.
        newRun();
        // Checked before any call to the feed, so the previous run's 100 percent and summary must
        // be gone by the time Show returns.
        QCOMPARE(d->progressBar->value(), 0);
        QCOMPARE(d->progressText->text(), QString());
        // The failure comes without a Show_TxStart or a total, so the figures must cope with a run
        // that never began.
        feed.Show_TxFailed(UserText::plain(QStringLiteral("Cancelled: the upgrade file was not found.")));
        QCOMPARE(d->progressBar->value(), 0);
        QCOMPARE(d->Lbl_TxFileName->text(), QStringLiteral("Cancelled: the upgrade file was not found."));
    }
};

// The dialog tests need a QApplication, which QTEST_MAIN creates when Qt Widgets is in use.
QTEST_MAIN(tst_progressband)
#include "tst_progressband.moc"
