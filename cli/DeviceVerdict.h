#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The device's own verdict on the image it received, from what it prints after the transfer: a line that holds
// a fail text fails the device (the line is the reason), one that holds a pass text passes it; a line with
// both fails it. Texts are plain text, matched anywhere in a line.
class DeviceVerdict {
public:
    struct Decision {
        bool ok = false;
        QString line;
    };

    DeviceVerdict(QStringList passTexts, QStringList failTexts)
        : passTexts(std::move(passTexts)), failTexts(std::move(failTexts)) {}

    void reset() { partial.clear(); }
    // What the device printed next, as shown ("\n" ends a line); a decision once a whole line decides.
    std::optional<Decision> add(const QString& text);
    // Whether the line not yet ended holds a text already: worth a moment's wait for its end.
    bool unfinishedLineDecides() const { return decide(partial).has_value(); }
    // The device has fallen quiet in the middle of a line: that line as it stands.
    std::optional<Decision> takeUnfinishedLine();
    // No verdict by the end of the wait: with only fail texts asked for, none seen is a pass.
    bool passesWithoutVerdict() const { return passTexts.isEmpty(); }

private:
    std::optional<Decision> decide(const QString& line) const;

    QStringList passTexts;
    QStringList failTexts;
    QString partial;
};
