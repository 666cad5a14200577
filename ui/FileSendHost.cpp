#include "ui/FileSendHost.h"

#include "ui/PlainText.h"
#include "ui/ThousandsFormat.h"
#include "ui/frm_FileSend.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

FileSendHost::FileSendHost(QWidget* owner, std::function<void()> focusRestart)
    : owner(owner), focusRestart(std::move(focusRestart)) {}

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
    setCaption(&frm_FileSend::Lbl_TxFileName, kSendingUpgradeFile);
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
    d.Lbl_TxFileName->setText(kDownloadComplete);
    d.Cmd_OK->setEnabled(true);
    d.repaints.flush();
}

void FileSendHost::Show_TxFailed(const QString& reason) {
    frm_FileSend& d = loaded();
    d.Lbl_TxFileName->setText(reason);
    d.Lbl_TxFileName->setToolTip(literalText(reason));
    d.Cmd_OK->setEnabled(true);
    d.repaints.flush();
}
