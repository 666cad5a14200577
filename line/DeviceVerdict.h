#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The device's own verdict on the image it received, from the lines it prints from the end of the transfer on:
// a line that holds a fail text fails the device (the line is the reason), one that holds a pass text passes
// it; a line with both fails it. Texts are plain text, matched anywhere in a line. A line decides only once
// it has ended, or as it stands when the time for the verdict is over: "Image verified" may still go on with
// ", boot flag write FAILED".
class DeviceVerdict {
public:
    struct Decision {
        bool ok = false;
        QString line;
    };

    DeviceVerdict(QStringList passTexts, QStringList failTexts)
        : passTexts(std::move(passTexts)), failTexts(std::move(failTexts)) {}

    bool wanted() const { return !passTexts.isEmpty() || !failTexts.isEmpty(); }
    // A decision when this line holds a pass or fail text.
    std::optional<Decision> judge(const QString& line) const;
    // No verdict by the end of the wait: with only fail texts asked for, none seen is a pass.
    bool passesWithoutVerdict() const { return passTexts.isEmpty(); }

private:
    QStringList passTexts;
    QStringList failTexts;
};
