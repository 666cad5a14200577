#pragma once

#include "ui/RepaintThrottle.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The transfer progress dialog: modeless, without close, minimise or maximise buttons. Its captions are
// the only state it has; the load steps set them when an instance is created.
class frm_FileSend : public QWidget {
    Q_OBJECT
public:
    explicit frm_FileSend(QWidget* owner);

    // The status line's captions as the load steps set them.
    static QString nowChecking();
    static QString sendingUpgradeFile();
    static QString downloadComplete();

    QLabel* Lbl_SizeTotal;
    QLabel* Lbl_SizeTx;
    QLabel* Lbl_PacketValue;
    QLabel* Lbl_TxFileName;
    QPushButton* Cmd_OK;

    // In the band the layout leaves free between the Bytes Sent row and the status line: how far the
    // transfer has got, and how fast it goes or what happened.
    QProgressBar* progressBar;
    QLabel* progressText;

    // Lets an unload through; the operator has no way to close the dialog himself.
    void allowClose() { closeAllowed = true; }

    // Redraws for new captions at most 20 times a second.
    RepaintThrottle repaints{50};

signals:
    void okClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    bool closeAllowed = false;
};
