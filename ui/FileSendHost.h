#pragma once

#include "flow/TransferProgress.h"
#include "ymodem/SenderSeams.h"

#include <QPointer>
#include <QTimer>
#include <functional>

class QLabel;
class QWidget;
class frm_FileSend;

// Holds the one progress dialog: creates it on first use, shows it, unloads it. A display operation that
// finds no dialog (the operator pressed OK earlier) creates one without showing it.
class FileSendHost : public ProgressDisplay {
public:
    FileSendHost(QWidget* owner, std::function<void()> focusRestart);
    ~FileSendHost() override;

    // The run's figures that the band shows: the engine moves them, this only reads them.
    void showFiguresOf(const TransferProgress& progress) { feed = &progress; }

    void Show();
    void Unload();
    frm_FileSend* instance() const;

    void Show_TxStart() override;
    void Show_SizeTotal(std::int32_t size) override;
    void Show_PacketNo(std::uint8_t number) override;
    void Show_SizeTx(std::int32_t count) override;
    void Show_TxComplete() override;
    void Show_TxFailed(const UserText& reason) override;
    void Show_TxCancelled() override;

private:
    frm_FileSend& loaded();
    // Shows the band's figures; while a transfer runs, a few times a second at most.
    void refreshBand();
    // A caption of the dialog, set at once; its redrawing may wait a little.
    void setCaption(QLabel* frm_FileSend::*label, const QString& text);
    void Cmd_OK_Click();

    QWidget* owner;
    std::function<void()> focusRestart;
    QPointer<frm_FileSend> dialog;
    const TransferProgress* feed = nullptr;
    QTimer bandRefresh;
};
