// velmora.exe, the Windows build, under Wine on a real X display (Xvfb): its window and layout, Connect on
// COM1 (which Wine maps to a pseudo-terminal) by a click or by the keyboard, and Close. The Windows test run
// builds the executable and names it in VELMORA_WIN_EXE; Wine's prefix is its WINEPREFIX.
//
// Under Wine 8 a serial port opens, takes its settings and writes, but received bytes never reach the
// program (its overlapped wait for them completes at once with nothing), so no transfer runs here.

#include "support/PtyPair.h"
#include "support/XDoTool.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <unistd.h>

namespace {

constexpr QPoint kConnect{312, 36};
constexpr QPoint kClose{468, 608};

bool wine(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("wine"), args);
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

// The processes other than this one that have the device open.
QStringList holdersOf(const QString& device) {
    QStringList holders;
    const QString self = QString::number(::getpid());
    for (const QFileInfo& process : QDir(QStringLiteral("/proc")).entryInfoList(QDir::Dirs)) {
        if (process.fileName() == self || !process.fileName().front().isDigit())
            continue;
        QDirIterator fds(process.filePath() + QStringLiteral("/fd"), QDir::System | QDir::Files);
        while (fds.hasNext())
            if (QFileInfo(fds.next()).symLinkTarget() == device)
                holders << process.fileName();
    }
    return holders;
}

} // namespace

class tst_winapp : public QObject {
    Q_OBJECT

    QString exe;

private slots:
    void initTestCase() {
        exe = qEnvironmentVariable("VELMORA_WIN_EXE");
        QVERIFY2(QFileInfo(exe).isFile(), "VELMORA_WIN_EXE must name velmora.exe (scripts/test-windows.sh does)");
        QVERIFY2(qEnvironmentVariableIsSet("WINEPREFIX"), "needs the Windows test run's WINEPREFIX");
        QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "needs an X display (xvfb-run)");
        QVERIFY2(XDoTool::available(), "needs xdotool");
    }

    void windowConnectAndClose_data() {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("Connect clicked") << false;
        // The status poll leaves the focus on the port list; Shift+Tab goes back to Connect.
        QTest::newRow("Connect by Shift+Tab and Enter") << true;
    }
    void windowConnectAndClose() {
        QFETCH(bool, byKeyboard);
        PtyPair line;
        QVERIFY(line.isValid());
        // Wine takes its COM ports from the registry over its own scan of the serial devices.
        QVERIFY(wine({"reg", "add", "HKLM\\Software\\Wine\\Ports", "/v", "COM1", "/t", "REG_SZ", "/d",
                      line.devicePath(), "/f"}));
        QProcess::execute(QStringLiteral("wineserver"), {QStringLiteral("-k")});
        QVERIFY(holdersOf(line.devicePath()).isEmpty());

        QProcess velmora;
        velmora.setProcessChannelMode(QProcess::ForwardedChannels);
        velmora.start(QStringLiteral("wine"), {exe});
        const QString window = XDoTool::waitForWindow(QStringLiteral("Velmora V1\\.1\\.1"), 120000);
        QVERIFY2(!window.isEmpty(), "the main window did not appear");
        QCOMPARE(XDoTool::windowSize(window), QSize(529, 632)); // 7935 x 9480 twips at 96 dpi

        // Connect opens COM1, and the port stays open.
        if (byKeyboard)
            QVERIFY(XDoTool::focus(window, 30000));
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (byKeyboard) {
                    XDoTool::key(QStringLiteral("shift+Tab"));
                    XDoTool::key(QStringLiteral("Return"));
                } else {
                    XDoTool::click(window, kConnect);
                }
                return QTest::qWaitFor([&] { return !holdersOf(line.devicePath()).isEmpty(); }, 2000);
            },
            60000));

        QVERIFY(XDoTool::click(window, kClose));
        QVERIFY2(velmora.waitForFinished(60000), "Close did not end the program");
        QCOMPARE(velmora.exitStatus(), QProcess::NormalExit);
        QCOMPARE(velmora.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(holdersOf(line.devicePath()).isEmpty(), 30000);
    }
};

QTEST_GUILESS_MAIN(tst_winapp)
#include "tst_winapp.moc"
