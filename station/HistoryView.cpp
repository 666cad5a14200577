#include "station/HistoryView.h"

#include "station/HistoryRecords.h"
#include "station/StationRecords.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// What the view shows, among the station's "velmora.station" debug messages, for whoever checks it from outside.
Q_LOGGING_CATEGORY(lcHistory, "velmora.station", QtInfoMsg)

enum TotalsRow { PassedRow, FailedRow, AlreadyUpgradedRow, YieldRow };

QLabel* plainLabel(const QString& objectName) {
    auto* label = new QLabel;
    label->setObjectName(objectName);
    // Identities and reasons come from outside: shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void setCell(QTableWidget* table, int row, int column, const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    table->setItem(row, column, item);
}

void setFigure(QTableWidget* table, int row, int column, const QString& text) {
    setCell(table, row, column, text, Qt::AlignRight);
}

} // namespace

HistoryView::HistoryView(const StationProfile& start, std::function<LineRecords*()> recordsOfTheRun, QWidget* parent)
    : QWidget(parent), records(new StationRecords(start, std::move(recordsOfTheRun), this)) {
    unitField = new QLineEdit;
    unitField->setObjectName(QStringLiteral("unit"));
    unitField->setPlaceholderText(tr("Type or scan a unit's identity"));
    unitField->setClearButtonEnabled(true);
    auto* searchButton = new QPushButton(tr("Search"));
    auto* refreshButton = new QPushButton(tr("Refresh"));
    refreshButton->setObjectName(QStringLiteral("refresh"));
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(tr("Unit")));
    searchRow->addWidget(unitField, 1);
    searchRow->addWidget(searchButton);
    searchRow->addWidget(refreshButton);

    unitSource = plainLabel(QStringLiteral("unitSource"));
    unitTable = new QTableWidget(0, int(HistoryRecords::columns().size()));
    unitTable->setObjectName(QStringLiteral("unitRecords"));
    unitTable->setHorizontalHeaderLabels(HistoryRecords::columns());
    unitTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The result says why a unit failed: it takes the room the others leave.
    unitTable->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    unitTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    unitTable->verticalHeader()->hide();
    auto* unitSide = new QVBoxLayout;
    unitSide->addLayout(searchRow);
    unitSide->addWidget(unitSource);
    unitSide->addWidget(unitTable, 1);

    totalsTable = new QTableWidget(4, 2);
    totalsTable->setObjectName(QStringLiteral("todayTotals"));
    totalsTable->setVerticalHeaderLabels({tr("Passed"), tr("Failed"), tr("Already upgraded"), tr("Yield")});
    totalsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    totalsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    totalsTable->setFocusPolicy(Qt::NoFocus);
    totalsTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    totalsTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every figure in sight: the table is as large as its cells.
    totalsTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    totalsTable->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    totalsSource = plainLabel(QStringLiteral("totalsSource"));
    auto* today = new QGroupBox(tr("Today, from midnight"));
    auto* todayLayout = new QVBoxLayout(today);
    todayLayout->addWidget(totalsTable);
    todayLayout->addWidget(totalsSource);
    todayLayout->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(unitSide, 1);
    layout->addWidget(today);

    connect(unitField, &QLineEdit::returnPressed, this, &HistoryView::search);
    connect(searchButton, &QPushButton::clicked, this, &HistoryView::search);
    connect(refreshButton, &QPushButton::clicked, this, &HistoryView::refresh);
    resize(1100, 420);
    unitField->setFocus(); // a scan goes straight in
    useProfile(start);
}

void HistoryView::useProfile(const StationProfile& newProfile) {
    profile = newProfile;
    records->useProfile(profile);
    setWindowTitle(profile.name.isEmpty() ? tr("History") : tr("History: %1").arg(profile.name));
    totalsTable->setHorizontalHeaderLabels(
        {tr("The line"), profile.name.isEmpty() ? tr("This station") : profile.name});
    for (int row = PassedRow; row <= YieldRow; ++row)
        for (int column = 0; column < 2; ++column)
            setFigure(totalsTable, row, column, QStringLiteral("-"));
    refresh();
}

void HistoryView::search() {
    unit = unitField->text().trimmed();
    // The next scan replaces this one.
    unitField->selectAll();
    refresh();
}

void HistoryView::refresh() {
    askUnit();
    askTotals();
}

void HistoryView::askUnit() {
    if (unit.isEmpty()) {
        ++unitAsked; // an answer on its way is no longer wanted
        unitTable->setRowCount(0);
        unitSource->setText(tr("Type or scan a unit's identity: its records on every station, newest first."));
        return;
    }
    unitSource->setText(tr("%1: asking...").arg(unit));
    ask(HistoryRecords::unitQuery(unit), unitAsked, &HistoryView::showUnit);
}

void HistoryView::askTotals() {
    totalsSource->setText(tr("asking..."));
    ask(HistoryRecords::todayQuery(QDateTime::currentDateTime()), totalsAsked, &HistoryView::showTotals);
}

void HistoryView::ask(const RecordsQuery& query, int& latest, Show show) {
    const int asked = ++latest;
    records->ask(query, [this, &latest, asked, show](const LineRecords::Found& found, const QString& unreadable) {
        if (asked == latest)
            (this->*show)(found, unreadable);
    });
}

void HistoryView::showUnit(const LineRecords::Found& found, const QString& unreadable) {
    unitTable->setRowCount(int(found.records.size()));
    for (int row = 0; row < found.records.size(); ++row) {
        const QStringList cells = HistoryRecords::cells(found.records.at(row));
        for (int column = 0; column < cells.size(); ++column)
            setCell(unitTable, row, column, cells.at(column));
    }
    const UserText said =
        unreadable.isEmpty()
            ? HistoryRecords::unitText(unit, found)
            : UserText::translate("HistoryView", "%1: the records cannot be read: %2").arg(unit, unreadable);
    unitSource->setText(said.shown());
    qCDebug(lcHistory, "history %s", qPrintable(said.english()));
}

void HistoryView::showTotals(const LineRecords::Found& found, const QString& unreadable) {
    const HistoryRecords::DayTotals totals = HistoryRecords::totalsOf(found.records, profile.name);
    const HistoryRecords::Totals* columns[] = {&totals.line, &totals.station};
    for (int column = 0; column < 2; ++column) {
        const HistoryRecords::Totals& t = *columns[column];
        const bool known = unreadable.isEmpty();
        setFigure(totalsTable, PassedRow, column, known ? QString::number(t.passed) : QStringLiteral("-"));
        setFigure(totalsTable, FailedRow, column, known ? QString::number(t.failed) : QStringLiteral("-"));
        setFigure(totalsTable, AlreadyUpgradedRow, column,
                  known ? QString::number(t.alreadyUpgraded) : QStringLiteral("-"));
        setFigure(totalsTable, YieldRow, column, known ? t.yield() : QStringLiteral("-"));
    }
    const UserText said = unreadable.isEmpty()
                              ? HistoryRecords::sourceText(found)
                              : UserText::translate("HistoryView", "The records cannot be read: %1").arg(unreadable);
    totalsSource->setText(said.shown());
    qCDebug(lcHistory,
            "history today: line passed %d failed %d already upgraded %d, station passed %d failed %d "
            "already upgraded %d; %s",
            totals.line.passed, totals.line.failed, totals.line.alreadyUpgraded, totals.station.passed,
            totals.station.failed, totals.station.alreadyUpgraded, qPrintable(said.english()));
}
