// velmora-cli records, the real executable against a station's SQLite database filled as a line fills it: which
// records it lists and in what order, each format to the byte, the summary's counts, yields and error codes,
// and its exit codes. Also the times an operator writes, the table narrowed to a terminal, and the paging that
// lets it read a year of records. Portable: these run under Wine against velmora-cli.exe too.

#include "cli/RecordsCommand.h"
#include "cli/RecordsListing.h"
#include "cli/RecordsOptions.h"
#include "line/LocalDatabase.h"
#include "support/CliProcess.h"
#include "support/PdfText.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString cliPath() {
#ifdef Q_OS_WIN
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../velmora-cli.exe"));
#else
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../velmora-cli"));
#endif
}

const QString kStationA = QStringLiteral("Line 3, station A");
const QString kStationB = QStringLiteral("Line 3, station B");
const QDate kDay1(2025, 11, 3);
const QDate kDay2(2025, 11, 4);
const QByteArray kSha256("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");

QString idOf(int n) {
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

// A unit's record as a station keeps it; its times in this computer's time, as the operator reads them.
ResultRecord sample(int n, const QString& station, const QString& port, const QString& unit, const QString& result,
                    const QString& code, QDate day, QTime start, QTime end) {
    ResultRecord r;
    r.id = idOf(n);
    r.startedAt = QDateTime(day, start).toUTC();
    r.endedAt = QDateTime(day, end).toUTC();
    r.host = QStringLiteral("station-pc");
    r.toolVersion = QStringLiteral("1.3.0");
    r.station = station;
    r.port = port;
    r.result = result;
    r.deviceId = unit;
    r.file = QStringLiteral("/srv/fw/fw-2.4.bin");
    r.bytes = 262144;
    r.sha256 = kSha256;
    r.seconds = double(start.msecsTo(end)) / 1000.0 - 0.5;
    r.resends = 2;
    r.device = n;
    if (result == QStringLiteral("failed")) {
        r.error = QStringLiteral("the device did not go on");
        r.errorCode = code;
        r.failures = 1;
    } else {
        r.transferSeconds = r.seconds - 2;
        r.bytesPerSecond = qint64(double(r.bytes) / *r.transferSeconds);
        r.sentBytes = r.bytes;
        r.passes = 1;
    }
    return r;
}

// Two stations (and a velmora-cli run without one) on two days; the first unit on the second day ended after
// local midnight, on the day before in UTC wherever the clock is ahead of UTC.
QList<ResultRecord> lineRecords() {
    QList<ResultRecord> list{
        sample(1, kStationA, "Com1", "SN-001", "ok", {}, kDay1, {8, 0}, {8, 1}),
        sample(2, kStationA, "Com2", "SN-002", "failed", "no_answer", kDay1, {8, 2}, {8, 2, 40}),
        sample(3, kStationA, "Com1", "SN-002", "ok", {}, kDay1, {8, 5}, {8, 6}),
        sample(4, kStationA, "Com2", "SN-003", "failed", "no_answer", kDay1, {9, 0}, {9, 0, 30}),
        sample(5, kStationA, "Com1", "SN-004", "failed", "port_lost", kDay1, {9, 30}, {10, 0}),
        sample(6, kStationB, "Com1", "SN-001", "already_upgraded", {}, kDay1, {13, 0}, {13, 0, 5}),
        sample(7, kStationB, "Com1", "SN-005", "ok", {}, kDay1, {14, 59}, {15, 0}),
        sample(8, kStationA, "Com2", "SN-006", "failed", "device_rejected", kDay2, {0, 10}, {0, 11}),
        sample(9, kStationA, "Com1", "SN-006", "ok", {}, kDay2, {6, 0}, {6, 1}),
        sample(10, kStationA, "Com1", "SN-007", "failed", "no_receiver", kDay2, {7, 0}, {7, 1}),
        sample(11, kStationA, "Com2", "SN-008", "failed", "no_receiver", kDay2, {7, 30}, {7, 31}),
        sample(12, kStationA, "Com1", "SN-009", "failed", "cannot_open", kDay2, {8, 0}, {8, 10}),
        sample(13, kStationA, "Com2", "SN-010", "failed", "too_many_resends", kDay2, {8, 20}, {8, 30}),
        sample(14, kStationB, "Com1", "SN-010", "ok", {}, kDay2, {10, 0}, {10, 2}),
        sample(15, {}, "/dev/ttyUSB0", "SN-011", "ok", {}, kDay2, {11, 0}, {11, 1}),
    };
    list[5].previousId = idOf(1);
    // What a device says goes into the record as it is: commas, quotes, a line break.
    list[7].error = QStringLiteral("the device reported: \"Image rejected, bad signature\"\nretry");
    list[7].verdict = QStringLiteral("Image rejected, bad signature");
    return list;
}

std::optional<QString> fill(const QString& path, const QList<ResultRecord>& records) {
    LocalDatabase db;
    if (const std::optional<QString> problem = db.open(path))
        return problem;
    for (const ResultRecord& r : records)
        if (const std::optional<QString> problem = db.keep(r, false))
            return problem;
    return std::nullopt;
}

QList<int> numbers(std::initializer_list<int> list) {
    return QList<int>(list);
}

// The records' numbers in the JSON lines, in their order.
QList<int> listedNumbers(const QByteArray& out) {
    QList<int> list;
    for (const QByteArray& line : out.split('\n'))
        if (!line.isEmpty())
            list << QJsonDocument::fromJson(line).object().value("id").toString().right(12).toInt();
    return list;
}

} // namespace

