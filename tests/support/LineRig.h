#pragma once

// A production line on virtual time: every port's loop as the programs wire it (the engine's logic, the two
// machines, the session), on a fake port whose device is simulated here, with devsim's strict receiver. A
// device's answers come in pieces a few milliseconds apart, as a real device's do. Nothing waits on the real
// clock: a test of minutes of line time runs in milliseconds.

#include "YmodemReceiver.h"
#include "line/LineSession.h"
#include "support/VirtualTime.h"

#include <QCryptographicHash>
#include <QList>
#include <QStringList>
#include <deque>
#include <map>
#include <memory>
#include <vector>

// A simulated device: a boot loader with a banner, "upgrade" CR answered with its ready text, "1" to receive,
// "2" to leave upgrade mode.
struct RigDevice {
    struct Options {
        int bootDelayMs = 0; // after it is plugged in, deaf this long; then its banner
        QByteArray banner = "\r\nboot loader 2.4\r\n";
        QByteArray readyText = "\r\nUpgrade mode ready.\r\nPress 1 to download a new image, 2 to exit.\r\n";
        QString serial;             // a line "Serial: X" in its answer
        int serialAfterReadyMs = 0; // ... that much after the ready text (0: before it, in the same answer)
        bool answersRequest = true;
        QList<QByteArray> answer; // when given: its answer to "upgrade" exactly so, one read per piece
        int answerMs = 5;         // its answer begins this long after the command
        int pieceMs = 3;          // and comes in pieces this far apart
        bool receiverStarts = true;
        // Said on "1" instead of starting its receiver (CAN CAN and why): ms after "1", and what.
        QList<std::pair<int, QByteArray>> refusal;
        int pollMs = 100;
        YmodemReceiver::Faults faults;
        QByteArray beforeLastAck; // printed on its own once the closing block is in, before its ACK
        QList<std::pair<int, QByteArray>> afterTransfer; // ms after the final ACK, and what it prints then
        int rebootAfterMs = -1;                          // boots again this long after a complete transfer
    };

    explicit RigDevice(Options options) : options(std::move(options)) {}

    Options options;
    QByteArray heard;    // everything the tool wrote to it, in order
    QByteArray commands; // what it heard outside its receiver: the commands, and a cancel before any transfer
    int transfersStarted = 0;
    YmodemReceiver::Phase lastEnd = YmodemReceiver::Phase::WaitHeader; // how its last transfer ended
    int requestsUnheard = 0; // "upgrade" requests that came while it was still booting
    int transfersComplete = 0;
    QByteArray lastFileSha256;
    QStringList violations;
    std::unique_ptr<YmodemReceiver> receiver;
    QByteArray commandLine;
    bool upgradeMode = false;
};

// The line's records as the rig keeps them: each on virtual time, after a moment, as a writer thread answers;
// refused with a reason, or never answered (a disk that hangs), when the test says so.
struct RigRecords : RecordStore {
    explicit RigRecords(VirtualTime& time) : time(time) {}
    void keep(const ResultRecord& record, Kept done) override {
        ++asked;
        if (hangs)
            return;
        time.after(delayMs, [this, record, done] {
            if (refusal.isEmpty())
                kept << record;
            done(refusal);
        });
    }
    QString where() const override { return QStringLiteral("records.jsonl"); }
    bool remembersUnits() const override { return remembers; }
    void askPassed(const QString& deviceId, const QByteArray& sha256, Answered answered) override {
        asked_ << deviceId + ":" + QString::fromLatin1(sha256.left(8));
        if (questionsHang)
            return;
        const PassAnswer answer = answers.value(deviceId);
        time.after(answerMs, [answered, answer] { answered(answer); });
    }

    VirtualTime& time;
    bool remembers = false;            // answers questions about units
    QMap<QString, PassAnswer> answers; // by identity; none: it has not passed
    double answerMs = 5;
    bool questionsHang = false;
    QStringList asked_; // the questions, "identity:sha256..."
    double delayMs = 0;
    QString refusal;
    bool hangs = false;
    int asked = 0;
    QList<ResultRecord> kept;
};

class LineRig : public LineSessionEvents {
public:
    struct Result {
        QString port;
        DeviceResult result;
        double atMs = 0;
        bool keptBefore = false; // its record was kept before the face heard of it
    };

