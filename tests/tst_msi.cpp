// Velmora's installer (the .msi that scripts/build-windows.sh makes) under Wine, in a Wine prefix of its own, as a
// factory's IT deploys it: a silent install; the three programs run from Program Files and velmora-cli from PATH
// in a new console; the Start-menu shortcuts and the .vstation file type; a silent removal that leaves no file,
// shortcut, registry key or PATH entry behind; then an older version replaced by this one with a single entry
// left, and an older version refused over this one. The steps run in order, each on what the last one left.
//
// Wine takes an entry out of PATH but leaves its separator (";;"), and its cmd then finds nothing after the empty
// entry; Windows leaves no empty entry. So velmora-cli is run from PATH after the first install, before any
// removal has happened in the prefix.

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kUninstall = QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
const QString kEnvironment = QStringLiteral("HKLM\\System\\CurrentControlSet\\Control\\Session Manager\\Environment");
const QString kInstalled = QStringLiteral("C:\\Program Files\\Velmora\\");

// A version below this one: the previous minor release, or the previous major one's last.
QString olderVersion(const QString& version) {
    const QStringList parts = version.split(u'.');
    const int major = parts.value(0).toInt(), minor = parts.value(1).toInt();
    return minor > 0 ? QStringLiteral("%1.%2.0").arg(major).arg(minor - 1) : QStringLiteral("%1.99.0").arg(major - 1);
}

} // namespace

class tst_msi : public QObject {
    Q_OBJECT

    QTemporaryDir prefix; // the Wine prefix of these tests alone
    QTemporaryDir work;
    QString msi;
    QString olderMsi;
    QString version;

    // Runs a Windows program (or a Wine tool) in the prefix; its exit code, its output in out.
    int wine(const QStringList& arguments, QString* out = nullptr, const QString& program = QStringLiteral("wine")) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("WINEPREFIX", prefix.path());
        env.insert("WINEARCH", "win64");
        env.insert("WINEDEBUG", "-all");
        env.insert("WINEDLLOVERRIDES", "mscoree,mshtml="); // no Mono or Gecko installer
        env.remove("DISPLAY");                             // a silent install needs no display
        p.setProcessEnvironment(env);
        p.start(program, arguments);
        if (!p.waitForFinished(300000))
            return -1;
        if (out)
            *out = QString::fromLocal8Bit(p.readAllStandardOutput()).remove(u'\r');
        return p.exitCode();
    }
    // The key's values as reg lists them; empty when there is no such key.
    QString registry(const QString& key, bool recursive = false) {
        QString out;
        const int code = wine(QStringList{"reg", "query", key} + (recursive ? QStringList{"/s"} : QStringList()), &out);
        return code == 0 ? out : QString();
    }
    // The installed versions that Apps & features lists for Velmora.
    QStringList installedVersions() {
        QStringList versions;
        QString current;
        for (const QString& line : registry(kUninstall, true).split(u'\n')) {
            if (line.startsWith("HKEY"))
                current.clear();
            if (line.contains(QRegularExpression("^\\s+DisplayName\\s+REG_SZ\\s+Velmora$")))
                current = QStringLiteral("Velmora");
            const auto m = QRegularExpression("^\\s+DisplayVersion\\s+REG_SZ\\s+(\\S+)$").match(line);
            if (m.hasMatch() && !current.isEmpty())
                versions << m.captured(1);
        }
        return versions;
    }
    QString driveC() const { return QDir(prefix.path()).filePath("drive_c"); }
    // The shortcuts' files wherever Wine keeps the Start menu (for all users, or the user's own).
    QStringList shortcuts() {
        QStringList found;
        QDirIterator it(driveC(), {"*.lnk"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains("/Start Menu/Programs/Velmora/"))
                found << QFileInfo(path).fileName();
        }
        found.sort();
        return found;
    }

