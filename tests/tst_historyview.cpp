// The station's History view, the real one offscreen, on a records database of two stations over two days: a unit
// typed or scanned (ending with Enter) shows its records newest first, today's totals of the line and of the
// station are counted from midnight, and every answer says where it came from, whether the station runs (its
// run's records answer) or not (the view asks the profile's own), even when the run ends while it asks.
//
// `tst_historyview --picture FILE` makes the README's picture of the view instead (scripts/make-screenshots.sh).

#include "line/LineRecords.h"
#include "line/LocalDatabase.h"
#include "line/StationProfile.h"
#include "station/HistoryView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {

const QString kThisStation = QStringLiteral("Line 3, station A");
const QString kOtherStation = QStringLiteral("Line 3, station B");
const QByteArray kSha = "3f2a9c81d0e47b5512aa09c6e1f0d3b7a4c2e8f9016b5d7c3e2a1f0b9c8d7e6f";

QDate today() {
    return QDate::currentDate();
}

ResultRecord record(const QString& station, const QString& port, const QString& unit, const QString& result,
                    const QDateTime& endedAt, double seconds) {
    ResultRecord r;
    r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.endedAt = endedAt.toUTC();
    r.startedAt = r.endedAt.addMSecs(-qint64(seconds * 1000));
    r.host = QStringLiteral("station-pc");
    r.toolVersion = QStringLiteral(VELMORA_VERSION);
    r.station = station;
    r.port = port;
    r.result = result;
    if (result == QLatin1String("failed")) {
        r.error = QStringLiteral("the device reported: Image rejected: bad signature.");
        r.errorCode = QStringLiteral("device_rejected");
    }
    r.deviceId = unit;
    r.file = QStringLiteral("/srv/fw/fw-2.4.bin");
    r.bytes = 262144;
    r.sha256 = kSha;
    r.seconds = seconds;
    return r;
}

// Two stations over yesterday and today. Today the line passed 4, failed 1 and left 1 alone; this station passed
// 2 and failed 1. SN-1001 failed on the other station yesterday, passed here today, and was left alone there.
QList<ResultRecord> twoStationsOverTwoDays() {
    const auto at = [](int daysAgo, int hour, int minute) {
        return QDateTime(today().addDays(-daysAgo), QTime(hour, minute));
    };
    return {
        record(kThisStation, "Com1", "SN-1006", "ok", at(1, 15, 0), 23.4),
        record(kThisStation, "Com2", "SN-1007", "failed", at(1, 15, 5), 3.2),
        record(kOtherStation, "Com2", "SN-1001", "failed", at(1, 16, 42), 4.1),
        record(kThisStation, "Com1", "SN-1001", "ok", at(0, 8, 15), 23.5),
        record(kThisStation, "Com2", "SN-1002", "ok", at(0, 8, 20), 23.6),
        record(kThisStation, "Com3", "SN-1003", "failed", at(0, 8, 31), 3.0),
        record(kOtherStation, "Com1", "SN-1004", "ok", at(0, 9, 0), 24.0),
        record(kOtherStation, "Com2", "SN-1005", "ok", at(0, 9, 10), 23.9),
        record(kOtherStation, "Com3", "SN-1001", "already_upgraded", at(0, 10, 5), 2.1),
    };
}

// Fills a records database as the station keeps it; the reason when it cannot.
QString fill(const QString& path, const QList<ResultRecord>& records) {
    LocalDatabase database;
    if (const std::optional<QString> problem = database.open(path))
        return *problem;
    for (const ResultRecord& r : records)
        if (const std::optional<QString> problem = database.keep(r, false))
            return *problem;
    return {};
}

StationProfile profileIn(const QTemporaryDir& dir) {
    StationProfile profile;
    profile.path = dir.filePath(QStringLiteral("line-3.vstation"));
    profile.name = kThisStation;
    return profile;
}

QString shown(const QWidget& view, const char* label) {
    return view.findChild<QLabel*>(QLatin1String(label))->text();
}

QStringList row(const QTableWidget* table, int row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells;
}

