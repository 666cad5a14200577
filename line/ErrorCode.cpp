#include "line/ErrorCode.h"

QString errorCodeName(ErrorCode code) {
    switch (code) {
    case ErrorCode::None:
        return {};
    case ErrorCode::CannotOpen:
        return QStringLiteral("cannot_open");
    case ErrorCode::NoAnswer:
        return QStringLiteral("no_answer");
    case ErrorCode::NoReceiver:
        return QStringLiteral("no_receiver");
    case ErrorCode::NoProgress:
        return QStringLiteral("no_progress");
    case ErrorCode::TooManyResends:
        return QStringLiteral("too_many_resends");
    case ErrorCode::DeviceCancelled:
        return QStringLiteral("device_cancelled");
    case ErrorCode::PortLost:
        return QStringLiteral("port_lost");
    case ErrorCode::WriteRefused:
        return QStringLiteral("write_refused");
    case ErrorCode::DeviceRejected:
        return QStringLiteral("device_rejected");
    case ErrorCode::NoVerdict:
        return QStringLiteral("no_verdict");
    case ErrorCode::Interrupted:
        return QStringLiteral("interrupted");
    case ErrorCode::DuplicateIdentity:
        return QStringLiteral("duplicate_identity");
    case ErrorCode::ImageProblem:
        return QStringLiteral("image_problem");
    }
    return {};
}
