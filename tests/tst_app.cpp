// The built velmora executable on a real display (Xvfb), with devsim as Com1, clicked as an operator clicks:
// Connect, Open (the path typed into the file dialog), Send Upgrade Request, Send Upgrade File, and Close,
// which ends the program through its own end, not a test's stand-in; and the same upgrade with the keyboard
// alone, to OK and Restart.

#include "support/DevsimProcess.h"
#include "support/PtyPair.h"
#include "support/XDoTool.h"

#include <QDir>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

// The middle of each control in the main window's client area (its twips / 15).
constexpr QPoint kConnect{312, 36};
constexpr QPoint kOpen{492, 76};
constexpr QPoint kUpgradeRequest{88, 120};
constexpr QPoint kUpgradeFile{88, 216};
constexpr QPoint kClose{468, 608};

// A command is offered from the status poll after the step before it (up to half a second later); a click
// on a button not yet offered does nothing. So click until the device shows that the command arrived.
bool clickUntilDeviceShows(const QString& window, QPoint button, DevsimProcess& device, const QString& event) {
    return QTest::qWaitFor(
        [&] { return XDoTool::click(window, button) && !device.waitForPrinted(event, 1500).isEmpty(); }, 30000);
}

QString writeUpgradeFile(const QTemporaryDir& files) {
    const QString path = files.filePath("fw.bin");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(6000, 'v')) != 6000)
        return {};
    return path;
}

void startVelmora(QProcess& velmora, const DevsimProcess& device) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", device.config.path());
    env.insert("QT_QPA_PLATFORM", "xcb");
    // The test display has no desktop session; without this, libdbus tries to start a session bus and
    // leaks a buffer of its own, which LeakSanitizer reports at exit in the sanitizer build.
    env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    velmora.setProcessEnvironment(env);
    velmora.setProcessChannelMode(QProcess::ForwardedChannels);
    velmora.start(QStringLiteral(VELMORA_PATH));
}

// The open file dialog has the keyboard: the path typed into it, and Return.
bool answerFileDialog(const QString& fileDialog, const QString& path) {
    if (!XDoTool::waitForFocus(fileDialog, 5000))
        return false;
    XDoTool::key(QStringLiteral("ctrl+a"));
    XDoTool::type(path);
    XDoTool::key(QStringLiteral("Return"));
    return XDoTool::waitForNoWindow(QStringLiteral("Open"), 3000);
}

// Whether the process has the device open, within the time given.
bool holds(qint64 pid, const QString& device, int timeoutMs) {
    return QTest::qWaitFor(
        [&] {
            const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
            for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot))
                if (fd.symLinkTarget() == device)
                    return true;
            return false;
        },
        timeoutMs);
}

} // namespace

