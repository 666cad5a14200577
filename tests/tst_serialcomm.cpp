// The real serial port (QSerialPort) on pseudo-terminals mapped as ComN.

#include "serial/SerialComm.h"
#include "support/LineFaults.h"
#include "support/PtyPair.h"

#include <QSignalSpy>
#include <QTest>

// Opens ports through comm_Init and compares what SerialComm reports with what the device end of a
// pseudo-terminal sees or does. Outgoing bytes are read back from the PtyPair, while incoming ones
// are gathered from the batchReceived signal. Where a result depends on the event loop, the QTRY
// macros keep it running while they poll. Each test builds its own mapping, terminals and port, so
// the tests share no state and need no order.
class tst_serialcomm : public QObject {
    Q_OBJECT
private slots:
    void opensReopensAndFails() {
        ComMappingDir config;
        PtyPair com1, com3;
        QVERIFY(config.link(1, com1.devicePath()));
        QVERIFY(config.link(3, com3.devicePath()));
        QVERIFY(config.link(5, QStringLiteral("/dev/velmora-no-such-device")));

        // Declared after the mapping and the terminals, so it is destroyed first, while the device
        // ends still exist.
        SerialComm comm;
        QVERIFY(!comm.PortOpen());
        // The argument counts from zero but the mapping from one: 0 opens the entry linked as 1,
        // and 4 below looks up entry 5.
        QVERIFY(comm.comm_Init(0));
        QVERIFY(comm.PortOpen());
        QCOMPARE(comm.portName(), com1.devicePath());
        QVERIFY(comm.lastOpenFailure().isEmpty());

        // One Connect moves the tool from Com1 to Com3.
        QVERIFY(comm.comm_Init(2));
        QCOMPARE(comm.portName(), com3.devicePath());
        comm.Comm_SendData("x");
        QCOMPARE(com3.readAtLeast(1), QByteArray("x"));
        QCOMPARE(com1.readAvailable(), QByteArray());

        // A failed open after a good one leaves no port open.
        QVERIFY(!comm.comm_Init(4));
        QVERIFY(!comm.PortOpen());
        QCOMPARE(comm.lastOpenFailure().english(),
                 QStringLiteral("No such device: /dev/velmora-no-such-device via %1.").arg(config.entryPath(5)));
    }

    void aPortThatRefusesWritesIsLost() {
        ComMappingDir config;
        PtyPair line;
        QVERIFY(config.link(1, line.devicePath()));
        SerialComm comm;
        QSignalSpy lost(&comm, &SerialComm::portLost);
        QVERIFY(comm.comm_Init(0));
        QVERIFY(refuseWrites(comm));
        comm.Comm_SendData("upgrade\r");
        QTRY_COMPARE(lost.count(), 1);
        QVERIFY(!comm.PortOpen());
        QVERIFY(comm.lostOnWrite());
        // Nothing of the refused command may have reached the device.
        QCOMPARE(line.readAvailable(), QByteArray());
        // Opening it again starts afresh.
        QVERIFY(comm.comm_Init(0));
        QVERIFY(!comm.lostOnWrite());
    }

    void bytesOnTheLine() {
        ComMappingDir config;
        PtyPair device;
        QVERIFY(config.link(8, device.devicePath()));
        SerialComm comm;
        QVERIFY(comm.comm_Init(7));
        comm.Comm_SendData("upgrade\r");
        // An empty send must add nothing to the line.
        comm.Comm_SendData("");
        comm.Comm_SendData("1");
        for (int b : {0x00, 0xFF, 0x0D, 0x0A, 0x11, 0x13})
            comm.writeByte(std::uint8_t(b)); // binary: no translation, no software flow control
        // 15 bytes: 8 for the command with its carriage return, 1 for the digit and 6 written
        // singly.
        QCOMPARE(device.readAtLeast(15), QByteArray::fromHex("757067726164650D"
                                                             "31"
                                                             "00FF0D0A1113"));
    }

    void receivesBatchesInOrder() {
        ComMappingDir config;
        PtyPair device;
        QVERIFY(config.link(1, device.devicePath()));
        SerialComm comm;
        QVERIFY(comm.comm_Init(0));
        QByteArray received;
        connect(&comm, &SerialComm::batchReceived, this, [&](const QByteArray& b) {
            // A failed check here leaves only the lambda; the test is still marked as failed.
            QVERIFY(!b.isEmpty());
            received += b;
        });
        QByteArray sent;
        for (int i = 0; i < 256; ++i)
            sent.append(char(i));
        device.write(sent);
        // The batches are joined before comparing, because the split of the 256 bytes into batches
        // is not fixed.
        QTRY_COMPARE_WITH_TIMEOUT(received, sent, 10000);
    }

    void deviceGoneClosesThePort() {
        ComMappingDir config;
        PtyPair device;
        QVERIFY(config.link(1, device.devicePath()));
        SerialComm comm;
        QVERIFY(comm.comm_Init(0));
        device.closeMaster();
        QTRY_VERIFY_WITH_TIMEOUT(!comm.PortOpen(), 10000);
        comm.writeByte(0x43); // writing into nothing is skipped quietly
    }
};

QTEST_GUILESS_MAIN(tst_serialcomm)
#include "tst_serialcomm.moc"
