#pragma once

#include "flow/QtTimers.h"
#include "line/StationProfile.h"
#include "report/ShiftReport.h"
#include "station/StationLanguage.h"
#include "station/StationModel.h"
#include "station/StationRun.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <memory>

class HistoryView;
class PortTile;
class StationRecords;
class QAction;
class QGridLayout;
class QLabel;
class QTableWidget;
class QThread;

// velmora-station's window: a tile per port of the profile in a grid that fits the screen, the totals, the
// latest records, and Start and Stop for the station. It shows and starts; the line's layer does the rest.
// A profile with a lock opens locked: Set up, Open profile and the tiles' Stop stay greyed until Unlock is given
// the engineer's password, and again after Lock. It speaks the station's language, and a profile opened with
// another language key changes it at once (unless the command line chose one): the window renames its controls.
class StationWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit StationWindow(StationLanguage& language, QWidget* parent = nullptr);
    ~StationWindow() override;

    // Takes this profile (the tiles follow its ports), locked if it has a lock; refused while the station runs.
    void useProfile(const StationProfile& profile);
    bool running() const { return model && model->running(); }

public slots:
    void start();
    void stop();
    // SIGTERM, SIGHUP or Ctrl-C: stops as Stop does (every transfer cancelled on its line, every record kept),
    // then ends the program, without asking.
    void stopAndQuit();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The title, the toolbar and the records' headings in the station's language.
    void nameControls();
    // The language the window speaks as a "velmora.station" message, at first and whenever it changes.
    void reportLanguage();
    void openProfile();
    void setUp();
    void openHistory();
    // Report...: asks the span, the records and the file, then writes the shift report once the records answer.
    void printReport();
    void writeReport(const ShiftReport::Scope& scope, int most, const QString& path, const LineRecords::Found& found,
                     const QString& unreadable);
    void layOutTiles();
    void refreshTiles();
    // A label scanned on tile index, for its port.
    void labelScanned(int index, const QString& port, const QString& label);
    // The next scan goes to this tile: its field takes the keyboard.
    void awaitLabelOn(int index);
    void showTotals();
    void addRecord();
    void runFinished();
    void updateActions();
    // Asks who works at the station; true when someone signed on.
    bool signOn();
    // The actions' states as a "velmora.station" message whenever they change, for whoever checks from outside.
    void reportActions();
    bool locked() const { return haveProfile && !profile.lock.isEmpty() && !unlocked; }
    void unlock();
    void lock();
    // A logout or shutdown ends the program as soon as this returns: it stops the run first, as Stop does.
    void stopBeforeTheSessionEnds();

    StationLanguage& language;
    QString reportedLanguage;
    StationProfile profile;
    bool haveProfile = false;
    ElapsedClock clock;
    std::unique_ptr<StationModel> model;
    UpgradeImage image;   // as checked at Start: the run reads it for as long as it lasts
    StationMemory memory; // what the ports know of their units, over Stop and Start; forgotten with the profile
    std::unique_ptr<StationRun> run;
    QList<PortTile*> tiles;
    QSet<int> changedTiles;
    int labelFocusSaid = -1; // the tile last said to take the next scan
    QTimer repaint;          // tiles are redrawn a few times a second at most, however fast their ports change
    // How late the event loop has run at most, measured when the station's messages are asked for: whether the
    // window stays responsive while its ports run.
    QTimer lagProbe;
    QElapsedTimer sinceProbe;
    qint64 mostLateMs = 0;
    QString recordsWaiting; // "12 records wait for the line's database: ..."; empty when none waits
    QString operatorName;   // signed on at the station, when its profile asks who works at it
    bool closeWhenStopped = false;
    bool quitWhenStopped = false;
    bool unlocked = false;       // the engineer's password was given since the profile was opened
    QPointer<QThread> unlocking; // the password's check, while it runs
    QString reportedActions;

    QAction* startAction;
    QAction* stopAction;
    QAction* openAction;
    QAction* setupAction;
    QAction* historyAction;
    QAction* reportAction;
    QAction* signOnAction;
    QAction* unlockAction;
    QAction* lockAction;
    QLabel* lockNote = nullptr;    // in the status bar, once a profile has a lock
    QPointer<HistoryView> history; // one at a time, beside the station
    StationRecords* reportRecords; // what the shift reports are written from
    QWidget* tileArea;
    QGridLayout* grid;
    QLabel* totals;
    QTableWidget* recordTable;
};