class tst_recordscommand : public QObject {
    Q_OBJECT

    QTemporaryDir work;
    QString database;

    struct Run {
        int exitCode;
        QByteArray out;
        QString err;
    };
    Run run(const QStringList& arguments) {
        CliProcess cli(work.filePath("config"), cliPath(), QStringList{"records"} + arguments);
        const int exitCode = cli.finish();
        return {exitCode, cli.outBytes, cli.err};
    }

private slots:
    void initTestCase() {
#ifndef Q_OS_WIN
        // A zone ahead of UTC, with summer time, for this suite and the program it runs: a local day is not a UTC
        // day. The expectations hold in any zone.
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
#endif
        QVERIFY(work.isValid());
        database = work.filePath("line-3.records.db");
        QCOMPARE(fill(database, lineRecords()), std::nullopt);
    }

    // Which records are listed, newest first: by unit, station and times as the operator writes them.
    void whichRecords_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QList<int>>("listed");
        const QString zoned = QDateTime(kDay2, {7, 0}).toUTC().toString(Qt::ISODate);
        const QString offset = QDateTime(kDay2, {7, 0}).toOffsetFromUtc(5 * 3600).toString(Qt::ISODate);
        QTest::newRow("every record") << QStringList{} << numbers({15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
        QTest::newRow("a unit's history") << QStringList{"--unit", "SN-002"} << numbers({3, 2});
        QTest::newRow("a station") << QStringList{"--station", kStationB} << numbers({14, 7, 6});
        QTest::newRow("since a date: from its local midnight")
            << QStringList{"--since", "2025-11-04"} << numbers({15, 14, 13, 12, 11, 10, 9, 8});
        QTest::newRow("until a date: that day included")
            << QStringList{"--until", "2025-11-03"} << numbers({7, 6, 5, 4, 3, 2, 1});
        QTest::newRow("one day") << QStringList{"--since", "2025-11-04", "--until", "2025-11-04"}
                                 << numbers({15, 14, 13, 12, 11, 10, 9, 8});
        QTest::newRow("local times") << QStringList{"--since", "2025-11-03T09:00", "--until", "2025-11-03 14:00"}
                                     << numbers({6, 5, 4});
        QTest::newRow("a time in UTC") << QStringList{"--since", zoned} << numbers({15, 14, 13, 12, 11, 10});
        QTest::newRow("a time with its offset") << QStringList{"--since", offset} << numbers({15, 14, 13, 12, 11, 10});
        QTest::newRow("since: a record that ended at that moment")
            << QStringList{"--since", "2025-11-04T07:01"} << numbers({15, 14, 13, 12, 11, 10});
        QTest::newRow("until: not a record that ended at that moment")
            << QStringList{"--until", "2025-11-04T07:01:00"} << numbers({9, 8, 7, 6, 5, 4, 3, 2, 1});
        QTest::newRow("everything at once")
            << QStringList{"--station", kStationA, "--since", "2025-11-04", "--unit", "SN-006"} << numbers({9, 8});
        QTest::newRow("no record matches") << QStringList{"--unit", "SN-999"} << numbers({});
    }
    void whichRecords() {
        QFETCH(QStringList, arguments);
        QFETCH(QList<int>, listed);
        const Run r = run(QStringList{"--records", database, "--format", "json"} + arguments);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(listedNumbers(r.out), listed);
    }

    // Each format to the byte: a table for people, CSV for spreadsheets, JSON lines as the results file has them;
    // and the summary in each.
    void formats_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("expected");
        const QList<ResultRecord> all = lineRecords();
        const ResultRecord& r8 = all[7];
        const ResultRecord& r9 = all[8];
        const QByteArray bom = "\xEF\xBB\xBF";
        const QByteArray csvHeader =
            "id,started_at,ended_at,host,tool_version,station,port,result,error,error_code,device_id,verdict,file,"
            "bytes,sha256,seconds,transfer_seconds,bytes_per_second,sent_bytes,resends,device,passes,failures,"
            "previous_id,operator\r\n";

        QTest::newRow("table") << QStringList{"--unit", "SN-006"}
                               << QByteArray("ENDED                STATION            PORT  UNIT    RESULT  ERROR CODE "
                                             "      SECONDS\n"
                                             "2025-11-04 06:01:00  Line 3, station A  Com1  SN-006  ok      -        "
                                             "           59.5\n"
                                             "2025-11-04 00:11:00  Line 3, station A  Com2  SN-006  failed  device_rej"
                                             "ected     59.5\n");
        QTest::newRow("csv") << QStringList{"--unit", "SN-006", "--format", "csv"}
                             << bom + csvHeader +
                                    QStringLiteral(
                                        "00000000-0000-4000-8000-000000000009,%1,%2,station-pc,1.3.0,\"Line 3, "
                                        "station A\",Com1,ok,,,SN-006,,/srv/fw/fw-2.4.bin,262144,%5,59.5,57.5,4559,"
                                        "262144,2,9,1,0,,\r\n"
                                        "00000000-0000-4000-8000-000000000008,%3,%4,station-pc,1.3.0,\"Line 3, "
                                        "station A\",Com2,failed,\"the device reported: \"\"Image rejected, bad "
                                        "signature\"\"\nretry\",device_rejected,SN-006,\"Image rejected, bad "
                                        "signature\",/srv/fw/fw-2.4.bin,262144,%5,59.5,,0,0,2,8,0,1,,\r\n")
                                        .arg(recordTime(r9.startedAt), recordTime(r9.endedAt), recordTime(r8.startedAt),
                                             recordTime(r8.endedAt), QString::fromLatin1(kSha256))
                                        .toUtf8();
        QTest::newRow("json: the results file's lines")
            << QStringList{"--unit", "SN-006", "--format", "json"} << r9.jsonLine() + r8.jsonLine();
        QTest::newRow("a record kept twice is listed once, its previous pass named")
            << QStringList{"--unit", "SN-001", "--format", "json"} << all[5].jsonLine() + all[0].jsonLine();

        QTest::newRow("summary: table")
            << QStringList{"--summary"}
            << QByteArray("DAY         STATION            PASSED  FAILED  ALREADY UPGRADED   YIELD  UNITS/H  TOP "
                          "ERROR CODES\n"
                          "2025-11-03  Line 3, station A       2       3                 0   40.0%      2.5  "
                          "no_answer 2, port_lost 1\n"
                          "2025-11-03  Line 3, station B       1       0                 1  100.0%      1.0  -\n"
                          "2025-11-04  -                       1       0                 0  100.0%     60.0  -\n"
                          "2025-11-04  Line 3, station A       1       5                 0   16.7%      0.7  "
                          "no_receiver 2, cannot_open 1, device_rejected 1\n"
                          "2025-11-04  Line 3, station B       1       0                 0  100.0%     30.0  -\n");
        QTest::newRow("summary: csv")
            << QStringList{"--summary", "--format", "csv"}
            << bom + "day,station,passed,failed,already_upgraded,yield,units_per_hour,error_code_1,count_1,"
                     "error_code_2,count_2,error_code_3,count_3\r\n"
                     "2025-11-03,\"Line 3, station A\",2,3,0,0.4,2.5,no_answer,2,port_lost,1,,\r\n"
                     "2025-11-03,\"Line 3, station B\",1,0,1,1,1,,,,,,\r\n"
                     "2025-11-04,,1,0,0,1,60,,,,,,\r\n"
                     "2025-11-04,\"Line 3, station A\",1,5,0,0.1667,0.7,no_receiver,2,cannot_open,1,device_rejected,"
                     "1\r\n"
                     "2025-11-04,\"Line 3, station B\",1,0,0,1,30,,,,,,\r\n";
        QTest::newRow("summary: json")
            << QStringList{"--summary", "--format", "json", "--since", "2025-11-04", "--station", kStationA}
            << QByteArray("{\"already_upgraded\":0,\"day\":\"2025-11-04\",\"failed\":5,\"passed\":1,\"station\":"
                          "\"Line 3, station A\",\"top_error_codes\":[{\"count\":2,\"error_code\":\"no_receiver\"},"
                          "{\"count\":1,\"error_code\":\"cannot_open\"},{\"count\":1,\"error_code\":"
                          "\"device_rejected\"}],\"units_per_hour\":0.7,\"yield\":0.1667}\n");
        QTest::newRow("summary: json, no yield where no unit was tried")
            << QStringList{"--summary", "--format", "json", "--unit", "SN-001"}
            << QByteArray("{\"already_upgraded\":0,\"day\":\"2025-11-03\",\"failed\":0,\"passed\":1,\"station\":"
                          "\"Line 3, station A\",\"top_error_codes\":[],\"units_per_hour\":60,\"yield\":1}\n"
                          "{\"already_upgraded\":1,\"day\":\"2025-11-03\",\"failed\":0,\"passed\":0,\"station\":"
                          "\"Line 3, station B\",\"top_error_codes\":[],\"units_per_hour\":720,\"yield\":null}\n");

        QTest::newRow("none: table") << QStringList{"--unit", "SN-999"} << QByteArray("No records match.\n");
        QTest::newRow("none: csv, the header alone")
            << QStringList{"--unit", "SN-999", "--format", "csv"} << bom + csvHeader;
        QTest::newRow("none: json") << QStringList{"--unit", "SN-999", "--format", "json"} << QByteArray();
        QTest::newRow("none: summary") << QStringList{"--unit", "SN-999", "--summary"}
                                       << QByteArray("No records match.\n");
    }
    void formats() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, expected);
