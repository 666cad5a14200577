// Qt's SQL drivers as the records will use them: SQLite in a file of the station's own, and the test command's
// PostgreSQL server (scripts/pg-test-server.sh), which a station reaches only over TLS with the password from
// libpq's password file, never in the clear, and where it may add and read rows but change nothing else.
// Qt's QPSQL driver hands libpq a conninfo string in which a URI is not understood: the server is named through
// libpq's service file (PGSERVICEFILE) or key=value options.

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

namespace {

// A connection under a name of its own, removed when the test is done with it.
class Connection {
public:
    // db is constructed before name, as declared below, so it gets its connection in the body,
    // once name has its value. Qt keeps connections by name, and adding a name again replaces the
    // connection that had it; the counter gives "tst_pgserver 1", "tst_pgserver 2" and so on.
    explicit Connection(const QString& driver) : name(QStringLiteral("tst_pgserver %1").arg(++count)) {
        db = QSqlDatabase::addDatabase(driver, name);
    }
    ~Connection() {
        db.close();
        // The handle has to go before removeDatabase(), which otherwise warns that the connection
        // is still in use. A query on this connection must be gone by then too, so tests declare
        // theirs after the Connection.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    // A copy would remove the same name a second time.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QSqlDatabase db;

private:
    static inline int count = 0;
    QString name;
};

// A PostgreSQL connection with libpq's options, "key=value;key=value" as QPSQL takes them.
class PgConnection : public Connection {
public:
    // Only sets the options: they count when the connection opens, so the caller can still set a
    // password before open().
    explicit PgConnection(const QString& options) : Connection(QStringLiteral("QPSQL")) {
        db.setConnectOptions(options);
    }
};

// What went wrong with a statement; empty when it worked.
QString failureOf(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    // The error is returned as text rather than a bool, so that a failed comparison with QString()
    // prints the database's own message.
    return query.exec(sql) ? QString() : query.lastError().text();
}

// A postgresql:// URI as the options QPSQL takes.
QString optionsOf(const QString& uri) {
    const QUrl url(uri);
    QStringList options{"host=" + url.host(), "port=" + QString::number(url.port()), "dbname=" + url.path().mid(1),
                        "user=" + url.userName()};
    // Decoded, because key=value options know no percent-encoding: %2Ftmp%2Fca.crt has to arrive
    // as /tmp/ca.crt. A semicolon inside a value would split the option in two.
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        options << key + '=' + value;
    }
    return options.join(';');
}

} // namespace

