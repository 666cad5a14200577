#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Where a line's records are kept. Keeping one may take a while (a disk that syncs slowly, a folder on the
// network): it happens away from the ports, which go on meanwhile, and the answer comes back later, on the
// thread that asked and in the order asked.
class RecordKeeper {
public:
    // problem: why the record is not kept; empty when it is on the disk.
    using Done = std::function<void(const QString& problem)>;

    virtual ~RecordKeeper() = default;
    virtual void keep(const QByteArray& record, Done done) = 0;
    // Where the records go, for messages.
    virtual QString where() const = 0;
};
