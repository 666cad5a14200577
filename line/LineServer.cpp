#include "line/LineServer.h"

#include "line/RecordsTable.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

namespace {

// A server that does not answer is given up on after a few seconds, and a connection whose peer has gone is
// noticed within half a minute, so that the line's sender never waits for ever; the records wait meanwhile.
const QString kConnectOptions =
    QStringLiteral("connect_timeout=5;keepalives=1;keepalives_idle=10;keepalives_interval=5;keepalives_count=3;"
                   "options='-c statement_timeout=15000 -c client_min_messages=error'");

const QString kSchemaTable = QStringLiteral("velmora_schema");

QString notConnected() {
    return QCoreApplication::translate("LineServer", "not connected");
}

} // namespace

LineServer::LineServer(QString place)
    : name(std::move(place)), connection(QStringLiteral("line-") + QUuid::createUuid().toString()) {}

LineServer::~LineServer() {
    disconnect();
}

bool LineServer::namesServer(const QString& place) {
    return place.startsWith(QStringLiteral("postgresql://")) || place.startsWith(QStringLiteral("postgres://")) ||
           place.contains(u'=');
}

std::optional<QString> LineServer::problemWith(const QString& place) {
    // Qt's driver turns every ";" of the options into a space: a name with one would reach libpq changed.
    if (namesServer(place) && place.contains(u';'))
        return tr("the line's database '%1' is named with a ';', which Velmora cannot pass on").arg(place);
    //: The names in brackets are libpq's names for its password file, as they are written
    const QString why = tr("the line's database is named with a password: keep the password in libpq's password "
                           "file (PGPASSFILE, ~/.pgpass, %APPDATA%\\postgresql\\pgpass.conf) or a service file, "
                           "never in a profile or on the command line");
    if (place.startsWith(QStringLiteral("postgresql://")) || place.startsWith(QStringLiteral("postgres://"))) {
        const QUrl url(place);
        if (!url.isValid())
            return tr("'%1' is no connection URI").arg(place);
        if (!url.password().isEmpty() || QUrlQuery(url).hasQueryItem(QStringLiteral("password")))
            return why;
        return std::nullopt;
    }
    if (place.contains(QRegularExpression(QStringLiteral("(^|\\s)password\\s*="))))
        return why;
    return std::nullopt;
}

QString LineServer::connectionString(const QString& place) {
    if (!place.startsWith(QStringLiteral("postgresql://")) && !place.startsWith(QStringLiteral("postgres://")))
        return place;
    // Qt's driver hands libpq a keyword/value string, in which libpq does not expand a URI given as the database's
    // name: the URI's parts become keywords here, as libpq itself would take them apart.
    const QUrl url(place);
    const auto quoted = [](QString value) {
        value.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
        return QStringLiteral("'%1'").arg(value);
    };
    QStringList parts;
    if (!url.host().isEmpty())
        parts << QStringLiteral("host=") + quoted(url.host(QUrl::FullyDecoded));
    if (url.port() > 0)
        parts << QStringLiteral("port=") + quoted(QString::number(url.port()));
    const QString database = url.path(QUrl::FullyDecoded).mid(1);
    if (!database.isEmpty())
        parts << QStringLiteral("dbname=") + quoted(database);
    if (!url.userName().isEmpty())
        parts << QStringLiteral("user=") + quoted(url.userName(QUrl::FullyDecoded));
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        parts << key + u'=' + quoted(value);
    return parts.join(u' ');
}

bool LineServer::connected() const {
    return QSqlDatabase::contains(connection) && QSqlDatabase::database(connection, false).isOpen();
}

