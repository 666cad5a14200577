#pragma once

#include "line/PortMemory.h"

#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <optional>

// The identities being upgraded right now, and on which port: one for all ports of a line, so that one identity
// on two ports at once is seen.
class IdentityClaims {
public:
    void claim(const QString& port, const QString& id) { byPort.insert(port, id); }
    void release(const QString& port) { byPort.remove(port); }
    // Another port that holds this identity now; empty when none.
    QString holder(const QString& id, const QString& askingPort) const;

private:
    QMap<QString, QString> byPort;
};

// Who a device is, from the identity pattern on whole lines of what it prints, and whether it is one to leave
// alone: the device upgraded last on this port (rebooted or put back), or one that failed and only rebooted.
// It decides and changes nothing; its owner says what became of each device.
class IdentityWatch {
public:
    // How the device came to the port: put there by the operator (the port came back, Enter, the first device),
    // or announced by its own output, which a reboot does too.
    enum class HowItCame { ShownByOperator, ByItsOwnOutput };
    enum class Decision {
        New,
        SameAsPassed,  // upgraded last here and passed: never again in a row
        SameAsFailed,  // failed last here and has only booted again: taken again when the operator shows it
        OnAnotherPort, // being upgraded on another port at this moment
    };

    // memory: where the port keeps its last units, over pauses of the line; the watch's own when none is given.
    IdentityWatch(const QString& pattern, QString port, IdentityClaims* claims = nullptr, PortMemory* memory = nullptr);
    IdentityWatch(const IdentityWatch&) = delete;
    IdentityWatch& operator=(const IdentityWatch&) = delete;

    bool active() const { return pattern.isValid() && !pattern.pattern().isEmpty(); }
    const QString& portName() const { return port; }
    // The identity in this whole line: the pattern's first capture group, when it matches and is not empty.
    std::optional<QString> find(const QString& line) const;
    Decision judge(const QString& id, HowItCame how) const;
    // The port that holds this identity, when judge() said OnAnotherPort.
    QString otherPort(const QString& id) const;

    // A device with this identity is being upgraded here from now on; and no longer.
    void claim(const QString& id);
    void release();
    // What became of the last device with an identity on this port.
    void remember(const QString& id, bool passed);

private:
    QRegularExpression pattern;
    QString port;
    IdentityClaims* claims;
    PortMemory ownMemory;
    PortMemory& memory;
};
