#include "station/StationWindow.h"

#include "line/LockPassword.h"
#include "report/ReportPdf.h"
#include "station/HistoryView.h"
#include "station/PortTile.h"
#include "station/ReportDialog.h"
#include "station/SetupDialog.h"
#include "station/StationRecords.h"
#include "ui/Artwork.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QThread>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Each result and the totals as "velmora.station" debug messages, off unless asked for
// (QT_LOGGING_RULES="velmora.station.debug=true"): what the screen shows, for whoever checks it from outside.
Q_LOGGING_CATEGORY(lcStation, "velmora.station", QtInfoMsg)

constexpr int kRepaintMs = 100;
// How long the end of a session may wait for the run to stop: Windows asks after a few seconds whether to end a
// program that holds up the shutdown.
constexpr int kEndOfSessionMs = 15000;
constexpr int kLagProbeMs = 50;
constexpr int kTileWidth = 270;

} // namespace

StationWindow::StationWindow(StationLanguage& language, QWidget* parent) : QMainWindow(parent), language(language) {
    setWindowIcon(stationIcon());
    // The controls are named in nameControls(), again whenever the station's language changes.
    QToolBar* bar = addToolBar(QString());
    bar->setObjectName(QStringLiteral("stationBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    startAction = bar->addAction(QString(), this, &StationWindow::start);
    startAction->setObjectName(QStringLiteral("start"));
    stopAction = bar->addAction(QString(), this, &StationWindow::stop);
    stopAction->setObjectName(QStringLiteral("stop"));
    bar->addSeparator();
    openAction = bar->addAction(QString(), this, &StationWindow::openProfile);
    openAction->setObjectName(QStringLiteral("openProfile"));
    setupAction = bar->addAction(QString(), this, &StationWindow::setUp);
    setupAction->setObjectName(QStringLiteral("setUp"));
    bar->addSeparator();
    historyAction = bar->addAction(QString(), this, &StationWindow::openHistory);
    historyAction->setObjectName(QStringLiteral("history"));
    historyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    // Printing a report changes no setup: offered on a locked station too.
    reportAction = bar->addAction(QString(), this, &StationWindow::printReport);
    reportAction->setObjectName(QStringLiteral("report"));
    reportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    reportRecords = new StationRecords(
        {}, [this] { return run ? &run->records() : nullptr; }, this);
    // A shift change: the next operator signs on while the station runs; units already running stay the last's.
    signOnAction = bar->addAction(QString(), this, [this] { signOn(); });
    signOnAction->setObjectName(QStringLiteral("signOn"));
    // One of the two shows, and only for a profile with a lock.
    unlockAction = bar->addAction(QString(), this, &StationWindow::unlock);
    unlockAction->setObjectName(QStringLiteral("unlock"));
    unlockAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    lockAction = bar->addAction(QString(), this, &StationWindow::lock);
    lockAction->setObjectName(QStringLiteral("lock"));
    lockAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));

    tileArea = new QWidget;
    grid = new QGridLayout(tileArea);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(tileArea);
    totals = new QLabel;
    totals->setObjectName(QStringLiteral("totals"));
    totals->setTextFormat(Qt::PlainText);
    QFont big = totals->font();
    big.setPointSize(big.pointSize() + 3);
    big.setBold(true);
    totals->setFont(big);
    recordTable = new QTableWidget(0, 6);
    recordTable->setObjectName(QStringLiteral("records"));
    // The result says why a unit failed: it takes the room the others leave.
    recordTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    recordTable->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    recordTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    recordTable->verticalHeader()->hide();
    auto* upper = new QWidget;
    auto* upperLayout = new QVBoxLayout(upper);
    upperLayout->addWidget(scroll, 1);
    upperLayout->addWidget(totals);
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(upper);
    split->addWidget(recordTable);
    split->setStretchFactor(0, 4);
    split->setStretchFactor(1, 1);
    setCentralWidget(split);

    repaint.setInterval(kRepaintMs);
    connect(&repaint, &QTimer::timeout, this, [this] {
        refreshTiles();
        reportActions(); // a tile's Stop follows its port
    });
    repaint.start();
    if (lcStation().isDebugEnabled()) {
        lagProbe.setInterval(kLagProbeMs);
        lagProbe.setTimerType(Qt::PreciseTimer);
        connect(&lagProbe, &QTimer::timeout, this,
                [this] { mostLateMs = std::max(mostLateMs, sinceProbe.restart() - kLagProbeMs); });
        sinceProbe.start();
        lagProbe.start();
    }
    if (QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size() * 0.85);
#if QT_CONFIG(sessionmanager)
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { stopBeforeTheSessionEnds(); });
#endif
    nameControls();
    updateActions();
    reportLanguage();
}

