// Which device ComN opens on this machine, and what the operator is told when it will not open.

#include "serial/ComPortMapping.h"
#include "serial/OpenFailure.h"
#include "support/PtyPair.h"

#include <QDir>
#include <QFile>
#include <QTest>

class tst_comport : public QObject {
    Q_OBJECT
private slots:
    void mapping() {
        ComMappingDir config;
        PtyPair pty;
        QVERIFY(pty.isValid());
        QVERIFY(config.link(1, pty.devicePath()));
        QVERIFY(config.link(2, QStringLiteral("/dev/ttyUSB-velmora-missing")));

        const ComPortTarget linked = comPortTarget(1);
        QCOMPARE(linked.devicePath, pty.devicePath());
        QCOMPARE(linked.mappingEntry, config.entryPath(1));
        QCOMPARE(linked.description(), pty.devicePath() + " via " + config.entryPath(1));

        // A link to a device that is not there still names that device, never another port.
        QCOMPARE(comPortTarget(2).devicePath, QStringLiteral("/dev/ttyUSB-velmora-missing"));

        for (int n : {3, 8}) {
            const ComPortTarget plain = comPortTarget(n);
            QCOMPARE(plain.devicePath, QStringLiteral("/dev/ttyS%1").arg(n - 1));
            QCOMPARE(plain.description(), plain.devicePath);
        }
    }

    void mappingFolderDefaultsToDotConfig() {
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(comMappingFolder(), QDir::homePath() + "/.config/velmora");
        qputenv("XDG_CONFIG_HOME", "/tmp/cfg");
        QCOMPARE(comMappingFolder(), QStringLiteral("/tmp/cfg/velmora"));
        if (saved.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", saved);
    }

    void failureReasons_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("denied");
        QTest::addColumn<QString>("reason");
        const ComPortTarget t{"/dev/ttyUSB0", "/home/op/.config/velmora/com1"};
        QTest::newRow("missing") << int(QSerialPort::DeviceNotFoundError) << false << false
                                 << "No such device: " + t.description() + ".";
        QTest::newRow("permission") << int(QSerialPort::PermissionError) << true << true
                                    << "Permission denied on " + t.description() +
                                           ": add your user to the group 'uucp' (sudo usermod -aG uucp $USER), "
                                           "then log out and in again.";
        QTest::newRow("busy") << int(QSerialPort::PermissionError) << true << false
                              << t.description() + " is busy: another program holds it.";
        QTest::newRow("other") << int(QSerialPort::UnsupportedOperationError) << true << false
                               << t.description() + " could not be opened: Inappropriate ioctl.";
    }
    void failureReasons() {
        QFETCH(int, error);
        QFETCH(bool, exists);
        QFETCH(bool, denied);
        QFETCH(QString, reason);
        OpenFailureFacts facts;
        facts.target = {"/dev/ttyUSB0", "/home/op/.config/velmora/com1"};
        facts.error = QSerialPort::SerialPortError(error);
        facts.deviceExists = exists;
        facts.accessDenied = denied;
        facts.deviceGroup = QStringLiteral("uucp");
        facts.systemText = QStringLiteral("Inappropriate ioctl");
        QCOMPARE(describeOpenFailure(facts), reason);
    }

    void gathersFactsFromTheDevice() {
        const OpenFailureFacts missing =
            gatherOpenFailure({"/dev/velmora-nothing", {}}, QSerialPort::DeviceNotFoundError, {});
        QVERIFY(!missing.deviceExists);
        PtyPair pty;
        const OpenFailureFacts present = gatherOpenFailure({pty.devicePath(), {}}, QSerialPort::PermissionError, {});
        QVERIFY(present.deviceExists);
        QVERIFY(!present.deviceGroup.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_comport)
#include "tst_comport.moc"
