// The built velmora executable on a real display (Xvfb), with devsim as Com1, clicked as an operator clicks:
// Connect, Open (the path typed into the file dialog), Send Upgrade Request, Send Upgrade File, and Close,
// which ends the program through its own end, not a test's stand-in; and the same upgrade with the keyboard
// alone, to OK and Restart.

#include "support/DevsimProcess.h"
#include "support/PtyPair.h"
#include "support/XDoTool.h"

#include <QDir>
#include <QRegularExpression>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>

namespace {

// The middle of each control in the main window's client area (its twips / 15).
constexpr QPoint kConnect{312, 36};
constexpr QPoint kOpen{492, 76};
constexpr QPoint kUpgradeRequest{88, 120};
constexpr QPoint kUpgradeFile{88, 216};
constexpr QPoint kClose{468, 608};
const QString kMainWindow = QRegularExpression::escape(QStringLiteral("Velmora V" VELMORA_VERSION));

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

// traceFocus: the program reports each move of its keyboard focus on stderr, for FocusReports.
void startVelmora(QProcess& velmora, const DevsimProcess& device, bool traceFocus = false) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", device.config.path());
    env.insert("QT_QPA_PLATFORM", "xcb");
    // The test display has no desktop session; without this, libdbus tries to start a session bus and
    // leaks a buffer of its own, which LeakSanitizer reports at exit in the sanitizer build.
    env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    if (traceFocus) {
        env.insert("QT_LOGGING_RULES", "velmora.focus.debug=true");
        env.insert("QT_MESSAGE_PATTERN", "%{if-category}%{category}: %{endif}%{message}");
    }
    velmora.setProcessEnvironment(env);
    velmora.setProcessChannelMode(traceFocus ? QProcess::ForwardedOutputChannel : QProcess::ForwardedChannels);
    velmora.start(QStringLiteral(VELMORA_PATH));
}

// Where the program last reported its keyboard focus ("<window> <widget>"), read from its stderr as it comes;
// its other messages are passed on to the test's stderr.
class FocusReports {
public:
    explicit FocusReports(QProcess& velmora) : velmora(velmora) {}

    bool waitFor(const QString& where, int timeoutMs = 30000) {
        return QTest::qWaitFor(
            [&] {
                read();
                return last == where;
            },
            timeoutMs);
    }
    QString lastReported() {
        read();
        return last;
    }

private:
    void read() {
        pending += velmora.readAllStandardError();
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            const QByteArray line = pending.first(end);
            if (line.startsWith(kPrefix))
                last = QString::fromUtf8(line.sliced(kPrefix.size()));
            else
                std::fprintf(stderr, "%s\n", line.constData());
        }
    }

    static constexpr QByteArrayView kPrefix = "velmora.focus: ";
    QProcess& velmora;
    QByteArray pending;
    QString last;
};

