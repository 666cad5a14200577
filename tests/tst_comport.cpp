// Which device ComN opens on this machine, and what the operator is told when it will not open.

#include "serial/ComPortMapping.h"
#include "serial/OpenFailure.h"
#include "serial/SerialComm.h"
#include "support/Fakes.h"
#include "ui/frm_main.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>

#ifndef Q_OS_WIN
#include "support/PtyPair.h"
#endif

// Checks how a Com number becomes a device path, and how a failed open becomes a sentence for the
// operator. Q_OS_WIN selects one of two sets of tests at compile time: on Windows ComN is simply
// COMN, elsewhere an entry in a configuration folder can point it at another device. The failure
// tests turn a QSerialPort error into OpenFailureFacts, filled by hand or by gatherOpenFailure,
// and compare the English text describeOpenFailure makes of them. The Windows set also builds the
// main window, which needs the GUI application QTEST_MAIN creates.
class tst_comport : public QObject {
    Q_OBJECT
private slots:
#ifdef Q_OS_WIN
    void comNOpensCOMN_data() {
        QTest::addColumn<int>("comNumber");
        QTest::newRow("Com1") << 1;
        QTest::newRow("Com3") << 3;
        QTest::newRow("Com8") << 8;
    }
    void comNOpensCOMN() {
        QFETCH(int, comNumber);
        const QString name = QStringLiteral("COM%1").arg(comNumber);
        QCOMPARE(comPortTarget(comNumber).devicePath, name);
        QCOMPARE(comPortTarget(comNumber).description(), name);
        // The port list says which port each entry opens.
        FakePrompts prompts;
        // The window is given the address of prompts, so prompts is declared first and destroyed
        // last.
        frm_main w(&prompts, []{});
        // Combo box rows count from 0 and Com numbers from 1: Com3 is row 2.
        QCOMPARE(w.port_combo->itemData(comNumber - 1, Qt::ToolTipRole).toString(), name);
    }

    void failureReasonsAsWindowsReportsThem_data() {
        // The error travels as an int and is cast back to the enum in the test, so the enum itself
        // need not be a column type.
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        // Windows says "file not found" for a port that does not exist, and "access denied" for one that
        // another program holds.
        QTest::newRow("no such port") << int(QSerialPort::DeviceNotFoundError) << "No such device: COM5.";
        QTest::newRow("held by another program")
            << int(QSerialPort::PermissionError) << "COM5 is busy: another program holds it.";
    }
    void failureReasonsAsWindowsReportsThem() {
        QFETCH(int, error);
        QFETCH(QString, reason);
        // The exact comparison below also shows that the system's text, here "whatever", does not
        // get into the reason for these two errors.
        const OpenFailureFacts facts =
            gatherOpenFailure(comPortTarget(5), QSerialPort::SerialPortError(error), QStringLiteral("whatever"));
        QCOMPARE(describeOpenFailure(facts).english(), reason);
    }

    void aMissingPortAsWindowsReportsIt() {
        // A port number with no device (the Windows test run names one free under Wine): Connect fails, and
        // says why. (A port that another program holds cannot be shown under Wine, which lets a second program
        // open it too; the table above has it from the error Windows gives.)
        const int missing =
            qEnvironmentVariableIsSet("VELMORA_MISSING_COM") ? qEnvironmentVariableIntValue("VELMORA_MISSING_COM") : 8;
        SerialComm comm;
        // comm_Init counts ports from 0, while the message counts from 1: for the default 8 it is
        // passed 7, and the text must name COM8.
        QVERIFY(!comm.comm_Init(std::int16_t(missing - 1)));
        QVERIFY(!comm.PortOpen());
        QCOMPARE(comm.lastOpenFailure().english(), QStringLiteral("No such device: COM%1.").arg(missing));
    }
#else
    // Covers the three cases of the lookup: an entry that leads to a live device, an entry whose
    // device is missing, and no entry at all.
    void mapping() {
        ComMappingDir config;
        PtyPair pty;
        QVERIFY(pty.isValid());
        QVERIFY(config.link(1, pty.devicePath()));
        QVERIFY(config.link(2, QStringLiteral("/dev/ttyUSB-velmora-missing")));

        const ComPortTarget linked = comPortTarget(1);
        QCOMPARE(linked.devicePath, pty.devicePath());
        QCOMPARE(linked.mappingEntry, config.entryPath(1));
        // A mapped port is described by both paths, so the operator can see which entry led to the
        // device.
        QCOMPARE(linked.description(), pty.devicePath() + " via " + config.entryPath(1));

        // A link to a device that is not there still names that device, never another port.
        QCOMPARE(comPortTarget(2).devicePath, QStringLiteral("/dev/ttyUSB-velmora-missing"));

        // Nothing was linked for these two, so the number falls back to the serial device one
        // lower: Com3 gives /dev/ttyS2 and Com8 gives /dev/ttyS7.
        for (int n : {3, 8}) {
            const ComPortTarget plain = comPortTarget(n);
            QCOMPARE(plain.devicePath, QStringLiteral("/dev/ttyS%1").arg(n - 1));
            QCOMPARE(plain.description(), plain.devicePath);
        }
    }