class tst_pgserver : public QObject {
    Q_OBJECT

private slots:
    // Runs before the other tests, and a failure here makes Qt Test skip them, so a missing driver
    // or server shows as one clear message.
    void initTestCase() {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")) ||
            !QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
            QFAIL(qPrintable("Qt's SQL drivers are missing (scripts/setup.sh installs them); there are: " +
                             QSqlDatabase::drivers().join(' ')));
        }
        for (const char* name : {"PGSERVICEFILE", "PGPASSFILE", "VELMORA_PG_URL"}) {
            // A variable that is set but empty counts as missing. libpq reads the first two
            // itself; overTls_data() takes the third apart.
            if (qEnvironmentVariableIsEmpty(name)) {
                QFAIL(qPrintable(QStringLiteral("%1 is not set: these tests need the PostgreSQL server that "
                                                "scripts/test.sh starts; by hand, source the env file in the folder "
                                                "that 'scripts/pg-test-server.sh start' prints")
                                     .arg(name)));
            }
        }
    }

    void overTls_data() {
        QTest::addColumn<QString>("options");
        QTest::newRow("the station's service") << "service=velmora_station";
        // An option given beside the service wins over the service file's value, so this row
        // changes the host alone.
        QTest::newRow("the service by the name localhost") << "service=velmora_station;host=localhost";
        QTest::newRow("the service, encrypted but not checked") << "service=velmora_station;sslmode=require";
        QTest::newRow("the parts of VELMORA_PG_URL") << optionsOf(qEnvironmentVariable("VELMORA_PG_URL"));
    }
    void overTls() {
        QFETCH(QString, options);
        PgConnection station(options);
        QVERIFY(station.db.password().isEmpty()); // libpq finds it in PGPASSFILE
        QVERIFY2(station.db.open(), qPrintable(options + ": " + station.db.lastError().text()));
        QSqlQuery query(station.db);
        // The server itself reports whether the session is encrypted. The view has a row for each
        // server process, and the filter picks the one that serves this connection.
        QVERIFY2(query.exec(QStringLiteral("SELECT ssl, current_user FROM pg_stat_ssl WHERE pid = pg_backend_pid()")),
                 qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toBool(), true);
        QCOMPARE(query.value(1).toString(), QStringLiteral("velmora_station"));
    }

    void refused_data() {
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("emptyPasswordFile");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("reason");
        QTest::newRow("in the clear") << "service=velmora_station;sslmode=disable" << false << ""
                                      << "no pg_hba.conf entry for host \"127.0.0.1\", user \"velmora_station\", "
                                         "database \"velmora\", no encryption";
        // Both sources of a password are empty here: the file, and the one given to Qt.
        QTest::newRow("no password in the password file") << "service=velmora_station" << true << ""
                                                          << "no password supplied";
        QTest::newRow("a wrong password") << "service=velmora_station" << false << "not the password"
                                          << "password authentication failed for user \"velmora_station\"";
    }
    void refused() {
        QFETCH(QString, options);
        QFETCH(bool, emptyPasswordFile);
        QFETCH(QString, password);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray passwordFile = qgetenv("PGPASSFILE");
        // A failing QVERIFY returns from the function at once, so the guard puts the variable back
        // on that path too; later tests need the real file. It runs before dir is deleted, being
        // declared after it.
        const auto restore = qScopeGuard([&] { qputenv("PGPASSFILE", passwordFile); });
        if (emptyPasswordFile) {
            QFile empty(dir.filePath(QStringLiteral("pgpass")));
            QVERIFY(empty.open(QIODevice::WriteOnly));
            // On Unix, libpq ignores a password file that others may read. With owner-only rights
            // the file is read and found empty, which is the case this row is about.
            QVERIFY(empty.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
            qputenv("PGPASSFILE", QFile::encodeName(empty.fileName()));
        }
        PgConnection station(options);
        // A password given here is used instead of the password file; an empty one leaves libpq to
        // look in the file.
        station.db.setPassword(password);
        QVERIFY(!station.db.open());
        const QString error = station.db.lastError().text();
        // The reasons are matched as parts of the English messages, so messages in another
        // language would fail these rows.
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    // The records table will come from the project's SQL, run by the admin role; here a table with its grants.
    void stationRole_data() {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("add a row") << "INSERT INTO %1 VALUES ('unit 2')"
                                   << "";
        QTest::newRow("read the rows") << "SELECT unit FROM %1"
                                       << "";
        QTest::newRow("change a row") << "UPDATE %1 SET unit = 'unit 3'"
                                      << "permission denied for table";
        QTest::newRow("remove a row") << "DELETE FROM %1"
                                      << "permission denied for table";
        QTest::newRow("empty the table") << "TRUNCATE %1"
                                         << "permission denied for table";
        // No grant covers this: dropping takes the table's owner, hence the different message.
        QTest::newRow("drop the table") << "DROP TABLE %1"
                                        << "must be owner of table";
        // The new name is the test table's with "_more" after it, so the refusal comes from the
        // schema's rights, not from a name already taken.
        QTest::newRow("make a table") << "CREATE TABLE %1_more (unit text)"
                                      << "permission denied for schema public";
    }
    void stationRole() {
        QFETCH(QString, statement);
        QFETCH(QString, refusal);
        // Suites run side by side on the one server: a table of this process's own.
        const QString table = QStringLiteral("tst_pgserver_%1").arg(QCoreApplication::applicationPid());
        // Each row builds its table anew and starts with the single row 'unit 1', so no row
        // depends on what another did.
        PgConnection admin(QStringLiteral("service=velmora_admin"));
        QVERIFY2(admin.db.open(), qPrintable(admin.db.lastError().text()));
        for (const QString& sql :
             {QStringLiteral("CREATE TABLE %1 (unit text)"), QStringLiteral("INSERT INTO %1 VALUES ('unit 1')"),
              QStringLiteral("GRANT INSERT, SELECT ON %1 TO velmora_station")}) {
            // No transaction is opened, so each statement is committed by itself and the station's
            // connection sees the table and its grants.
            QCOMPARE(failureOf(admin.db, sql.arg(table)), QString());
        }
        // Declared between the two connections, so at the end the station's closes first, then the
        // table is dropped, and the admin's closes last.
        const auto drop = qScopeGuard([&] { failureOf(admin.db, QStringLiteral("DROP TABLE %1").arg(table)); });
        PgConnection station(QStringLiteral("service=velmora_station"));
        QVERIFY2(station.db.open(), qPrintable(station.db.lastError().text()));
        const QString failure = failureOf(station.db, statement.arg(table));
        // An empty refusal needs a branch of its own: every text contains the empty string, so
        // contains() would accept any failure.
        if (refusal.isEmpty()) {
            QCOMPARE(failure, QString());
        } else {
            QVERIFY2(failure.contains(refusal), qPrintable(failure));
        }
    }

    void sqliteFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("records.sqlite"));
        {
            Connection writer(QStringLiteral("QSQLITE"));
            writer.db.setDatabaseName(path);
            QVERIFY2(writer.db.open(), qPrintable(writer.db.lastError().text()));
            QCOMPARE(failureOf(writer.db, QStringLiteral("CREATE TABLE records (unit text)")), QString());
            QCOMPARE(failureOf(writer.db, QStringLiteral("INSERT INTO records VALUES ('unit 1')")), QString());
        }
        // The writer has closed by now. Checked before the reader opens, because opening a missing
        // SQLite file can create it.
        QVERIFY(QFileInfo(path).size() > 0);
        Connection reader(QStringLiteral("QSQLITE"));
        reader.db.setDatabaseName(path);
        QVERIFY2(reader.db.open(), qPrintable(reader.db.lastError().text()));
        // This constructor runs the statement at once; if it fails, next() below returns false.
        QSqlQuery query(QStringLiteral("SELECT unit FROM records"), reader.db);
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("unit 1"));
        // Exactly one row was written, so a second would be wrong.
        QVERIFY(!query.next());
    }
};

// The SQL drivers are plugins and need an application object, but no display.
QTEST_GUILESS_MAIN(tst_pgserver)
#include "tst_pgserver.moc"
