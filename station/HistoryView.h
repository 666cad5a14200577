#pragma once

#include "line/LineRecords.h"
#include "line/StationProfile.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QTableWidget;
class StationRecords;

// The station's History: a unit's records on every station of the line, newest first, found by its identity as
// the operator types or scans it (a scanner ends with Enter), and today's totals of the whole line beside the
// station's own. Each answer says where it came from. The records answer on their own threads; the window says
// "asking..." meanwhile and never waits for them.
class HistoryView : public QWidget {
    Q_OBJECT
public:
    // recordsOfTheRun: the run's records while the station runs, else none; without a run the view asks the
    // profile's records itself.
    HistoryView(const StationProfile& profile, std::function<LineRecords*()> recordsOfTheRun,
                QWidget* parent = nullptr);

    // Another profile: its records are asked again.
    void useProfile(const StationProfile& profile);

    // The unit in the field, and today's totals.
    void search();
    // Today's totals, and the unit shown.
    void refresh();

private:
    // An answer, or why the records could not be asked at all (unreadable).
    using Show = void (HistoryView::*)(const LineRecords::Found& found, const QString& unreadable);
    // Only the latest question of each kind is shown.
    void ask(const RecordsQuery& query, int& latest, Show show);
    void askUnit();
    void askTotals();
    void showUnit(const LineRecords::Found& found, const QString& unreadable);
    void showTotals(const LineRecords::Found& found, const QString& unreadable);

    StationProfile profile;
    StationRecords* records;
    QString unit; // the unit shown
    int unitAsked = 0;
    int totalsAsked = 0;

    QLineEdit* unitField;
    QLabel* unitSource;
    QTableWidget* unitTable;
    QLabel* totalsSource;
    QTableWidget* totalsTable;
};
