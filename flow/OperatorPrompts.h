#pragma once

#include "text/UserText.h"

#include <QString>
#include <optional>

// The file dialog and the message boxes, behind a seam so that tests can answer them without a person.
class OperatorPrompts {
public:
    virtual ~OperatorPrompts() = default;
    // The chosen file's full path, or nothing when the operator cancelled.
    virtual std::optional<QString> chooseUpgradeFile(const QString& filter) = 0;
    // A modal warning with one OK button; detail, when not empty, is an extra informative line.
    virtual void warn(const UserText& text, const QString& detail = {}) = 0;
};