// The open file dialog has the keyboard: the path typed into it, and Return. With the program's focus reports,
// only once its file name field has the focus. The field's completer may pop up while the path is typed and take
// that Return for itself, as it would an operator's; so Return again, and the path once more, while it stays.
bool answerFileDialog(const QString& fileDialog, const QString& path, FocusReports* focus = nullptr) {
    if (!XDoTool::waitForFocus(fileDialog, 5000))
        return false;
    if (focus && !focus->waitFor(QStringLiteral("QFileDialog fileNameEdit")))
        return false;
    return QTest::qWaitFor(
        [&] {
            XDoTool::key(QStringLiteral("ctrl+a"));
            XDoTool::type(path);
            XDoTool::key(QStringLiteral("Return"));
            if (XDoTool::waitForNoWindow(QStringLiteral("Open"), 3000))
                return true;
            XDoTool::key(QStringLiteral("Return"));
            return XDoTool::waitForNoWindow(QStringLiteral("Open"), 3000);
        },
        30000);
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
        const QString window = XDoTool::waitForWindow(kMainWindow, 30000);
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
        // Tab, Shift+Tab and Enter only, each key once the focus is where the operator would see it: the program
        // reports each move of its focus, and the status poll moves it up to half a second after each step. A key
        // pressed before then would land elsewhere (a Shift+Tab from Connect, for one, reaches Close).
        DevsimProcess device(QStringLiteral(DEVSIM_PATH), QStringList{"--poll-ms", "100", "--trace"});
        QVERIFY2(device.started(), qPrintable(device.printed));
        QTemporaryDir files;
        const QString path = writeUpgradeFile(files);
        QVERIFY(!path.isEmpty());
        QProcess velmora;
        startVelmora(velmora, device, true);
        FocusReports focus(velmora);
        const QString window = XDoTool::waitForWindow(kMainWindow, 30000);
        QVERIFY2(!window.isEmpty(), "the main window did not appear");
        QVERIFY(XDoTool::focus(window, 10000));
        auto keyTo = [&](const QString& key, const QString& where) {
            XDoTool::key(key);
            return focus.waitFor(where);
        };
        auto failure = [&](const QString& what) {
            return (what + QStringLiteral("; the focus was last on ") + focus.lastReported() +
                    QStringLiteral("; devsim printed:\n") + device.printed)
                .toLocal8Bit();
        };

        // Connect: the poll leaves the focus on the port list, and Shift+Tab goes back to Connect.
        QVERIFY2(focus.waitFor("frm_main port_combo"), failure("no focus on the port list").constData());
        QVERIFY2(keyTo("shift+Tab", "frm_main CmdComPort"), failure("Shift+Tab did not reach Connect").constData());
        QVERIFY2(keyTo("Return", "frm_main CmdFile"), failure("Connect did not lead on to Open").constData());
        QVERIFY(holds(velmora.processId(), device.line, 10000));
        // Open, and the file's path typed into its dialog.
        XDoTool::key("Return");
        const QString fileDialog = XDoTool::waitForWindow("Open", 30000);
        QVERIFY2(!fileDialog.isEmpty(), failure("no file dialog").constData());
        QVERIFY2(answerFileDialog(fileDialog, path, &focus), failure("the file dialog stayed").constData());
        QVERIFY(XDoTool::focus(window, 10000)); // as a window manager does once the dialog has gone
        // Send Upgrade Request.
        QVERIFY2(focus.waitFor("frm_main CmdStart"),
                 failure("the file did not lead on to Send Upgrade Request").constData());
        QVERIFY2(keyTo("Return", "frm_main Cmd_Click0"), failure("the request was not answered").constData());
        QVERIFY2(!device.waitForPrinted("device: upgrade mode", 10000).isEmpty(),
                 failure("no upgrade request").constData());
        // Send Upgrade File, with the keypad's Enter.
        XDoTool::key("KP_Enter");
        QVERIFY2(!device.waitForPrinted("device: receiving", 30000).isEmpty(), failure("no transfer").constData());
        QVERIFY2(!device.waitForPrinted("\ntransfer complete: ", 60000).isEmpty(),
                 failure("no complete transfer").constData());

        // OK, once the final answer has enabled it: Tab gives it the focus (a disabled button takes none), Enter
        // presses it, and the main window has the keyboard again with the focus on Restart.
        const QString progress = XDoTool::waitForWindow(QStringLiteral("Sending Upgrade File"), 10000);
        QVERIFY(!progress.isEmpty());
        QVERIFY(XDoTool::focus(progress, 10000));
        QVERIFY2(QTest::qWaitFor([&] { return keyTo("Tab", "frm_FileSend Cmd_OK"); }, 60000),
                 failure("Tab did not reach OK").constData());
        QVERIFY2(keyTo("Return", "frm_main CmdRestart"), failure("OK did not lead on to Restart").constData());
        QVERIFY(XDoTool::waitForNoWindow("Sending Upgrade File", 10000));
        QVERIFY(XDoTool::waitForFocus(window, 10000));

        // Restart offers Connect again, and the poll puts the focus back on the port list. Com1 now leads to
        // another line, so that the next Connect shows.
        QVERIFY2(keyTo("Return", "frm_main port_combo"),
                 failure("Restart did not lead back to the port list").constData());
        PtyPair nextDevice;
        const QString entry = device.config.filePath("velmora/com1");
        QVERIFY(QFile::remove(entry) && QFile::link(nextDevice.devicePath(), entry));
        QVERIFY2(keyTo("shift+Tab", "frm_main CmdComPort"), failure("Shift+Tab did not reach Connect").constData());
        QVERIFY2(keyTo("Return", "frm_main CmdFile"), failure("Connect did not lead on to Open").constData());
        QVERIFY(holds(velmora.processId(), nextDevice.devicePath(), 10000));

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
