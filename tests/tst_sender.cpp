// The sender state machine: what each received byte does in each state, what each tick writes, the timer
// discipline, and the traps of the previous-byte rule.

#include "flow/TxTickScheduler.h"
#include "support/BlockLayout.h"
#include "support/LogicRig.h"
#include "ymodem/Module_TxYmodem.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr std::uint8_t ACK = 0x06, NAK = 0x15, CAN = 0x18, C = 'C', X = 'x', NONE = 255;

// One event list for the timer and the line, so the order of disable, write and enable shows.
struct Events {
    QStringList list;
};
struct RecordingTimer : TxTimer {
    Events& ev;
    bool on = false;
    explicit RecordingTimer(Events& e) : ev(e) {}
    void enable() override {
        ev.list << "enable";
        on = true;
    }
    void disable() override {
        ev.list << "disable";
        on = false;
    }
    bool isEnabled() const override { return on; }
};
struct RecordingLink : ByteLink {
    Events& ev;
    QByteArray line;
    explicit RecordingLink(Events& e) : ev(e) {}
    bool PortOpen() const override { return true; }
    void writeByte(std::uint8_t b) override {
        if (ev.list.isEmpty() || ev.list.last() != "write")
            ev.list << "write";
        line.append(char(b));
    }
};

} // namespace

class tst_sender : public QObject {
    Q_OBJECT

    struct Rig {
        Events events;
        RecordingTimer timer{events};
        RecordingLink link{events};
        FakeProgress progress;
        FakeHost host;
        Module_TxYmodem tx{link, timer, progress, host};
        QTemporaryDir dir;
        QString path = dir.filePath("fw.bin");
        QByteArray content = patternBytes(2000);

