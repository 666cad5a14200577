// How numbers and device text are shown: the thousands format and the device log's display of control bytes.

#include "ui/DeviceLogView.h"
#include "ui/ThousandsFormat.h"

#include <QLocale>
#include <QPlainTextEdit>
#include <QTest>

// Checks two pieces of display code without a device or the main window: formatThousands, which
// turns a byte count into text with three digits after a mark, and DeviceLogView, which writes
// device text into a QPlainTextEdit. The two table-driven tests take their rows from the matching
// _data method, which Qt Test runs first. The log tests build a new edit box for each run and read
// back its plain text, so they judge what is shown and not how the view keeps it.
class tst_display : public QObject {
    Q_OBJECT
private slots:
    void thousands_data() {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << 0 << "."
                           << "0.000";
        QTest::newRow("5") << 5 << "."
                           << "0.005";
        QTest::newRow("1000") << 1000 << "."
                              << "1.000";
        QTest::newRow("1024") << 1024 << "."
                              << "1.024";
        // The mark goes in once, before the last three digits: 2000000 splits into 2000 and 000,
        // and the 2000 is not grouped again.
        QTest::newRow("2000000, no group separator") << 2000000 << "."
                                                     << "2000.000";
        QTest::newRow("comma mark") << 300000 << ","
                                    << "300,000";
        QTest::newRow("largest") << 2147483647 << "."
                                 << "2147483.647";
    }
    void thousands() {
        QFETCH(int, bytes);
        QFETCH(QString, mark);
        QFETCH(QString, shown);
        QCOMPARE(formatThousands(bytes, mark), shown);
    }

    void thousandsUsesTheLocaleMark() {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // With no mark passed, the default locale supplies it. German writes a comma there, so
        // 1234567 becomes 1234 and 567 around a comma.
        QCOMPARE(formatThousands(1234567), QStringLiteral("1234,567"));
        QLocale::setDefault(saved);
    }

    void logDisplay_data() {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("shown");
        QTest::newRow("CR line") << QStringList{"a\r\nb"} << "a\nb";
        QTest::newRow("CR LF line") << QStringList{"a\r\n\nb"} << "a\nb";
        // Same text as the row above, cut inside the line end. The view has to remember between
        // calls that a CR LF came last, or the LF that opens the second piece would add a blank
        // line.
        QTest::newRow("CR LF split over batches") << QStringList{"a\r\n", "\nb"} << "a\nb";
        QTest::newRow("LF line") << QStringList{"a\nb\n"} << "a\nb\n";
        // Two line ends of the CR LF LF kind make two breaks, so a real blank line survives.
        QTest::newRow("blank line") << QStringList{"a\r\n\n\r\n\nb"} << "a\n\nb";
        QTest::newRow("escape and NUL") << QStringList{QStringLiteral("\x1b[31mX\u0000")}
                                        << QStringLiteral("\u241b[31mX\u2400");
        QTest::newRow("tab and DEL") << QStringList{QStringLiteral("a\tb\x7f")} << QStringLiteral("a\tb\u2421");
        QTest::newRow("markup stays text") << QStringList{"<i>é</i>"} << "<i>é</i>";
    }
    void logDisplay() {
        QFETCH(QStringList, pieces);
        QFETCH(QString, shown);
        QPlainTextEdit box;
        DeviceLogView log(box);
        for (const QString& p : pieces)
            log.appendText(p);
        QCOMPARE(box.toPlainText(), shown);
    }

    void logAppendsAfterTypedTextAndMovesCaret() {
        QPlainTextEdit box;
        DeviceLogView log(box);
        box.setPlainText(QStringLiteral("typed"));
        QTextCursor c = box.textCursor();
        c.setPosition(1);
        box.setTextCursor(c);
        log.appendText(QStringLiteral("dev"));
        QCOMPARE(box.toPlainText(), QStringLiteral("typeddev"));
        log.moveCaretToEnd();
        // Five typed characters and three appended ones put the end at 8; the caret was set to 1
        // before the append.
        QCOMPARE(box.textCursor().position(), 8);
        log.clear();
        QCOMPARE(box.toPlainText(), QString());
    }
};

QTEST_MAIN(tst_display)
#include "tst_display.moc"
