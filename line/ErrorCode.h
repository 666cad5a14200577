#pragma once

#include "text/UserText.h"

#include <QString>

// Why a device failed, as scripts and faces act on it; the text beside it is for people and may change.
enum class ErrorCode {
    None,
    CannotOpen,        // the port would not open
    NoAnswer,          // nothing (or not the ready text) in answer to the upgrade request
    NoReceiver,        // the device's receiver never asked for the file
    NoProgress,        // the transfer stood still for the silence time-out
    TooManyResends,    // the same packet was asked for again too often in a row
    DeviceCancelled,   // the device cancelled the transfer
    PortLost,          // the port went away
    WriteRefused,      // the port stopped taking bytes
    DeviceRejected,    // the device printed a fail text
    NoVerdict,         // no pass text in time
    Interrupted,       // Ctrl-C, a signal, or Stop
    DuplicateIdentity, // the same identity is being upgraded on another port
    ImageProblem,      // the image could not be sent as block 0 announced it
    IdentityMismatch,  // the identity the unit printed is not the one on its label
};

// The code's stable name, as JSON and the results file carry it: "no_answer", "port_lost", ...; empty for None.
QString errorCodeName(ErrorCode code);

// The texts people read beside the codes the line decides itself, in English for the records and in the
// operator's language for the faces.
namespace FailureText {
UserText noAnswer(const QString& readyText, int timeoutMs);
UserText noReceiver(int timeoutMs);
UserText noProgress(int timeoutMs);
UserText noVerdict(int timeoutMs);
UserText rejected(const QString& verdictLine);
UserText portLost(bool refusedWrite, const QString& device);
UserText duplicateIdentity(const QString& id, const QString& otherPort);
// The device cancelled; reason: what it said, if anything.
UserText cancelledByDevice(const QString& reason);
// The unit printed another identity than its label's (printed empty: none at all).
UserText identityMismatch(const QString& printed, const QString& label, const QString& port);
} // namespace FailureText
