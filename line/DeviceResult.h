#pragma once

#include "line/ErrorCode.h"
#include "line/PreviousPass.h"
#include "text/UserText.h"

#include <QDateTime>
#include <QString>
#include <optional>

// One device's result, as every face shows it and the records keep it.
struct DeviceResult {
    QString id;           // the record's UUID, made when the device started
    QString operatorName; // who was signed on when it started; empty for nobody
    QDateTime startedAt;
    QDateTime endedAt;
    ErrorCode code = ErrorCode::None;
    UserText error;         // why it failed, for people (the record keeps its English); empty when ok
    int device = 0;         // the device's number on its port, from 1
    QString deviceId;       // as the identity pattern found it; empty when not found
    QString verdict;        // the device's line that decided, with pass or fail texts
    qint64 sentBytes = 0;   // of the image, in data blocks written
    qint64 runMs = 0;       // from the start of this device to its result
    qint64 transferMs = -1; // from block 0 to the end of the transfer; -1 when block 0 never went out
    int resends = 0;
    int passes = 0;        // on its port, this one included
    int failures = 0;      // on its port, this one included
    int percent = 0;       // how far the transfer got
    QString howFast;       // "262 KB in 23.0 s, 11.3 KB/s", as far as it got
    QString recordProblem; // why its record could not be stored; empty when it was, or is kept nowhere
    // Left alone: it passed with this image before, here or on another station of the line. Neither a pass nor a
    // failure.
    std::optional<PreviousPass> alreadyUpgraded;
    bool onlyThisStationAsked = false; // the line's records could not be asked, only this station's
    QString whyOnlyThisStation;

    bool ok() const { return code == ErrorCode::None && !alreadyUpgraded; }
    bool failed() const { return code != ErrorCode::None; }
};
