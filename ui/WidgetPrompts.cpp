#include "ui/WidgetPrompts.h"

#include "ui/AppTitle.h"
#include "ui/PlainText.h"

#include <QFileDialog>
#include <QMessageBox>

std::optional<QString> WidgetPrompts::chooseUpgradeFile(const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::unique_ptr<QMessageBox> WidgetPrompts::warningBox(QWidget* parent, const QString& text, const QString& detail) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, kAppTitle, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    // The detail names a device path from outside the program; the informative line guesses its format
    // whatever the box's own is.
    if (!detail.isEmpty())
        box->setInformativeText(literalText(detail));
    return box;
}

void WidgetPrompts::warn(const UserText& text, const QString& detail) {
    warningBox(parent, text.shown(), detail)->exec();
}
