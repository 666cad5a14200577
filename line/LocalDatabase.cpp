/*
 * Keeps result records in a SQLite file, together with an outbox of the ids that the line's server
 * has not confirmed. open() comes first: it checks the file, brings its schema up to date and
 * registers the connection under a name by which the other methods look it up. keep() puts a
 * record and its outbox entry in, waitingForServer() hands out the oldest waiting ones, and
 * confirmed() strikes them off while the records themselves stay.
 */
#include "line/LocalDatabase.h"

#include "line/RecordsTable.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// What only a station's own database holds: the records the line's server has not confirmed yet, in order.
const QStringList kLocalStepToOne{
    QStringLiteral("CREATE TABLE velmora_outbox (seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE)"),
};

} // namespace

// Qt's connection names are shared by the whole process, and adding one that exists replaces it: a
// fresh UUID lets several objects live side by side, even on one file.
LocalDatabase::LocalDatabase() : connection(QStringLiteral("local-") + QUuid::createUuid().toString()) {}

LocalDatabase::~LocalDatabase() {
    // The name is unknown here when open() was never called. The handle is a temporary that is
    // gone before removeDatabase(), which needs that no handle is left in use.
    if (QSqlDatabase::contains(connection)) {
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }
}

std::optional<QString> LocalDatabase::open(const QString& path, Use use) {
    file = path;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    if (!db.isValid())
        return tr("the SQLite driver of Qt (QSQLITE) is not installed");
    db.setDatabaseName(path);
    // Another writer (the line's sender, a second program on the file) holds the lock only for a moment.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!db.open())
        return tr("cannot open the records database %1: %2").arg(path, RecordsTable::problemOf(db.lastError()));
    QSqlQuery q(db);
    // SQLite reads the file only at its first statement, so a file of another format gets past
    // db.open() and is caught here. A new, empty file answers 0.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return tr("%1 is no records database: %2").arg(path, RecordsTable::problemOf(q.lastError()));
    const int version = q.value(0).toInt();
    q.finish();
    // A database of another program's (a wrong path) is never made into ours.
    if (version == 0 &&
        (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next() || q.value(0).toInt() > 0))
        return tr("%1 is no records database").arg(path);
    q.finish();
    if (use == Use::Read && version == 0)
        return tr("%1 holds no records yet").arg(path);
    if (version > RecordsTable::kSchemaVersion)
        return tr("the records database %1 is of a newer Velmora (its schema is version %2, this Velmora knows up to "
                  "%3): use that Velmora or a later one")
            .arg(path, QString::number(version), QString::number(RecordsTable::kSchemaVersion));
    // A reader stops here and changes neither journal mode nor schema: a file of an older version
    // is read as it stands.
    if (use == Use::Read)
        return std::nullopt;
    // A commit is on the disk when it returns: a power cut loses no record that was shown.
    for (const QString& pragma : {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA synchronous=FULL")})
        if (!q.exec(pragma))
            return QStringLiteral("%1: %2").arg(path, RecordsTable::problemOf(q.lastError()));
    // Each version's steps in a transaction of their own, so that a database is at one version or the next.
    for (int next = version + 1; next <= RecordsTable::kSchemaVersion; ++next) {
        QStringList steps = RecordsTable::stepTo(next, false);
        if (next == 1)
            steps += kLocalStepToOne;
        // SQLite keeps user_version in the file itself and under the transaction, so a rollback
        // takes the number back along with the tables. A file at version 1 starts with step 2; a
        // new one goes through step 1 first.
        steps << QStringLiteral("PRAGMA user_version = %1").arg(next);
        if (!db.transaction())
            return QStringLiteral("%1: %2").arg(path, RecordsTable::problemOf(db.lastError()));
        for (const QString& step : steps)
            if (!q.exec(step)) {
                const QString problem = RecordsTable::problemOf(q.lastError());
                db.rollback();
                return tr("cannot set up the records database %1: %2").arg(path, problem);
            }
        if (!db.commit())
            return QStringLiteral("%1: %2").arg(path, RecordsTable::problemOf(db.lastError()));
    }
    return std::nullopt;
}

// Record and outbox entry are committed together or not at all, so no record meant for the server
// is stored without being queued. An id that is still queued keeps its one entry and its place.
std::optional<QString> LocalDatabase::keep(const ResultRecord& record, bool forServer) {
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    if (!db.isOpen())
        return tr("the records database is not open");
    if (!db.transaction())
        return RecordsTable::problemOf(db.lastError());
    QSqlQuery q(db);
    q.prepare(RecordsTable::insertStatement());
    RecordsTable::bind(q, record);
    bool done = q.exec();
    if (done && forServer) {
        q.prepare(QStringLiteral("INSERT INTO velmora_outbox (id) VALUES (?) ON CONFLICT (id) DO NOTHING"));
        q.addBindValue(record.id);
        done = q.exec();
    }
    if (!done) {
        const QString problem = RecordsTable::problemOf(q.lastError());
        db.rollback();
        return problem;
    }
    if (!db.commit()) {
        // The error is read before rollback(), which may overwrite it. A commit that fails because
        // the file is busy leaves the transaction open, and the next one could not begin.
        const QString problem = RecordsTable::problemOf(db.lastError());
        db.rollback();
        return problem;
    }
    return std::nullopt;
}

std::optional<PreviousPass> LocalDatabase::passedBefore(const QString& deviceId, const QByteArray& sha256,
                                                        QString* problem) {
    QSqlQuery q(QSqlDatabase::database(connection, false));
    // An empty result alone does not mean that the unit never passed: a failed prepare gives the
    // same, and only the problem text tells them apart.
    if (!q.prepare(RecordsTable::passStatement(false))) {
        *problem = RecordsTable::problemOf(q.lastError());
        return std::nullopt;
    }
    return RecordsTable::passedBefore(q, deviceId, sha256, problem);
}

QList<ResultRecord> LocalDatabase::waitingForServer(int most, QString* problem) {
    QSqlQuery q(QSqlDatabase::database(connection, false));
    // Both tables have an id column, hence the "r." prefix. With seq 4, 5 and 9 waiting and most =
    // 2, this gives 4 and 5, and gives them again until confirmed() removes them.
    q.prepare(QStringLiteral("SELECT %1 FROM velmora_outbox o JOIN %2 r ON r.id = o.id ORDER BY o.seq LIMIT ?")
                  .arg(RecordsTable::columns(false, QStringLiteral("r.")), RecordsTable::kTable));
    q.addBindValue(most);
    return RecordsTable::rowsOf(q, problem);
}

std::optional<QString> LocalDatabase::confirmed(const QStringList& ids) {
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    if (!db.transaction())
        return RecordsTable::problemOf(db.lastError());
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM velmora_outbox WHERE id = ?"));
    for (const QString& id : ids) {
        // Binding starts again at the first placeholder after each exec(), so one prepared
        // statement serves the whole list. An id that is not queued deletes nothing and is no
        // error; after a failure the whole list stays queued.
        q.addBindValue(id);
        if (!q.exec()) {
            const QString problem = RecordsTable::problemOf(q.lastError());
            db.rollback();
            return problem;
        }
    }
    if (!db.commit())
        return RecordsTable::problemOf(db.lastError());
    return std::nullopt;
}

// A failed query also counts as 0.
int LocalDatabase::waitingCount() {
    QSqlQuery q(QSqlDatabase::database(connection, false));
    return q.exec(QStringLiteral("SELECT count(*) FROM velmora_outbox")) && q.next() ? q.value(0).toInt() : 0;
}

QList<ResultRecord> LocalDatabase::select(const QString& condition, const QVariantList& values, int most,
                                          QString* problem) {
    return RecordsTable::select(QSqlDatabase::database(connection, false), false, condition, values, most, problem);
}