std::optional<QString> LineServer::connect() {
    if (newerSchema)
        return tr("the line's database is of a newer Velmora");
    if (connected())
        return std::nullopt;
    QSqlDatabase db = QSqlDatabase::contains(connection)
                          ? QSqlDatabase::database(connection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
    if (!db.isValid())
        return tr("the PostgreSQL driver of Qt (QPSQL) is not installed");
    // Qt's driver joins the options with spaces after its own (none here): the server's name, then the time-outs.
    db.setConnectOptions(connectionString(name) + u';' + kConnectOptions);
    if (!db.open())
        return RecordsTable::problemOf(db.lastError());
    if (const std::optional<QString> problem = checkSchema()) {
        db.close();
        return problem;
    }
    passQuery = std::make_unique<QSqlQuery>(db);
    insertQuery = std::make_unique<QSqlQuery>(db);
    if (!passQuery->prepare(RecordsTable::passStatement(true)) ||
        !insertQuery->prepare(RecordsTable::insertStatement())) {
        const QString problem = RecordsTable::problemOf(passQuery->lastError().isValid() ? passQuery->lastError()
                                                                                         : insertQuery->lastError());
        disconnect();
        return problem;
    }
    return std::nullopt;
}

void LineServer::disconnect() {
    passQuery.reset();
    insertQuery.reset();
    if (QSqlDatabase::contains(connection)) {
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }
}

std::optional<QString> LineServer::checkSchema() {
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    QSqlQuery q(db);
    int version = 0;
    if (q.exec(QStringLiteral("SELECT max(version) FROM %1").arg(kSchemaTable)) && q.next())
        version = q.value(0).toInt();
    if (version > RecordsTable::kSchemaVersion) {
        newerSchema = true;
        return tr("the line's database is of a newer Velmora (its schema is version %1, this Velmora knows up to "
                  "%2): use that Velmora or a later one")
            .arg(version)
            .arg(RecordsTable::kSchemaVersion);
    }
    // Brought up to date in place when this role may (its owner's first connection); a station's role, with
    // INSERT and SELECT only, finds it made already by the SQL in the README.
    for (int next = version + 1; next <= RecordsTable::kSchemaVersion; ++next) {
        QStringList steps = RecordsTable::stepTo(next, true);
        if (next == 1)
            steps.prepend(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (version integer NOT NULL)").arg(kSchemaTable));
        steps << QStringLiteral("INSERT INTO %1 (version) VALUES (%2)").arg(kSchemaTable).arg(next);
        if (!db.transaction())
            return RecordsTable::problemOf(db.lastError());
        for (const QString& step : steps)
            if (!q.exec(step)) {
                const QString problem = RecordsTable::problemOf(q.lastError());
                db.rollback();
                return tr("the line's database has no records table of version %1, and this role cannot make it "
                          "(%2): make it with the SQL in Velmora's README")
                    .arg(QString::number(next), problem);
            }
        if (!db.commit())
            return RecordsTable::problemOf(db.lastError());
    }
    return std::nullopt;
}

std::optional<QString> LineServer::send(const QList<ResultRecord>& records) {
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    if (!db.isOpen())
        return notConnected();
    if (!db.transaction())
        return RecordsTable::problemOf(db.lastError());
    for (const ResultRecord& record : records) {
        RecordsTable::bind(*insertQuery, record);
        if (!insertQuery->exec()) {
            const QString problem = RecordsTable::problemOf(insertQuery->lastError());
            db.rollback();
            return problem;
        }
    }
    if (!db.commit())
        return RecordsTable::problemOf(db.lastError());
    return std::nullopt;
}

std::optional<PreviousPass> LineServer::passedBefore(const QString& deviceId, const QByteArray& sha256,
                                                     QString* problem) {
    if (!passQuery) {
        *problem = notConnected();
        return std::nullopt;
    }
    return RecordsTable::passedBefore(*passQuery, deviceId, sha256, problem);
}

QList<ResultRecord> LineServer::select(const QString& condition, const QVariantList& values, int most,
                                       QString* problem) {
    return RecordsTable::select(QSqlDatabase::database(connection, false), true, condition, values, most, problem);
}
