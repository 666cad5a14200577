// velmora.exe, the Windows build, under Wine on a real X display (Xvfb), clicked as an operator clicks: its
// window and layout, and the whole path of an upgrade against devsim (the Linux build) as COM1: Connect, Open (the
// file chosen in Wine's own file dialog), Send Upgrade Request (the device's answer in the log), Send Upgrade File,
// the progress dialog to its last caption, OK, Restart, Close. The stand-in in tests/wine completes the serial wait
// that Wine 8 leaves pending (Qt's own Windows serial code runs unchanged).
//
// What the window shows is read as an operator reads it: the log through the clipboard (Ctrl+A, Ctrl+C), the
// progress dialog's caption from the screen (tesseract's OCR of a grab of the window).

#include "support/DevsimProcess.h"
#include "support/WineSession.h"
#include "support/XDoTool.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <unistd.h>

namespace {

// The middle of each control in the client area of its window (its twips / 15).
constexpr QPoint kConnect{312, 36};
constexpr QPoint kOpen{492, 76};
constexpr QPoint kUpgradeRequest{88, 120};
constexpr QPoint kUpgradeFile{88, 216};
constexpr QPoint kRestart{468, 216};
constexpr QPoint kLog{260, 400};
constexpr QPoint kClose{468, 608};
constexpr QPoint kOk{340, 180};             // in the progress dialog
constexpr QRect kFileName{81, 65, 373, 25}; // inside the border of the chosen file's name, lbl_File
constexpr QRect kCaption{8, 168, 289, 25};  // the progress dialog's status caption, Lbl_TxFileName

const QString kMainWindow = QRegularExpression::escape(QStringLiteral("Velmora V" VELMORA_VERSION));
const QString kProgressDialog = QStringLiteral("Sending Upgrade File");

// The processes other than this one and devsim (which keeps its line open) that have the device open.
QStringList holdersOf(const DevsimProcess& devsim) {
    const QString& device = devsim.line;
    QStringList holders;
    const QStringList ignored{QString::number(::getpid()), QString::number(devsim.process.processId())};
    for (const QFileInfo& process : QDir(QStringLiteral("/proc")).entryInfoList(QDir::Dirs)) {
        if (ignored.contains(process.fileName()) || !process.fileName().front().isDigit())
            continue;
        QDirIterator fds(process.filePath() + QStringLiteral("/fd"), QDir::System | QDir::Files);
        while (fds.hasNext())
            if (QFileInfo(fds.next()).symLinkTarget() == device)
                holders << process.fileName();
    }
    return holders;
}

// A command is offered from the status poll after the step before it (up to half a second later); a click on a
// button not yet offered does nothing. So click until the device shows that the command arrived.
bool clickUntilDeviceShows(const QString& window, QPoint button, DevsimProcess& device, const QString& event) {
    return QTest::qWaitFor(
        [&] { return XDoTool::click(window, button) && !device.waitForPrinted(event, 1500).isEmpty(); }, 60000);
}

// Wine's file dialog: a window of the program without a title (no window manager draws titles here), and
// bigger than a tooltip; its id once it is there, empty on time-out.
QString waitForFileDialog(int timeoutMs) {
    QString dialog;
    (void)QTest::qWaitFor(
        [&] {
            QString ids;
            XDoTool::run({"search", "--onlyvisible", "--class", "velmora\\.exe"}, &ids);
            for (const QString& id : ids.split(u'\n', Qt::SkipEmptyParts)) {
                QString name;
                if (XDoTool::run({"getwindowname", id}, &name) && name.isEmpty() &&
                    XDoTool::windowSize(id).width() > 300)
                    dialog = id;
            }
            return !dialog.isEmpty();
        },
        timeoutMs);
    return dialog;
}

// The text of a part of a window as tesseract reads it, from a grab enlarged four times (the captions are small).
QString readOnScreen(const QString& window, QRect part) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QImage grab = screen->grabWindow(WId(window.toULongLong()), part.x(), part.y(), part.width(), part.height())
                            .toImage()
                            .scaled(part.size() * 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("part.png"));
    if (grab.isNull() || !grab.save(png))
        return {};
    QProcess ocr;
    ocr.start(QStringLiteral("tesseract"), {png, QStringLiteral("-"), QStringLiteral("--psm"), QStringLiteral("7")});
    if (!ocr.waitForFinished(60000))
        return {};
    return QString::fromUtf8(ocr.readAllStandardOutput()).simplified();
}