// As a scanner types it: the characters, then Enter.
void scan(QWidget& view, const QString& unit) {
    auto* field = view.findChild<QLineEdit*>(QStringLiteral("unit"));
    QTest::keyClicks(field, unit);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

class tst_historyview : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    StationProfile profile;
    QString database;

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        profile = profileIn(dir);
        // Where the station keeps its records when its profile does not say.
        database = defaultRecordsDatabase(profile.path);
        const QString problem = fill(database, twoStationsOverTwoDays());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // A unit scanned shows its records on every station, newest first, with what the operator needs of each; the
    // field is ready for the next scan, which replaces it. The same whether the run's records answer or, the
    // station stopped, the profile's.
    void aScannedUnitsRecordsNewestFirst_data() {
        QTest::addColumn<bool>("running");
        QTest::newRow("the station runs") << true;
        QTest::newRow("the station is stopped") << false;
    }
    void aScannedUnitsRecordsNewestFirst() {
        QFETCH(bool, running);
        LineRecords ofTheRun;
        QCOMPARE(ofTheRun.open({{}, database, {}}), std::nullopt);
        HistoryView view(profile, [&]() -> LineRecords* { return running ? &ofTheRun : nullptr; });
        auto* table = view.findChild<QTableWidget*>(QStringLiteral("unitRecords"));

        scan(view, QStringLiteral("SN-1001"));
        // The answer comes from the records' thread: the window is never held up meanwhile.
        QCOMPARE(shown(view, "unitSource"), QStringLiteral("SN-1001: asking..."));
        QTRY_COMPARE(shown(view, "unitSource"), QStringLiteral("SN-1001: 3 records, from this station's records"));
        QCOMPARE(table->rowCount(), 3);
        const QString day = today().toString(Qt::ISODate);
        const QString yesterday = today().addDays(-1).toString(Qt::ISODate);
        QCOMPARE(row(table, 0), QStringList({day + " 10:05:00", kOtherStation, "Com3", "already upgraded", "",
                                             "fw-2.4.bin", "3f2a9c81d0e4", "2.1"}));
        QCOMPARE(row(table, 1), QStringList({day + " 08:15:00", kThisStation, "Com1", "passed", "", "fw-2.4.bin",
                                             "3f2a9c81d0e4", "23.5"}));
        QCOMPARE(row(table, 2), QStringList({yesterday + " 16:42:00", kOtherStation, "Com2",
                                             "failed: the device reported: Image rejected: bad signature.",
                                             "device_rejected", "fw-2.4.bin", "3f2a9c81d0e4", "4.1"}));

        scan(view, QStringLiteral("SN-1003"));
        QTRY_COMPARE(shown(view, "unitSource"), QStringLiteral("SN-1003: 1 record, from this station's records"));
        QCOMPARE(row(table, 0).mid(1, 4),
                 QStringList({kThisStation, "Com3", "failed: the device reported: Image rejected: bad signature.",
                              "device_rejected"}));
        scan(view, QStringLiteral("SN-9999"));
        QTRY_COMPARE(shown(view, "unitSource"), QStringLiteral("SN-9999: no records, from this station's records"));
        QCOMPARE(table->rowCount(), 0);
    }

    // Today's totals from midnight, the line's beside the station's: yesterday's units count in neither, the
    // other station's only in the line's; a unit left alone is not in the yield.
    void todaysTotalsOfTheLineAndTheStation_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("figures"); // passed, failed, already upgraded, yield
        QTest::newRow("the line") << 0 << QStringList({"4", "1", "1", "80 %"});
        QTest::newRow("this station") << 1 << QStringList({"2", "1", "0", "67 %"});
    }
    void todaysTotalsOfTheLineAndTheStation() {
        QFETCH(int, column);
        QFETCH(QStringList, figures);
        HistoryView view(profile, [] { return nullptr; });
        QCOMPARE(shown(view, "totalsSource"), QStringLiteral("asking..."));
        QTRY_COMPARE(shown(view, "totalsSource"), QStringLiteral("From this station's records"));
        const auto* totals = view.findChild<QTableWidget*>(QStringLiteral("todayTotals"));
        QCOMPARE(totals->horizontalHeaderItem(1)->text(), kThisStation);
        QStringList cells;
        for (int r = 0; r < totals->rowCount(); ++r)
            cells << totals->item(r, column)->text();
        QCOMPARE(cells, figures);
    }

    // Every answer says where it came from: this station's records, when it has no line's server; when the line's
    // server cannot be asked, this station's records only, and why.
    void whereTheRecordsCameFrom_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("source"); // a pattern
        QTest::newRow("no line's server") << QString() << QStringLiteral("this station's records");
        // Nothing listens on port 1: the connection is refused at once.
        QTest::newRow("the line's server cannot be reached")
            << QStringLiteral("postgresql://station@127.0.0.1:1/velmora")
            << QStringLiteral("this station's records only: \\S.*");
    }
    void whereTheRecordsCameFrom() {
        QFETCH(QString, server);
        QFETCH(QString, source);
        LineRecords ofTheRun;
        // With the line's server, this station's database is the journal of what it sent.
        QCOMPARE(ofTheRun.open({{}, database, server}), std::nullopt);
        HistoryView view(profile, [&] { return &ofTheRun; });
        scan(view, QStringLiteral("SN-1001"));
        QTRY_VERIFY_WITH_TIMEOUT(!shown(view, "unitSource").endsWith(QStringLiteral("asking...")), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(shown(view, "totalsSource") != QStringLiteral("asking..."), 20000);
        const QRegularExpression unit(QRegularExpression::anchoredPattern("SN-1001: 3 records, from " + source));
        QVERIFY2(unit.match(shown(view, "unitSource")).hasMatch(), qPrintable(shown(view, "unitSource")));
        const QRegularExpression totals(QRegularExpression::anchoredPattern("From " + source));
        QVERIFY2(totals.match(shown(view, "totalsSource")).hasMatch(), qPrintable(shown(view, "totalsSource")));
    }

    // A run that ends while its records are asked takes the question with it: the view asks again, of the
    // profile's records, and never stays at "asking...".
    void aRunThatEndsWhileAskingIsAskedAgain() {
        auto ofTheRun = std::make_unique<LineRecords>();
        QCOMPARE(ofTheRun->open({{}, database, {}}), std::nullopt);
        HistoryView view(profile, [&] { return ofTheRun.get(); });
        scan(view, QStringLiteral("SN-1001"));
        ofTheRun.reset();
        QTRY_COMPARE(shown(view, "unitSource"), QStringLiteral("SN-1001: 3 records, from this station's records"));
        QTRY_COMPARE(shown(view, "totalsSource"), QStringLiteral("From this station's records"));
    }

    // A profile whose records cannot be opened says so, with the reason, rather than showing no records as if
    // there were none.
    void recordsThatCannotBeOpenedAreSaid() {
        StationProfile nowhere = profile;
        nowhere.records = dir.filePath(QStringLiteral("no-such-folder/records.db"));
        HistoryView view(nowhere, [] { return nullptr; });
        scan(view, QStringLiteral("SN-1001"));
        QVERIFY2(shown(view, "unitSource").startsWith(QStringLiteral("SN-1001: the records cannot be read: ")),
                 qPrintable(shown(view, "unitSource")));
        QVERIFY2(shown(view, "totalsSource").startsWith(QStringLiteral("The records cannot be read: ")),
                 qPrintable(shown(view, "totalsSource")));
        const auto* totals = view.findChild<QTableWidget*>(QStringLiteral("todayTotals"));
        QCOMPARE(totals->item(0, 0)->text(), QStringLiteral("-"));
    }
};