void StationWindow::nameControls() {
    setWindowTitle(profile.name.isEmpty() ? tr("Velmora Station") : tr("Velmora Station: %1").arg(profile.name));
    findChild<QToolBar*>(QStringLiteral("stationBar"))->setWindowTitle(tr("Station"));
    startAction->setText(tr("Start"));
    stopAction->setText(tr("Stop"));
    openAction->setText(tr("Open profile..."));
    setupAction->setText(tr("Set up..."));
    historyAction->setText(tr("History..."));
    reportAction->setText(tr("Report..."));
    signOnAction->setText(tr("Sign on..."));
    unlockAction->setText(tr("Unlock..."));
    lockAction->setText(tr("Lock"));
    // error_code is the records' field of that name, as the results file and scripts know it.
    recordTable->setHorizontalHeaderLabels(
        {tr("Time"), tr("Port"), tr("Identity"), tr("Result"), QStringLiteral("error_code"), tr("Seconds")});
}

void StationWindow::changeEvent(QEvent* event) {
    // Another profile's language: the window's own texts follow; its tiles and totals were made anew with the
    // profile.
    if (event->type() == QEvent::LanguageChange) {
        nameControls();
        updateActions();
        showTotals();
        reportLanguage();
    }
    QMainWindow::changeEvent(event);
}

void StationWindow::reportLanguage() {
    if (language.current() == reportedLanguage)
        return;
    reportedLanguage = language.current();
    qCDebug(lcStation, "language %s", qPrintable(reportedLanguage));
}

StationWindow::~StationWindow() {
    // A password's check that is still running, or has only just said so, ends first (a few tenths of a second
    // at most): a thread is never destroyed while it runs.
    for (QThread* check : findChildren<QThread*>(Qt::FindDirectChildrenOnly))
        check->wait();
}

void StationWindow::useProfile(const StationProfile& newProfile) {
    if (running())
        return;
    profile = newProfile;
    haveProfile = true;
    unlocked = false;
    memory.clear();
    operatorName.clear(); // another line: whoever works at it signs on there
    // Before anything of the profile is made: its tiles are made in its language.
    const bool newLanguage = language.follow(profile);
    nameControls();
    model = std::make_unique<StationModel>(profile.ports, clock);
    connect(model.get(), &StationModel::tileChanged, this, [this](int i) { changedTiles.insert(i); });
    connect(model.get(), &StationModel::totalsChanged, this, &StationWindow::showTotals);
    connect(model.get(), &StationModel::recordAdded, this, &StationWindow::addRecord);
    connect(model.get(), &StationModel::runFinished, this, &StationWindow::runFinished);
    connect(model.get(), &StationModel::noticed, this, [this](const QString& port, const QString& text) {
        //: In the status bar: a port, and what happened on it
        statusBar()->showMessage(port.isEmpty() ? text : tr("%1: %2").arg(port, text));
        const QString message = port.isEmpty() ? text : port + QStringLiteral(": ") + text;
        qCDebug(lcStation, "notice %s", qPrintable(message));
    });
    recordTable->setRowCount(0);
    layOutTiles();
    showTotals();
    updateActions();
    if (history && newLanguage) {
        // Made again, in the profile's language.
        const QRect where = history->geometry();
        delete history.data();
        openHistory();
        history->setGeometry(where);
    } else if (history) {
        history->useProfile(profile);
    }
    reportRecords->useProfile(profile);
}

