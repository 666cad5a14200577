// The shift report: its figures from a small known shift (totals with already upgraded apart, the units of each
// clock hour, error codes by count, each port's counters, the slowest and fastest units), and its PDF read back
// as a reader sees it (pdftotext): the totals, the error codes and their counts, the stations, the operators, the
// image and its SHA-256; a long report goes on over pages.
//
// `tst_shiftreport --shift FILE.db` fills FILE.db with a realistic shift of a station instead, for the README's
// picture of a report (scripts/make-screenshots.sh).

#include "line/LocalDatabase.h"
#include "report/ReportPdf.h"
#include "report/ShiftReport.h"
#include "support/PdfText.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kStationA = QStringLiteral("Line 3, station A");
const QString kStationB = QStringLiteral("Line 3, station B");
const QDate kDay(2025, 11, 3);
const QByteArray kSha256("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");

// A unit's record as a station keeps it, ended at a time of this computer's day.
ResultRecord unit(int n, const QString& station, const QString& port, const QString& device, const QString& result,
                  const QString& code, QTime end, double seconds, const QString& operatorName) {
    ResultRecord r;
    r.id = QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
    r.endedAt = QDateTime(kDay, end).toUTC();
    r.startedAt = r.endedAt.addMSecs(qint64(-seconds * 1000));
    r.host = QStringLiteral("station-pc");
    r.toolVersion = QStringLiteral("1.3.0");
    r.station = station;
    r.port = port;
    r.result = result;
    r.errorCode = code;
    r.deviceId = device;
    r.file = QStringLiteral("/srv/fw/fw-2.4.bin");
    r.bytes = 262144;
    r.sha256 = kSha256;
    r.seconds = seconds;
    r.operatorName = operatorName;
    if (result == QLatin1String("failed"))
        r.error = QStringLiteral("the device did not go on");
    return r;
}

// A morning on two stations: Anna's units until 07:30, Ben's after; nothing ended between 08:00 and 09:00.
QList<ResultRecord> shift() {
    const QString anna = QStringLiteral("Anna Berg");
    const QString ben = QStringLiteral("Ben Ito");
    return {
        unit(1, kStationA, "Com1", "SN-1", "ok", {}, {6, 10}, 60.0, anna),
        unit(2, kStationA, "Com2", "SN-2", "failed", "no_answer", {6, 20}, 10.0, anna),
        unit(3, kStationA, "Com1", "SN-3", "ok", {}, {6, 40}, 55.5, anna),
        unit(4, kStationA, "Com2", "SN-2", "ok", {}, {7, 5}, 58.0, anna),
        unit(5, kStationA, "Com10", "SN-4", "failed", "port_lost", {7, 30}, 30.0, ben),
        unit(6, kStationA, "Com1", "SN-1", "already_upgraded", {}, {7, 45}, 2.0, ben),
        unit(7, kStationA, "Com2", "SN-5", "failed", "no_answer", {9, 15}, 10.0, ben),
        unit(8, kStationB, "Com1", "SN-6", "ok", {}, {9, 20}, 62.5, ben),
        unit(9, kStationA, "Com1", "SN-7", "ok", {}, {9, 50}, 57.0, ben),
        unit(10, kStationA, "Com2", "SN-8", "ok", {}, {10, 5}, 59.0, ben),
        unit(11, kStationB, "Com2", "SN-9", "ok", {}, {10, 20}, 61.0, ben),
    };
}

QString figure(const std::optional<double>& value) {
    return value ? QString::number(*value) : QStringLiteral("-");
}

QString counts(int passed, int failed, int alreadyUpgraded) {
    return QStringLiteral("%1/%2/%3").arg(passed).arg(failed).arg(alreadyUpgraded);
}

