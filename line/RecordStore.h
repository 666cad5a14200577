#pragma once

#include "line/PreviousPass.h"
#include "line/ResultRecord.h"

#include <QString>
#include <functional>

// Where a line's records are kept. Keeping one, or asking them, may take a while (a disk that syncs slowly, a
// server on the network): it happens away from the ports, which go on meanwhile, and the answer comes back
// later, on the thread that asked and in the order asked.
class RecordStore {
public:
    // problem: why the record is not kept; empty when it is on this station's disk.
    using Kept = std::function<void(const QString& problem)>;
    using Answered = std::function<void(const PassAnswer& answer)>;

    virtual ~RecordStore() = default;
    virtual void keep(const ResultRecord& record, Kept kept) = 0;
    // Whether records can be asked about units at all (a results file alone cannot).
    virtual bool remembersUnits() const { return false; }
    // Whether this unit passed with this image before, on any station of the line. The answer always comes, in a
    // few seconds at most: from this station's own records when the line's cannot be asked in time.
    virtual void askPassed(const QString& deviceId, const QByteArray& sha256, Answered answered) {
        Q_UNUSED(deviceId);
        Q_UNUSED(sha256);
        answered({});
    }
    // Where the records go, for messages.
    virtual QString where() const = 0;
};