// What the main window's log holds, as the operator copies it.
QString copiedLog(const QString& window) {
    XDoTool::click(window, kLog);
    XDoTool::key(QStringLiteral("ctrl+a"));
    XDoTool::key(QStringLiteral("ctrl+c"));
    QString text;
    (void)QTest::qWaitFor(
        [&] {
            text = QGuiApplication::clipboard()->text();
            return !text.isEmpty();
        },
        10000);
    return text;
}

QByteArray sha256Of(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

// Whether devsim reports the sample received whole, within two minutes.
bool deviceReceivedTheSample(DevsimProcess& device, const QString& sample) {
    const QString summary = device.waitForPrinted(QStringLiteral("\ntransfer [^\n]*"), 120000);
    return summary.contains(QStringLiteral("complete: name velmora-sample.bin, size 262144, sha256 ") +
                            sha256Of(sample));
}

// The progress dialog, once its caption on the screen says the download is complete; empty if it never does,
// with the caption last read.
QString waitForCompleteDialog(QString& caption) {
    const QString dialog = XDoTool::waitForWindow(kProgressDialog, 10000);
    if (dialog.isEmpty())
        return {};
    const bool complete = QTest::qWaitFor(
        [&] {
            caption = readOnScreen(dialog, kCaption);
            return caption == QStringLiteral("Download complete. Please power cycle device.");
        },
        30000);
    return complete ? dialog : QString();
}

} // namespace

class tst_winapp : public QObject {
    Q_OBJECT

    QString exe;

