#pragma once

#include "line/LineRecords.h"
#include "line/RecordsQuery.h"
#include "line/StationProfile.h"

#include <QObject>
#include <functional>
#include <memory>

// The records a station's windows ask (the History, the shift report), never waiting for them: the run's while
// the station runs, else the profile's own, opened at the first question and let go once a run has its own (two
// senders would only send the same records to the line's server twice).
class StationRecords : public QObject {
    Q_OBJECT
public:
    // The answer, or why the records could not be asked at all (unreadable).
    using Answered = std::function<void(const LineRecords::Found& found, const QString& unreadable)>;

    // recordsOfTheRun: the run's records while the station runs, else none.
    StationRecords(const StationProfile& profile, std::function<LineRecords*()> recordsOfTheRun,
                   QObject* parent = nullptr);
    ~StationRecords() override;

    // Another profile: its records answer from now on.
    void useProfile(const StationProfile& profile);

    // Asks the records there are now; should they go before they answer (the run ended, or began and the
    // profile's own went), asks again those there are then. Answers on this thread, never after this is gone.
    void ask(const RecordsQuery& query, Answered answered);

private:
    LineRecords* recordsNow(QString* problem);

    StationProfile profile;
    std::function<LineRecords*()> recordsOfTheRun;
    std::unique_ptr<LineRecords> own; // the profile's records, while the station does not run
};
