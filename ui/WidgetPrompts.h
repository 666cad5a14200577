#pragma once

#include "flow/OperatorPrompts.h"

class QWidget;

// The real file dialog and message boxes.
class WidgetPrompts : public OperatorPrompts {
public:
    explicit WidgetPrompts(QWidget* parent) : parent(parent) {}
    std::optional<QString> chooseUpgradeFile(const QString& filter) override;
    void warn(const QString& text, const QString& detail) override;

private:
    QWidget* parent;
};