private slots:
    void initTestCase() {
        msi = qEnvironmentVariable("VELMORA_MSI");
        QVERIFY2(QFileInfo(msi).isFile(), "VELMORA_MSI must name the installer (scripts/test-windows.sh does)");
        const QString stage = qEnvironmentVariable("VELMORA_WIN_STAGE");
        QVERIFY2(QFileInfo(stage).isDir(),
                 "VELMORA_WIN_STAGE must name the zip's folder (scripts/test-windows.sh does)");
        version = QRegularExpression("velmora-([0-9.]+)-win64\\.msi$").match(msi).captured(1);
        QVERIFY2(!version.isEmpty(), qPrintable(msi));
        // The previous version's installer, made here the way the build makes this one.
        olderMsi = work.filePath(QStringLiteral("velmora-%1-win64.msi").arg(olderVersion(version)));
        QCOMPARE(wine({qEnvironmentVariable("VELMORA_MAKE_MSI"), olderVersion(version), stage, olderMsi}, nullptr,
                      QStringLiteral("bash")),
                 0);
        QCOMPARE(wine({"--init"}, nullptr, QStringLiteral("wineboot")), 0);
    }
    void cleanupTestCase() { wine({"-k"}, nullptr, QStringLiteral("wineserver")); }

    void aSilentInstall() {
        QCOMPARE(wine({"msiexec", "/i", msi, "/qn"}), 0);
        QCOMPARE(installedVersions(), QStringList{version});
        const QDir folder(driveC() + "/Program Files/Velmora");
        for (const char* file : {"velmora.exe", "velmora-cli.exe", "velmora-station.exe", "README.txt",
                                 "licences/QT-NOTICE.txt", "licences/LGPL-3.0.txt", "licences/GPL-3.0.txt"})
            QVERIFY2(QFileInfo(folder.filePath(file)).isFile(), file);
    }

    void theProgramsRunFromTheirFolderAndThePath() {
        for (const QString& program :
             {QStringLiteral("velmora"), QStringLiteral("velmora-cli"), QStringLiteral("velmora-station")}) {
            QString out;
            QCOMPARE(wine({kInstalled + program + ".exe", "--version"}, &out), 0);
            QVERIFY2(out.endsWith(QStringLiteral(" %1\n").arg(version)), qPrintable(program + ": " + out));
        }
        QVERIFY2(registry(kEnvironment).contains(kInstalled), qPrintable(registry(kEnvironment)));
        // A new console reads the system's PATH afresh.
        wine({"-k"}, nullptr, QStringLiteral("wineserver"));
        QString out;
        QCOMPARE(wine({"cmd", "/c", "velmora-cli", "--version"}, &out), 0);
        QCOMPARE(out.trimmed(), QStringLiteral("velmora-cli ") + version);
    }

    void theShortcutsAndTheFileType() {
        QCOMPARE(shortcuts(), (QStringList{"Velmora Station (operator).lnk", "Velmora Station.lnk", "Velmora.lnk"}));
        QVERIFY2(registry("HKCR\\.vstation")
                     .contains(QRegularExpression("\\(Default\\)\\s+REG_SZ\\s+Velmora\\."
                                                  "StationProfile")),
                 qPrintable(registry("HKCR\\.vstation")));
        const QString command = registry("HKCR\\Velmora.StationProfile\\shell\\open\\command");
        QVERIFY2(command.contains(kInstalled + "velmora-station.exe\" \"%1\""), qPrintable(command));
    }

    void removalLeavesNothingBehind() {
        QCOMPARE(wine({"msiexec", "/x", msi, "/qn"}), 0);
        QCOMPARE(installedVersions(), QStringList());
        QVERIFY(!QFileInfo::exists(driveC() + "/Program Files/Velmora"));
        QCOMPARE(shortcuts(), QStringList());
        for (const char* key : {"HKLM\\Software\\Velmora", "HKCR\\.vstation", "HKCR\\Velmora.StationProfile"})
            QVERIFY2(registry(key).isEmpty(), key);
        QVERIFY2(!registry(kEnvironment).contains("Velmora"), qPrintable(registry(kEnvironment)));
    }
    void thisVersionReplacesAnOlderOne() {
        QCOMPARE(wine({"msiexec", "/i", olderMsi, "/qn"}), 0);
        QCOMPARE(installedVersions(), QStringList{olderVersion(version)});
        QCOMPARE(wine({"msiexec", "/i", msi, "/qn"}), 0);
        QCOMPARE(installedVersions(), QStringList{version});
        QString out;
        QCOMPARE(wine({kInstalled + "velmora-cli.exe", "--version"}, &out), 0);
        QCOMPARE(out.trimmed(), QStringLiteral("velmora-cli ") + version);
    }

    void anOlderVersionIsRefused() {
        QVERIFY(wine({"msiexec", "/i", olderMsi, "/qn"}) != 0);
        QCOMPARE(installedVersions(), QStringList{version});
    }

    void theLastRemovalLeavesNothingBehind() { removalLeavesNothingBehind(); }
};

QTEST_GUILESS_MAIN(tst_msi)
#include "tst_msi.moc"
