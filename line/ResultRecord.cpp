/*
 * Turns one device's result into a compact JSON object closed by a newline, so that records can be
 * appended one after another and read back line by line.
 */
#include "line/ResultRecord.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

QByteArray resultRecord(const QString& port, const UpgradeImage& image, const DeviceResult& result,
                        const QString& station) {
    // A negative transferMs means there is no transfer time: transfer_seconds becomes null, and
    // the 0 here makes the rate 0 instead of dividing by it.
    const double transferSeconds = result.transferMs < 0 ? 0 : double(result.transferMs) / 1000.0;
    // A device that passed took the whole image, one that failed is credited with sentBytes:
    // 1000000 bytes in 8000 ms give 125000 bytes per second.
    const qint64 carried = result.ok() ? image.size : result.sentBytes;
    // A default QJsonValue is null, so the key stays in the record even without a text.
    const auto textOrNull = [](const QString& text) { return text.isEmpty() ? QJsonValue() : QJsonValue(text); };
    QJsonObject o;
    o.insert(QStringLiteral("port"), port);
    o.insert(QStringLiteral("result"), result.ok() ? QStringLiteral("ok") : QStringLiteral("failed"));
    o.insert(QStringLiteral("error"), result.ok() ? QJsonValue() : QJsonValue(result.error));
    o.insert(QStringLiteral("error_code"), textOrNull(errorCodeName(result.code)));
    o.insert(QStringLiteral("device_id"), textOrNull(result.deviceId));
    o.insert(QStringLiteral("verdict"), textOrNull(result.verdict));
    o.insert(QStringLiteral("file"), image.path);
    o.insert(QStringLiteral("bytes"), image.size);
    o.insert(QStringLiteral("sha256"), QString::fromLatin1(image.sha256));
    o.insert(QStringLiteral("seconds"), double(result.runMs) / 1000.0);
    o.insert(QStringLiteral("transfer_seconds"), result.transferMs < 0 ? QJsonValue() : QJsonValue(transferSeconds));
    o.insert(QStringLiteral("bytes_per_second"),
             transferSeconds > 0 ? qint64(double(carried) / transferSeconds) : qint64(0));
    o.insert(QStringLiteral("sent_bytes"), result.sentBytes);
    o.insert(QStringLiteral("resends"), result.resends);
    o.insert(QStringLiteral("device"), result.device);
    o.insert(QStringLiteral("passes"), result.passes);
    o.insert(QStringLiteral("failures"), result.failures);
    // Unlike the fields above, the key is left out altogether when there is no station name.
    if (!station.isEmpty())
        o.insert(QStringLiteral("station"), station);
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}