namespace {

// The README's picture: the view as an operator sees it on a station without the line's server, a unit's history
// over three days and today's totals.
int makePicture(const QString& png) {
    QTemporaryDir dir;
    StationProfile profile = profileIn(dir);
    const auto at = [](int daysAgo, int hour, int minute) {
        return QDateTime(today().addDays(-daysAgo), QTime(hour, minute));
    };
    QList<ResultRecord> records;
    // Today's units: mostly passed, a few rejected.
    for (int i = 0; i < 38; ++i) {
        const QString result = i % 15 == 7 ? QStringLiteral("failed") : QStringLiteral("ok");
        records << record(kThisStation, QStringLiteral("Com%1").arg(1 + i % 4), QStringLiteral("SN-%1").arg(20300 + i),
                          result, at(0, 7, 30).addSecs(i * 290),
                          result == QLatin1String("ok") ? 23.1 + (i % 5) * 0.2 : 3.4);
    }
    ResultRecord older = record(kThisStation, "Com2", "SN-20417", "ok", at(2, 14, 12), 23.8);
    older.file = QStringLiteral("/srv/fw/fw-2.3.bin");
    older.sha256 = "9b0e4d2f7a1c3e5b8d6f4a2c0e9b7d5f3a1c8e6b4d2f0a9c7e5b3d1f8a6c4e2b";
    records << older << record(kThisStation, "Com3", "SN-20417", "failed", at(1, 16, 42), 4.1)
            << record(kThisStation, "Com1", "SN-20417", "ok", at(0, 8, 15), 23.5)
            << record(kThisStation, "Com4", "SN-20417", "already_upgraded", at(0, 10, 5), 2.1);
    const QString problem = fill(defaultRecordsDatabase(profile.path), records);
    if (!problem.isEmpty()) {
        qCritical("cannot fill the records: %s", qPrintable(problem));
        return 1;
    }
    HistoryView view(profile, [] { return nullptr; });
    view.resize(1180, 300);
    view.show();
    scan(view, QStringLiteral("SN-20417"));
    const bool answered = QTest::qWaitFor(
        [&] {
            return shown(view, "unitSource").contains(QStringLiteral("records, from")) &&
                   shown(view, "totalsSource").startsWith(QStringLiteral("From"));
        },
        20000);
    if (!answered) {
        qCritical("the records did not answer: %s", qPrintable(shown(view, "unitSource")));
        return 1;
    }
    if (!view.grab().save(png)) {
        qCritical("cannot write %s", qPrintable(png));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--picture") == 0)
        return makePicture(QString::fromLocal8Bit(argv[2]));
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_historyview test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_historyview.moc"