// One of the report's figures as a line of text, to compare with what the shift should give.
QString described(const ShiftReport& report, const QString& what) {
    QStringList parts;
    if (what == QLatin1String("totals")) {
        const RecordTally& t = report.totals();
        return QStringLiteral("passed/failed/already upgraded %1 of %2, yield %3, per hour %4")
            .arg(counts(t.passed, t.failed, t.alreadyUpgraded))
            .arg(t.records)
            .arg(figure(t.yield()), figure(t.unitsPerHour()));
    }
    if (what == QLatin1String("hours"))
        for (const ShiftReport::Hour& h : report.hours())
            parts << h.start.toLocalTime().toString(QStringLiteral("HH:mm ")) +
                         counts(h.passed, h.failed, h.alreadyUpgraded);
    if (what == QLatin1String("error codes"))
        for (const auto& [code, count] : report.errorCodes())
            parts << QStringLiteral("%1 %2").arg(code).arg(count);
    if (what == QLatin1String("ports"))
        for (const ShiftReport::Port& p : report.ports())
            parts << QStringLiteral("%1 %2 %3")
                         .arg(p.station.right(1), p.port,
                              counts(p.tally.passed, p.tally.failed, p.tally.alreadyUpgraded));
    if (what == QLatin1String("slowest") || what == QLatin1String("fastest"))
        for (const ShiftReport::Unit& u : what == QLatin1String("slowest") ? report.slowest() : report.fastest())
            parts << QStringLiteral("%1 %2").arg(u.deviceId).arg(u.seconds);
    if (what == QLatin1String("who and what")) {
        QStringList images;
        for (const ShiftReport::Image& image : report.images())
            images << QStringLiteral("%1 %2 %3")
                          .arg(image.file, QString::fromLatin1(image.sha256.left(8)))
                          .arg(image.records);
        return QStringLiteral("%1; %2; %3")
            .arg(report.stations().join(u','), report.operators().join(u','), images.join(u','));
    }
    return parts.join(QStringLiteral(", "));
}

QList<int> numbers(std::initializer_list<int> list) {
    return QList<int>(list);
}

ShiftReport reportOf(const QList<ResultRecord>& records, const QString& station = {}) {
    ShiftReport report({station, QDateTime(kDay, {6, 0}), QDateTime(kDay, {14, 0})});
    for (const ResultRecord& r : records)
        report.add(r);
    return report;
}

QString writtenText(const ShiftReport& report, const QString& pdf, int* pages) {
    const std::variant<int, QString> written =
        ReportPdf::write(report, QStringLiteral("From the records database line-3.records.db."), pdf);
    if (const QString* problem = std::get_if<QString>(&written)) {
        qWarning("the report is not written: %s", qPrintable(*problem));
        return {};
    }
    *pages = std::get<int>(written);
    const PdfText::Read read = PdfText::text(pdf);
    if (!read.problem.isEmpty())
        qWarning("%s", qPrintable(read.problem));
    return read.text;
}

} // namespace

class tst_shiftreport : public QObject {
    Q_OBJECT