    // Starts velmora.exe; its main window's id, empty when it did not appear.
    QString start(QProcess& velmora) {
        velmora.setProcessChannelMode(QProcess::ForwardedChannels);
        velmora.start(QStringLiteral("wine"), {exe});
        return XDoTool::waitForWindow(kMainWindow, 120000);
    }

private slots:
    void initTestCase() {
        exe = qEnvironmentVariable("VELMORA_WIN_EXE");
        QVERIFY2(QFileInfo(exe).isFile(), "VELMORA_WIN_EXE must name velmora.exe (scripts/test-windows.sh does)");
        QVERIFY2(qEnvironmentVariableIsSet("WINEPREFIX"), "needs the Windows test run's WINEPREFIX");
        QVERIFY2(WineSession::useSerialWaitStandIn(exe), "the stand-in version.dll is not beside velmora.exe");
        QVERIFY2(XDoTool::available(), "needs xdotool");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("tesseract")).isEmpty(),
                 "needs tesseract, which scripts/setup.sh windows installs");
    }
    void cleanupTestCase() { WineSession::endSession({1}); }

    void operatorUpgradesADevice() {
        DevsimProcess device(QStringLiteral(DEVSIM_PATH), {"--poll-ms", "100", "--trace"});
        QVERIFY2(device.started(), qPrintable(device.printed));
        QVERIFY2(WineSession::mapComPorts({{1, device.config.filePath(QStringLiteral("velmora/com1"))}}),
                 "Wine's COM1 not mapped");
        const QString sample = QStringLiteral(SAMPLE_PATH);

        QProcess velmora;
        const QString window = start(velmora);
        QVERIFY2(!window.isEmpty(), "the main window did not appear");
        QCOMPARE(XDoTool::windowSize(window), QSize(529, 632)); // 7935 x 9480 twips at 96 dpi

        // Connect opens COM1, and the port stays open.
        QVERIFY(QTest::qWaitFor(
            [&] {
                XDoTool::click(window, kConnect);
                return QTest::qWaitFor([&] { return !holdersOf(device).isEmpty(); }, 2000);
            },
            60000));
        // Open, and the file's path typed into Wine's file dialog (its name field has the keyboard, and with no
        // window manager the keys go to the window under the pointer); again if it stays open.
        QVERIFY(QTest::qWaitFor(
            [&] {
                XDoTool::click(window, kOpen);
                const QString fileDialog = waitForFileDialog(5000);
                if (fileDialog.isEmpty())
                    return false;
                XDoTool::run({"mousemove", "--window", fileDialog, "300", "100"});
                XDoTool::type(WineSession::windowsPath(sample).replace(u'/', u'\\'));
                XDoTool::key(QStringLiteral("Return"));
                return QTest::qWaitFor([&] { return waitForFileDialog(0).isEmpty(); }, 5000);
            },
            60000));
        QTRY_VERIFY_WITH_TIMEOUT(readOnScreen(window, kFileName).contains(QStringLiteral("velmora-sample.bin")), 30000);
        QVERIFY2(clickUntilDeviceShows(window, kUpgradeRequest, device, QStringLiteral("device: upgrade mode")),
                 qPrintable(device.printed));
        QTRY_VERIFY_WITH_TIMEOUT(copiedLog(window).contains(QStringLiteral("Upgrade mode ready.")), 30000);
        QVERIFY2(clickUntilDeviceShows(window, kUpgradeFile, device, QStringLiteral("device: receiving")),
                 qPrintable(device.printed));
        QVERIFY2(deviceReceivedTheSample(device, sample), qPrintable(device.printed));

        QString caption;
        const QString dialog = waitForCompleteDialog(caption);
        QVERIFY2(!dialog.isEmpty(), qPrintable(QStringLiteral("the progress dialog's caption: ") + caption));

        // OK closes the dialog; Restart goes back to the port selection with the port still open. One click: the
        // program hides the dialog at once, but Wine, with no window manager here, takes its window off the display
        // only when its wait for the X server's confirmation times out, 2 s later.
        QVERIFY(XDoTool::click(dialog, kOk));
        QVERIFY2(XDoTool::waitForNoWindow(kProgressDialog, 10000), "OK did not close the progress dialog");
        QVERIFY(XDoTool::click(window, kRestart));
        QTRY_COMPARE_WITH_TIMEOUT(readOnScreen(window, kFileName), QString(), 30000); // the file forgotten
        QVERIFY(!holdersOf(device).isEmpty());

        QVERIFY(XDoTool::click(window, kClose));
        QVERIFY2(velmora.waitForFinished(60000), "Close did not end the program");
        QCOMPARE(velmora.exitStatus(), QProcess::NormalExit);
        QCOMPARE(velmora.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(holdersOf(device).isEmpty(), 30000);
    }

    // The same path with the keyboard alone, Enter on the button where the status poll leaves the focus. The test
    // display has no window manager, so the test gives a window that comes up the keyboard as one would. Each key
    // goes again until its step shows (the poll moves the focus up to half a second after a step; a step taken
    // early once more is harmless). The offscreen suites check the focus itself at each step.
    void operatorWalksAnUpgradeWithTheKeyboard() {
        DevsimProcess device(QStringLiteral(DEVSIM_PATH), {"--poll-ms", "100", "--trace"});
        QVERIFY2(device.started(), qPrintable(device.printed));
        QVERIFY2(WineSession::mapComPorts({{1, device.config.filePath(QStringLiteral("velmora/com1"))}}),
                 "Wine's COM1 not mapped");
        const QString sample = QStringLiteral(SAMPLE_PATH);
        QProcess velmora;
        const QString window = start(velmora);
        QVERIFY2(!window.isEmpty(), "the main window did not appear");
        QVERIFY(XDoTool::focus(window, 30000));
        const auto step = [&](const QString& keys, const std::function<bool()>& shown) {
            return QTest::qWaitFor(
                [&] {
                    if (!XDoTool::hasFocus(window))
                        XDoTool::focus(window, 5000);
                    for (const QString& key : keys.split(u' '))
                        XDoTool::key(key);
                    return shown();
                },
                90000);
        };
        // Answers the file dialog if it is up: the path typed into its name field (the keys go to the window
        // under the pointer here), or Escape when the file was chosen already; true when one was up.
        bool fileChosen = false;
        const auto answerFileDialog = [&] {
            const QString fileDialog = waitForFileDialog(3000);
            if (fileDialog.isEmpty())
                return false;
            XDoTool::run({"mousemove", "--window", fileDialog, "300", "100"});
            if (!fileChosen)
                XDoTool::type(WineSession::windowsPath(sample).replace(u'/', u'\\'));
            XDoTool::key(fileChosen ? QStringLiteral("Escape") : QStringLiteral("Return"));
            fileChosen |= QTest::qWaitFor([&] { return waitForFileDialog(0).isEmpty(); }, 5000);
            return true;
        };

        // Connect: the poll leaves the focus on the port list; Shift+Tab goes back to Connect. The keys go again
        // only after a wait long enough for the poll to have moved the focus on from Connect, from where Shift+Tab
        // would reach Close.
        QVERIFY(step("shift+Tab Return",
                     [&] { return QTest::qWaitFor([&] { return !holdersOf(device).isEmpty(); }, 5000); }));
        QVERIFY(step("Return", [&] { return answerFileDialog() && fileChosen; }));
        QTRY_VERIFY_WITH_TIMEOUT(readOnScreen(window, kFileName).contains(QStringLiteral("velmora-sample.bin")), 30000);
        QVERIFY2(step("Return",
                      [&] {
                          answerFileDialog(); // Open again, before the poll had moved the focus on
                          return !device.waitForPrinted("device: upgrade mode", 1500).isEmpty();
                      }),
                 qPrintable(device.printed));
        QVERIFY2(step("KP_Enter", [&] { return !device.waitForPrinted("device: receiving", 1500).isEmpty(); }),
                 qPrintable(device.printed));
        QVERIFY2(deviceReceivedTheSample(device, sample), qPrintable(device.printed));

        // OK by Tab and Enter, once the final answer has enabled it; keys only while the dialog has them.
        QString caption;
        const QString dialog = waitForCompleteDialog(caption);
        QVERIFY2(!dialog.isEmpty(), qPrintable(QStringLiteral("the progress dialog's caption: ") + caption));
        QVERIFY(XDoTool::focus(dialog, 10000));
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (XDoTool::hasFocus(dialog)) {
                    XDoTool::key(QStringLiteral("Tab"));
                    XDoTool::key(QStringLiteral("Return"));
                }
                return XDoTool::waitForNoWindow(kProgressDialog, 5000); // Wine takes 2 s to take it off
            },
            60000));
        // OK left the focus on Restart: Enter there forgets the file, and the port stays open.
        QVERIFY(XDoTool::focus(window, 10000));
        XDoTool::key(QStringLiteral("Return"));
        QTRY_COMPARE_WITH_TIMEOUT(readOnScreen(window, kFileName), QString(), 30000);
        QVERIFY(!holdersOf(device).isEmpty());

        QVERIFY(XDoTool::click(window, kClose));
        QVERIFY2(velmora.waitForFinished(60000), "Close did not end the program");
        QCOMPARE(velmora.exitCode(), 0);
        QCOMPARE(device.printed.count("device: receiving"), 1);
    }
};

int main(int argc, char* argv[]) {
    // A client of the test display itself, for its clipboard and its screen.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QTemporaryDir runtimeDir; // a run-time folder of its own when the session has none (as in CI)
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    QGuiApplication app(argc, argv);
    tst_winapp test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_winapp.moc"
