/*
 * Turns a failure into the two forms in which it is reported: a fixed, untranslated name for
 * programs and a sentence for people. The name depends on the code alone, while the sentences take
 * in the facts of the case, such as a time-out, a port or a line the device printed. Nothing is
 * kept between calls, so the functions can be called in any order.
 */
#include "line/ErrorCode.h"

#include "line/TimeoutText.h"

// The names are written out instead of derived from the enumerators, so renaming or reordering an
// enumerator leaves what scripts compare against as it was. The switch has no default, which lets
// a compiler warn when a new code lacks a name.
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
    // Reached only by a value outside the enumerators, such as a number cast to ErrorCode; it gets
    // the empty name, as None does.
    return {};
}

namespace FailureText {

UserText noAnswer(const QString& readyText, int timeoutMs) {
    // With no ready text there is nothing to quote, so the sentence names only the time-out.
    if (readyText.isEmpty())
        return UserText::translate("FailureText", "no answer to the upgrade request within %1")
            .arg(timeoutText(timeoutMs));
    return UserText::translate("FailureText", "the device did not print \"%1\" within %2")
        .arg(readyText, timeoutText(timeoutMs));
}

UserText noReceiver(int timeoutMs) {
    return UserText::translate("FailureText", "the device's receiver did not ask for the file within %1")
        .arg(timeoutText(timeoutMs));
}

UserText noProgress(int timeoutMs) {
    return UserText::translate("FailureText", "Cancelled: the device acknowledged nothing for %1.")
        .arg(timeoutText(timeoutMs));
}

UserText noVerdict(int timeoutMs) {
    return UserText::translate("FailureText", "no verdict from the device within %1").arg(timeoutText(timeoutMs));
}

UserText rejected(const QString& verdictLine) {
    return UserText::translate("FailureText", "the device reported: %1").arg(verdictLine);
}

UserText portLost(bool refusedWrite, const QString& device) {
    if (refusedWrite)
        return UserText::translate("FailureText", "the port stopped taking bytes (%1)").arg(device);
    return UserText::translate("FailureText", "the port went away (%1)").arg(device);
}

UserText duplicateIdentity(const QString& id, const QString& otherPort) {
    return UserText::translate("FailureText", "device %1 is being upgraded on %2 at the same time").arg(id, otherPort);
}

UserText identityMismatch(const QString& printed, const QString& label, const QString& port) {
    // The printed identity drops out of this sentence, so the places shift: the label is %1 and
    // the port %2 here, but %2 and %3 below.
    if (printed.isEmpty())
        return UserText::translate("FailureText",
                                   "the unit says nothing of who it is, its label %1: is the right unit on %2?")
            .arg(label, port);
    return UserText::translate("FailureText", "the unit says %1, its label %2: is the right unit on %3?")
        .arg(printed, label, port);
}

UserText cancelledByDevice(const QString& reason) {
    // An empty reason gets its own sentence, or the text would end in a bare colon.
    if (reason.isEmpty())
        return UserText::translate("FailureText", "Cancelled by the device.");
    return UserText::translate("FailureText", "Cancelled by the device: %1").arg(reason);
}

} // namespace FailureText