    QTemporaryDir work;
    QString shiftText; // the shift's PDF, read back

private slots:
    void initTestCase() {
        QVERIFY(work.isValid());
        int pages = 0;
        const QString pdf = work.filePath("shift.pdf");
        shiftText = writtenText(reportOf(shift()), pdf, &pages);
        QVERIFY2(!shiftText.isEmpty(), "the shift's report could not be written or read");
        QString problem;
        QCOMPARE(PdfText::pages(pdf, &problem), pages);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Each figure from the shift, or from some of its records (by their numbers; none: all of them), in the
    // records' order or reversed: the report takes them in any order.
    void figures_data() {
        QTest::addColumn<QList<int>>("records");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected");
        QTest::newRow("totals: already upgraded neither passed nor failed")
            << numbers({}) << "totals"
            << "passed/failed/already upgraded 7/3/1 of 11, yield 0.7, per hour 2.6";
        QTest::newRow("totals: no yield where no unit was tried")
            << numbers({6}) << "totals"
            << "passed/failed/already upgraded 0/0/1 of 1, yield -, per hour 1800";
        QTest::newRow("no records: no figures") << numbers({0}) << "totals"
                                                << "passed/failed/already upgraded 0/0/0 of 0, yield -, per hour -";
        QTest::newRow("every clock hour, the empty one between included")
            << numbers({}) << "hours"
            << "06:00 2/1/0, 07:00 1/1/1, 08:00 0/0/0, 09:00 2/1/0, 10:00 2/0/0";
        QTest::newRow("error codes, most first") << numbers({}) << "error codes"
                                                 << "no_answer 2, port_lost 1";
        QTest::newRow("error codes, equal counts by name") << numbers({5, 7}) << "error codes"
                                                           << "no_answer 1, port_lost 1";
        QTest::newRow("ports by station, then Com2 before Com10")
            << numbers({}) << "ports"
            << "A Com1 3/0/1, A Com2 2/2/0, A Com10 0/1/0, B Com1 1/0/0, B Com2 1/0/0";
        QTest::newRow("the slowest five that passed") << numbers({}) << "slowest"
                                                      << "SN-6 62.5, SN-9 61, SN-1 60, SN-8 59, SN-2 58";
        QTest::newRow("the fastest five that passed") << numbers({}) << "fastest"
                                                      << "SN-3 55.5, SN-7 57, SN-2 58, SN-8 59, SN-1 60";
        QTest::newRow("stations, operators and the image")
            << numbers({}) << "who and what"
            << "Line 3, station A,Line 3, station B; Anna Berg,Ben Ito; fw-2.4.bin 9f86d081 11";
    }
    void figures() {
        QFETCH(QList<int>, records);
        QFETCH(QString, what);
        QFETCH(QString, expected);
        const QList<ResultRecord> all = shift();
        QList<ResultRecord> chosen;
        if (records.isEmpty())
            chosen = all;
        for (int n : std::as_const(records))
            if (n > 0)
                chosen << all.at(n - 1);
        QList<ResultRecord> reversed(chosen.crbegin(), chosen.crend());
        QCOMPARE(described(reportOf(chosen), what), expected);
        QCOMPARE(described(reportOf(reversed), what), expected);
    }

    // The PDF of the shift, as text: what a supervisor looks for is there, with its figures beside it.
    void thePdfReadsBack_data() {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("the title and what it covers") << "Shift report\\s+The whole line\\n";
        QTest::newRow("the span") << "From 2025-11-03 06:00 to 2025-11-03 14:00, in this computer's time";
        QTest::newRow("where the records came from") << "From the records database line-3.records.db\\.";
        QTest::newRow("the totals") << "Passed\\s+Failed\\s+Yield\\s+Already upgraded\\s+Units per hour\\s*\\n\\s*"
                                       "7\\s+3\\s+70[.,]0 %\\s+1\\s+2[.,]6\\n";
        QTest::newRow("the stations") << "Stations\\s+Line 3, station A, Line 3, station B\\n";
        QTest::newRow("the operators") << "Operators\\s+Anna Berg, Ben Ito\\n";
        QTest::newRow("the image, its records counted") << "Image\\s+fw-2\\.4\\.bin \\(11 records\\)\\n";
        QTest::newRow("the records, counted") << "Records\\s+11 records, the first started 2025-11-03 06:09, the last "
                                                 "ended 2025-11-03 10:20\\n";
        QTest::newRow("its SHA-256, whole") << "SHA-256\\s+" + QString::fromLatin1(kSha256) + "\\n";
        QTest::newRow("no_answer and its count") << "no_answer\\s+2\\s+66[.,]7 %\\n";
        QTest::newRow("port_lost and its count") << "port_lost\\s+1\\s+33[.,]3 %\\n";
        QTest::newRow("a port's counters, with its station")
            << "Line 3, station A\\s+Com1\\s+3\\s+0\\s+1\\s+100[.,]0 %";
        QTest::newRow("the slowest unit") << "Slowest units[^\\f]*2025-11-03 09:20\\s+Line 3, station B\\s+Com1\\s+"
                                             "SN-6\\s+62[.,]5\\n";
        QTest::newRow("the fastest unit") << "Fastest units[^\\f]*2025-11-03 06:40\\s+Line 3, station A\\s+Com1\\s+"
                                             "SN-3\\s+55[.,]5\\n";
        QTest::newRow("every page numbered") << "Page 1 of \\d\\n";
    }
    void thePdfReadsBack() {
        QFETCH(QString, pattern);
        QVERIFY2(QRegularExpression(pattern).match(shiftText).hasMatch(), qPrintable(shiftText));
    }

    // A line of many ports: its table goes on over the next pages, its heading and columns repeated there, and
    // every page says which of how many it is.
    void aLongReportGoesOnOverPages() {
        QList<ResultRecord> records;
        for (int station = 0; station < 6; ++station)
            for (int port = 1; port <= 16; ++port)
                records << unit(station * 100 + port, QStringLiteral("Line 3, station %1").arg(QChar(u'A' + station)),
                                QStringLiteral("Com%1").arg(port), QStringLiteral("SN-%1").arg(station * 100 + port),
                                "ok", {}, QTime(7, 0).addSecs(port * 60 + station), 50.0 + port, "Anna Berg");
        const QString pdf = work.filePath("long.pdf");
        int pages = 0;
        const QString text = writtenText(reportOf(records), pdf, &pages);
        QVERIFY2(!text.isEmpty(), "the report could not be written or read");
        QString problem;
        const int counted = PdfText::pages(pdf, &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(counted, pages);
        QVERIFY2(pages > 1, qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Per port (continued)")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Page %1 of %1").arg(pages)), qPrintable(text));
        QCOMPARE(text.count(QStringLiteral("Line 3, station F")), 16 + 1); // its ports, and once among the stations
    }
};

