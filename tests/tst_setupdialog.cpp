// The station's Set up dialog, the real one offscreen: a profile saved unchanged keeps every key and value, those
// it has no field for among them; an edit the station would refuse, or one that would read back otherwise, is
// refused with the reason and leaves the file on the disk as it was.

#include "line/LockPassword.h"
#include "line/StationProfile.h"
#include "station/SetupDialog.h"
#include "support/BlockLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The dialog with the engineer's answers given: the file Save asks for, and what it tells.
class AnsweredSetup : public SetupDialog {
public:
    AnsweredSetup(const StationProfile& start, const QString& saveAs) : SetupDialog(start), saveAs(saveAs) {}
    QStringList told;

    // The field beside its label, as the engineer finds it.
    QWidget* field(const QString& label) {
        auto* form = qobject_cast<QFormLayout*>(layout());
        for (int row = 0; form && row < form->rowCount(); ++row) {
            const QLayoutItem* labelItem = form->itemAt(row, QFormLayout::LabelRole);
            const auto* text = labelItem ? qobject_cast<QLabel*>(labelItem->widget()) : nullptr;
            if (text && text->text() == label)
                return form->itemAt(row, QFormLayout::FieldRole)->widget();
        }
        return nullptr;
    }
    void save() { findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click(); }

protected:
    QString askWhereToSave(const QString&) override { return saveAs; }
    void tell(const QString& problem) override { told << problem; }

private:
    QString saveAs;
};

// The lock of "Ligne 3, été", made elsewhere.
const QByteArray kLock = "pbkdf2-sha256$1000$Zml4ZWQgc2FsdCAxNiBieQ==$94QT3Kv79xKyCgSDRqFaSQ5+rbXp8KAWZMIWu7XrGc4=";

// A profile that gives every key, with the values a station would not take by default.
QByteArray everyKey(const QByteArray& sha256) {
    return "# Line 3, by the door\n"
           "name = Line 3\n"
           "image = fw.bin\n"
           "sha256 = " +
           sha256 +
           "\n"
           "port = Com1\n"
           "port = Com2\n"
           "next-device = output\n"
           "pass-text = Image verified\n"
           "pass-text = OK\n"
           "fail-text = Checksum error\n"
           "id-pattern = Serial: (\\S+)\n"
           "answer-timeout = 0.25\n"
           "start-timeout = 90\n"
           "silence-timeout = 12.5\n"
           "verdict-timeout = 7.125\n"
           "max-resends = 4\n"
           "answer-delay = 50\n"
           "baud = 9600\n"
           "no-request = yes\n"
           "count = 500\n"
           "results = results.jsonl\n"
           "log-dir = logs\n"
           "language = de\n"
           "lock = " +
           kLock + "\n";
}

// The key = value lines, in any order.
QStringList settingLines(const QByteArray& text) {
    QStringList lines;
    for (const QString& line : QString::fromUtf8(text).split(u'\n'))
        if (!line.isEmpty() && !line.startsWith(u'#'))
            lines << line;
    lines.sort();
    return lines;
}

// The file's text, its line ends read alike on every platform.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? file.readAll() : QByteArray();
}

// A station's folder: the image and the profile beside it.
// A profile of the line above, and keys that give the value a station takes without them.
QByteArray keysAtTheirDefaults(const QByteArray& sha256) {
    return "image = fw.bin\nsha256 = " + sha256 +
           "\nport = Com1\nnext-device = replug\nbaud = 115200\nanswer-delay = 0\nscan = off\n";
}

struct Station {
    QTemporaryDir dir;
    QByteArray profileText;
    QString profilePath;
    StationProfile profile;
    explicit Station(QByteArray (*profileOf)(const QByteArray& sha256) = everyKey) {
        const QByteArray image = patternBytes(4000);
        writeTestFile(dir.filePath("fw.bin"), image);
        profileText = profileOf(QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex());
        profilePath = writeTestFile(dir.filePath("line-3.vstation"), profileText);
        const std::variant<StationProfile, QString> read = readStationProfile(profilePath);
        if (const QString* problem = std::get_if<QString>(&read))
            qFatal("%s", qPrintable(*problem));
        profile = std::get<StationProfile>(read);
    }
};

} // namespace

