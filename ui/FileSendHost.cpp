#include "ui/FileSendHost.h"

#include "ui/FittedCaption.h"
#include "ui/PlainText.h"
#include "ui/ThousandsFormat.h"
#include "ui/frm_FileSend.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace {
constexpr int kBandRefreshMs = 100;
}

FileSendHost::FileSendHost(QWidget* owner, std::function<void()> focusRestart)
    : owner(owner), focusRestart(std::move(focusRestart)) {
    bandRefresh.setInterval(kBandRefreshMs);
    QObject::connect(&bandRefresh, &QTimer::timeout, [this] { refreshBand(); });
}

FileSendHost::~FileSendHost() {
    delete dialog.data();
}

frm_FileSend* FileSendHost::instance() const {
    return dialog.data();
}

frm_FileSend& FileSendHost::loaded() {
    if (!dialog) {
        dialog = new frm_FileSend(owner);
        if (QScreen* screen = QGuiApplication::primaryScreen())
            dialog->move(screen->availableGeometry().center() - dialog->rect().center());
        QObject::connect(dialog.data(), &frm_FileSend::okClicked, dialog.data(), [this] { Cmd_OK_Click(); });
    }
    return *dialog;
}

void FileSendHost::Show() {
    frm_FileSend& d = loaded();
    // The designed captions stay from the last run until this one replaces them; the band's figures start
    // afresh with the run, so a run that ends before block 0 never shows the last run's bar.
    refreshBand();
    d.show();
    d.raise();
}

void FileSendHost::Unload() {
    if (!dialog)
        return;
    frm_FileSend* old = dialog.data();
    dialog.clear();
    old->allowClose();
    old->close();
    // OK's own click handler may be what unloads the dialog, so it goes once that handler has returned.
    old->deleteLater();
}

void FileSendHost::Cmd_OK_Click() {
    focusRestart();
    Unload();
}

void FileSendHost::setCaption(QLabel* frm_FileSend::*label, const QString& text) {
    frm_FileSend& d = loaded();
    d.repaints.aboutToChange(*(d.*label));
    (d.*label)->setText(text);
}

void FileSendHost::Show_TxStart() {
    frm_FileSend& d = loaded();
    d.repaints.aboutToChange(*d.Lbl_TxFileName);
    setFittedCaption(d.Lbl_TxFileName, frm_FileSend::sendingUpgradeFile());
    bandRefresh.start();
    refreshBand();
}

void FileSendHost::Show_SizeTotal(std::int32_t size) {
    setCaption(&frm_FileSend::Lbl_SizeTotal, formatThousands(size));
}

void FileSendHost::Show_PacketNo(std::uint8_t number) {
    setCaption(&frm_FileSend::Lbl_PacketValue, QString::number(number));
}

void FileSendHost::Show_SizeTx(std::int32_t count) {
    setCaption(&frm_FileSend::Lbl_SizeTx, formatThousands(count));
}

void FileSendHost::Show_TxComplete() {
    frm_FileSend& d = loaded();
    setFittedCaption(d.Lbl_TxFileName, frm_FileSend::downloadComplete());
    d.Cmd_OK->setEnabled(true);
    d.repaints.flush();
    refreshBand();
}

void FileSendHost::Show_TxFailed(const UserText& reason) {
    frm_FileSend& d = loaded();
    setUnfittedText(d.Lbl_TxFileName, reason.shown());
    d.Lbl_TxFileName->setToolTip(literalText(reason.shown()));
    d.Cmd_OK->setEnabled(true);
    d.repaints.flush();
    refreshBand();
}

void FileSendHost::Show_TxCancelled() {
    refreshBand();
}

void FileSendHost::refreshBand() {
    if (!feed)
        return;
    const TransferFigures& band = feed->figures();
    const qint64 now = feed->nowMs();
    if (!band.running())
        bandRefresh.stop();
    if (!dialog)
        return; // closed with OK: a hidden dialog is made only for the designed captions
    const QString notice = band.notice(now);
    dialog->progressBar->setValue(band.percent());
    setFittedCaption(dialog->progressText, notice.isEmpty() ? band.speedText(now) : notice);
}
