#include "ui/frm_FileSend.h"

#include "ui/Artwork.h"
#include "ui/CommandButton.h"
#include "ui/FittedCaption.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, QRect geometry, const QFont& font,
                 Qt::Alignment align, bool transparent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    // Fixed, as every control of the window: a new caption then costs no layout pass (one per block).
    label->setFixedSize(geometry.size());
    label->setFont(font);
    label->setAlignment(align | Qt::AlignTop);
    // The status line can carry a reason built from outside text; no caption is ever taken for markup.
    label->setTextFormat(Qt::PlainText);
    if (!transparent) {
        // Opaque in the face colour of their own, not the window's colour that they would inherit.
        label->setAutoFillBackground(true);
        label->setBackgroundRole(QPalette::Window);
    }
    setFittedCaption(label, text);
    return label;
}

} // namespace

QString frm_FileSend::nowChecking() {
    return tr("Please wait. Now checking...");
}

QString frm_FileSend::sendingUpgradeFile() {
    //: The status line while the file goes to the device
    return tr("Sending Upgrade File...");
}

QString frm_FileSend::downloadComplete() {
    return tr("Download complete. Please power cycle device.");
}

frm_FileSend::frm_FileSend(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frm_FileSend"));
    //: The progress window's title
    setWindowTitle(tr("Sending Upgrade File"));
    setFont(windowFont());
    setFixedSize(twipsToPixels(5730), twipsToPixels(3060));
    // The window's background is the system's window colour (white on most themes, what text fields use);
    // the opaque labels keep the toolkit's face colour, and the three instruction lines show the background.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    const QFont plain = windowFont();
    const QFont bold = boldFont();
    QLabel* cmt1 = addLabel(this, "Lbl_cmt1", {}, twipsRect(120, 120, 3495, 255), plain, Qt::AlignLeft, true);
    QLabel* cmt2 = addLabel(this, "Lbl_cmt2", {}, twipsRect(120, 480, 3495, 255), plain, Qt::AlignLeft, true);
    QLabel* cmt3 = addLabel(this, "Lbl_cmt3", {}, twipsRect(120, 720, 3495, 255), plain, Qt::AlignLeft, true);
    setFittedLines({cmt1, cmt2, cmt3},
                   {tr("Please wait while the file is downloaded."),
                    //: One sentence on two lines of the window: keep its one line break, where the first line is to end
                    tr("Do not interrupt power to the device\nuntil the upgrade process is complete.")});

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(twipsRect(3960, 240, 1455, 735));
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(logoPixmap(devicePixelRatioF()));
    picture->setAutoFillBackground(true);
    picture->setBackgroundRole(QPalette::Window);

    QLabel* sizeCaption = addLabel(this, "Lbl_cmt4", {}, twipsRect(360, 1320, 1215, 375), bold, Qt::AlignRight, false);
    Lbl_SizeTotal = addLabel(this, "Lbl_SizeTotal", {}, twipsRect(1680, 1320, 1335, 375), bold, Qt::AlignRight, false);
    QLabel* sentCaption = addLabel(this, "Lbl_cmt5", {}, twipsRect(120, 1800, 1455, 375), bold, Qt::AlignRight, false);
    Lbl_SizeTx = addLabel(this, "Lbl_SizeTx", {}, twipsRect(1680, 1800, 1335, 375), bold, Qt::AlignRight, false);
    // The two figures' captions, one above the other, in one size.
    setFittedLines({sizeCaption, sentCaption},
                   {//: KB: thousands of bytes, as the figures beside it count them
                    tr("File Size (KB)"), tr("Bytes Sent (KB)")});
    //: Beside the number of the YMODEM block being sent
    addLabel(this, "Lbl_Packet", tr("Packet"), twipsRect(3360, 1800, 735, 375), bold, Qt::AlignLeft, false);
    Lbl_PacketValue =
        addLabel(this, "Lbl_PacketValue", {}, twipsRect(4200, 1800, 975, 375), bold, Qt::AlignRight, false);
    Lbl_TxFileName = addLabel(this, "Lbl_TxFileName", {}, twipsRect(120, 2520, 4335, 375), bold, Qt::AlignLeft, false);

    Cmd_OK = new CommandButton(QString(), this);
    Cmd_OK->setObjectName(QStringLiteral("Cmd_OK"));
    Cmd_OK->setGeometry(twipsRect(4560, 2520, 1095, 375));
    Cmd_OK->setFont(bold);
    //: The button that closes the progress window once the transfer has ended
    setFittedCaption(Cmd_OK, tr("OK"));
    connect(Cmd_OK, &QPushButton::clicked, this, &frm_FileSend::okClicked);

    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setGeometry(twipsRect(120, 2220, 2295, 255));
    progressBar->setFixedSize(progressBar->size());
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setFont(plain);
    progressText = addLabel(this, "progressText", {}, twipsRect(2520, 2220, 3090, 255), plain, Qt::AlignLeft, true);

    Form_Load();
}

void frm_FileSend::Form_Load() {
    setFittedCaption(Lbl_TxFileName, nowChecking());
    Lbl_PacketValue->clear();
    Lbl_SizeTx->clear();
    Lbl_SizeTotal->clear();
    Cmd_OK->setEnabled(false);
}

void frm_FileSend::closeEvent(QCloseEvent* event) {
    if (closeAllowed)
        event->accept();
    else
        event->ignore();
}
