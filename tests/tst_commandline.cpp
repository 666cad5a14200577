// Velmora's command line: the answer delay, the language, and what ends the program before it starts.

#include "app/CommandLine.h"

#include <QTest>

// Feeds argument lists to parseCommandLine and checks what comes back: the options or, when the
// program is to end at once, the exit code and the text to show. parse_data fills a table, and Qt
// Test runs parse once for each row, where QFETCH reads the columns by name. No GUI application is
// created for it.
class tst_commandline : public QObject {
    Q_OBJECT

private slots:
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("answerDelayMs"); // -1: the program ends at once
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message"); // a part of what it shows
        QTest::newRow("no options") << QStringList() << 0 << 0 << "";
        QTest::newRow("answer delay") << QStringList{"--answer-delay", "5"} << 5 << 0 << "";
        QTest::newRow("answer delay with =") << QStringList{"--answer-delay=250"} << 250 << 0 << "";
        QTest::newRow("the largest delay") << QStringList{"--answer-delay", "10000"} << 10000 << 0 << "";
        QTest::newRow("help") << QStringList{"--help"} << -1 << 0 << "--answer-delay <MS>";
        // The two literals join at compile time, so VELMORA_VERSION has to be a string literal
        // itself.
        QTest::newRow("version") << QStringList{"--version"} << -1 << 0 << "Velmora " VELMORA_VERSION;
        QTest::newRow("not a number") << QStringList{"--answer-delay", "x"} << -1 << 2 << "not 'x'";
        QTest::newRow("negative") << QStringList{"--answer-delay", "-1"} << -1 << 2 << "from 0 to 10000";
        // With the 10000 row above, this pins the upper limit as inclusive: 10000 is taken, 10001
        // is refused with exit code 2.
        QTest::newRow("too long") << QStringList{"--answer-delay", "10001"} << -1 << 2 << "from 0 to 10000";
        QTest::newRow("unknown option") << QStringList{"--fast"} << -1 << 2 << "Unknown option 'fast'";
        QTest::newRow("an argument") << QStringList{"fw.bin"} << -1 << 2 << "Unexpected argument 'fw.bin'";
        QTest::newRow("English") << QStringList{"--language", "en"} << 0 << 0 << "";
        QTest::newRow("German") << QStringList{"--language", "de"} << 0 << 0 << "";
        QTest::newRow("Simplified Chinese, with =") << QStringList{"--language=zh_CN"} << 0 << 0 << "";
        QTest::newRow("a language of none of ours")
            << QStringList{"--language", "fr"} << -1 << 2 << "velmora: the language 'fr' is none of en, de, zh_CN.\n";
        QTest::newRow("help names the language") << QStringList{"--help"} << -1 << 0 << "--language <CODE>";
    }
    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(int, answerDelayMs);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // The list starts with the program's own path, as argv does; the options follow it.
        const ParsedCommandLine parsed = parseCommandLine(QStringList{"/opt/velmora/velmora"} + arguments);
        // options is tested before it is read. Without options the value becomes -1, which no
        // accepted delay can equal, since the range starts at 0.
        QCOMPARE(parsed.options ? parsed.options->answerDelayMs : -1, answerDelayMs);
        QCOMPARE(parsed.exitCode, exitCode);
        QVERIFY2(parsed.message.contains(message), qPrintable(parsed.message));
        // Both help rows pass these arguments, so both check how the text begins, which contains()
        // cannot show.
        if (arguments == QStringList{"--help"})
            QVERIFY(parsed.message.startsWith("Usage: velmora [options]"));
    }
};

QTEST_GUILESS_MAIN(tst_commandline)
#include "tst_commandline.moc"
