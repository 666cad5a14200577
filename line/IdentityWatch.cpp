/*
 * Finds identities in device output and judges them against the port's last units and the claims
 * of other ports. judge() only reads: its answers rest on the owner calling claim() and release()
 * around an upgrade and remember() after it.
 */
#include "line/IdentityWatch.h"

QString IdentityClaims::holder(const QString& id, const QString& askingPort) const {
    // The asking port's own claim is skipped, so a unit never conflicts with itself.
    for (auto it = byPort.cbegin(); it != byPort.cend(); ++it)
        if (it.value() == id && it.key() != askingPort)
            return it.key();
    return {};
}

// ownMemory is declared before memory, so it exists when the reference binds to it.
IdentityWatch::IdentityWatch(const QString& pattern, QString port, IdentityClaims* claims, PortMemory* memory)
    : pattern(pattern), port(std::move(port)), claims(claims), memory(memory ? *memory : ownMemory) {}

std::optional<QString> IdentityWatch::find(const QString& line) const {
    if (!active())
        return std::nullopt;
    const QRegularExpressionMatch match = pattern.match(line);
    // A pattern without a capture group finds nothing, since captured(1) is then empty.
    if (!match.hasMatch() || match.captured(1).isEmpty())
        return std::nullopt;
    return match.captured(1);
}

IdentityWatch::Decision IdentityWatch::judge(const QString& id, HowItCame how) const {
    if (id == memory.lastPassedId)
        return Decision::SameAsPassed;
    if (id == memory.lastFailedId && how == HowItCame::ByItsOwnOutput)
        return Decision::SameAsFailed;
    if (!otherPort(id).isEmpty())
        return Decision::OnAnotherPort;
    return Decision::New;
}

QString IdentityWatch::otherPort(const QString& id) const {
    return claims ? claims->holder(id, port) : QString();
}

void IdentityWatch::claim(const QString& id) {
    if (claims)
        claims->claim(port, id);
}

void IdentityWatch::release() {
    if (claims)
        claims->release(port);
}

void IdentityWatch::remember(const QString& id, bool passed) {
    if (id.isEmpty())
        return;
    if (passed) {
        memory.lastPassedId = id;
        // After A fails and then B passes, A no longer counts as failed here, even when its own
        // output announces it.
        memory.lastFailedId.clear();
    } else {
        memory.lastFailedId = id;
    }
}
