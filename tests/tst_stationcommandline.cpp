// What velmora-station is started with: its options, the language it speaks (the command line's, else its
// profile's, else the system's) and a language that is none of its own, refused as a usage error.

#include "station/StationCommandLine.h"
#include "station/StationLanguage.h"

#include <QTest>

class tst_stationcommandline : public QObject {
    Q_OBJECT

private slots:
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode"); // -1: the station starts
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message"); // a part of what it says; all of it for a usage error's own line
        QTest::newRow("a profile, started") << QStringList{"--start", "line-3.vstation"} << -1 << ""
                                            << "";
        QTest::newRow("English") << QStringList{"--language", "en"} << -1 << "en"
                                 << "";
        QTest::newRow("German, with =") << QStringList{"--language=de", "line-3.vstation"} << -1 << "de"
                                        << "";
        QTest::newRow("Simplified Chinese") << QStringList{"--language", "zh_CN"} << -1 << "zh_CN"
                                            << "";
        QTest::newRow("help") << QStringList{"--help"} << 0 << ""
                              << "--language <CODE>";
        QTest::newRow("a language of none of ours") << QStringList{"--language", "xx"} << 2 << ""
                                                    << "velmora-station: the language 'xx' is none of en, de, zh_CN\n";
        QTest::newRow("a language's name") << QStringList{"--language=Deutsch"} << 2 << ""
                                           << "velmora-station: the language 'Deutsch' is none of en, de, zh_CN\n";
        QTest::newRow("no language") << QStringList{"--language"} << 2 << ""
                                     << "Missing value after '--language'";
        QTest::newRow("two profiles") << QStringList{"a.vstation", "b.vstation"} << 2 << ""
                                      << "One station profile at a time, not 'b.vstation' as well.\n";
    }
    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, language);
        QFETCH(QString, message);
        const ParsedStationArguments parsed =
            parseStationArguments(QStringList{"/usr/bin/velmora-station"} + arguments);
        QCOMPARE(parsed.options.has_value(), exitCode < 0);
        if (parsed.options) {
            QCOMPARE(parsed.options->language, language);
            QCOMPARE(parsed.options->start, arguments.contains("--start"));
            return;
        }
        QCOMPARE(parsed.exitCode, exitCode);
        if (message.endsWith(u'\n'))
            QCOMPARE(parsed.message, message);
        else
            QVERIFY2(parsed.message.contains(message), qPrintable(parsed.message));
    }

    // The profiles opened one after the other, each with its language key: the command line's language, when it
    // asks for one, holds over all of them.
    void theLanguageSpoken_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QStringList>("profiles");
        QTest::addColumn<QString>("spoken"); // empty: the system's
        QTest::newRow("the command line's") << "de" << QStringList{"zh_CN"} << "de";
        QTest::newRow("the command line's English") << "en" << QStringList{"de"} << "en";
        QTest::newRow("the profile's") << "" << QStringList{"zh_CN"} << "zh_CN";
        QTest::newRow("a profile opened later") << "" << QStringList{"de", "zh_CN"} << "zh_CN";
        QTest::newRow("a later profile without a language") << "" << QStringList{"de", ""} << "";
        QTest::newRow("none of ours asked: the profile's") << "xx" << QStringList{"de"} << "de";
    }
    void theLanguageSpoken() {
        QFETCH(QString, asked);
        QFETCH(QStringList, profiles);
        QFETCH(QString, spoken);
        QString system;
        {
            LanguageChoice choice;
            QCOMPARE(choice.use(), std::nullopt);
            system = choice.current();
        }
        StationLanguage language(asked);
        for (const QString& code : profiles) {
            StationProfile profile;
            profile.language = code;
            const QString before = language.current();
            const bool changed = language.follow(profile);
            QCOMPARE(changed, language.current() != before);
        }
        QCOMPARE(language.current(), spoken.isEmpty() ? system : spoken);
    }
};

QTEST_GUILESS_MAIN(tst_stationcommandline)
#include "tst_stationcommandline.moc"