    // One port of the line, wired as PortRun wires it, on the rig's clock.
    struct Port : CommPort, LinePort {
        LineRig& rig;
        QString name;
        QString devicePath;
        RigDevice* device = nullptr; // plugged in
        bool opened = false;
        bool refusesWrites = false;
        bool lostOnWriteFlag = false;
        QStringList opensTried; // device paths
        VirtualTxTimer statusTimer;
        VirtualTxTimer txTimer;
        VirtualDeferredTick deferred;
        VirtualLineTimers timers;
        HeadlessFace face;
        UpgradeLogic logic;
        PortLine line;
        bool deaf = false; // the plugged device is still booting

        Port(LineRig& rig, const QString& name, const QString& devicePath)
            : rig(rig), name(name), devicePath(devicePath),
              statusTimer(rig.time, 500, [this] { logic.onStatusTimer(); }),
              txTimer(rig.time, 10, [this] { logic.onTxTimer(); }),
              deferred(rig.time, [this] { logic.onDeferredTick(); }),
              timers(rig.time, [this](LineTimer t) { line.timeout(t); }),
              logic({*this, statusTimer, txTimer, deferred, rig.time}, face.face()),
              line(name, rig.image, rig.settings, {logic, face, *this, timers, rig.time}, rig.session,
                   &rig.session.identityClaims(), &rig.memory[name], &rig.records, rig.logPath(name),
                   [&rig] { return rig.wallClock(); }) {
            statusTimer.enable();
        }

        // CommPort
        bool comm_Init(std::int16_t) override { return false; }
        void Comm_SendData(const QByteArray& text) override {
            for (char c : text)
                writeByte(std::uint8_t(c));
        }
        UserText lastOpenFailure() const override { return {}; }
        bool PortOpen() const override { return opened; }
        void writeByte(std::uint8_t b) override {
            const char c = char(b);
            writeBytes(reinterpret_cast<const std::uint8_t*>(&c), 1);
        }
        void writeBytes(const std::uint8_t* bytes, std::size_t count) override {
            if (!opened)
                return;
            const QByteArray data(reinterpret_cast<const char*>(bytes), qsizetype(count));
            if (refusesWrites) {
                rig.time.after(0, [this] { lose(true); });
                return;
            }
            if (device)
                rig.heardByDevice(*this, data);
        }
        // LinePort
        Opened open_(const ComPortTarget& target) {
            opensTried << target.devicePath;
            if (otherDevices.contains(target.devicePath))
                return {true, false, {}};
            if (!device || target.devicePath != devicePath)
                return {false, true, UserText::plain(QStringLiteral("No such device: %1.").arg(target.devicePath))};
            return {true, false, {}};
        }
        Opened open(const ComPortTarget& target, qint32) override {
            if (!openRefusal.isEmpty()) {
                opensTried << target.devicePath;
                return {false, false, UserText::plain(openRefusal)};
            }
            const Opened o = open_(target);
            opened = o.ok;
            lostOnWriteFlag = false;
            if (o.ok)
                logic.portOpened();
            return o;
        }
        bool isOpen() const override { return opened; }
        void close() override { opened = false; }
        bool lostOnWrite() const override { return lostOnWriteFlag; }
        QString deviceName() const override { return devicePath; }

        // The port goes away (unplugged, or a line that refuses bytes), as SerialComm reports it.
        void lose(bool onWrite) {
            if (!opened)
                return;
            opened = false;
            lostOnWriteFlag = onWrite;
            logic.onPortLost(onWrite);
        }
        // Bytes from the device in one read, as the engine takes a receive batch.
        void fromDevice(const QByteArray& bytes) {
            if (!opened || bytes.isEmpty())
                return;
            logic.onBatchReceived(bytes);
            if (deferred.dueNow())
                deferred.runNow();
        }
        QString openRefusal;      // the port is there and will not open: permission, busy
        QStringList otherDevices; // devices of the system that open, with nothing of ours on them
    };

    LineRig(LineSettings lineSettings, QByteArray content = QByteArray(3000, 'x'))
        : settings(std::move(lineSettings)), records(time), session(settings, image, *this, &records) {
        image.path = QStringLiteral("fw.bin");
        image.name = QStringLiteral("fw.bin");
        image.content = std::move(content);
        image.size = image.content.size();
        image.sha256 = QCryptographicHash::hash(image.content, QCryptographicHash::Sha256).toHex();
    }

