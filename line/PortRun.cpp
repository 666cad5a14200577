/*
 * Builds one port's loop on the serial engine and Qt timers, which later call back into the loop
 * with the number of the timer that ran out.
 */
#include "line/PortRun.h"

PortRun::PortRun(const QString& name, const UpgradeImage& image, const LineSettings& settings, PortLineEvents& events,
                 IdentityClaims* claims, PortMemory* memory, RecordStore* records, const QString& logPath)
    : upgrade(face.face()), port(upgrade),
      portLine(name, image, settings, {upgrade.logic(), face, port, timers, upgrade.runClock()}, events, claims, memory,
               records, logPath) {
    // Done last, because the timers keep a reference to portLine, which is built after them.
    timers.connectTo(portLine);
}

LinePort::Opened PortRun::SerialLinePort::open(const ComPortTarget& target, qint32 baudRate) {
    if (engine.connectTo(target, baudRate))
        return {true, false, {}};
    return {false, engine.comm().lastOpenFoundNoDevice(), engine.comm().lastOpenFailure()};
}

PortRun::QtLineTimers::QtLineTimers() {
    for (QTimer& timer : timers) {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
    }
}

void PortRun::QtLineTimers::connectTo(PortLine& line) {
    // The index is the LineTimer's value, as in arm() and disarm().
    for (std::size_t i = 0; i < timers.size(); ++i)
        QObject::connect(&timers[i], &QTimer::timeout, &timers[i], [&line, i] { line.timeout(LineTimer(i)); });
}
