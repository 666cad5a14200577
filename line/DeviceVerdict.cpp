/*
 * Tests the fail texts first and returns at the first hit, with the line trimmed; matching is
 * case-sensitive, and nullopt leaves the line undecided.
 */
#include "line/DeviceVerdict.h"

std::optional<DeviceVerdict::Decision> DeviceVerdict::judge(const QString& line) const {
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
