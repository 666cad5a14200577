/*
 * Builds the record of one device's run and carries it to and from JSON. ResultRecord::of copies
 * the device's outcome and the image's facts, and derives the result word, the error text and the
 * transfer rate. toJson and jsonLine write the record out; fromJson reads it back and turns down
 * an object that lacks the fields a record cannot do without. The key names are spelled out
 * separately in toJson and fromJson, so a key changed in one must change in the other.
 */
#include "line/ResultRecord.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QSysInfo>

namespace {

// A default QJsonValue is null, so the key stays in the object without a text. fromJson's
// toString() turns that null back into an empty string.
QJsonValue textOrNull(const QString& text) {
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

} // namespace

// The Z in the format is plain text and converts nothing, so toUTC() has to come first: 12:02 at
// two hours ahead of UTC is written as 10:02Z. An invalid time gives an empty string.
QString recordTime(const QDateTime& time) {
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

// An offset in the text is honoured: 12:02+02:00 comes back as 10:02 UTC. Text that does not parse
// gives an invalid QDateTime, which fromJson tests for.
QDateTime recordTimeFrom(const QString& text) {
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    return time.isValid() ? time.toUTC() : QDateTime();
}

ResultRecord ResultRecord::of(const QString& port, const UpgradeImage& image, const DeviceResult& result,
                              const QString& station) {
    ResultRecord r;
    r.id = result.id;
    r.startedAt = result.startedAt.toUTC();
    r.endedAt = result.endedAt.toUTC();
    r.host = QSysInfo::machineHostName();
    r.toolVersion = QStringLiteral(VELMORA_VERSION);
    r.station = station;
    r.port = port;
    // alreadyUpgraded is asked first, so it decides the word whatever ok() says.
    r.result = result.alreadyUpgraded ? QStringLiteral("already_upgraded")
               : result.ok()          ? QStringLiteral("ok")
                                      : QStringLiteral("failed");
    r.error = result.ok() || result.alreadyUpgraded ? QString() : result.error.english();
    r.errorCode = errorCodeName(result.code);
    r.deviceId = result.deviceId;
    r.verdict = result.verdict;
    r.file = image.path;
    r.bytes = image.size;
    r.sha256 = image.sha256;
    r.seconds = double(result.runMs) / 1000.0;
    // A negative transferMs means there was no transfer. The 0 only keeps the rate below from
    // being computed; the optional field stays unset, which tells no transfer from one of 0 ms.
    const double transferSeconds = result.transferMs < 0 ? 0 : double(result.transferMs) / 1000.0;
    if (result.transferMs >= 0)
        r.transferSeconds = transferSeconds;
    // A device that succeeded counts with the whole image, any other with the bytes that were
    // sent.
    const qint64 carried = result.ok() ? image.size : result.sentBytes;
    // 300000 bytes in 2500 ms are 2.5 s and so 120000 bytes per second; a fraction is cut off.
    // Without a positive time the rate is 0, not a division by zero.
    r.bytesPerSecond = transferSeconds > 0 ? qint64(double(carried) / transferSeconds) : 0;
    r.sentBytes = result.sentBytes;
    r.resends = result.resends;
    r.device = result.device;
    r.passes = result.passes;
    r.failures = result.failures;
    if (result.alreadyUpgraded)
        r.previousId = result.alreadyUpgraded->recordId;
    r.operatorName = result.operatorName;
    return r;
}

QJsonObject ResultRecord::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("id"), id);
    o.insert(QStringLiteral("started_at"), recordTime(startedAt));
    o.insert(QStringLiteral("ended_at"), recordTime(endedAt));
    o.insert(QStringLiteral("host"), host);
    o.insert(QStringLiteral("tool_version"), toolVersion);
    o.insert(QStringLiteral("port"), port);
    o.insert(QStringLiteral("result"), result);
    o.insert(QStringLiteral("error"), textOrNull(error));
    o.insert(QStringLiteral("error_code"), textOrNull(errorCode));
    o.insert(QStringLiteral("device_id"), textOrNull(deviceId));
    o.insert(QStringLiteral("verdict"), textOrNull(verdict));
    o.insert(QStringLiteral("file"), file);
    o.insert(QStringLiteral("bytes"), bytes);
    o.insert(QStringLiteral("sha256"), QString::fromLatin1(sha256));
    o.insert(QStringLiteral("seconds"), seconds);
    // Null rather than 0 when unset, so that fromJson can leave the field unset too.
    o.insert(QStringLiteral("transfer_seconds"), transferSeconds ? QJsonValue(*transferSeconds) : QJsonValue());
    o.insert(QStringLiteral("bytes_per_second"), bytesPerSecond);
    o.insert(QStringLiteral("sent_bytes"), sentBytes);
    o.insert(QStringLiteral("resends"), resends);
    o.insert(QStringLiteral("device"), device);
    o.insert(QStringLiteral("passes"), passes);
    o.insert(QStringLiteral("failures"), failures);
    // These last three keys are left out when empty, unlike the texts above that are written as
    // null; fromJson reads both forms as empty.
    if (!station.isEmpty())
        o.insert(QStringLiteral("station"), station);
    if (!previousId.isEmpty())
        o.insert(QStringLiteral("previous_id"), previousId);
    if (!operatorName.isEmpty())
        o.insert(QStringLiteral("operator"), operatorName);
    return o;
}

// Compact output has no line breaks of its own, and those inside texts are escaped, so the final
// one marks the record's end.
QByteArray ResultRecord::jsonLine() const {
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact) + '\n';
}

// A missing key or a value of the wrong type becomes empty or 0 without an error; only the check
// at the end refuses a record.
std::optional<ResultRecord> ResultRecord::fromJson(const QJsonObject& o) {
    ResultRecord r;
    const auto text = [&o](const char* key) { return o.value(QLatin1String(key)).toString(); };
    r.id = text("id");
    r.startedAt = recordTimeFrom(text("started_at"));
    r.endedAt = recordTimeFrom(text("ended_at"));
    r.host = text("host");
    r.toolVersion = text("tool_version");
    r.station = text("station");
    r.port = text("port");
    r.result = text("result");
    r.error = text("error");
    r.errorCode = text("error_code");
    r.deviceId = text("device_id");
    r.verdict = text("verdict");
    r.file = text("file");
    r.bytes = o.value(QStringLiteral("bytes")).toInteger();
    r.sha256 = text("sha256").toLatin1();
    r.seconds = o.value(QStringLiteral("seconds")).toDouble();
    // isDouble() is false for null and for a missing key, and both leave the time unset.
    if (o.value(QStringLiteral("transfer_seconds")).isDouble())
        r.transferSeconds = o.value(QStringLiteral("transfer_seconds")).toDouble();
    r.bytesPerSecond = o.value(QStringLiteral("bytes_per_second")).toInteger();
    r.sentBytes = o.value(QStringLiteral("sent_bytes")).toInteger();
    r.resends = o.value(QStringLiteral("resends")).toInt();
    r.device = o.value(QStringLiteral("device")).toInt();
    r.passes = o.value(QStringLiteral("passes")).toInt();
    r.failures = o.value(QStringLiteral("failures")).toInt();
    r.previousId = text("previous_id");
    r.operatorName = text("operator");
    // startedAt is not required: a record whose start cannot be read is still accepted, with an
    // invalid time there.
    if (r.id.isEmpty() || !r.endedAt.isValid() || r.port.isEmpty() || r.result.isEmpty())
        return std::nullopt;
    return r;
}
