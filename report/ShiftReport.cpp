/*
 * Folds each record into running figures: counters, maps keyed by image, hour and port, and two
 * short sorted lists. add() does the counting as records arrive in any order, and the getters only
 * sort or fill in copies, so they can be called between two add() calls. Map keys carry part of
 * the ordering: the getters' stable sorts leave ties in key order.
 */
#include "report/ShiftReport.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

// The start of the clock hour an instant is in, in this computer's time. Counted back from the instant itself, so
// that a zone half an hour off UTC and the hour repeated when summer time ends keep their own hours.
QDateTime hourStart(const QDateTime& when) {
    const QDateTime local = when.toLocalTime();
    const QTime time = local.time();
    // 14:37:05.250 goes back 2,225,250 ms to 14:00:00.000. Dropping the milliseconds too matters:
    // hours are looked up by this exact instant.
    return local.addMSecs(-qint64(time.minute() * 60000 + time.second() * 1000 + time.msec()));
}

// Port names as people sort them: Com2 before Com10, /dev/ttyUSB2 before /dev/ttyUSB10.
bool portBefore(const QString& a, const QString& b) {
    // The prefix is matched lazily so that the digits group takes the whole number: Com10 splits
    // into Com and 10, where a greedy prefix would give Com1 and 0.
    static const QRegularExpression trailingNumber(QStringLiteral("^(.*?)(\\d+)$"));
    const QRegularExpressionMatch ma = trailingNumber.match(a);
    const QRegularExpressionMatch mb = trailingNumber.match(b);
    if (ma.hasMatch() && mb.hasMatch() && ma.captured(1) == mb.captured(1))
        return ma.captured(2).toLongLong() < mb.captured(2).toLongLong();
    return a < b;
}

// Keeps the most of units in order: those that come before (by seconds, then the earlier end) stay.
template <typename Before>
void keepAmongTheMost(QList<ShiftReport::Unit>& units, const ShiftReport::Unit& unit, Before before) {
    // upper_bound places a unit that ties on both seconds and end behind those already kept. The
    // list must have been sorted by the same rule all along.
    const auto at = std::upper_bound(units.begin(), units.end(), unit, before);
    if (at - units.begin() >= ShiftReport::kUnitsKept)
        return;
    units.insert(at, unit);
    if (units.size() > ShiftReport::kUnitsKept)
        units.removeLast();
}

} // namespace

void ShiftReport::add(const ResultRecord& record) {
    all.add(record);
    if (!record.station.isEmpty())
        stationNames.insert(record.station);
    if (!record.operatorName.isEmpty())
        operatorNames.insert(record.operatorName);
    // Name and hash together make the key: one image sent from two folders counts as one, while a
    // rebuilt image under the same name gets its own line. A new key starts at 0.
    ++imageRecords[{QFileInfo(record.file).fileName(), record.sha256}];

    const QDateTime start = hourStart(record.endedAt);
    // Keyed by the instant rather than the clock reading, so the two hours that read alike when
    // summer time ends stay apart.
    Hour& hour = byHour[start.toMSecsSinceEpoch()];
    hour.start = start;
    if (record.result == QLatin1String("ok"))
        ++hour.passed;
    else if (record.result == QLatin1String("failed"))
        ++hour.failed;
    else if (record.result == QLatin1String("already_upgraded"))
        ++hour.alreadyUpgraded;

    Port& port = byPort[{record.station, record.port}];
    port.station = record.station;
    port.port = record.port;
    port.tally.add(record);

    // The totals, hour and port above count failures too; only units that passed go on to compete
    // for slowest and fastest.
    if (record.result != QLatin1String("ok"))
        return;
    const Unit unit{record.endedAt, record.station, record.port, record.deviceId, record.seconds};
    // With 90, 80, 70, 60 and 50 s kept, a unit of 65 s goes in at index 3 and the 50 s one drops
    // out.
    keepAmongTheMost(slowestUnits, unit, [](const Unit& a, const Unit& b) {
        return a.seconds > b.seconds || (a.seconds == b.seconds && a.endedAt < b.endedAt);
    });
    keepAmongTheMost(fastestUnits, unit, [](const Unit& a, const Unit& b) {
        return a.seconds < b.seconds || (a.seconds == b.seconds && a.endedAt < b.endedAt);
    });
}

QStringList ShiftReport::stations() const {
    QStringList names = stationNames.values();
    names.sort();
    return names;
}

QStringList ShiftReport::operators() const {
    QStringList names = operatorNames.values();
    names.sort();
    return names;
}

QList<ShiftReport::Image> ShiftReport::images() const {
    QList<Image> list;
    for (auto it = imageRecords.cbegin(); it != imageRecords.cend(); ++it)
        list.append({it.key().first, it.key().second, it.value()});
    // The map was walked in key order, so images with equal counts stay sorted by file name, then
    // hash.
    std::stable_sort(list.begin(), list.end(), [](const Image& a, const Image& b) { return a.records > b.records; });
    return list;
}

QList<ShiftReport::Hour> ShiftReport::hours() const {
    QList<Hour> list;
    if (byHour.isEmpty())
        return list;
    const QDateTime last = byHour.last().start;
    // Steps through elapsed hours from the earliest key to the latest: records ending at 08:40 and
    // 11:05 give 08, 09, 10 and 11, with zero counts for 09 and 10.
    for (QDateTime start = byHour.first().start; start <= last; start = start.addSecs(3600)) {
        // A lookup that inserts nothing: empty hours exist only in the returned list.
        const auto it = byHour.constFind(start.toMSecsSinceEpoch());
        Hour hour = it != byHour.cend() ? *it : Hour{};
        hour.start = start;
        list.append(hour);
    }
    return list;
}

QList<ShiftReport::Port> ShiftReport::ports() const {
    QList<Port> list = byPort.values();
    std::stable_sort(list.begin(), list.end(), [](const Port& a, const Port& b) {
        if (a.station != b.station)
            return a.station < b.station;
        return portBefore(a.port, b.port);
    });
    return list;
}
