#pragma once

// The programs of the Windows build under Wine, for the Linux tests that drive them (scripts/test-windows.sh
// names the prefix in WINEPREFIX and the programs, copied beside the stand-in for Wine's serial wait, in
// VELMORA_WIN_EXE and VELMORA_WIN_CLI).
//
// Wine's COM ports point at paths the test chooses (devsim's links, or a pseudo-terminal of the test's own): Wine
// rewrites its dosdevices/comN links from the registry's Ports key when its server starts, and otherwise makes
// COM1 this machine's /dev/ttyS0, which a run would open without a word. The server is started on its own and
// kept up, so that what it prints when it ends never lands in a program's output.

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStringList>

namespace WineSession {

// Runs wine (or wineserver) with its output dropped; whether it ended with 0.
inline bool run(const QString& program, const QStringList& args) {
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

inline QString comLink(int n) {
    return QDir(qEnvironmentVariable("WINEPREFIX")).filePath(QStringLiteral("dosdevices/com%1").arg(n));
}

// Points COMn at each path (which need not exist yet), restarts the server and checks Wine's links.
inline bool mapComPorts(const QMap<int, QString>& paths) {
    for (auto it = paths.begin(); it != paths.end(); ++it)
        if (!run(QStringLiteral("wine"),
                 {"reg", "add", "HKLM\\Software\\Wine\\Ports", "/v", QStringLiteral("COM%1").arg(it.key()), "/t",
                  "REG_SZ", "/d", it.value(), "/f"}))
            return false;
    run(QStringLiteral("wineserver"), {"-k"});
    if (!run(QStringLiteral("wineserver"), {"-p"}) || !run(QStringLiteral("wine"), {"cmd", "/c", "exit"}))
        return false;
    for (auto it = paths.begin(); it != paths.end(); ++it)
        if (QFileInfo(comLink(it.key())).symLinkTarget() != it.value())
            return false;
    return true;
}

// Forgets the ports mapped (Wine goes back to its own scan at its next start) and stops the server.
inline void endSession(const QList<int>& mappedPorts) {
    for (int n : mappedPorts)
        run(QStringLiteral("wine"),
            {"reg", "delete", "HKLM\\Software\\Wine\\Ports", "/v", QStringLiteral("COM%1").arg(n), "/f"});
    run(QStringLiteral("wineserver"), {"-k"});
}

// Has the programs Wine starts from now on load the stand-in beside them; false when it is not beside this one.
inline bool useSerialWaitStandIn(const QString& exe) {
    if (!QFileInfo(QFileInfo(exe).dir().filePath(QStringLiteral("version.dll"))).isFile())
        return false;
    QByteArray overrides = qgetenv("WINEDLLOVERRIDES");
    if (!overrides.contains("version=n,b"))
        qputenv("WINEDLLOVERRIDES", overrides + (overrides.isEmpty() ? "" : ";") + "version=n,b");
    return true;
}

// A path of this machine as the Windows programs name it: Wine's drive Z: is the root.
inline QString windowsPath(const QString& path) {
    return QStringLiteral("Z:") + path;
}

} // namespace WineSession
