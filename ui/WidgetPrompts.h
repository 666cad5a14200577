#pragma once

#include "flow/OperatorPrompts.h"

#include <memory>

class QMessageBox;
class QWidget;

// The real file dialog and message boxes.
class WidgetPrompts : public OperatorPrompts {
public:
    explicit WidgetPrompts(QWidget* parent) : parent(parent) {}
    std::optional<QString> chooseUpgradeFile(const QString& filter) override;
    void warn(const UserText& text, const QString& detail) override;

    // The warning box as warn() shows it, not yet shown.
    static std::unique_ptr<QMessageBox> warningBox(QWidget* parent, const QString& text, const QString& detail);

private:
    QWidget* parent;
};