    void mappingFolderDefaultsToDotConfig() {
        // The environment belongs to the whole process, so the value is kept here and put back at
        // the end for the tests that run later.
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(comMappingFolder(), QDir::homePath() + "/.config/velmora");
        qputenv("XDG_CONFIG_HOME", "/tmp/cfg");
        QCOMPARE(comMappingFolder(), QStringLiteral("/tmp/cfg/velmora"));
        // qgetenv returns an empty array for an unset variable, so that case is restored by
        // unsetting it, not by setting an empty value.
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
        // Must name the same two paths as facts.target in failureReasons, because the expected
        // texts are built from this description.
        const ComPortTarget t{"/dev/ttyUSB0", "/home/op/.config/velmora/com1"};
        QTest::newRow("missing") << int(QSerialPort::DeviceNotFoundError) << false << false
                                 << "No such device: " + t.description() + ".";
        // PermissionError alone does not settle the reason. With accessDenied true the operator is
        // told which group to join; with it false, as in the next row, the port is reported as
        // busy.
        QTest::newRow("permission") << int(QSerialPort::PermissionError) << true << true
                                    << "Permission denied on " + t.description() +
                                           ": add your user to the group 'uucp' (sudo usermod -aG uucp $USER), "
                                           "then log out and in again.";
        QTest::newRow("busy") << int(QSerialPort::PermissionError) << true << false
                              << t.description() + " is busy: another program holds it.";
        // The system text for this row has no full stop, so the expected one is added by
        // describeOpenFailure. The row after it brings its own, and the sentence must still end in
        // just one.
        QTest::newRow("other") << int(QSerialPort::UnsupportedOperationError) << true << false
                               << t.description() + " could not be opened: Inappropriate ioctl.";
        QTest::newRow("a system text with its own full stop")
            << int(QSerialPort::UnknownError) << true << false
            << t.description() + " could not be opened: Invalid function.";
    }
    void failureReasons() {
        QFETCH(int, error);
        QFETCH(bool, exists);
        QFETCH(bool, denied);
        QFETCH(QString, reason);
        // Filling the facts by hand tests the wording without a device or any particular rights on
        // this machine.
        OpenFailureFacts facts;
        facts.target = {"/dev/ttyUSB0", "/home/op/.config/velmora/com1"};
        facts.error = QSerialPort::SerialPortError(error);
        facts.deviceExists = exists;
        facts.accessDenied = denied;
        // The group in the "permission" row's expected advice comes from here, so the two must
        // change together.
        facts.deviceGroup = QStringLiteral("uucp");
        facts.systemText = error == QSerialPort::UnknownError ? QStringLiteral("Invalid function.")
                                                              : QStringLiteral("Inappropriate ioctl");
        QCOMPARE(describeOpenFailure(facts).english(), reason);
    }

    void gathersFactsFromTheDevice() {
        const OpenFailureFacts missing =
            gatherOpenFailure({"/dev/velmora-nothing", {}}, QSerialPort::DeviceNotFoundError, {});
        QVERIFY(!missing.deviceExists);
        PtyPair pty;
        // The pseudo-terminal is a real device node, so its existence and group can be looked up.
        // The group's name differs between systems, hence only the check that there is one.
        const OpenFailureFacts present = gatherOpenFailure({pty.devicePath(), {}}, QSerialPort::PermissionError, {});
        QVERIFY(present.deviceExists);
        QVERIFY(!present.deviceGroup.isEmpty());
    }
#endif
};

QTEST_MAIN(tst_comport)
#include "tst_comport.moc"
