#include "line/RecordTally.h"

#include <algorithm>
#include <cmath>

namespace {

// Figures as they are shown and written: a yield to a hundredth of a percent, units per hour to a tenth.
double rounded(double value, int places) {
    const double scale = std::pow(10.0, places);
    return std::round(value * scale) / scale;
}

} // namespace

void RecordTally::add(const ResultRecord& record) {
    if (record.result == QLatin1String("ok")) {
        ++passed;
    } else if (record.result == QLatin1String("failed")) {
        ++failed;
        if (!record.errorCode.isEmpty())
            ++errorCodes[record.errorCode];
    } else if (record.result == QLatin1String("already_upgraded")) {
        ++alreadyUpgraded;
    }
    ++records;
    if (!firstStart.isValid() || record.startedAt < firstStart)
        firstStart = record.startedAt;
    if (!lastEnd.isValid() || record.endedAt > lastEnd)
        lastEnd = record.endedAt;
}

std::optional<double> RecordTally::yield() const {
    if (passed + failed == 0)
        return std::nullopt;
    return rounded(double(passed) / double(passed + failed), 4);
}

std::optional<double> RecordTally::unitsPerHour() const {
    const qint64 ms = firstStart.msecsTo(lastEnd);
    if (ms <= 0)
        return std::nullopt;
    return rounded(double(records) * 3600000.0 / double(ms), 1);
}

QList<QPair<QString, int>> RecordTally::topErrorCodes(int most) const {
    QList<QPair<QString, int>> codes;
    for (auto it = errorCodes.cbegin(); it != errorCodes.cend(); ++it)
        codes.append({it.key(), it.value()});
    // The map is in name order already: a stable sort keeps equal counts so.
    std::stable_sort(codes.begin(), codes.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return codes.mid(0, most);
}
