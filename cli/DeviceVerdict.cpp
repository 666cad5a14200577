/*
 * Joins printed pieces into whole lines and tests each against the fail texts, then the pass
 * texts, handing back the first decision.
 */
#include "cli/DeviceVerdict.h"

std::optional<DeviceVerdict::Decision> DeviceVerdict::decide(const QString& line) const {
    const auto holdsAny = [&line](const QStringList& texts) {
        for (const QString& text : texts)
            if (line.contains(text))
                return true;
        return false;
    };
    if (holdsAny(failTexts))
        return Decision{false, line.trimmed()};
    if (holdsAny(passTexts))
        return Decision{true, line.trimmed()};
    return std::nullopt;
}

std::optional<DeviceVerdict::Decision> DeviceVerdict::add(const QString& text) {
    partial += text;
    qsizetype end;
    while ((end = partial.indexOf(u'\n')) >= 0) {
        const QString line = partial.left(end);
        // The line leaves the buffer before it is judged, so the next call goes on behind it, even
        // after a decision; an unfinished rest stays for the text to come.
        partial.remove(0, end + 1);
        if (const std::optional<Decision> decision = decide(line))
            return decision;
    }
    return std::nullopt;
}

std::optional<DeviceVerdict::Decision> DeviceVerdict::takeUnfinishedLine() {
    const std::optional<Decision> decision = decide(partial);
    partial.clear();
    return decision;
}