void StationWindow::layOutTiles() {
    qDeleteAll(tiles);
    tiles.clear();
    const int count = int(profile.ports.size());
    // As many columns as the screen's width holds, at most a square's worth.
    const int fit = std::max(1, width() / kTileWidth);
    const int columns = std::min(fit, std::max(1, int(std::ceil(std::sqrt(double(count))))));
    for (int i = 0; i < count; ++i) {
        // With labels, the scan is the Next: no Next button.
        auto* tile = new PortTile(profile.line.nextDevice == NextDevice::Enter && profile.line.scan == Scan::Off,
                                  profile.line.scan != Scan::Off, tileArea);
        tile->setObjectName(QStringLiteral("tile%1").arg(i + 1));
        grid->addWidget(tile, i / columns, i % columns);
        const QString port = profile.ports.at(i);
        connect(tile, &PortTile::stopClicked, this, [this, port] {
            if (PortLine* line = run && !locked() ? run->port(port) : nullptr)
                run->session().stopPort(*line);
        });
        connect(tile, &PortTile::startClicked, this, [this, port] {
            if (PortLine* line = run && !locked() ? run->port(port) : nullptr)
                run->session().restartPort(*line);
        });
        connect(tile, &PortTile::nextClicked, this, [this, port] {
            if (PortLine* line = run ? run->port(port) : nullptr)
                line->enterPressed();
        });
        connect(tile, &PortTile::labelScanned, this,
                [this, port, i](const QString& label) { labelScanned(i, port, label); });
        tile->allowStopAndStart(!locked());
        tiles << tile;
        changedTiles.insert(i);
    }
    refreshTiles();
}

void StationWindow::refreshTiles() {
    if (!model)
        return;
    for (int i : std::as_const(changedTiles))
        if (i >= 0 && i < tiles.size())
            tiles[i]->show(model->tiles().at(i), running());
    changedTiles.clear();
    // A scanner types wherever the keyboard is: into the first tile, in port order, that waits for a label,
    // unless one that waits has it already.
    const auto waiting = [](const PortTile* tile) { return tile->waitsForLabel(); };
    if (std::none_of(tiles.cbegin(), tiles.cend(),
                     [](const PortTile* t) { return t->waitsForLabel() && t->hasLabelFocus(); }))
        if (const auto first = std::find_if(tiles.cbegin(), tiles.cend(), waiting); first != tiles.cend())
            awaitLabelOn(int(first - tiles.cbegin()));
    // Where the next scan goes, said once each time that changes (the keyboard reaches the field only while the
    // window is the active one).
    int focused = -1;
    for (int i = 0; i < tiles.size(); ++i)
        if (tiles[i]->waitsForLabel() && tiles[i]->hasLabelFocus())
            focused = i;
    if (focused != labelFocusSaid && (labelFocusSaid = focused) >= 0)
        qCDebug(lcStation, "label awaited on %s", qPrintable(profile.ports.at(focused)));
}

void StationWindow::awaitLabelOn(int index) {
    tiles[index]->takeLabelFocus();
}

void StationWindow::labelScanned(int index, const QString& port, const QString& label) {
    PortLine* line = run ? run->port(port) : nullptr;
    const std::optional<QString> refused =
        line ? line->giveLabel(label) : std::optional<QString>(tr("the station does not run"));
    model->labelRefused(port, refused.value_or(QString()));
    qCDebug(lcStation, "label %s %s%s", qPrintable(port), qPrintable(label),
            refused ? qPrintable(QStringLiteral(" refused: ") + *refused) : " taken");
    if (refused)
        return;
    // On to the next tile, in port order, that waits for a label.
    for (int k = 1; k < tiles.size(); ++k)
        if (const int next = int((index + k) % tiles.size()); tiles[next]->waitsForLabel()) {
            awaitLabelOn(next);
            return;
        }
}

void StationWindow::showTotals() {
    if (!model)
        return;
    const StationModel::Totals t = model->totals();
    //: A yield in percent
    const QString yield = t.yieldPercent < 0 ? QStringLiteral("-") : tr("%1 %").arg(t.yieldPercent);
    const auto filled = [&](const QString& line, const auto&... more) {
        return line.arg(QString::number(t.passed), QString::number(t.failed), yield, QString::number(t.alreadyUpgraded),
                        QString::number(t.unitsPerHour, 'f', 1), QFileInfo(profile.image).fileName(),
                        QString::fromLatin1(profile.sha256.left(12)), more...);
    };
    // With the operator signed on or without: a whole line each.
    QString text =
        operatorName.isEmpty()
            ? filled(tr("Passed %1   Failed %2   Yield %3   Already upgraded %4   %5 units/h   %6   SHA-256 %7"))
            : filled(tr("Passed %1   Failed %2   Yield %3   Already upgraded %4   %5 units/h   %6   SHA-256 %7   "
                        "Operator %8"),
                     operatorName);
    if (!recordsWaiting.isEmpty())
        text += u'\n' + recordsWaiting;
    totals->setText(text);
    qCDebug(lcStation, "totals passed %d failed %d already upgraded %d; event loop late at most %lld ms", t.passed,
            t.failed, t.alreadyUpgraded, static_cast<long long>(mostLateMs));
}

