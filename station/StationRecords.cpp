#include "station/StationRecords.h"

#include "station/StationRun.h"

#include <QPointer>

StationRecords::StationRecords(const StationProfile& profile, std::function<LineRecords*()> recordsOfTheRun,
                               QObject* parent)
    : QObject(parent), profile(profile), recordsOfTheRun(std::move(recordsOfTheRun)) {}

StationRecords::~StationRecords() {
    // The own records go before this: nothing is asked again of them.
    if (own)
        own->disconnect(this);
}

void StationRecords::useProfile(const StationProfile& newProfile) {
    profile = newProfile;
    if (own)
        own->disconnect(this);
    own.reset();
}

LineRecords* StationRecords::recordsNow(QString* problem) {
    if (LineRecords* ofTheRun = recordsOfTheRun ? recordsOfTheRun() : nullptr) {
        own.reset();
        return ofTheRun;
    }
    if (!own) {
        LineRecords::Places places = stationRecordsPlaces(profile);
        places.resultsFile.clear(); // asking writes nothing there
        auto opened = std::make_unique<LineRecords>();
        if (const std::optional<QString> notOpen = opened->open(places)) {
            *problem = *notOpen;
            return nullptr; // tried again at the next question
        }
        own = std::move(opened);
    }
    return own.get();
}

void StationRecords::ask(const RecordsQuery& query, Answered answered) {
    QString problem;
    LineRecords* records = recordsNow(&problem);
    if (!records) {
        answered({}, problem);
        return;
    }
    // Records that go before they answer take the question with them: it is asked again of those there are then.
    auto gone = std::make_shared<QMetaObject::Connection>();
    *gone = connect(records, &QObject::destroyed, this, [this, query, answered] {
        QMetaObject::invokeMethod(
            this, [this, query, answered] { ask(query, answered); }, Qt::QueuedConnection);
    });
    QPointer<StationRecords> self(this);
    records->askRecords(query, [self, gone, answered](const LineRecords::Found& found) {
        QObject::disconnect(*gone);
        if (self)
            answered(found, {});
    });
}