#ifdef Q_OS_WIN
        // A table is text, and text on Windows ends its lines in CR LF; CSV and JSON are the same bytes everywhere.
        if (!arguments.contains(QStringLiteral("--format")))
            expected.replace("\n", "\r\n");
#endif
        const Run r = run(QStringList{"--records", database} + arguments);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, expected);
    }

    // Every key a record carries is a column of the CSV, in the header's order.
    void csvHasEveryKey() {
        ResultRecord full = lineRecords()[5];
        full.error = full.errorCode = full.verdict = full.previousId = full.operatorName = QStringLiteral("x");
        QStringList keys = full.toJson().keys();
        QStringList columns = RecordsListing::keys();
        QCOMPARE(columns.size(), keys.size());
        keys.sort();
        columns.sort();
        QCOMPARE(columns, keys);
    }

    // A station's profile names its records: its records key, or the database beside it.
    void aProfilesRecords_data() {
        QTest::addColumn<QString>("recordsLine");
        QTest::addColumn<QString>("database");
        QTest::newRow("beside the profile") << QString() << "line-9.records.db";
        QTest::newRow("its records key") << "records = elsewhere.db\n"
                                         << "elsewhere.db";
    }
    void aProfilesRecords() {
        QFETCH(QString, recordsLine);
        QFETCH(QString, database);
        QTemporaryDir dir;
        QFile image(dir.filePath("fw.bin"));
        QVERIFY(image.open(QIODevice::WriteOnly) && image.write(QByteArray(4096, 'x')) == 4096);
        image.close();
        const QByteArray sha256 = QCryptographicHash::hash(QByteArray(4096, 'x'), QCryptographicHash::Sha256).toHex();
        QFile profile(dir.filePath("line-9.vstation"));
        QVERIFY(profile.open(QIODevice::WriteOnly));
        profile.write(("name = Line 9\nimage = fw.bin\nsha256 = " + sha256 + "\nport = Com1\n" + recordsLine.toUtf8()));
        profile.close();
        const QList<ResultRecord> all = lineRecords();
        QCOMPARE(fill(dir.filePath(database), {all[2], all[12]}), std::nullopt);
        const Run r = run({"--profile", profile.fileName(), "--format", "json"});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(listedNumbers(r.out), numbers({13, 3}));
    }

    // "today" and "yesterday" are this computer's days, as the program sees them.
    void todayAndYesterday_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QList<int>>("listed");
        QTest::newRow("since today") << QStringList{"--since", "today"} << numbers({1});
        QTest::newRow("yesterday") << QStringList{"--since", "yesterday", "--until", "yesterday"} << numbers({2});
        QTest::newRow("until yesterday") << QStringList{"--until", "yesterday"} << numbers({2, 3});
    }
    void todayAndYesterday() {
        QFETCH(QStringList, arguments);
        QFETCH(QList<int>, listed);
        QTemporaryDir dir;
        const QDate today = QDate::currentDate();
        QCOMPARE(fill(dir.filePath("r.db"),
                      {sample(1, kStationA, "Com1", "SN-1", "ok", {}, today, {0, 0}, {0, 0, 30}),
                       sample(2, kStationA, "Com1", "SN-2", "ok", {}, today.addDays(-1), {23, 59}, {23, 59, 59}),
                       sample(3, kStationA, "Com1", "SN-3", "ok", {}, today.addDays(-2), {12, 0}, {12, 1})}),
                 std::nullopt);
        const Run r = run(QStringList{"--records", dir.filePath("r.db"), "--format", "json"} + arguments);
        if (QDate::currentDate() != today)
            QSKIP("the day changed while the test ran");
        QCOMPARE(r.err, QString());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(listedNumbers(r.out), listed);
    }

    // What cannot be done ends with 1 (the records cannot be read) or 2 (bad usage), one line on stderr that says
    // why and names the place, nothing on stdout; asking makes no file and never shows a password.
    void problems_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stderrHas");
        QTest::newRow("no records named")
            << QStringList{"--unit", "SN-1"} << 2 << "records: name the records with --records";
        QTest::newRow("a missing database") << QStringList{"--records", "@missing"} << 1
                                            << "cannot read the records: @missing: no such records database";
        QTest::newRow("a file that is no database") << QStringList{"--records", "@notes.txt"} << 1 << "@notes.txt";
        QTest::newRow("a password in the server's name")
            << QStringList{"--records", "postgresql://station:s3cret@db.line3/velmora"} << 2 << "password file";
        QTest::newRow("a format not known")
            << QStringList{"--records", "@db", "--format", "xml"} << 2 << "--format is table, csv or json, not 'xml'";
        QTest::newRow("a time not understood")
            << QStringList{"--records", "@db", "--since", "last week"} << 2 << "--since 'last week' is no date or time";
        QTest::newRow("an hour alone") << QStringList{"--records", "@db", "--until", "2025-11-04T08"} << 2
                                       << "--until '2025-11-04T08' is no date or time";
        QTest::newRow("since after until")
            << QStringList{"--records", "@db", "--since", "2025-11-04", "--until", "2025-11-03"} << 2
            << "is not before --until";
        QTest::newRow("given twice") << QStringList{"--records", "@db", "--unit", "a", "--unit", "b"} << 2
                                     << "--unit is given twice";
        QTest::newRow("a word that is no option")
            << QStringList{"--records", "@db", "SN-1"} << 2 << "'SN-1' is no option of records";
        QTest::newRow("an unknown option")
            << QStringList{"--records", "@db", "--port", "Com1"} << 2 << "Unknown option 'port'";
        QTest::newRow("a profile that is not there")
            << QStringList{"--profile", "@none.vstation"} << 2 << "none.vstation";
        QTest::newRow("a report into a folder that is not there")
            << QStringList{"--records", "@db", "--report", "@nowhere/report.pdf"} << 1
            << "records: the report is not written: cannot write @nowhere/report.pdf: ";
        QTest::newRow("a report has no format")
            << QStringList{"--records", "@db", "--report", "@r.pdf", "--format", "csv"} << 2
            << "--report and --format do not go together";
        QTest::newRow("a report is no summary") << QStringList{"--records", "@db", "--summary", "--report", "@r.pdf"}
                                                << 2 << "--report and --summary do not go together";
    }
    void problems() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, stderrHas);
        QTemporaryDir dir;
        QFile notes(dir.filePath("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("not a database\n") > 0);
        notes.close();
        QCOMPARE(fill(dir.filePath("db"), lineRecords()), std::nullopt);
        const QStringList before = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        for (QString& a : arguments)
            if (a.startsWith(u'@'))
                a = dir.filePath(a.mid(1));
        stderrHas.replace(QStringLiteral("@"), dir.path() + u'/');
        const Run r = run(arguments);
        QCOMPARE(r.exitCode, exitCode);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.err.contains(stderrHas), qPrintable(r.err));
        QVERIFY2(r.err.startsWith(QStringLiteral("velmora-cli")) && r.err.count(u'\n') == 1, qPrintable(r.err));
        QVERIFY2(!r.err.contains(QStringLiteral("s3cret")), qPrintable(r.err));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), before);
    }

    // The shift report of a station's day, from the real program: its totals and error codes those of the day's
    // summary, counted the same way.
    void aShiftReport() {
        const QString pdf = work.filePath("day-1.pdf");
        const Run r = run({"--records", database, "--report", pdf, "--since", "2025-11-03", "--until", "2025-11-03",
                           "--station", kStationA});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.err.contains(QStringLiteral("records: wrote the shift report %1, 1 page").arg(pdf)),
                 qPrintable(r.err));
