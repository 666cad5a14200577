/*
 * Gathers records into one tally per day and station, then writes the tallies out as a table, CSV
 * or JSON lines. add() feeds a map whose sorted keys give rows() its order; the static writers
 * take such rows and read nothing from the object. A yield or rate without a value arrives as an
 * empty optional, which the table shows as "-", CSV as an empty field and JSON as null.
 */
#include "cli/RecordsSummary.h"

#include "cli/CsvText.h"
#include "cli/TextTable.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace {

// Shared by the three formats. In CSV it also sets the number of columns, so a change here changes
// the header.
constexpr int kTopErrorCodes = 3;

// The fewest digits that read back as the same double, with a decimal point in every locale: CSV
// gets 0.9712 where the table rounds to 97.1%.
QString numberText(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

void RecordsSummary::add(const ResultRecord& record) {
    // Converted before the date is taken: a record that ended at 23:30 UTC counts on the next day
    // where local time is UTC+1.
    const QDate day = record.endedAt.toLocalTime().date();
    // The first record of a day and station makes an empty row here, which does not know its key,
    // so both parts are written into it below.
    Row& row = byDayAndStation[{day, record.station}];
    row.day = day;
    row.station = record.station;
    row.add(record);
}

QList<RecordsSummary::Row> RecordsSummary::rows() const {
    return byDayAndStation.values();
}

// Cells and headings are matched by position, so a new column needs the same place in both lists.
// In a narrow terminal the error codes shrink first, then the station; the other columns stay
// whole.
QString RecordsSummary::table(const QList<Row>& rows, int width) {
    QList<QStringList> cells;
    for (const Row& row : rows) {
        QStringList codes;
        for (const auto& [code, count] : row.topErrorCodes(kTopErrorCodes))
            codes << QStringLiteral("%1 %2").arg(code).arg(count);
        const std::optional<double> yield = row.yield();
        const std::optional<double> perHour = row.unitsPerHour();
        cells << QStringList{row.day.toString(Qt::ISODate),
                             row.station.isEmpty() ? QStringLiteral("-") : row.station,
                             QString::number(row.passed),
                             QString::number(row.failed),
                             QString::number(row.alreadyUpgraded),
                             yield ? QString::number(*yield * 100.0, 'f', 1) + u'%' : QStringLiteral("-"),
                             perHour ? QString::number(*perHour, 'f', 1) : QStringLiteral("-"),
                             codes.isEmpty() ? QStringLiteral("-") : codes.join(QStringLiteral(", "))};
    }
    //: The headings of the records' summary: the day, the station, the units passed, failed and already
    //: upgraded, the yield, units per hour, the most frequent error codes
    return textTable({{QCoreApplication::translate("RecordsSummary", "DAY")},
                      {QCoreApplication::translate("RecordsSummary", "STATION"), false, 2},
                      {QCoreApplication::translate("RecordsSummary", "PASSED"), true},
                      {QCoreApplication::translate("RecordsSummary", "FAILED"), true},
                      {QCoreApplication::translate("RecordsSummary", "ALREADY UPGRADED"), true},
                      {QCoreApplication::translate("RecordsSummary", "YIELD"), true},
                      {QCoreApplication::translate("RecordsSummary", "UNITS/H"), true},
                      {QCoreApplication::translate("RecordsSummary", "TOP ERROR CODES"), false, 1, true}},
                     cells, width);
}

QString RecordsSummary::csv(const QList<Row>& rows) {
    QStringList header{QStringLiteral("day"),           QStringLiteral("station"),          QStringLiteral("passed"),
                       QStringLiteral("failed"),        QStringLiteral("already_upgraded"), QStringLiteral("yield"),
                       QStringLiteral("units_per_hour")};
    // Two columns per code after the seven fixed ones: with three codes, 13 in all.
    for (int i = 1; i <= kTopErrorCodes; ++i)
        header << QStringLiteral("error_code_%1").arg(i) << QStringLiteral("count_%1").arg(i);
    QString text = CsvText::line(header);
    for (const Row& row : rows) {
        const std::optional<double> yield = row.yield();
        const std::optional<double> perHour = row.unitsPerHour();
        QStringList fields{row.day.toString(Qt::ISODate),
                           row.station,
                           QString::number(row.passed),
                           QString::number(row.failed),
                           QString::number(row.alreadyUpgraded),
                           yield ? numberText(*yield) : QString(),
                           perHour ? numberText(*perHour) : QString()};
        const QList<QPair<QString, int>> codes = row.topErrorCodes(kTopErrorCodes);
        // Missing codes are filled with empty fields, or the line would have fewer fields than the
        // header: a row with one code gets its pair and four empty fields.
        for (int i = 0; i < kTopErrorCodes; ++i)
            if (i < codes.size())
                fields << codes[i].first << QString::number(codes[i].second);
            else
                fields << QString() << QString();
        text += CsvText::line(fields);
    }
    return text;
}

QString RecordsSummary::jsonLines(const QList<Row>& rows) {
    QByteArray text;
    for (const Row& row : rows) {
        const std::optional<double> yield = row.yield();
        const std::optional<double> perHour = row.unitsPerHour();
        QJsonArray codes;
        for (const auto& [code, count] : row.topErrorCodes(kTopErrorCodes))
            codes.append(QJsonObject{{QStringLiteral("error_code"), code}, {QStringLiteral("count"), count}});
        // QJsonObject keeps its keys sorted, so the order of these inserts does not show in the
        // output.
        QJsonObject o;
        o.insert(QStringLiteral("day"), row.day.toString(Qt::ISODate));
        // A default QJsonValue is null, so the key is there even when the station has no name.
        o.insert(QStringLiteral("station"), row.station.isEmpty() ? QJsonValue() : QJsonValue(row.station));
        o.insert(QStringLiteral("passed"), row.passed);
        o.insert(QStringLiteral("failed"), row.failed);
        o.insert(QStringLiteral("already_upgraded"), row.alreadyUpgraded);
        o.insert(QStringLiteral("yield"), yield ? QJsonValue(*yield) : QJsonValue());
        o.insert(QStringLiteral("units_per_hour"), perHour ? QJsonValue(*perHour) : QJsonValue());
        o.insert(QStringLiteral("top_error_codes"), codes);
        // The compact form has no line breaks inside an object, which keeps each row on one line.
        text += QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
    }
    return QString::fromUtf8(text);
}