    // A port named as the system names it; its device is at devicePath.
    Port& addPort(const QString& name, const QString& devicePath = {}) {
        ports.push_back(std::make_unique<Port>(*this, name, devicePath.isEmpty() ? name : devicePath));
        session.addPort(ports.back()->line);
        return *ports.back();
    }
    Port& port(int i = 0) { return *ports.at(std::size_t(i)); }

    // A device plugged into the port (its port appears) and booting.
    RigDevice& plug(Port& port, RigDevice::Options options = {}) {
        devices.push_back(std::make_unique<RigDevice>(std::move(options)));
        RigDevice& d = *devices.back();
        port.device = &d;
        // A device with no boot delay has been up since before its port was opened: no banner comes.
        port.deaf = d.options.bootDelayMs > 0;
        if (port.deaf)
            time.after(d.options.bootDelayMs, [this, &port, &d] {
                if (port.device != &d)
                    return;
                port.deaf = false;
                say(port, d, d.options.banner);
            });
        return d;
    }
    // Pulled out: its port goes away.
    void unplug(Port& port) {
        port.device = nullptr;
        port.lose(false);
    }

    void start() { session.start(); }
    bool runUntil(const std::function<bool()>& condition, double ms) { return time.runUntil(condition, ms); }
    bool runUntilResults(int count, double ms = 600000) {
        return runUntil([&] { return results.size() >= count; }, ms);
    }

    // The device says these bytes, in pieces a few ms apart, starting afterMs from now (never within the call
    // that made it speak).
    void say(Port& port, RigDevice& d, const QByteArray& bytes, double afterMs = 0) {
        const int pieces = bytes.size() < 6 ? 1 : 3;
        const qsizetype size = (bytes.size() + pieces - 1) / pieces;
        for (int k = 0; k < pieces; ++k) {
            const QByteArray piece = bytes.mid(k * size, size);
            time.after(afterMs + k * d.options.pieceMs, [&port, &d, piece] {
                if (port.device == &d)
                    port.fromDevice(piece);
            });
        }
    }

    // LineSessionEvents: recorded, and handed on to the face under test, if any.
    void portChanged(PortLine& p) override {
        if (face)
            face->portChanged(p);
    }
    void deviceStarted(PortLine& p) override {
        started << p.portName();
        if (face)
            face->deviceStarted(p);
    }
    void deviceEnded(PortLine& p, const DeviceResult& r) override {
        bool kept = false;
        for (const ResultRecord& record : std::as_const(records.kept))
            kept = kept || record.id == r.id;
        results.append({p.portName(), r, time.nowMs(), kept});
        if (face)
            face->deviceEnded(p, r);
    }
    void sameDeviceAgain(PortLine& p, const QString& id) override {
        sameAgain << p.portName() + ": " + id;
        if (face)
            face->sameDeviceAgain(p, id);
    }
    void devicePrinted(PortLine& p, const QStringList& lines) override {
        for (const QString& l : lines)
            printed << p.portName() + "| " + l;
        if (face)
            face->devicePrinted(p, lines);
    }
    void notice(PortLine* p, const QString& text) override {
        notices << (p ? p->portName() + ": " : "") + text;
        if (face)
            face->notice(p, text);
    }
    void finished() override {
        ended = true;
        if (face)
            face->finished();
    }

    LineSessionEvents* face = nullptr;

    VirtualTime time;
    UpgradeImage image;
    LineSettings settings;
    RigRecords records;
    std::map<QString, PortMemory> memory; // what each port knows of its units, over the rig's runs
    LineSession session;
    QString logFolder; // a log file per port in it, when set before the ports are added
    QDateTime wallStart = QDateTime(QDate(2026, 12, 16), QTime(9, 0));

    QStringList started;
    QList<Result> results;
    QStringList sameAgain;
    QStringList printed;
    QStringList notices;
    bool ended = false;

private:
    QString logPath(const QString& name) const {
        return logFolder.isEmpty() ? QString() : logFolder + QStringLiteral("/") + QString(name).replace('/', '_');
    }
    QDateTime wallClock() const { return wallStart.addMSecs(qint64(time.nowMs())); }