namespace {

// A morning's shift of four ports at Line 3, station A, for the README's picture: a unit every three minutes or
// so on each port, a break at 10:00, the operator changing at 10:00, a few failures and two units that had
// passed already.
int makeShift(const QString& path) {
    QRandomGenerator random(20251103);
    LocalDatabase db;
    if (const std::optional<QString> problem = db.open(path)) {
        qCritical("%s", qPrintable(*problem));
        return 1;
    }
    const QDate day = QDate::currentDate();
    const QStringList codes{"device_rejected", "no_answer", "device_rejected", "no_verdict", "port_lost"};
    int n = 0;
    for (int port = 1; port <= 4; ++port) {
        QDateTime at(day, QTime(6, 0).addSecs(port * 40));
        while (at.time() < QTime(13, 58)) {
            if (at.time() >= QTime(10, 0) && at.time() < QTime(10, 30))
                at = QDateTime(day, QTime(10, 30).addSecs(port * 40));
            const bool late = at.time() >= QTime(10, 0);
            ++n;
            const quint32 roll = random.bounded(100);
            // Two units came back that had passed before.
            const bool again = n == 210 || n == 430;
            const QString result = again ? "already_upgraded" : roll < 4 ? "failed" : "ok";
            // Most take their 23 s or so; a unit that asks for blocks again takes longer.
            const double seconds = result == "already_upgraded" ? 2.1
                                   : result == "failed"         ? 4.0 + roll * 2.5
                                   : roll > 96                  ? 27.0 + random.bounded(9000) / 1000.0
                                               : 22.4 + (random.bounded(1600) + random.bounded(1600)) / 1000.0;
            ResultRecord r =
                unit(n, kStationA, QStringLiteral("Com%1").arg(port), QStringLiteral("SN-%1").arg(204100 + n), result,
                     result == "failed" ? codes.at(int(random.bounded(quint32(codes.size())))) : QString(), QTime(0, 0),
                     seconds, late ? QStringLiteral("Ben Ito") : QStringLiteral("Anna Berg"));
            r.endedAt = at.addSecs(qint64(seconds)).toUTC();
            r.startedAt = at.toUTC();
            if (const std::optional<QString> problem = db.keep(r, false)) {
                qCritical("%s", qPrintable(*problem));
                return 1;
            }
            at = at.addSecs(150 + random.bounded(60));
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--shift") == 0)
        return makeShift(QString::fromLocal8Bit(argv[2]));
#ifndef Q_OS_WIN
    // A zone ahead of UTC, with summer time: the hours and times are this computer's, not UTC's.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
#endif
    tst_shiftreport test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shiftreport.moc"