void StationWindow::addRecord() {
    const StationModel::Record& r = model->records().front();
    recordTable->insertRow(0);
    QString result = r.ok                ? tr("passed")
                     : r.alreadyUpgraded ? tr("already upgraded: %1").arg(r.error)
                                         : tr("failed: %1").arg(r.error);
    if (!r.notStored.isEmpty())
        result = r.ok ? tr("passed; NOT STORED: %1").arg(r.notStored)
                      : tr("failed: %1; NOT STORED: %2").arg(r.error, r.notStored);
    const QStringList cells{r.time.toString(QStringLiteral("HH:mm:ss")), r.port, r.identity, result, r.errorCode,
                            QString::number(r.seconds, 'f', 1)};
    for (int c = 0; c < cells.size(); ++c)
        recordTable->setItem(0, c, new QTableWidgetItem(cells.at(c)));
    if (recordTable->rowCount() > StationModel::kMostRecords)
        recordTable->removeRow(recordTable->rowCount() - 1);
    qCDebug(lcStation, "result %s %s %s %s%s", qPrintable(r.port),
            r.ok                ? "ok"
            : r.alreadyUpgraded ? "already_upgraded"
                                : "failed",
            qPrintable(r.errorCode.isEmpty() ? QStringLiteral("-") : r.errorCode),
            qPrintable(r.identity.isEmpty() ? QStringLiteral("-") : r.identity),
            r.notStored.isEmpty() ? "" : " NOT STORED");
}

void StationWindow::start() {
    if (!haveProfile || running())
        return;
    // The image is checked again at every Start: a file changed since the profile was opened never goes out.
    const std::variant<UpgradeImage, QString> checked = checkProfileImage(profile.image, profile.sha256);
    if (const QString* problem = std::get_if<QString>(&checked)) {
        qCDebug(lcStation, "refused %s", qPrintable(*problem));
        QMessageBox::warning(this, windowTitle(), tr("Not started: %1").arg(*problem));
        return;
    }
    image = std::get<UpgradeImage>(checked);
    if (profile.askOperator && operatorName.isEmpty() && !signOn())
        return;
    run = std::make_unique<StationRun>(profile, image, *model, memory);
    run->session().signOn(operatorName);
    if (!run->problem().isEmpty()) {
        qCDebug(lcStation, "refused %s", qPrintable(run->problem().english()));
        QMessageBox::warning(this, windowTitle(), tr("Not started: %1").arg(run->problem().shown()));
        run.reset();
        return;
    }
    // Records that wait for the line's server are said beneath the totals while they wait.
    connect(&run->records(), &LineRecords::waitingChanged, this, [this](int count, const QString& why) {
        recordsWaiting = LineRecords::waitingText(count, why);
        qCDebug(lcStation, "records waiting %d: %s", count, qPrintable(why));
        showTotals();
    });
    model->runStarted(run->session().allPorts());
    run->start();
    qCDebug(lcStation, "started");
    updateActions();
}

bool StationWindow::signOn() {
    // A line edit that takes Enter: a badge scanner is a keyboard that ends with Enter.
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, tr("Sign on"), tr("Operator's name or badge:"), QLineEdit::Normal, {}, &ok)
            .trimmed();
    if (!ok || name.isEmpty())
        return false;
    operatorName = name;
    if (run)
        run->session().signOn(operatorName);
    qCDebug(lcStation, "operator %s", qPrintable(operatorName));
    showTotals();
    return true;
}

// Only asks the session to stop. The run lives on until the model emits runFinished, so the
// actions are not changed here.
void StationWindow::stop() {
    if (run && running())
        run->session().interrupt();
}

void StationWindow::stopAndQuit() {
    quitWhenStopped = true;
    if (running())
        stop();
    else
        QCoreApplication::quit(); // from any dialog too: nothing runs that needs stopping
}

void StationWindow::stopBeforeTheSessionEnds() {
    if (!running())
        return;
    quitWhenStopped = true;
    QEventLoop waitForTheRun;
    connect(model.get(), &StationModel::runFinished, &waitForTheRun, &QEventLoop::quit);
    QTimer::singleShot(kEndOfSessionMs, &waitForTheRun, &QEventLoop::quit);
    stop();
    waitForTheRun.exec();
}

