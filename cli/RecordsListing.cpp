#include "cli/RecordsListing.h"

#include "cli/CsvText.h"
#include "cli/TextTable.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <cmath>

namespace RecordsListing {

namespace {

QString orDash(const QString& text) {
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// A number as JSON writes it: whole numbers without a point, others in their shortest exact form.
QString numberText(double value) {
    if (std::trunc(value) == value && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString csvValue(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return numberText(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return {};
    }
}

} // namespace

const QStringList& keys() {
    static const QStringList list{
        QStringLiteral("id"),
        QStringLiteral("started_at"),
        QStringLiteral("ended_at"),
        QStringLiteral("host"),
        QStringLiteral("tool_version"),
        QStringLiteral("station"),
        QStringLiteral("port"),
        QStringLiteral("result"),
        QStringLiteral("error"),
        QStringLiteral("error_code"),
        QStringLiteral("device_id"),
        QStringLiteral("verdict"),
        QStringLiteral("file"),
        QStringLiteral("bytes"),
        QStringLiteral("sha256"),
        QStringLiteral("seconds"),
        QStringLiteral("transfer_seconds"),
        QStringLiteral("bytes_per_second"),
        QStringLiteral("sent_bytes"),
        QStringLiteral("resends"),
        QStringLiteral("device"),
        QStringLiteral("passes"),
        QStringLiteral("failures"),
        QStringLiteral("previous_id"),
        QStringLiteral("operator"),
    };
    return list;
}

QStringList tableRow(const ResultRecord& r) {
    return {r.endedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            orDash(r.station),
            orDash(r.port),
            orDash(r.deviceId),
            orDash(r.result),
            orDash(r.errorCode),
            QString::number(r.seconds, 'f', 1)};
}

QString table(const QList<QStringList>& rows, int width) {
    // A unit's identity is what the operator looks for: the port's path gives way first, then the station's name.
    //: The headings of the records' table: when the record ended, the station, the port, the unit's identity,
    //: the result, the error code, the seconds it took
    return textTable({{QCoreApplication::translate("RecordsListing", "ENDED")},
                      {QCoreApplication::translate("RecordsListing", "STATION"), false, 2},
                      {QCoreApplication::translate("RecordsListing", "PORT"), false, 1},
                      {QCoreApplication::translate("RecordsListing", "UNIT"), false, 3},
                      {QCoreApplication::translate("RecordsListing", "RESULT")},
                      {QCoreApplication::translate("RecordsListing", "ERROR CODE")},
                      {QCoreApplication::translate("RecordsListing", "SECONDS"), true}},
                     rows, width);
}

QString csvHeader() {
    return CsvText::line(keys());
}

QString csvLine(const ResultRecord& record) {
    const QJsonObject json = record.toJson();
    QStringList fields;
    for (const QString& key : keys())
        fields << csvValue(json.value(key));
    return CsvText::line(fields);
}

} // namespace RecordsListing
