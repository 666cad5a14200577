/*
 * Makes and checks password locks, each one line of text with scheme, iteration count, salt and
 * hash joined by "$". A new lock gets a random salt and the current iteration count. A check
 * parses the text, derives a hash from the offered password with the lock's own salt and count,
 * and compares the two. Both ways go through the same password encoding and derivation, so a
 * change to either leaves existing locks unopenable.
 */
#include "line/LockPassword.h"

#include <QCoreApplication>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>
#include <array>
#include <variant>

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kHashBytes = 32; // one SHA-256 block of output: more would only slow the check, not a guess
constexpr int kSaltBytes = 16;
constexpr int kFewestSaltBytes = 8;
// A lock that takes no time to guess is refused, and so is one whose check would keep the station busy for
// minutes.
constexpr int kFewestIterations = 1000;
constexpr int kMostIterations = 10000000;

struct Lock {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

std::optional<QByteArray> fromBase64(const QString& text) {
    // Without the abort option Qt skips characters outside the alphabet, and a mistyped salt would
    // decode to other bytes.
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Empty text decodes without an error, so it is refused here.
    if (!decoded || text.isEmpty())
        return std::nullopt;
    return decoded.decoded;
}

std::variant<Lock, QString> parse(const QString& text) {
    // Base64 has no "$", so a well-formed lock splits into exactly four parts.
    const QStringList parts = text.split(u'$');
    if (parts.size() != 4 || parts.at(0) != kScheme)
        //: %1$ITERATIONS$SALT$HASH is how a lock is written in a profile: ITERATIONS, SALT and HASH are as they are
        return QCoreApplication::translate("LockPassword", "a lock is written %1$ITERATIONS$SALT$HASH").arg(kScheme);
    Lock lock;
    bool number = false;
    lock.iterations = parts.at(1).toInt(&number);
    // Text that is no number, or too big for an int, clears the flag; 999 is refused and 1000
    // taken.
    if (!number || lock.iterations < kFewestIterations || lock.iterations > kMostIterations)
        return QCoreApplication::translate("LockPassword", "a lock's iterations are a number from %1 to %2, not '%3'")
            .arg(QString::number(kFewestIterations), QString::number(kMostIterations), parts.at(1));
    const std::optional<QByteArray> salt = fromBase64(parts.at(2));
    if (!salt || salt->size() < kFewestSaltBytes)
        return QCoreApplication::translate("LockPassword", "a lock's salt is at least %1 bytes in base64")
            .arg(kFewestSaltBytes);
    const std::optional<QByteArray> hash = fromBase64(parts.at(3));
    if (!hash || hash->size() != kHashBytes)
        return QCoreApplication::translate("LockPassword", "a lock's hash is %1 bytes in base64").arg(kHashBytes);
    lock.salt = *salt;
    lock.hash = *hash;
    return lock;
}

// Equal or not, in a time that tells nothing of where two hashes of one length differ.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    // Differing bits pile up and are never cleared: 0x41 against 0x43 leaves 0x02, whatever
    // follows. There is no early exit, which would show the place.
    unsigned difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= uchar(a.at(i)) ^ uchar(b.at(i));
    return difference == 0;
}

// The same password however the keyboard composed its accents.
QByteArray passwordBytes(const QString& password) {
    return password.normalized(QString::NormalizationForm_C).toUtf8();
}

} // namespace

namespace LockPassword {

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length) {
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray derived;
    for (quint32 block = 1; derived.size() < length; ++block) {
        // The block number goes in big-endian, counted from 1: the first block is 00 00 00 01.
        const std::array<char, 4> index{char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        // A reset drops the message but keeps the key, so the password is set only once.
        mac.reset();
        mac.addData(salt);
        mac.addData(index.data(), qsizetype(index.size()));
        QByteArray u = mac.result();
        QByteArray t = u;
        // Starts at 1 because the first round is already in t; a count of 1 skips the loop.
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype k = 0; k < t.size(); ++k)
                t[k] = char(t.at(k) ^ u.at(k));
        }
        derived += t;
    }
    // Blocks are 32 bytes: a length of 40 derives 64 and cuts the rest.
    return derived.left(length);
}

QString lockFor(const QString& password) {
    std::array<quint32, kSaltBytes / 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    const QByteArray salt(reinterpret_cast<const char*>(words.data()), kSaltBytes);
    const QByteArray hash = pbkdf2Sha256(passwordBytes(password), salt, kIterations, kHashBytes);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kScheme)
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

std::optional<QString> problemWith(const QString& lock) {
    const std::variant<Lock, QString> parsed = parse(lock);
    if (const QString* problem = std::get_if<QString>(&parsed))
        return *problem;
    return std::nullopt;
}

bool opens(const QString& text, const QString& password) {
    const std::variant<Lock, QString> parsed = parse(text);
    const Lock* lock = std::get_if<Lock>(&parsed);
    // Text that did not parse stops here, before any derivation.
    return lock &&
           sameBytes(pbkdf2Sha256(passwordBytes(password), lock->salt, lock->iterations, kHashBytes), lock->hash);
}

} // namespace LockPassword
