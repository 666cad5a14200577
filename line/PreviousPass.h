#pragma once

#include "text/UserText.h"

#include <QDateTime>
#include <QString>
#include <optional>

// A pass of the same unit with the same image, as the line's records have it.
struct PreviousPass {
    QString recordId;
    QString station; // the station's name, or its computer's when it has none
    QDateTime at;    // when it ended

    // "passed on Line 3, station B at 10:02" (with the date when it was not today): the device's log keeps its
    // English, the faces show it in the operator's language.
    UserText text() const;
};

// The records' answer to "has this unit passed with this image before?".
struct PassAnswer {
    std::optional<PreviousPass> pass;
    bool onlyThisStation = false; // the line's records could not be asked: only this station's were
    QString why;                  // ... because of this
};