class tst_app : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "needs an X display; CTest runs this test under xvfb-run");
        QVERIFY2(XDoTool::available(), "needs xdotool, which scripts/setup.sh installs");
    }

    void helpAndBadOptionsNeedNoDisplay() {
        QProcess velmora;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        velmora.setProcessEnvironment(env);
        velmora.start(QStringLiteral(VELMORA_PATH), {"--help"});
        QVERIFY(velmora.waitForFinished(30000));
        QCOMPARE(velmora.exitCode(), 0);
        QVERIFY(velmora.readAllStandardOutput().contains("--answer-delay <MS>"));

        // A bad value is refused before any window opens.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        velmora.setProcessEnvironment(env);
        velmora.start(QStringLiteral(VELMORA_PATH), {"--answer-delay", "soon"});
        QVERIFY(velmora.waitForFinished(30000));
        QCOMPARE(velmora.exitCode(), 2);
        QVERIFY(velmora.readAllStandardError().contains("--answer-delay takes a whole number of milliseconds"));
    }

    void closeEndsTheProgram_data() {
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<QString>("closeAfter"); // what devsim prints when the moment to click Close has come
        QTest::newRow("after a complete upgrade, OK not pressed") << QStringList() << "\ntransfer complete: ";
        QTest::newRow("after the device cancelled at data block 3")
            << QStringList{"--cancel-after", "3"} << "\ntransfer cancelled by the device";
        QTest::newRow("during a transfer, the device silent")
            << QStringList{"--silent-after", "2"} << "device: silent after data block 2";
    }
    void closeEndsTheProgram() {
        QFETCH(QStringList, faults);
        QFETCH(QString, closeAfter);
        DevsimProcess device(QStringLiteral(DEVSIM_PATH), QStringList{"--poll-ms", "100", "--trace"} + faults);
        QVERIFY2(device.started(), qPrintable(device.printed));
        QTemporaryDir files;
        const QString path = writeUpgradeFile(files);
        QVERIFY(!path.isEmpty());

        QProcess velmora;
        startVelmora(velmora, device);
        const QString window = XDoTool::waitForWindow(QStringLiteral("Velmora V1\\.1\\.1"), 30000);
        QVERIFY2(!window.isEmpty(), "the main window did not appear");

        QVERIFY(XDoTool::click(window, kConnect));
        // Open, and the path typed into the file dialog once it has the keyboard; again if it stays open.
        QVERIFY(QTest::qWaitFor(
            [&] {
                XDoTool::click(window, kOpen);
                const QString fileDialog = XDoTool::waitForWindow(QStringLiteral("Open"), 1500);
                return !fileDialog.isEmpty() && answerFileDialog(fileDialog, path);
            },
            60000));
        QVERIFY2(clickUntilDeviceShows(window, kUpgradeRequest, device, QStringLiteral("device: upgrade mode")),
                 qPrintable(device.printed));
        QVERIFY2(clickUntilDeviceShows(window, kUpgradeFile, device, QStringLiteral("device: receiving")),
                 qPrintable(device.printed));
        QVERIFY2(!device.waitForPrinted(closeAfter, 60000).isEmpty(), qPrintable(device.printed));
        // The progress dialog is up; in every row but the last it no longer belongs to a running transfer.
        QVERIFY(!XDoTool::waitForWindow(QStringLiteral("Sending Upgrade File"), 10000).isEmpty());

        QVERIFY(XDoTool::click(window, kClose));
        QVERIFY2(velmora.waitForFinished(30000), "Close did not end the program");
        QCOMPARE(velmora.exitStatus(), QProcess::NormalExit);
        QCOMPARE(velmora.exitCode(), 0);
        // The line is free again: another program can open it.
        QSerialPort again;
        again.setPortName(device.line);
        QVERIFY2(again.open(QIODevice::ReadWrite), qPrintable(again.errorString()));
    }

    void keyboardWalk() {
        // Tab, Shift+Tab and Enter only, each Enter on the button where the status poll leaves the focus. The
        // poll moves it up to half a second after each step, and until then the last step's button still has
        // it, so each key goes again until the step shows; every step taken early once more is harmless
        // (Connect opens the port again, Open's dialog is cancelled, the request is answered again). The
        // offscreen suite checks the focus itself at each step.
        DevsimProcess device(QStringLiteral(DEVSIM_PATH), QStringList{"--poll-ms", "100", "--trace"});
        QVERIFY2(device.started(), qPrintable(device.printed));
        QTemporaryDir files;
        const QString path = writeUpgradeFile(files);
        QVERIFY(!path.isEmpty());
        QProcess velmora;
        startVelmora(velmora, device);
        const QString window = XDoTool::waitForWindow(QStringLiteral("Velmora V1\\.1\\.1"), 30000);
        QVERIFY2(!window.isEmpty(), "the main window did not appear");
        QVERIFY(XDoTool::focus(window, 10000));
        auto step = [](const QString& keys, const std::function<bool()>& shown) {
            return QTest::qWaitFor(
                [&] {
                    for (const QString& key : keys.split(' '))
                        XDoTool::key(key);
                    return shown();
                },
                60000);
        };

        // Connect: the poll leaves the focus on the port list, and Shift+Tab goes back to Connect.
        QVERIFY(step("shift+Tab Return", [&] { return holds(velmora.processId(), device.line, 1500); }));
        // Open, and the file's path typed into its dialog.
        QString fileDialog;
        QVERIFY(step("Return", [&] { return !(fileDialog = XDoTool::waitForWindow("Open", 1500)).isEmpty(); }));
        QVERIFY(answerFileDialog(fileDialog, path));
        // Send Upgrade Request.
        QVERIFY2(step("Return",
                      [&] {
                          if (!device.waitForPrinted("device: upgrade mode", 1500).isEmpty())
                              return true;
                          if (XDoTool::waitForWindow("Open", 1500).isEmpty())
                              return false;
                          XDoTool::key("Escape"); // Open again, before the poll had moved the focus on
                          XDoTool::waitForNoWindow("Open", 3000);
                          return false;
                      }),
                 qPrintable(device.printed));
        // Send Upgrade File, with the keypad's Enter.
        QVERIFY2(step("KP_Enter", [&] { return !device.waitForPrinted("device: receiving", 1500).isEmpty(); }),
                 qPrintable(device.printed));
        QVERIFY2(!device.waitForPrinted("\ntransfer complete: ", 60000).isEmpty(), qPrintable(device.printed));

        // OK, once the final answer has enabled it: Tab gives it the focus, Enter presses it.
        const QString progress = XDoTool::waitForWindow(QStringLiteral("Sending Upgrade File"), 10000);
        QVERIFY(!progress.isEmpty());
        QVERIFY(XDoTool::focus(progress, 10000));
        // Again only while the dialog has the keyboard: once OK has closed it, another Tab and Return would go to
        // the main window and move its focus off Restart.
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (XDoTool::hasFocus(progress)) {
                    XDoTool::key("Tab");
                    XDoTool::key("Return");
                }
                return XDoTool::waitForNoWindow("Sending Upgrade File", 3000);
            },
            60000));

        // OK gave the main window the keyboard and Restart the focus. Com1 now leads to another line, so that the
        // next Connect shows: Restart offers Connect again (and the poll puts the focus back on the port list).
        QVERIFY(XDoTool::waitForFocus(window, 10000));
        XDoTool::key("Return");
        PtyPair nextDevice;
        const QString entry = device.config.filePath("velmora/com1");
        QVERIFY(QFile::remove(entry) && QFile::link(nextDevice.devicePath(), entry));
        QVERIFY2(step("shift+Tab Return", [&] { return holds(velmora.processId(), nextDevice.devicePath(), 1500); }),
                 velmora.state() == QProcess::NotRunning ? "the program ended: a key reached Close"
                                                         : "Connect did not open the next line");

        QVERIFY(XDoTool::click(window, kClose));
        QVERIFY2(velmora.waitForFinished(30000), "Close did not end the program");
        QCOMPARE(velmora.exitCode(), 0);
        // One transfer, complete.
        QCOMPARE(device.printed.count("device: receiving"), 1);
        QCOMPARE(device.printed.count("transfer complete"), 1);
    }
};

QTEST_GUILESS_MAIN(tst_app)
#include "tst_app.moc"
