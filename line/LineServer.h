#pragma once

#include "line/PreviousPass.h"
#include "line/ResultRecord.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <memory>
#include <optional>

// The line's records on a PostgreSQL server that every station of the line shares, named as libpq names a
// server: a connection URI ("postgresql://host/db?sslmode=verify-full") or a service ("service=line3"). The
// password is never in that name: libpq reads it from its password file (PGPASSFILE, ~/.pgpass,
// %APPDATA%\postgresql\pgpass.conf) or a service file, as PostgreSQL users expect. A station needs only INSERT
// and SELECT on the records' table; it need not own it. One connection per object, used on one thread.
class LineServer {
    Q_DECLARE_TR_FUNCTIONS(LineServer)

public:
    explicit LineServer(QString place);
    ~LineServer();
    LineServer(const LineServer&) = delete;
    LineServer& operator=(const LineServer&) = delete;

    // Whether this names a server rather than a file; and why it cannot be used (a password in it).
    static bool namesServer(const QString& place);
    static std::optional<QString> problemWith(const QString& place);
    // The place as libpq's keyword/value connection string: a URI taken apart ("host='db' port='5432' ..."), a
    // keyword/value string as it is.
    static QString connectionString(const QString& place);

    const QString& place() const { return name; }
    bool connected() const;
    // Connects unless connected, and checks the records' table; the reason when it cannot. A table of a newer
    // schema than this tool knows is refused for good (refusedForGood()).
    std::optional<QString> connect();
    void disconnect();
    bool refusedForGood() const { return newerSchema; }

    // The records, in one transaction; a record the server has already is left as it is.
    std::optional<QString> send(const QList<ResultRecord>& records);
    std::optional<PreviousPass> passedBefore(const QString& deviceId, const QByteArray& sha256, QString* problem);
    QList<ResultRecord> select(const QString& condition, const QVariantList& values, int most, QString* problem);

private:
    std::optional<QString> checkSchema();

    QString name;
    QString connection;
    // Prepared once per connection, so that each question and each record is one round trip to the server.
    std::unique_ptr<QSqlQuery> passQuery;
    std::unique_ptr<QSqlQuery> insertQuery;
    bool newerSchema = false;
};
