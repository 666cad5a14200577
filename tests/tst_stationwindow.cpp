// The station's window as the operator sees it in each language it speaks, the real widgets offscreen: its
// buttons read back in that language, and no text of the window, its tiles (with each of their big words), its
// Set up, History and Report dialogs cut off. Run at 100 % and again at 200 % (QT_SCALE_FACTOR=2).

#include "line/StationProfile.h"
#include "station/HistoryView.h"
#include "station/PortTile.h"
#include "station/ReportDialog.h"
#include "station/SetupDialog.h"
#include "station/StationLanguage.h"
#include "station/StationWindow.h"
#include "support/BlockLayout.h"
#include "support/ShownText.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// The operator's screen: a common small one.
const QSize kScreen(1366, 768);

// Every text of a window, and its children's, that does not fit where it is shown: "QLabel 'headline':
// 'FEHLGESCHLAGEN' needs 212 px, has 190". Texts that wrap, and what is hidden, are never cut.
QStringList cutTexts(const QWidget* top) {
    QStringList cut;
    const auto check = [&cut](const QWidget* w, const QString& text, int needed, int room) {
        if (!text.isEmpty() && needed > room)
            cut << QStringLiteral("%1 '%2': '%3' needs %4 px, has %5")
                       .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text)
                       .arg(needed)
                       .arg(room);
    };
    QList<const QWidget*> widgets{top};
    for (const QWidget* w : top->findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : std::as_const(widgets)) {
        if (!w->isVisibleTo(top) && w != top)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->wordWrap() || label->text().contains(u'\n'))
                continue;
            const int margins = 2 * (label->margin() + label->frameWidth()) + std::max(0, label->indent());
            check(w, label->text(), label->fontMetrics().horizontalAdvance(label->text()), label->width() - margins);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            // Qt's own style sizes a button to its text: it is cut when the layout gave it less.
            if (!button->text().isEmpty())
                check(w, button->text(), button->sizeHint().width(), button->width());
        } else if (const auto* field = qobject_cast<const QLineEdit*>(w)) {
            check(w, field->placeholderText(), field->fontMetrics().horizontalAdvance(field->placeholderText()),
                  field->width() - 12);
        } else if (const auto* box = qobject_cast<const QComboBox*>(w)) {
            check(w, box->currentText(), box->sizeHint().width(), box->width());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            check(w, group->title(), group->fontMetrics().horizontalAdvance(group->title()) + 16, group->width());
        }
    }
    // A tool bar hides what it has no room for behind its extension button.
    for (const QToolBar* bar : top->findChildren<QToolBar*>())
        for (const QToolButton* extension : bar->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
            if (extension->isVisibleTo(top))
                cut << QStringLiteral("the tool bar '%1' hides actions it has no room for").arg(bar->objectName());
    return cut;
}

QString writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(content);
    return path;
}

} // namespace

class tst_stationwindow : public QObject {
    Q_OBJECT

    QTemporaryDir work;
    StationProfile profile;

private slots:
    void initTestCase() {
        const QByteArray image = patternBytes(3000);
        writeFile(work.filePath("fw.bin"), image);
        const QByteArray sha = QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex();
        // The most a tile shows: Next, a label field, the operator, a lock.
        const QString path =
            writeFile(work.filePath("line.vstation"),
                      "name = Line 3, station A\nimage = fw.bin\nsha256 = " + sha +
                          "\nport = Com1\nport = Com2\nport = Com3\nport = Com4\nnext-device = enter\nscan = required\n"
                          "operator = ask\nlock = "
                          "pbkdf2-sha256$1000$c3RhdGlvbiBzYWx0IDE2Yg==$e/QvaTYueK9kHLGbZgQO6sQjly6y2OaS7iKwTTP51bc=\n");
        const std::variant<StationProfile, QString> read = readStationProfile(path);
        if (const QString* problem = std::get_if<QString>(&read))
            QFAIL(qPrintable(*problem));
        profile = std::get<StationProfile>(read);
    }

    void theWindowInEachLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("actions"); // Start, Stop, Open profile, Set up, History, Report, Unlock
        QTest::addColumn<QString>("next");        // a tile's Next
        QTest::newRow("English") << "en" << QStringList{"Start",      "Stop",      "Open profile...", "Set up...",
                                                        "History...", "Report...", "Unlock..."}
                                 << "Next";
        QTest::newRow("German") << "de" << QStringList{"Start",      "Stopp",      "Profil öffnen...", "Einrichten...",
                                                       "Verlauf...", "Bericht...", "Entsperren..."}
                                << "Weiter";
        QTest::newRow("Simplified Chinese")
            << "zh_CN" << QStringList{"开始", "停止", "打开配置文件...", "设置...", "历史...", "报告...", "解锁..."}
            << "下一个";
    }
    void theWindowInEachLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, actions);
        QFETCH(QString, next);
        StationLanguage speaking(language);
        QCOMPARE(speaking.current(), language);
        StationWindow window(speaking);
        window.useProfile(profile);
        window.resize(kScreen);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QStringList shown;
        for (const char* name : {"start", "stop", "openProfile", "setUp", "history", "report", "unlock"}) {
            const QAction* action = window.findChild<QAction*>(name);
            QVERIFY2(action, name);
            shown << action->text();
        }
        QCOMPARE(shown, actions);
        const QList<PortTile*> tiles = window.findChildren<PortTile*>();
        QCOMPARE(tiles.size(), 4);
        QCOMPARE(tiles.first()->findChild<QPushButton*>(QStringLiteral("next"))->text(), next);
        // Wine's offscreen platform has no fonts: every glyph's width is made up there.
        if (!fontsAtHand())
            QSKIP("no fonts to measure the texts with: only their words were checked");
        QStringList cut = cutTexts(&window);

        // Each of a tile's big words, and its longest detail, where the window has put the tile.
        StationModel::Tile shownTile;
        shownTile.port = QStringLiteral("Com1");
        shownTile.identity = QStringLiteral("SN-000123");
        for (const char* word : {"PASSED", "FAILED", "SAME UNIT", "NEXT UNIT", "ALREADY UPGRADED", "NOT STORED"}) {
            shownTile.headline = QCoreApplication::translate("StationModel", word);
            for (PortTile* tile : tiles)
                tile->show(shownTile, true);
            QApplication::processEvents();
            cut << cutTexts(&window);
        }
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    void theDialogsInEachLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
        QTest::newRow("Simplified Chinese") << "zh_CN";
    }
    void theDialogsInEachLanguage() {
        QFETCH(QString, language);
        StationLanguage speaking(language);
        QCOMPARE(speaking.current(), language);
        if (!fontsAtHand())
            QSKIP("no fonts to measure the texts with");
        SetupDialog setup(profile);
        ReportDialog report(profile.name, QDateTime::currentDateTime());
        HistoryView history(profile, [] { return nullptr; });
        QStringList cut;
        for (QWidget* dialog : std::initializer_list<QWidget*>{&setup, &report, &history}) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            cut << cutTexts(dialog);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
};

QTEST_MAIN(tst_stationwindow)
#include "tst_stationwindow.moc"
