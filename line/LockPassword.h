#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The lock a station profile can carry: the engineer's unlock password kept only as a salted PBKDF2-HMAC-SHA256
// hash, written "pbkdf2-sha256$ITERATIONS$SALT$HASH" (salt and hash in base64). It guards the station's setup
// against an operator's mistake; whoever may edit the profile's file can remove it, so the file's permissions
// are what keeps a profile unchanged.
namespace LockPassword {

// Iterations for a new lock: one check takes some 0.2 s on a current PC (velmora_bench lock) and under half a
// second on a modest one, so that every guess is slow and yet Unlock keeps nobody waiting. Each lock carries its
// own count, so that raising this one later leaves the locks made before it readable.
constexpr int kIterations = 100000;

// PBKDF2 (RFC 8018) with HMAC-SHA256: `length` bytes derived from the password and the salt.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length);

// A new lock for the password, with a salt from the system's random source.
QString lockFor(const QString& password);

// Why the text is no lock this program can check, or nothing.
std::optional<QString> problemWith(const QString& lock);

// Whether the password opens the lock; never for a text that is no lock. The hashes are compared in a time that
// does not depend on where they differ.
bool opens(const QString& lock, const QString& password);

} // namespace LockPassword