#ifdef Q_OS_WIN
        // Under Wine no reader of PDFs runs beside: tst_wincli reads the Windows program's report with pdftotext.
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY2(bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF"), bytes.left(64).constData());
#else
        const PdfText::Read read = PdfText::text(pdf);
        QVERIFY2(read.problem.isEmpty(), qPrintable(read.problem));
        // As the summary's row of that day and station: 2 passed, 3 failed, 40.0 %, 2.5 units per hour.
        for (const char* pattern : {"Shift report\\s+Line 3, station A\\n", "From 2025-11-03 00:00 to 2025-11-04 00:00",
                                    "From the records database line-3\\.records\\.db\\.",
                                    "Units per hour\\s*\\n\\s*2\\s+3\\s+40[.,]0 %\\s+0\\s+2[.,]5\\n",
                                    "no_answer\\s+2\\s+66[.,]7 %\\n", "port_lost\\s+1\\s+33[.,]3 %\\n",
                                    "SHA-256\\s+9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"})
            QVERIFY2(QRegularExpression(QString::fromLatin1(pattern)).match(read.text).hasMatch(),
                     qPrintable(QString::fromLatin1(pattern) + u'\n' + read.text));
        QVERIFY2(!read.text.contains(kStationB), qPrintable(read.text));
#endif
    }

    // --help answers on stdout with 0, with the times and formats explained.
    void help() {
        const Run r = run({"--help"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QString());
        for (const char* has : {"records (--records FILE|URL | --profile FILE)", "--summary", "yesterday", "RFC 4180",
                                "--report FILE.pdf"})
            QVERIFY2(r.out.contains(has), r.out.constData());
    }

    // The times an operator writes, as instants; a date as --until includes its day.
    void when_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("until");
        QTest::addColumn<QDateTime>("expected");
        const QDate today(2025, 11, 4);
        QTest::newRow("a date") << "2025-11-03" << false << QDate(2025, 11, 3).startOfDay();
        QTest::newRow("a date as until: its whole day") << "2025-11-03" << true << QDate(2025, 11, 4).startOfDay();
        QTest::newRow("today") << "today" << false << today.startOfDay();
        QTest::newRow("today as until: up to its end") << "Today" << true << today.addDays(1).startOfDay();
        QTest::newRow("yesterday") << "yesterday" << false << today.addDays(-1).startOfDay();
        QTest::newRow("yesterday as until") << "yesterday" << true << today.startOfDay();
        QTest::newRow("a local time") << "2025-11-03T08:00" << false << QDateTime(kDay1, {8, 0});
        QTest::newRow("a local time as until: that moment") << "2025-11-03T08:00" << true << QDateTime(kDay1, {8, 0});
        QTest::newRow("with a space and seconds") << "2025-11-03 08:00:30" << false << QDateTime(kDay1, {8, 0, 30});
        QTest::newRow("with milliseconds") << "2025-11-03T08:00:30.250" << false << QDateTime(kDay1, {8, 0, 30, 250});
        QTest::newRow("in UTC") << "2025-11-03T07:00Z" << false << QDateTime(kDay1, {7, 0}, Qt::UTC);
        QTest::newRow("with an offset") << "2025-11-03T08:00+01:00" << false << QDateTime(kDay1, {7, 0}, Qt::UTC);
        QTest::newRow("an hour alone") << "2025-11-03T08" << false << QDateTime();
        QTest::newRow("no such day") << "2025-02-30" << false << QDateTime();
        QTest::newRow("words") << "last week" << false << QDateTime();
        QTest::newRow("a time alone") << "08:00" << false << QDateTime();
    }
    void when() {
        QFETCH(QString, text);
        QFETCH(bool, until);
        QFETCH(QDateTime, expected);
        const QDateTime when = parseWhen(text, until ? WhenBound::Until : WhenBound::Since, QDate(2025, 11, 4));
        QCOMPARE(when.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(when.toUTC(), expected.toUTC());
    }

    // On a terminal the table fits: names and ports give way, kept at both ends; elsewhere it is whole.
    void theTableFitsTheTerminal_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no terminal: whole")
            << 0
            << "ENDED                STATION            PORT                                                    UNIT   "
               " "
               "   RESULT  ERROR CODE  SECONDS\n"
               "2025-11-03 08:01:00  Line 3, station A  /dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0  "
               "SN-000001  ok      -              59.5\n";
        QTest::newRow("80 columns")
            << 80
            << "ENDED                STATION    PORT      UNIT       RESULT  ERROR CODE  SECONDS\n"
               "2025-11-03 08:01:00  Line…on A  /dev…rt0  SN-000001  ok      -              59.5\n";
        QTest::newRow("100 columns")
            << 100
            << "ENDED                STATION            PORT" + QString(18, ' ') +
                   "UNIT       RESULT  ERROR CODE  SECONDS\n"
                   "2025-11-03 08:01:00  Line 3, station A  /dev/seria…1.0-port0  SN-000001  ok      -              "
                   "59.5\n";
    }
    void theTableFitsTheTerminal() {
        QFETCH(int, width);
        QFETCH(QString, expected);
        const ResultRecord r = sample(1, kStationA, "/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0",
                                      "SN-000001", "ok", {}, kDay1, {8, 0}, {8, 1});
        const QString table = RecordsListing::table({RecordsListing::tableRow(r)}, width);
        QCOMPARE(table, expected);
    }

    // Page after page, each record comes once and in order, however many end in the same millisecond and
    // wherever a page ends.
    void pages_data() {
        QTest::addColumn<int>("pageSize");
        for (int size : {1, 2, 3, 4, 5, 100})
            QTest::addRow("pages of %d", size) << size;
    }
    void pages() {
        QFETCH(int, pageSize);
        QTemporaryDir dir;
        QList<ResultRecord> records;
        // Ends: 10:05, three at 10:03, 10:02, two at 10:01, 10:00.
        const QList<QTime> ends{{10, 5}, {10, 3}, {10, 3}, {10, 3}, {10, 2}, {10, 1}, {10, 1}, {10, 0}};
        for (int i = 0; i < ends.size(); ++i)
            records << sample(i + 1, kStationA, "Com1", "SN-1", "ok", {}, kDay1, {9, 0}, ends[i]);
        QCOMPARE(fill(dir.filePath("r.db"), records), std::nullopt);
        for (const bool bounded : {false, true}) {
            RecordsQuery query;
            if (bounded)
                query.since = QDateTime(kDay1, {10, 1});
            QList<ResultRecord> got;
            int pages = 0;
            const std::optional<QString> problem =
                readRecordPages(dir.filePath("r.db"), query, pageSize, [&](const QList<ResultRecord>& page) {
                    got += page;
                    ++pages;
                });
            QCOMPARE(problem, std::nullopt);
            const qsizetype expected = bounded ? 7 : 8;
            QSet<QString> ids;
            for (int i = 0; i < got.size(); ++i) {
                ids.insert(got[i].id);
                if (i > 0)
                    QVERIFY(got[i].endedAt <= got[i - 1].endedAt);
            }
            QCOMPARE(got.size(), expected);
            QCOMPARE(ids.size(), expected);
            QVERIFY(pageSize >= expected || pages > 1);
        }
    }
};

QTEST_GUILESS_MAIN(tst_recordscommand)
#include "tst_recordscommand.moc"
