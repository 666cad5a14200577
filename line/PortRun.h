#pragma once

#include "flow/UpgradeEngine.h"
#include "line/PortLine.h"

#include <QObject>
#include <QTimer>
#include <array>

// One port of a line on the real port and Qt's timers: the engine (QSerialPort, the status poll, the sender's
// timer) under the port's loop. Nothing here decides anything.
class PortRun {
public:
    PortRun(const QString& name, const UpgradeImage& image, const LineSettings& settings, PortLineEvents& events,
            IdentityClaims* claims = nullptr, PortMemory* memory = nullptr, RecordStore* records = nullptr,
            const QString& logPath = {});
    PortRun(const PortRun&) = delete;
    PortRun& operator=(const PortRun&) = delete;

    PortLine& line() { return portLine; }
    UpgradeEngine& engine() { return upgrade; }

private:
    // The engine's port as the loop opens and closes it.
    class SerialLinePort : public LinePort {
    public:
        explicit SerialLinePort(UpgradeEngine& engine) : engine(engine) {}
        Opened open(const ComPortTarget& target, qint32 baudRate) override;
        bool isOpen() const override { return engine.comm().PortOpen(); }
        void close() override { engine.comm().close(); }
        bool lostOnWrite() const override { return engine.comm().lostOnWrite(); }
        QString deviceName() const override { return engine.comm().portName(); }

    private:
        UpgradeEngine& engine;
    };

    // A single-shot QTimer for each of the loop's timers. Precise: a time-out must never come before its time,
    // and coarse timers may fire 5 % early.
    class QtLineTimers : public LineTimers {
    public:
        QtLineTimers();
        void connectTo(PortLine& line);
        void arm(LineTimer timer, int ms) override { timers[std::size_t(timer)].start(ms); }
        void disarm(LineTimer timer) override { timers[std::size_t(timer)].stop(); }

    private:
        std::array<QTimer, std::size_t(LineTimer::WatchEnd) + 1> timers;
    };

    HeadlessFace face;
    UpgradeEngine upgrade;
    SerialLinePort port;
    QtLineTimers timers;
    PortLine portLine;
};
