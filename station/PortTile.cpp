#include "station/PortTile.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Colours that hold against white and black text alike; the words say the same.
QString headlineStyle(StationModel::Result result) {
    switch (result) {
    case StationModel::Result::Passed:
        return QStringLiteral("background:#2e7d32; color:white;");
    case StationModel::Result::Failed:
    case StationModel::Result::NotStored:
        return QStringLiteral("background:#c62828; color:white;");
    case StationModel::Result::SameUnit:
    case StationModel::Result::AlreadyUpgraded:
        return QStringLiteral("background:#f9a825; color:black;");
    case StationModel::Result::Waiting:
        return QStringLiteral("background:#cfd8dc; color:black;");
    case StationModel::Result::None:
        break;
    }
    return QStringLiteral("background:palette(window); color:palette(window-text);");
}

// The parent owns the label. The size is relative to the inherited font, so the tile's proportions
// follow the application's font setting.
QLabel* label(QWidget* parent, const QString& name, int pointSizeDelta = 0, bool bold = false) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText); // what a device prints is shown as it is, never as markup
    QFont f = l->font();
    f.setPointSize(f.pointSize() + pointSizeDelta);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

} // namespace

PortTile::PortTile(bool withNext, bool withLabels, QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(250, 190);
    port = label(this, QStringLiteral("port"), 2, true);
    identity = label(this, QStringLiteral("identity"), 1);
    identity->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    step = label(this, QStringLiteral("step"));
    bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("bar"));
    bar->setRange(0, 100);
    speed = label(this, QStringLiteral("speed"));
    headline = label(this, QStringLiteral("headline"), 10, true);
    headline->setAlignment(Qt::AlignCenter);
    headline->setMinimumHeight(44);
    detail = label(this, QStringLiteral("detail"));
    detail->setWordWrap(true);
    warning = label(this, QStringLiteral("warning"));
    warning->setWordWrap(true);
    warning->setStyleSheet(QStringLiteral("color:#c62828;"));
    warning->hide();
    counts = label(this, QStringLiteral("counts"));
    stopButton = new QPushButton(tr("Stop"), this);
    stopButton->setObjectName(QStringLiteral("stop"));
    nextButton = new QPushButton(tr("Next"), this);
    nextButton->setObjectName(QStringLiteral("next"));
    nextButton->setVisible(withNext);
    labelField = new QLineEdit(this);
    labelField->setObjectName(QStringLiteral("label"));
    labelField->setPlaceholderText(tr("Scan the unit's label"));
    labelField->setVisible(withLabels);
    labelField->setEnabled(false);
    // The tile that takes the next scan is marked: its field stands out while it waits.
    labelField->setStyleSheet(QStringLiteral("QLineEdit:enabled { background:#fff59d; color:black; }"
                                             "QLineEdit:focus { border:3px solid #f57f17; }"));
    labelProblem = label(this, QStringLiteral("labelProblem"));
    labelProblem->setWordWrap(true);
    labelProblem->setStyleSheet(QStringLiteral("color:#c62828;"));
    labelProblem->hide();

    auto* grid = new QGridLayout(this);
    grid->addWidget(port, 0, 0);
    grid->addWidget(identity, 0, 1, 1, 2);
    grid->addWidget(step, 1, 0, 1, 3);
    grid->addWidget(bar, 2, 0, 1, 3);
    grid->addWidget(speed, 3, 0, 1, 3);
    grid->addWidget(headline, 4, 0, 1, 3);
    grid->addWidget(detail, 5, 0, 1, 3);
    grid->addWidget(warning, 6, 0, 1, 3);
    grid->addWidget(labelField, 7, 0, 1, 3);
    grid->addWidget(labelProblem, 8, 0, 1, 3);
    grid->addWidget(counts, 9, 0);
    grid->addWidget(stopButton, 9, 1);
    grid->addWidget(nextButton, 9, 2);
    grid->setRowStretch(5, 1);

    connect(stopButton, &QPushButton::clicked, this, [this] { stopped ? emit startClicked() : emit stopClicked(); });
    connect(nextButton, &QPushButton::clicked, this, &PortTile::nextClicked);
    connect(labelField, &QLineEdit::returnPressed, this, [this] {
        const QString scanned = labelField->text();
        labelField->clear();
        emit labelScanned(scanned);
    });
}

void PortTile::show(const StationModel::Tile& tile, bool stationRuns) {
    stopped = tile.stopped;
    takesNext = tile.takesNext;
    port->setText(tile.port);
    identity->setText(tile.identity);
    step->setText(tile.step);
    bar->setValue(tile.percent);
    speed->setText(tile.speed);
    headline->setText(tile.headline);
    headline->setStyleSheet(headlineStyle(tile.result));
    detail->setText(tile.detail);
    detail->setToolTip(tile.detail);
    warning->setText(tile.warning);
    warning->setVisible(!tile.warning.isEmpty());
    counts->setText(tile.alreadyUpgraded ? tr("%1 passed, %2 failed, %3 already upgraded")
                                               .arg(tile.passes)
                                               .arg(tile.failures)
                                               .arg(tile.alreadyUpgraded)
                                         : tr("%1 passed, %2 failed").arg(tile.passes).arg(tile.failures));
    stopButton->setText(tile.stopped ? tr("Start") : tr("Stop"));
    stopButton->setEnabled(stopAndStartAllowed && (!tile.stopped || stationRuns));
    nextButton->setEnabled(tile.takesNext);
    labelField->setEnabled(tile.waitsForLabel);
    labelProblem->setText(tile.labelProblem);
    labelProblem->setVisible(!tile.labelProblem.isEmpty());
}

bool PortTile::waitsForLabel() const {
    return labelField->isEnabled() && !labelField->isHidden();
}

bool PortTile::hasLabelFocus() const {
    return labelField->hasFocus();
}

void PortTile::takeLabelFocus() {
    labelField->setFocus(Qt::OtherFocusReason);
}

bool PortTile::offersStopOrStart() const {
    return stopButton->isEnabled();
}

// Handles the key only while the unit may go on; otherwise the base class gets it, so it can still
// reach the parent.
void PortTile::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        takesNext) {
        emit nextClicked();
        return;
    }
    QFrame::keyPressEvent(event);
}
