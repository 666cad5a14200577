#include "ui/WidgetPrompts.h"

#include "ui/AppTitle.h"

#include <QFileDialog>
#include <QMessageBox>

std::optional<QString> WidgetPrompts::chooseUpgradeFile(const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void WidgetPrompts::warn(const QString& text, const QString& detail) {
    QMessageBox box(QMessageBox::Warning, kAppTitle, text, QMessageBox::Ok, parent);
    if (!detail.isEmpty())
        box.setInformativeText(detail);
    box.exec();
}
