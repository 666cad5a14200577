#include "line/ErrorCode.h"

#include "line/TimeoutText.h"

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
    case ErrorCode::IdentityMismatch:
        return QStringLiteral("identity_mismatch");
    }
    return {};
}

namespace FailureText {

QString noAnswer(const QString& readyText, int timeoutMs) {
    if (readyText.isEmpty())
        return QStringLiteral("no answer to the upgrade request within %1").arg(timeoutText(timeoutMs));
    return QStringLiteral("the device did not print \"%1\" within %2").arg(readyText, timeoutText(timeoutMs));
}

QString noReceiver(int timeoutMs) {
    return QStringLiteral("the device's receiver did not ask for the file within %1").arg(timeoutText(timeoutMs));
}

QString noProgress(int timeoutMs) {
    return QStringLiteral("Cancelled: the device acknowledged nothing for %1.").arg(timeoutText(timeoutMs));
}

QString noVerdict(int timeoutMs) {
    return QStringLiteral("no verdict from the device within %1").arg(timeoutText(timeoutMs));
}

QString rejected(const QString& verdictLine) {
    return QStringLiteral("the device reported: ") + verdictLine;
}

QString portLost(bool refusedWrite, const QString& device) {
    return (refusedWrite ? QStringLiteral("the port stopped taking bytes (%1)")
                         : QStringLiteral("the port went away (%1)"))
        .arg(device);
}

QString duplicateIdentity(const QString& id, const QString& otherPort) {
    return QStringLiteral("device %1 is being upgraded on %2 at the same time").arg(id, otherPort);
}

QString identityMismatch(const QString& printed, const QString& label, const QString& port) {
    if (printed.isEmpty())
        return QStringLiteral("the unit says nothing of who it is, its label %1: is the right unit on %2?")
            .arg(label, port);
    return QStringLiteral("the unit says %1, its label %2: is the right unit on %3?").arg(printed, label, port);
}

QString cancelledByDevice(const QString& reason) {
    if (reason.isEmpty())
        return QStringLiteral("Cancelled by the device.");
    return QStringLiteral("Cancelled by the device: ") + reason;
}

} // namespace FailureText