void StationWindow::runFinished() {
    qCDebug(lcStation, "stopped");
    // The session is still in its last call: it goes once that is over.
    QMetaObject::invokeMethod(
        this,
        [this] {
            run.reset();
            for (int i = 0; i < tiles.size(); ++i)
                changedTiles.insert(i);
            refreshTiles();
            updateActions();
            if (quitWhenStopped)
                QCoreApplication::quit();
            else if (closeWhenStopped)
                close();
        },
        Qt::QueuedConnection);
}

void StationWindow::updateActions() {
    // Greyed rather than hidden while locked: the toolbar keeps the look the operator was shown, nothing moves
    // under the pointer when the engineer unlocks, and a greyed Set up says there is one, behind the lock.
    startAction->setEnabled(haveProfile && !running());
    stopAction->setEnabled(running());
    openAction->setEnabled(!running() && !locked());
    setupAction->setEnabled(!running() && !locked());
    historyAction->setEnabled(haveProfile);
    reportAction->setEnabled(haveProfile);
    signOnAction->setVisible(haveProfile && profile.askOperator);
    const bool hasLock = haveProfile && !profile.lock.isEmpty();
    unlockAction->setVisible(locked());
    unlockAction->setEnabled(!unlocking);
    lockAction->setVisible(hasLock && unlocked);
    if (hasLock && !lockNote) {
        lockNote = new QLabel;
        lockNote->setObjectName(QStringLiteral("lockNote"));
        statusBar()->addPermanentWidget(lockNote);
    }
    if (lockNote) {
        lockNote->setVisible(hasLock);
        lockNote->setText(locked() ? tr("Locked: Set up, Open profile and the tiles' Stop wait for Unlock")
                                   : tr("Unlocked: the setup can be changed until Lock"));
    }
    for (PortTile* tile : std::as_const(tiles))
        tile->allowStopAndStart(!locked());
    for (int i = 0; i < tiles.size(); ++i)
        changedTiles.insert(i);
    refreshTiles();
    reportActions();
}

void StationWindow::reportActions() {
    if (!lcStation().isDebugEnabled())
        return;
    const auto state = [](const QAction* action) {
        return action->isVisible() && action->isEnabled() ? QStringLiteral("on") : QStringLiteral("off");
    };
    const qsizetype tileStops =
        std::count_if(tiles.cbegin(), tiles.cend(), [](const PortTile* tile) { return tile->offersStopOrStart(); });
    const QString text =
        QStringLiteral("actions start %1 stop %2 open-profile %3 set-up %4 history %5 tile-stop %6/%7 unlock %8 lock "
                       "%9 report %10")
            .arg(state(startAction), state(stopAction), state(openAction), state(setupAction), state(historyAction))
            .arg(tileStops)
            .arg(tiles.size())
            .arg(state(unlockAction), state(lockAction), state(reportAction));
    if (text == reportedActions)
        return;
    reportedActions = text;
    qCDebug(lcStation, "%s", qPrintable(text));
}

void StationWindow::unlock() {
    if (!locked() || unlocking)
        return;
    bool given = false;
    const QString password = QInputDialog::getText(this, tr("Unlock the station"), tr("The engineer's password:"),
                                                   QLineEdit::Password, {}, &given);
    if (!given || !locked())
        return;
    // The check takes a few tenths of a second on purpose (so that guessing is slow): on a thread of its own, so
    // that the ports go on meanwhile.
    const auto opens = std::make_shared<std::atomic_bool>(false);
    unlocking =
        QThread::create([lock = profile.lock, password, opens] { *opens = LockPassword::opens(lock, password); });
    unlocking->setParent(this);
    connect(unlocking, &QThread::finished, unlocking, &QObject::deleteLater);
    connect(unlocking, &QThread::finished, this, [this, opens] {
        unlocking = nullptr;
        if (!*opens) {
            updateActions();
            qCDebug(lcStation, "unlock refused: wrong password");
            QMessageBox::warning(this, windowTitle(), tr("Wrong password: the station stays locked."));
            return;
        }
        unlocked = true;
        qCDebug(lcStation, "unlocked");
        updateActions();
    });
    unlocking->start();
    updateActions();
}

void StationWindow::lock() {
    unlocked = false;
    qCDebug(lcStation, "locked");
    updateActions();
}

void StationWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Where Start and Stop are, for whoever drives the window from outside as an operator would.
    const auto at = [this](QAction* action) {
        const QWidget* button = findChild<QToolBar*>(QStringLiteral("stationBar"))->widgetForAction(action);
        const QPoint centre = button->mapTo(this, button->rect().center());
        return QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y());
    };
    qCDebug(lcStation, "controls start %s stop %s", qPrintable(at(startAction)), qPrintable(at(stopAction)));
}

void StationWindow::closeEvent(QCloseEvent* event) {
    if (!running()) {
        event->accept();
        return;
    }
    event->ignore();
    // Stopping already (Stop and close, a signal, the end of the session): nobody is there to be asked.
    if (closeWhenStopped || quitWhenStopped)
        return;
    const auto answer =
        QMessageBox::question(this, windowTitle(),
                              tr("Units are being upgraded. Stop them (their transfers are cancelled on their lines, "
                                 "every record kept) and close?"));
    if (answer != QMessageBox::Yes)
        return;
    closeWhenStopped = true;
    stop();
}

void StationWindow::openProfile() {
    if (locked())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open a station profile"), {},
                                                      tr("Station profiles (*.vstation);;All files (*)"));
    if (path.isEmpty())
        return;
    const std::variant<StationProfile, QString> read = readStationProfile(path);
    if (const QString* problem = std::get_if<QString>(&read)) {
        QMessageBox::warning(this, windowTitle(), *problem);
        return;
    }
    useProfile(std::get<StationProfile>(read));
}

void StationWindow::setUp() {
    if (locked())
        return;
    SetupDialog dialog(haveProfile ? profile : StationProfile{}, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    useProfile(dialog.savedProfile());
    // The engineer is at the station: it stays open to them, a lock just set included, until Lock.
    unlocked = true;
    updateActions();
}

void StationWindow::openHistory() {
    if (!history) {
        // The run's records while the station runs; without a run the view asks the profile's.
        history = new HistoryView(
            profile, [this] { return run ? &run->records() : nullptr; }, this);
        history->setWindowFlag(Qt::Window);
        history->setAttribute(Qt::WA_DeleteOnClose);
    }
    history->show();
    history->raise();
    history->activateWindow();
}

void StationWindow::printReport() {
    if (!haveProfile)
        return;
    ReportDialog dialog(profile.name, QDateTime::currentDateTime(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const RecordsQuery query = dialog.query();
    const QString path = dialog.file();
    const ShiftReport::Scope scope{query.station, query.since, query.until};
    statusBar()->showMessage(tr("Writing the shift report to %1: asking the records...").arg(path));
    qCDebug(lcStation, "report asked %s", qPrintable(path));
    reportRecords->ask(
        query, [this, scope, most = query.most, path](const LineRecords::Found& found, const QString& unreadable) {
            writeReport(scope, most, path, found, unreadable);
        });
}

void StationWindow::writeReport(const ShiftReport::Scope& scope, int most, const QString& path,
                                const LineRecords::Found& found, const QString& unreadable) {
    QString message;
    if (!unreadable.isEmpty()) {
        message = tr("The shift report is not written: the records cannot be read: %1").arg(unreadable);
        statusBar()->showMessage(message);
        qCDebug(lcStation, "report not written: %s", qPrintable(message));
        return;
    }
    ShiftReport report(scope);
    for (const ResultRecord& record : found.records)
        report.add(record);
    // libpq's reasons come on several lines: the page has one.
    QString source = found.fromTheLine         ? tr("From the line's records.")
                     : found.problem.isEmpty() ? tr("From this station's records.")
                                               : tr("From this station's records only, as the line's could not be "
                                                    "asked: %1.")
                                                     .arg(found.problem.simplified());
    if (found.records.size() >= most)
        source += u' ' + tr("Only the latest %1 records are counted.").arg(most);
    const std::variant<int, QString> written = ReportPdf::write(report, source, path);
    if (const QString* why = std::get_if<QString>(&written)) {
        message = tr("The shift report is not written: %1").arg(*why);
        qCDebug(lcStation, "report not written: %s", qPrintable(*why));
    } else {
        const int pages = std::get<int>(written);
        message = pages == 1 ? tr("The shift report is written to %1 (1 page).").arg(path)
                             : tr("The shift report is written to %1 (%2 pages).").arg(path, QString::number(pages));
        qCDebug(lcStation, "report written %s: records %d passed %d failed %d already upgraded %d; %s",
                qPrintable(path), report.totals().records, report.totals().passed, report.totals().failed,
                report.totals().alreadyUpgraded, qPrintable(source));
    }
    statusBar()->showMessage(message);
}
