// The language a program speaks: chosen from the user's languages or given, our own translations and Qt's (its
// dialogs' buttons) put in together, built into the program (on Windows, Qt's too), and a text for people kept in
// English for the records beside the operator's language.

#include "text/LanguageChoice.h"
#include "text/UserText.h"

#include <QCoreApplication>
#include <QTest>

// Checks how LanguageChoice picks and applies a language and how UserText carries one text in two.
// The first tests are pure lookups, from a list of the user's languages or a command line to a
// code. The later ones call use(), which changes what the whole process translates, and then read
// the result back through QCoreApplication::translate or UserText. Where a test has a _data
// partner, Qt Test runs it once per row, with a new LanguageChoice in those that need one.
class tst_languagechoice : public QObject {
    Q_OBJECT

private slots:
    // The first entry that matches a language we speak wins, and later ones no longer count: fr-FR
    // is passed over for de-DE, but en-GB ends the search before de-DE. With no match, or an empty
    // list, the answer is "en".
    void theUsersLanguages_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("code");
        QTest::newRow("German in Austria") << QStringList{"de-AT", "de"} << "de";
        QTest::newRow("Simplified Chinese") << QStringList{"zh-Hans-CN", "zh-CN", "zh"} << "zh_CN";
        // The script decides here, not the region: Hans gives zh_CN although the region is SG.
        QTest::newRow("Chinese of Singapore") << QStringList{"zh-Hans-SG"} << "zh_CN";
        QTest::newRow("traditional Chinese is not ours") << QStringList{"zh-Hant-TW", "zh-TW"} << "en";
        QTest::newRow("French, then German") << QStringList{"fr-FR", "de-DE"} << "de";
        QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "en";
        QTest::newRow("none we speak") << QStringList{"fr-FR", "it"} << "en";
        QTest::newRow("the C locale") << QStringList{"C"} << "en";
        QTest::newRow("nothing") << QStringList{} << "en";
    }
    void theUsersLanguages() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, code);
        QCOMPARE(LanguageChoice::codeFor(uiLanguages), code);
    }

    // An empty code means that no language was asked for. Both "--language de" and
    // "--language=zh_CN" are read.
    void aCodeOnTheCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("code");
        QTest::newRow("none") << QStringList{"velmora-cli", "--port", "Com1", "fw.bin"} << "";
        QTest::newRow("apart") << QStringList{"velmora-cli", "--language", "de", "fw.bin"} << "de";
        QTest::newRow("joined") << QStringList{"velmora-station", "--language=zh_CN"} << "zh_CN";
        // After "--" an argument is a file name, even one spelled like the option.
        QTest::newRow("a file after --") << QStringList{"velmora-cli", "--", "--language"} << "";
        // The option as last argument has nothing after it to read, and counts as not given.
        QTest::newRow("without its value") << QStringList{"velmora-cli", "--language"} << "";
    }
    void aCodeOnTheCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, code);
        QCOMPARE(LanguageChoice::askedIn(arguments), code);
    }

    void aLanguageWeDoNotSpeakIsRefused() {
        LanguageChoice choice;
        // use() returns the reason on refusal and std::nullopt on success; a refused code leaves
        // the current language as it was.
        QCOMPARE(choice.use(QStringLiteral("fr")), QStringLiteral("the language 'fr' is none of en, de, zh_CN"));
        QCOMPARE(choice.current(), QStringLiteral("en"));
        QCOMPARE(LanguageChoice::problemWith(QStringLiteral("zh_CN")), std::nullopt);
    }

    // Qt's own texts (the buttons of every dialog) come with ours, and English again takes both away.
    void qtsOwnTextsComeWithOurs_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << "de"
                                << "Abbrechen";
        QTest::newRow("Simplified Chinese") << "zh_CN" << QString::fromUtf8("取消");
    }
    void qtsOwnTextsComeWithOurs() {
        QFETCH(QString, code);
        QFETCH(QString, cancel);
        LanguageChoice choice;
        QCOMPARE(choice.use(code), std::nullopt);
        QCOMPARE(choice.current(), code);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        QCOMPARE(choice.use(QStringLiteral("en")), std::nullopt);
        // With no translation installed, translate() returns its source text, so "Cancel" here
        // shows that the German or Chinese one is gone.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    // Our own texts are built into the program, in each language.
    void ourTextsAreBuiltIn_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("reason");
        QTest::newRow("English") << "en"
                                 << "no verdict from the device within 1 min";
        QTest::newRow("German") << "de"
                                << "kein Urteil des Geräts innerhalb von 1 min";
        QTest::newRow("Simplified Chinese") << "zh_CN" << QString::fromUtf8("设备未在 1 分钟 内给出判定");
    }
    void ourTextsAreBuiltIn() {
        QFETCH(QString, code);
        QFETCH(QString, reason);
        LanguageChoice choice;
        QCOMPARE(choice.use(code), std::nullopt);
        // The limit is a UserText of its own, so it is translated too: in Chinese "%1 min" becomes
        // "1 分钟" before it fills the outer %1, while english() builds "1 min" from the same parts.
        const UserText said = UserText::translate("FailureText", "no verdict from the device within %1")
                                  .arg(UserText::translate("TimeoutText", "%1 min").arg(1));
        QCOMPARE(said.shown(), reason);
        QCOMPARE(said.english(), QStringLiteral("no verdict from the device within 1 min"));
    }

    // A reason keeps its English for the record whatever the operator reads, its arguments too.
    void aTextInBothLanguages() {
        LanguageChoice choice;
        QCOMPARE(choice.use(QStringLiteral("de")), std::nullopt);
        const UserText inner = UserText::translate("QPlatformTheme", "Cancel");
        // The plain pattern has no translation; only the inner text differs, giving "[Cancel]
        // Com3" in English and "[Abbrechen] Com3" in German.
        const UserText text = UserText::plain(QStringLiteral("[%1] %2")).arg(inner, QStringLiteral("Com3"));
        QCOMPARE(text.english(), QStringLiteral("[Cancel] Com3"));
        QCOMPARE(text.shown(), QStringLiteral("[Abbrechen] Com3"));
        QCOMPARE(UserText::plain(QStringLiteral("%1 s")).arg(12).shown(), QStringLiteral("12 s"));
    }
};

// Creates a QCoreApplication without a GUI, which is enough for looking up translations, so no
// display is needed.
QTEST_GUILESS_MAIN(tst_languagechoice)
#include "tst_languagechoice.moc"
