#pragma once

#include "station/StationModel.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// One port on the station's screen: its name, its unit's identity and step, the bar with rate and time left, the
// last result in large words on its colour (the words alone say it), the counters, and Stop and Next. Space or
// Enter on a focused tile is Next.
class PortTile : public QFrame {
    Q_OBJECT
public:
    // withNext: the station waits for the operator's Next before each unit; withLabels: for each unit's label.
    PortTile(bool withNext, bool withLabels, QWidget* parent = nullptr);

    // stationRuns: a stopped tile can be started again only while the station runs.
    void show(const StationModel::Tile& tile, bool stationRuns);
    bool waitsForLabel() const;
    bool hasLabelFocus() const;
    // Where a scanner's keys go now: this tile's label field, marked.
    void takeLabelFocus();
    // Whether the tile's Stop (and Start) may be used: not while the station is locked. Next always may. Takes
    // effect at the next show().
    void allowStopAndStart(bool allowed) { stopAndStartAllowed = allowed; }
    bool offersStopOrStart() const;

signals:
    void stopClicked();
    void startClicked();
    void nextClicked();
    // A label scanned (or typed) and ended with Enter.
    void labelScanned(const QString& label);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* port;
    QLabel* identity;
    QLabel* step;
    QProgressBar* bar;
    QLabel* speed;
    QLabel* headline;
    QLabel* detail;
    QLabel* warning;
    QLabel* counts;
    QPushButton* stopButton;
    QPushButton* nextButton;
    QLineEdit* labelField;
    QLabel* labelProblem;
    bool stopped = true;
    bool takesNext = false;
    bool stopAndStartAllowed = true;
};