    void heardByDevice(Port& port, const QByteArray& bytes) {
        RigDevice& d = *port.device;
        d.heard += bytes;
        if (port.deaf) {
            d.commands += bytes;
            d.requestsUnheard += int(bytes.count('\r'));
            return;
        }
        if (d.receiver) {
            receiverHeard(port, d, bytes);
            return;
        }
        d.commands += bytes;
        for (char c : bytes)
            commandByte(port, d, c);
    }

    void commandByte(Port& port, RigDevice& d, char c) {
        if (d.receiver)
            return;
        QByteArray& line = d.commandLine;
        bool& upgradeMode = d.upgradeMode;
        if (c == '\r') {
            if (line.endsWith("upgrade") && d.options.answersRequest && !d.options.answer.isEmpty()) {
                for (qsizetype k = 0; k < d.options.answer.size(); ++k) {
                    const QByteArray piece = d.options.answer.at(k);
                    time.after(d.options.answerMs + double(k * d.options.pieceMs), [&port, &d, piece] {
                        if (port.device == &d)
                            port.fromDevice(piece);
                    });
                }
                upgradeMode = true;
            } else if (line.endsWith("upgrade") && d.options.answersRequest) {
                QByteArray answer = d.options.readyText;
                const QByteArray serial = "Serial: " + d.options.serial.toLatin1() + "\r\n";
                if (!d.options.serial.isEmpty() && d.options.serialAfterReadyMs == 0)
                    answer.insert(answer.indexOf("Press"), serial);
                say(port, d, answer, d.options.answerMs);
                if (!d.options.serial.isEmpty() && d.options.serialAfterReadyMs > 0)
                    say(port, d, serial, d.options.answerMs + d.options.serialAfterReadyMs);
                upgradeMode = true;
            }
            line.clear();
            return;
        }
        if (upgradeMode && c == '1') {
            upgradeMode = false;
            line.clear();
            for (const auto& [ms, text] : d.options.refusal)
                say(port, d, text, ms);
            if (!d.options.receiverStarts || !d.options.refusal.isEmpty())
                return;
            d.receiver = std::make_unique<YmodemReceiver>(d.options.faults);
            ++d.transfersStarted;
            time.after(d.options.answerMs, [this, &port, &d] { poll(port, d); });
            return;
        }
        if (upgradeMode && c == '2') {
            upgradeMode = false;
            line.clear();
            say(port, d, "\r\nLeaving upgrade mode.\r\n", d.options.answerMs);
            return;
        }
        line += c;
    }

    void poll(Port& port, RigDevice& d) {
        if (port.device != &d || !d.receiver || d.receiver->phase() != YmodemReceiver::Phase::WaitHeader)
            return;
        port.fromDevice(d.receiver->poll());
        time.after(d.options.pollMs, [this, &port, &d] { poll(port, d); });
    }

    void receiverHeard(Port& port, RigDevice& d, const QByteArray& bytes) {
        YmodemReceiver& r = *d.receiver;
        const QByteArray answer = r.feed(bytes);
        const QByteArray later = r.takeLaterAnswer();
        const bool done = r.phase() == YmodemReceiver::Phase::Done;
        double ackAt = 1;
        if (done && !d.options.beforeLastAck.isEmpty()) {
            say(port, d, d.options.beforeLastAck, 1);
            ackAt = 30;
        }
        say(port, d, answer, ackAt);
        if (!later.isEmpty())
            say(port, d, later, 3);
        if (!r.ended())
            return;
        d.lastEnd = r.phase();
        d.violations += r.violations();
        if (done) {
            ++d.transfersComplete;
            d.lastFileSha256 = QCryptographicHash::hash(r.file(), QCryptographicHash::Sha256).toHex();
            for (const auto& [ms, text] : d.options.afterTransfer)
                say(port, d, text, ackAt + ms);
            if (d.options.rebootAfterMs >= 0)
                time.after(ackAt + d.options.rebootAfterMs, [this, &port, &d] {
                    if (port.device != &d)
                        return;
                    d.upgradeMode = false;
                    say(port, d, d.options.banner);
                });
        }
        time.after(ackAt, [&d] { d.receiver.reset(); });
    }

    std::vector<std::unique_ptr<RigDevice>> devices;
    std::vector<std::unique_ptr<Port>> ports;
};