class tst_setupdialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c()); // seconds typed and shown with a decimal point
    }

    void savedUnchangedKeepsEveryKey_data() {
        QTest::addColumn<bool>("defaults");
        QTest::newRow("every key") << false;
        // The engineer wrote them down on purpose: saving leaves them there.
        QTest::newRow("keys at their defaults") << true;
    }
    void savedUnchangedKeepsEveryKey() {
        QFETCH(bool, defaults);
        Station station(defaults ? keysAtTheirDefaults : everyKey);
        const QString again = station.dir.filePath("again.vstation");
        AnsweredSetup setup(station.profile, again);
        setup.save();
        QCOMPARE(setup.told, QStringList());
        QCOMPARE(setup.result(), int(QDialog::Accepted));
        // Set up writes every time-out, and how many resends it takes, as it shows them.
        const QByteArray shownToo = "answer-timeout = 10\nstart-timeout = 60\nsilence-timeout = 30\nmax-resends = 10\n";
        QCOMPARE(settingLines(contentOf(again)), settingLines(station.profileText + (defaults ? shownToo : "")));
        if (!defaults)
            QCOMPARE(setup.savedProfile().line.answerTimeoutMs, 250);
        QCOMPARE(setup.savedProfile().path, QFileInfo(again).absoluteFilePath());
    }

    // A time-out as the engineer types it, to the millisecond, and shown so.
    void anEditedTimeOutIsKept() {
        Station station;
        AnsweredSetup setup(station.profile, station.profilePath);
        auto* box = qobject_cast<QDoubleSpinBox*>(setup.field("Silence time-out"));
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("12.5 s"));
        box->selectAll();
        QTest::keyClicks(box, "2.125");
        setup.save();
        QCOMPARE(setup.told, QStringList());
        QCOMPARE(setup.savedProfile().line.silenceTimeoutMs, 2125);
        QVERIFY(contentOf(station.profilePath).contains("\nsilence-timeout = 2.125\n"));
    }

    // The lock's password, typed twice, goes into the profile as its hash alone; empty fields keep the lock there
    // is; the box unticked takes it away. Two passwords that differ, or none for a new lock, are refused before a
    // byte is written.
    void theLockIsSetKeptOrRemoved_data() {
        QTest::addColumn<bool>("hadLock");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("again");
        QTest::addColumn<QString>("outcome"); // "new", "kept", "none", or what the engineer is told
        QTest::newRow("set") << false << true << "Line 3 engineer"
                             << "Line 3 engineer"
                             << "new";
        QTest::newRow("changed") << true << true << "Line 3 engineer"
                                 << "Line 3 engineer"
                                 << "new";
        QTest::newRow("kept") << true << true << ""
                              << ""
                              << "kept";
        QTest::newRow("removed") << true << false << ""
                                 << ""
                                 << "none";
        const QString differ = QStringLiteral("The two lock passwords differ: type the same one twice.");
        QTest::newRow("typed differently") << false << true << "Line 3 engineer"
                                           << "Line 3 enginer" << differ;
        QTest::newRow("typed once over a lock") << true << true << "Line 3 engineer"
                                                << "" << differ;
        QTest::newRow("no password for a new lock")
            << false << true << ""
            << ""
            << "Type the lock's password twice, or leave the station without a lock.";
    }
    void theLockIsSetKeptOrRemoved() {
        QFETCH(bool, hadLock);
        QFETCH(bool, ticked);
        QFETCH(QString, password);
        QFETCH(QString, again);
        QFETCH(QString, outcome);
        Station station;
        StationProfile start = station.profile;
        if (!hadLock)
            start.lock.clear();
        AnsweredSetup setup(start, station.profilePath);
        auto* box = qobject_cast<QCheckBox*>(setup.field("Lock"));
        auto* first = qobject_cast<QLineEdit*>(setup.field("Lock password"));
        auto* second = qobject_cast<QLineEdit*>(setup.field("Lock password again"));
        QVERIFY(box && first && second);
        QCOMPARE(box->isChecked(), hadLock);
        box->setChecked(ticked);
        QTest::keyClicks(first, password);
        QTest::keyClicks(second, again);
        setup.save();
        const QByteArray text = contentOf(station.profilePath);
        if (outcome != "new" && outcome != "kept" && outcome != "none") {
            QCOMPARE(setup.told, QStringList{outcome});
            QCOMPARE(text, station.profileText);
            return;
        }
        QCOMPARE(setup.told, QStringList());
        const QString lock = setup.savedProfile().lock;
        if (outcome == "none") {
            QVERIFY(lock.isEmpty());
            QVERIFY(!text.contains("lock"));
            return;
        }
        QVERIFY2(text.contains("\nlock = " + lock.toLatin1() + '\n'), text.constData());
        if (outcome == "kept") {
            QCOMPARE(lock.toLatin1(), kLock);
            return;
        }
        QVERIFY(lock.toLatin1() != kLock);
        QVERIFY(LockPassword::opens(lock, password));
        QVERIFY(!LockPassword::opens(lock, QStringLiteral("Ligne 3, été")));
        QVERIFY(!text.contains(password.toUtf8()));
    }

    // The operators' language, each as its own name offers it; the system's leaves the key out.
    void theLanguageIsChosen_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("line"); // in the saved profile; empty for none
        QTest::newRow("the system's") << "the system's language"
                                      << "";
        QTest::newRow("English") << "English"
                                 << "language = en";
        QTest::newRow("Simplified Chinese") << QStringLiteral("中文 (简体)") << "language = zh_CN";
    }
    void theLanguageIsChosen() {
        QFETCH(QString, choice);
        QFETCH(QString, line);
        Station station;
        AnsweredSetup setup(station.profile, station.profilePath);
        auto* box = qobject_cast<QComboBox*>(setup.field("Language"));
        QVERIFY(box);
        QCOMPARE(box->currentText(), QStringLiteral("Deutsch"));
        box->setCurrentText(choice);
        QCOMPARE(box->currentText(), choice);
        setup.save();
        QCOMPARE(setup.told, QStringList());
        const QStringList saved = settingLines(contentOf(station.profilePath)).filter(QRegularExpression("^language "));
        QCOMPARE(saved, line.isEmpty() ? QStringList() : QStringList{line});
        QCOMPARE(setup.savedProfile().language, line.section(QStringLiteral(" = "), 1));
    }

    // Each refused before a byte is written, the profile as it was on the disk.
    void refusedEditsLeaveTheFile_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason"); // what the engineer is told, after "FILE:LINE: " or "FILE: "
        QTest::newRow("an identity pattern without a capture group")
            << "Identity pattern"
            << "Serial: \\S+"
            << "id-pattern 'Serial: \\S+' needs a capture group around the identity, as in 'Serial: (\\S+)'";
        QTest::newRow("a pass text with ' #'")
            << "Pass texts"
            << "Image verified\nImage # verified"
            << "pass-text 'Image # verified' cannot be saved: in a profile a # after white space starts a comment";
        QTest::newRow("a fail text starting with #")
            << "Fail texts"
            << "#ERR"
            << "fail-text '#ERR' cannot be saved: in a profile a # after white space starts a comment";
        QTest::newRow("a name with a tab before #")
            << "Station name"
            << "Line 3\t#A"
            << "name 'Line 3\t#A' cannot be saved: in a profile a # after white space starts a comment";
        QTest::newRow("a name of two lines, the second a key") << "Station name"
                                                               << "Line 3\nport = Com8"
                                                               << "name 'Line 3\nport = Com8' cannot be saved: a "
                                                                  "value in a profile is one line";
    }
    void refusedEditsLeaveTheFile() {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        Station station;
        AnsweredSetup setup(station.profile, station.profilePath);
        QWidget* field = setup.field(label);
        if (auto* line = qobject_cast<QLineEdit*>(field))
            line->setText(text);
        else if (auto* lines = qobject_cast<QPlainTextEdit*>(field))
            lines->setPlainText(text);
        else
            QFAIL("no such field");
        setup.save();
        QCOMPARE(setup.told.size(), 1);
        QVERIFY2(setup.told.first().startsWith(station.profilePath + ":") && setup.told.first().endsWith(reason),
                 qPrintable(setup.told.first()));
        QVERIFY(setup.result() != QDialog::Accepted);
        QCOMPARE(contentOf(station.profilePath), station.profileText);
        QCOMPARE(QDir(station.dir.path()).entryList(QDir::Files), (QStringList{"fw.bin", "line-3.vstation"}));
    }
};

QTEST_MAIN(tst_setupdialog)
#include "tst_setupdialog.moc"
