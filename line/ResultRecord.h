#pragma once

#include "line/DeviceResult.h"
#include "line/UpgradeImage.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <optional>

// One unit's record, as the line keeps it for years: the JSON line of --json and of the results file, and the
// row of the records' database. It says which image the unit got, where, when and how it went.
struct ResultRecord {
    QString id; // a UUID, made when the unit started
    QDateTime startedAt;
    QDateTime endedAt; // both UTC, from the wall clock
    QString host;      // the computer's name
    QString toolVersion;
    QString station; // the line's name for the station; empty for none
    QString port;
    QString result; // "ok", "failed" or "already_upgraded"
    QString error;  // why it failed; empty when it did not
    QString errorCode;
    QString deviceId;
    QString verdict;
    QString file;
    qint64 bytes = 0;
    QByteArray sha256;
    double seconds = 0;
    std::optional<double> transferSeconds; // none when block 0 never went out
    qint64 bytesPerSecond = 0;
    qint64 sentBytes = 0;
    int resends = 0;
    int device = 0;
    int passes = 0;
    int failures = 0;
    QString previousId;   // already upgraded: the record of the pass that makes it so
    QString operatorName; // who was signed on when the unit started; empty for nobody

    // A device's result on a port, as a record: the time stamps from the result, the host and version of this
    // tool.
    static ResultRecord of(const QString& port, const UpgradeImage& image, const DeviceResult& result,
                           const QString& station = {});
    static std::optional<ResultRecord> fromJson(const QJsonObject& object);

    QJsonObject toJson() const;
    // One JSON line, ending in a line break.
    QByteArray jsonLine() const;
};

// Time stamps as records carry them: UTC, ISO 8601 with milliseconds, "2026-12-17T10:02:00.123Z".
QString recordTime(const QDateTime& time);
QDateTime recordTimeFrom(const QString& text);