        Rig() { writeTestFile(path, content); }
        void bytes(std::initializer_list<std::uint8_t> bs) {
            for (std::uint8_t b : bs)
                tx.TxYmodem_RxByte(b);
        }
        QByteArray tick() {
            link.line.clear();
            tx.TxYmodem_Tick(path);
            return link.line;
        }
    };

private slots:
    void receiveTable_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("next"); // -1: no change
        auto row = [](const char* name, int st, int prev, int b, int next) {
            QTest::newRow(name) << st << prev << b << next;
        };
        row("waitstart C after C", TX_WAITSTART, C, C, TX_HEADER);
        row("waitstart C first", TX_WAITSTART, NONE, C, -1);
        row("waitstart CAN CAN is no cancel", TX_WAITSTART, CAN, CAN, -1);
        row("header wait CAN CAN", TX_HEADER_WAIT, CAN, CAN, TX_CANCELLED);
        row("header wait NAK", TX_HEADER_WAIT, X, NAK, TX_HEADER_RESEND);
        row("header wait C after ACK", TX_HEADER_WAIT, ACK, C, TX_DATA);
        row("header wait C alone", TX_HEADER_WAIT, NONE, C, TX_HEADER_RESEND);
        row("header wait C after CAN", TX_HEADER_WAIT, CAN, C, TX_HEADER_RESEND);
        row("header wait ACK", TX_HEADER_WAIT, NONE, ACK, -1);
        row("header wait single CAN", TX_HEADER_WAIT, NONE, CAN, -1);
        row("data wait ACK", TX_DATA_WAIT, NONE, ACK, TX_DATA);
        row("data wait ACK after CAN", TX_DATA_WAIT, CAN, ACK, TX_DATA);
        row("data wait NAK", TX_DATA_WAIT, NONE, NAK, TX_DATA_RESEND);
        row("data wait CAN CAN", TX_DATA_WAIT, CAN, CAN, TX_CANCELLED);
        row("data wait C", TX_DATA_WAIT, ACK, C, -1);
        row("eot wait NAK", TX_EOT_WAIT, NONE, NAK, TX_EOT);
        row("eot wait C after ACK", TX_EOT_WAIT, ACK, C, TX_END);
        row("eot wait C alone", TX_EOT_WAIT, X, C, -1);
        row("eot wait ACK", TX_EOT_WAIT, NONE, ACK, -1);
        row("eot wait CAN CAN", TX_EOT_WAIT, CAN, CAN, TX_CANCELLED);
        row("end wait ACK", TX_END_WAIT, NONE, ACK, TX_DONE);
        row("end wait NAK", TX_END_WAIT, NONE, NAK, TX_END_RESEND);
        row("end wait C", TX_END_WAIT, NONE, C, TX_END_RESEND);
        row("end wait CAN CAN", TX_END_WAIT, CAN, CAN, TX_CANCELLED);
        for (int due : {TX_HEADER, TX_HEADER_RESEND, TX_DATA, TX_DATA_RESEND, TX_EOT, TX_END, TX_END_RESEND,
                        TX_CANCELLED, TX_DONE})
            for (int b : {ACK, NAK, C})
                QTest::addRow("state %d ignores 0x%02x", due, b) << due << (b == C ? b : ACK) << b << -1;
        // While a packet is due (a resend waits for a quiet line), the receiver's cancel still ends the run.
        for (int due : {TX_HEADER, TX_HEADER_RESEND, TX_DATA, TX_DATA_RESEND, TX_EOT, TX_END, TX_END_RESEND})
            QTest::addRow("state %d, due, CAN CAN", due) << due << int(CAN) << int(CAN) << int(TX_CANCELLED);
        QTest::newRow("due, a single CAN") << int(TX_DATA_RESEND) << int(NONE) << int(CAN) << -1;
        for (int over : {TX_CANCELLED, TX_DONE})
            QTest::addRow("state %d ignores CAN CAN", over) << over << int(CAN) << int(CAN) << -1;
    }
    void receiveTable() {
        QFETCH(int, state);
        QFETCH(int, previous);
        QFETCH(int, byte);
        QFETCH(int, next);
        Rig r;
        r.tx.TxState = std::int16_t(state);
        r.tx.TxRxBackup = std::uint8_t(previous);
        r.tx.TxYmodem_RxByte(std::uint8_t(byte));
        QCOMPARE(int(r.tx.TxState), next < 0 ? state : next);
        // The byte is remembered only when it changed nothing; a transition forgets it.
        QCOMPARE(int(r.tx.TxRxBackup), next < 0 ? byte : int(NONE));
        QCOMPARE(r.events.list, next < 0 ? QStringList{} : QStringList{"enable"}); // a byte never writes
        QCOMPARE(r.progress.calls, next == TX_DONE ? QStringList{"TxComplete"} : QStringList{});
        QCOMPARE(r.host.finished, next == TX_DONE ? 1 : 0);
    }

    void tickTable_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("fileUsedUp");
        QTest::addColumn<QString>("writes"); // what goes on the line
        QTest::addColumn<int>("next");
        QTest::addColumn<QStringList>("events");
        const QStringList writing{"disable", "write", "enable"};
        QTest::newRow("header") << int(TX_HEADER) << false << "block 0" << int(TX_HEADER_WAIT) << writing;
        QTest::newRow("header resend") << int(TX_HEADER_RESEND) << false << "block 0" << int(TX_HEADER_WAIT) << writing;
        QTest::newRow("data") << int(TX_DATA) << false << "block 1" << int(TX_DATA_WAIT) << writing;
        QTest::newRow("data, file used up") << int(TX_DATA) << true << "" << int(TX_EOT) << QStringList{"enable"};
        QTest::newRow("data resend") << int(TX_DATA_RESEND) << false << "last packet" << int(TX_DATA_WAIT) << writing;
        QTest::newRow("eot") << int(TX_EOT) << false << "EOT" << int(TX_EOT_WAIT) << writing;
        QTest::newRow("end") << int(TX_END) << false << "closing block" << int(TX_END_WAIT) << writing;
        QTest::newRow("end resend") << int(TX_END_RESEND) << false << "last packet" << int(TX_END_WAIT) << writing;
        QTest::newRow("cancelled") << int(TX_CANCELLED) << false << "" << int(TX_DONE)
                                   << QStringList{"disable", "enable"};
        for (int idle : {TX_WAITSTART, TX_HEADER_WAIT, TX_DATA_WAIT, TX_EOT_WAIT, TX_END_WAIT, TX_DONE})
            QTest::addRow("state %d idles", idle) << idle << false << "" << idle << QStringList{};
    }
    void tickTable() {
        QFETCH(int, state);
        QFETCH(bool, fileUsedUp);
        QFETCH(QString, writes);
        QFETCH(int, next);
        QFETCH(QStringList, events);
        Rig r;
        r.tx.TxYmodem_BuildHeader(r.path); // a packet to resend, and the file's size
        r.tx.TxYmodem_ClearCount();
        const QByteArray lastPacket = r.link.line;
        if (fileUsedUp)
            r.tx.TxCount = r.tx.TxFileSize;
        r.events.list.clear();
        r.progress.calls.clear();
        r.tx.TxState = std::int16_t(state);
        r.tx.TxRxBackup = ACK;
        const QByteArray line = r.tick();

        QMap<QString, QByteArray> expected{{"", {}},
                                           {"block 0", headerBlock("fw.bin", 2000)},
                                           {"block 1", dataBlock(1, r.content.left(1024))},
                                           {"last packet", lastPacket},
                                           {"EOT", QByteArray("\x04")},
                                           {"closing block", closingBlock()}};
        QCOMPARE(line, expected.value(writes));
        QCOMPARE(int(r.tx.TxState), next);
        QCOMPARE(r.events.list, events);
        QCOMPARE(int(r.tx.TxRxBackup), int(ACK)); // ticks leave the previous byte alone
        QCOMPARE(r.host.finished, next == TX_DONE && state != TX_DONE ? 1 : 0);
        if (state == TX_HEADER || state == TX_HEADER_RESEND)
            QCOMPARE(r.tx.TxCount, 0);
    }

    void nakStormGivesOneResendPerTick() {
        Rig r;
        r.tx.TxState = TX_HEADER;
        r.tick();
        r.bytes({ACK, C});
        const QByteArray block1 = r.tick();
        r.bytes({NAK, NAK, NAK, NAK});
        QCOMPARE(r.tx.TxState, std::int16_t(TX_DATA_RESEND));
        QCOMPARE(r.tick(), block1);
        QCOMPARE(r.tick(), QByteArray()); // the NAKs that came before the resend are spent
        r.bytes({NAK});
        QCOMPARE(r.tick(), block1);
        QCOMPARE(r.tx.TxCount, 1024);
        QCOMPARE(r.progress.calls.count(QStringLiteral("PacketNo 1")), 1);
    }

    // With a limit, the same packet (or EOT) asked for again too often in a row ends the run, cancelled on the
    // line; anything the receiver takes starts the count again. Without one (the window), it never ends.
    void repeatLimit_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QList<QByteArray>>("answers"); // after block 0, each followed by the ticks it asks for
        QTest::addColumn<QString>("failure");           // empty: the run goes on
        const QByteArray ackC("\x06"
                              "C"),
            ack("\x06"), nak("\x15");
        QTest::newRow("block 1 NAKed past the limit")
            << 3 << QList<QByteArray>{ackC, nak, nak, nak, nak} << "Cancelled: block 1 was resent 3 times in a row.";
        QTest::newRow("an ACK starts the count again")
            << 3 << QList<QByteArray>{ackC, nak, nak, nak, ack, nak, nak, nak} << "";
        QTest::newRow("block 0 asked for again with C")
            << 3 << QList<QByteArray>{"C", "C", "C", "C"} << "Cancelled: block 0 was resent 3 times in a row.";
        QTest::newRow("EOT NAKed past the limit") << 3 << QList<QByteArray>{ackC, ack, ack, nak, nak, nak, nak}
                                                  << "Cancelled: EOT was sent again 3 times in a row.";
        QTest::newRow("the closing block asked for again")
            << 3 << QList<QByteArray>{ackC, ack, ack, nak, ackC, "C", nak, "C", "C"}
            << "Cancelled: the closing block was resent 3 times in a row.";
        QTest::newRow("no limit") << 0 << QList<QByteArray>{ackC} + QList<QByteArray>(40, nak) << "";
    }
    void repeatLimit() {
        QFETCH(int, limit);
        QFETCH(QList<QByteArray>, answers);
        QFETCH(QString, failure);
        Rig r;
        r.tx.TxRepeatLimit = limit;
        r.tx.TxState = TX_HEADER;
        r.tick();
        for (const QByteArray& answer : answers) {
            for (char b : answer)
                r.tx.TxYmodem_RxByte(std::uint8_t(b));
            r.link.line.clear();
            for (int i = 0; i < 2 && TxTickScheduler::isDueState(r.tx.TxState); ++i)
                r.tx.TxYmodem_Tick(r.path);
        }
        if (failure.isEmpty()) {
            QVERIFY(r.tx.TxState != TX_DONE);
            QVERIFY(!r.progress.calls.join(' ').contains("TxFailed"));
            return;
        }
        QCOMPARE(r.tx.TxState, std::int16_t(TX_DONE));
        QCOMPARE(r.progress.calls.last(), QStringLiteral("TxFailed ") + failure);
        QCOMPARE(r.link.line, QByteArray(5, '\x18')); // the receiver is told, and nothing else is written
        QCOMPARE(r.host.finished, 1);
    }

    void previousByteTraps() {
        Rig r; // a single CAN, then ACK, in the data phase: the ACK counts
        r.tx.TxState = TX_DATA_WAIT;
        r.bytes({CAN, ACK});
        QCOMPARE(r.tx.TxState, std::int16_t(TX_DATA));

        Rig s; // a single CAN, then "C", after block 0: block 0 again
        s.tx.TxState = TX_HEADER_WAIT;
        s.bytes({CAN, C});
        QCOMPARE(s.tx.TxState, std::int16_t(TX_HEADER_RESEND));

        Rig t; // CAN before a resend tick, CAN after it: the tick keeps the pair together
        t.tx.TxState = TX_DATA_WAIT;
        t.bytes({NAK, CAN});
        t.tick();
        t.bytes({CAN});
        QCOMPARE(t.tx.TxState, std::int16_t(TX_CANCELLED));
        QCOMPARE(t.tick(), QByteArray());
        QCOMPARE(t.tx.TxState, std::int16_t(TX_DONE));
        QCOMPARE(t.host.finished, 1);
        QVERIFY(!t.progress.calls.contains("TxComplete"));
        QCOMPARE(t.progress.calls.last(), QStringLiteral("TxCancelled")); // the dialog's band says so

        Rig u; // ACK, another byte, "C": block 0 again, but after EOT no step at all
        u.tx.TxState = TX_HEADER_WAIT;
        u.bytes({ACK, X, C});
        QCOMPARE(u.tx.TxState, std::int16_t(TX_HEADER_RESEND));
        u.tx.TxState = TX_EOT_WAIT;
        u.tx.TxRxBackup = NONE;
        u.bytes({ACK, X, C});
        QCOMPARE(u.tx.TxState, std::int16_t(TX_EOT_WAIT));
        u.bytes({ACK, C});
        QCOMPARE(u.tx.TxState, std::int16_t(TX_END));
    }

    void resetClosesAFileLeftOpenByACancel() {
        Rig r;
        r.tx.TxState = TX_HEADER;
        r.tick();
        r.bytes({ACK, C});
        r.tick();
        QVERIFY(r.tx.TxFileOpen);
        r.bytes({CAN, CAN});
        r.tick();
        QCOMPARE(r.tx.TxState, std::int16_t(TX_DONE));
        QVERIFY(r.tx.TxFileOpen);
        r.tx.TxYmodem_Reset();
        QVERIFY(!r.tx.TxFileOpen);
        QCOMPARE(r.tx.TxState, std::int16_t(TX_WAITSTART));
        QCOMPARE(int(r.tx.TxRxBackup), int(NONE));
        QVERIFY(!r.timer.on);
    }

    void statusRoutesOnlyDuringTransfer() {
        LogicRig r; // the sender ends the run through the status, as in the tool
        Module_TxYmodem& tx = r.sender;
        r.status.Set_Status(ST_WAITRECEIVER);
        r.status.Status_RxByte(C);
        r.status.Status_RxByte(C);
        QCOMPARE(tx.TxState, std::int16_t(TX_WAITSTART));
        r.status.Set_Status(ST_TRANSFER);
        // ACK and "C" in one batch or in two: the same.
        tx.TxState = TX_HEADER_WAIT;
        r.receivePath.OnComm(QByteArray("\x06"
                                        "C"));
        QCOMPARE(tx.TxState, std::int16_t(TX_DATA));
        tx.TxState = TX_HEADER_WAIT;
        r.receivePath.OnComm(QByteArray("\x06"));
        r.receivePath.OnComm(QByteArray("C"));
        QCOMPARE(tx.TxState, std::int16_t(TX_DATA));
        QVERIFY(r.log.text.isEmpty());

        // The batch with the final ACK ends the transfer and shows in the log.
        tx.TxState = TX_END_WAIT;
        r.receivePath.OnComm(QByteArray("\x06"));
        QCOMPARE(r.status.Get_Status(), std::int16_t(ST_FINISHED));
        QCOMPARE(r.log.text, QStringLiteral("\x06"));
        QCOMPARE(r.progress.calls, QStringList{"TxComplete"});

        tx.TxState = TX_EOT; // after the end, ticks no longer reach the sender
        r.status.Status_TxTick(QStringLiteral("/nonexistent"));
        QCOMPARE(tx.TxState, std::int16_t(TX_EOT));
    }
};

QTEST_GUILESS_MAIN(tst_sender)
#include "tst_sender.moc"
