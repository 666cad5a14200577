// The lock of a station profile: PBKDF2-HMAC-SHA256 against published test vectors, and the lock's text: a new
// lock holds no clear text and opens with its password alone; a lock written elsewhere, with its fixed bytes,
// opens with its own; a text that is no lock is refused with the reason and opens with nothing.

#include "line/LockPassword.h"

#include <QRegularExpression>
#include <QTest>

class tst_lockpassword : public QObject {
    Q_OBJECT

    // Made once: each takes the few tenths of a second an unlock takes.
    const QString password = QStringLiteral("Ligne 3, été");
    QString first;
    QString second;

private slots:
    void initTestCase() {
        first = LockPassword::lockFor(password);
        second = LockPassword::lockFor(password);
    }

    void pbkdf2Vectors_data() {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("derived"); // hexadecimal; its length is the length asked for
        // RFC 7914, section 11: two blocks of output.
        QTest::newRow("RFC 7914: passwd, salt, 1")
            << QByteArray("passwd") << QByteArray("salt") << 1
            << QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d"
                          "57c20dacbc49ca9cccf179b645991664b39d77ef317c71b845b1e3"
                          "0bd509112041d3a19783");
        QTest::newRow("RFC 7914: Password, NaCl, 80000")
            << QByteArray("Password") << QByteArray("NaCl") << 80000
            << QByteArray("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56a1d425a1225833549adb841b51c9"
                          "b3176a272bdebba1d078478f62b397f33c8d");
        // The vectors of RFC 6070 computed with SHA-256, as published beside it.
        QTest::newRow("password, salt, 1")
            << QByteArray("password") << QByteArray("salt") << 1
            << QByteArray("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
        QTest::newRow("password, salt, 2")
            << QByteArray("password") << QByteArray("salt") << 2
            << QByteArray("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
        QTest::newRow("password, salt, 4096")
            << QByteArray("password") << QByteArray("salt") << 4096
            << QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
        QTest::newRow("long password and salt, 40 bytes")
            << QByteArray("passwordPASSWORDpassword") << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096
            << QByteArray("348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9");
        QTest::newRow("NUL bytes, 16 bytes") << QByteArray("pass\0word", 9) << QByteArray("sa\0lt", 5) << 4096
                                             << QByteArray("89b69d0516f829893c696226650a8687");
        // A passphrase longer than SHA-256's 64-byte block is hashed to make HMAC's key (as Python's hashlib
        // gives it).
        QTest::newRow("a passphrase longer than a block")
            << QByteArray("a passphrase longer than a SHA-256 block of sixty-four bytes, hashed first")
            << QByteArray("salt") << 2
            << QByteArray("075bfc8f06fcd8b3c09989f2187f27b90fef8aa0fdfedebf9dc24082950c1bff");
    }
    void pbkdf2Vectors() {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(QByteArray, derived);
        QCOMPARE(LockPassword::pbkdf2Sha256(password, salt, iterations, int(derived.size() / 2)).toHex(), derived);
    }

    // A new lock: the scheme, the iterations, 16 bytes of salt and 32 of hash, and nothing of the password.
    void aNewLockHoldsOnlyTheHash() {
        const QRegularExpression form(QStringLiteral("^pbkdf2-sha256\\$%1\\$[A-Za-z0-9+/]{22}==\\$[A-Za-z0-9+/]{43}=$")
                                          .arg(LockPassword::kIterations));
        for (const QString& lock : {first, second}) {
            QVERIFY2(form.match(lock).hasMatch(), qPrintable(lock));
            QVERIFY(!LockPassword::problemWith(lock));
            QVERIFY(!lock.contains(QStringLiteral("Ligne")) && !lock.contains(QStringLiteral("été")));
        }
        QVERIFY2(first != second, "two locks of one password share their salt");
    }

    void opens_data() {
        QTest::addColumn<QString>("lock"); // FIRST and SECOND: the two new locks of "Ligne 3, été"
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("opens");
        // Made elsewhere (Python's hashlib) from the salt "fixed salt 16 by" and 1000 iterations.
        const QString fixed =
            QStringLiteral("pbkdf2-sha256$1000$Zml4ZWQgc2FsdCAxNiBieQ==$94QT3Kv79xKyCgSDRqFaSQ5+rbXp8KAWZMIWu7XrGc4=");
        const QString decomposed = QStringLiteral("Ligne 3, e\u0301te\u0301");
        QTest::newRow("a new lock, its password") << "FIRST" << password << true;
        QTest::newRow("another new lock, the same password") << "SECOND" << password << true;
        QTest::newRow("a new lock, another password") << "FIRST" << QStringLiteral("Ligne 3, ete") << false;
        QTest::newRow("a new lock, a space more") << "FIRST" << password + u' ' << false;
        QTest::newRow("a new lock, no password") << "FIRST" << QString() << false;
        QTest::newRow("a new lock, its accents typed as two keys") << "FIRST" << decomposed << true;
        QTest::newRow("a lock made elsewhere, its password") << fixed << password << true;
        QTest::newRow("a lock made elsewhere, another password") << fixed << QStringLiteral("ligne 3, été") << false;
        QTest::newRow("its hash changed in the last byte")
            << QString(fixed).replace(QStringLiteral("Gc4="), QStringLiteral("Gc8=")) << password << false;
        QTest::newRow("its iterations changed")
            << QString(fixed).replace(QStringLiteral("$1000$"), QStringLiteral("$1001$")) << password << false;
        QTest::newRow("no lock at all") << QString() << QString() << false;
    }
    void opens() {
        QFETCH(QString, lock);
        QFETCH(QString, password);
        QFETCH(bool, opens);
        lock = lock == QStringLiteral("FIRST") ? first : lock == QStringLiteral("SECOND") ? second : lock;
        QCOMPARE(LockPassword::opens(lock, password), opens);
    }

    // What a profile's lock is refused for: each opens with nothing.
    void textsThatAreNoLock_data() {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<QString>("problem");
        const QString salt = QStringLiteral("Zml4ZWQgc2FsdCAxNiBieQ==");
        const QString hash = QStringLiteral("94QT3Kv79xKyCgSDRqFaSQ5+rbXp8KAWZMIWu7XrGc4=");
        const QString form = QStringLiteral("a lock is written pbkdf2-sha256$ITERATIONS$SALT$HASH");
        const auto row = [](const char* tag, const QString& lock, const QString& problem) {
            QTest::newRow(tag) << lock << problem;
        };
        row("empty", QString(), form);
        row("the password itself", QStringLiteral("Ligne 3, été"), form);
        row("another scheme", "pbkdf2-sha1$1000$" + salt + '$' + hash, form);
        row("a part missing", "pbkdf2-sha256$1000$" + hash, form);
        row("a part more", "pbkdf2-sha256$1000$" + salt + '$' + hash + "$x", form);
        const QString iterations = QStringLiteral("a lock's iterations are a number from 1000 to 10000000, not '%1'");
        row("too few iterations", "pbkdf2-sha256$999$" + salt + '$' + hash, iterations.arg("999"));
        row("too many iterations", "pbkdf2-sha256$10000001$" + salt + '$' + hash, iterations.arg("10000001"));
        row("iterations not a number", "pbkdf2-sha256$1e4$" + salt + '$' + hash, iterations.arg("1e4"));
        const QString saltProblem = QStringLiteral("a lock's salt is at least 8 bytes in base64");
        row("a salt not in base64", "pbkdf2-sha256$1000$Zml4ZWQ*c2FsdA==$" + hash, saltProblem);
        row("a salt of 7 bytes", "pbkdf2-sha256$1000$c2FsdHNhbA==$" + hash, saltProblem);
        row("no salt", "pbkdf2-sha256$1000$$" + hash, saltProblem);
        const QString hashProblem = QStringLiteral("a lock's hash is 32 bytes in base64");
        row("a hash of 31 bytes",
            "pbkdf2-sha256$1000$" + salt + "$94QT3Kv79xKyCgSDRqFaSQ5+rbXp8KAWZMIWu7XrGQ==", hashProblem);
        row("a hash in hexadecimal",
            "pbkdf2-sha256$1000$" + salt + "$f78413dcabfbf712b20a048346a15a490e7eadb5e9f0a01664c216bbb5eb19ce",
            hashProblem);
    }
    void textsThatAreNoLock() {
        QFETCH(QString, lock);
        QFETCH(QString, problem);
        QCOMPARE(LockPassword::problemWith(lock).value_or(QString()), problem);
        QVERIFY(!LockPassword::opens(lock, QStringLiteral("Ligne 3, été")));
    }
};

QTEST_GUILESS_MAIN(tst_lockpassword)
#include "tst_lockpassword.moc"
