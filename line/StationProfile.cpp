/*
 * Reads a station profile into settings and writes settings back as a profile. Reading goes line
 * by line: a key is checked against the profile's own keys and those of LineOptions, its value is
 * stored or handed to LineOptions, and what concerns several keys is checked once all lines are
 * in. The first problem is thrown as a Problem and becomes the returned text, so a caller gets a
 * whole profile or a reason. Writing turns absolute paths back into relative ones where it can, so
 * that reading the file from the same folder finds the same places.
 */
#include "line/StationProfile.h"

#include "line/LineOptions.h"
#include "serial/PortName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

constexpr qsizetype kMostPorts = 32; // as many tiles as a screen shows legibly

const QStringList kOwnKeys{QStringLiteral("name"), QStringLiteral("image"),   QStringLiteral("sha256"),
                           QStringLiteral("port"), QStringLiteral("results"), QStringLiteral("log-dir")};

// Whether a key may stand on several lines. The profile's own keys may not, except port; for a
// setting its LineOptions entry decides, and a switch falls through to false.
bool repeats(const QString& key) {
    if (key == QStringLiteral("port"))
        return true;
    for (const LineOptions::Setting& s : LineOptions::settingsWithValues())
        if (s.name == key)
            return s.repeats;
    return false;
}

// A key is known if the profile itself, the switches or the settings with values have it; an
// option added to LineOptions is therefore accepted here without a change.
bool known(const QString& key) {
    if (kOwnKeys.contains(key) || LineOptions::switches().contains(key))
        return true;
    for (const LineOptions::Setting& s : LineOptions::settingsWithValues())
        if (s.name == key)
            return true;
    return false;
}

struct Problem {
    int line; // 0: the file as a whole
    QString reason;
};

} // namespace

std::variant<UpgradeImage, QString> checkProfileImage(const QString& path, const QByteArray& sha256) {
    // A failed check leaves the image pointer null, so its reason is passed on as it is. Only the
    // given hash needs lowering, because checkUpgradeImage makes its own with toHex, which writes
    // small letters.
    std::variant<UpgradeImage, QString> checked = checkUpgradeImage(path);
    if (const UpgradeImage* image = std::get_if<UpgradeImage>(&checked); image && image->sha256 != sha256.toLower())
        return QStringLiteral("%1 is not the image the profile names: its SHA-256 is %2..., the profile's %3...")
            .arg(path, QString::fromLatin1(image->sha256.left(12)), QString::fromLatin1(sha256.left(12).toLower()));
    return checked;
}

std::variant<StationProfile, QString> readStationProfile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    StationProfile p;
    p.path = QFileInfo(path).absoluteFilePath();
    // Set before any key is read, so that LineOptions::check at the end judges the settings as
    // those of a loop.
    p.line.loop = true;
    const QDir folder = QFileInfo(path).absoluteDir();
    // The line each key was last seen on, for problems found after the loop. A key that never came
    // gives 0, which makes the message one about the whole file.
    QMap<QString, int> lineOf;
    try {
        int number = 0;
        for (const QString& raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
            ++number;
            const QString text = raw.trimmed();
            // Only a line that begins with # is a comment; a # further on belongs to the value.
            if (text.isEmpty() || text.startsWith(u'#'))
                continue;
            // The first equals sign divides the line, so a value may hold more of them: "pass-text
            // = A=B" gives the value "A=B".
            const qsizetype equals = text.indexOf(u'=');
            if (equals < 0)
                throw Problem{number, QStringLiteral("'%1' is no 'key = value' line").arg(text)};
            const QString key = text.left(equals).trimmed();
            const QString value = text.mid(equals + 1).trimmed();
            if (!known(key))
                throw Problem{number, QStringLiteral("unknown key '%1'").arg(key)};
            if (p.given.contains(key) && !repeats(key))
                throw Problem{number, QStringLiteral("%1 is given twice").arg(key)};
            p.given.insert(key);
            lineOf.insert(key, number);
            if (key == QStringLiteral("name")) {
                p.name = value;
                p.line.station = value;
            } else if (key == QStringLiteral("image")) {
                // An absolute value stays as it is. An empty one has to be kept empty, since
                // absoluteFilePath would turn it into the folder itself and the missing image
                // would go unnoticed below.
                p.image = value.isEmpty() ? QString() : folder.absoluteFilePath(value);
            } else if (key == QStringLiteral("sha256")) {
                if (!QRegularExpression(QStringLiteral("^[0-9a-fA-F]{64}$")).match(value).hasMatch())
                    throw Problem{number, QStringLiteral("sha256 takes 64 hexadecimal digits, not '%1'").arg(value)};
                p.sha256 = value.toLatin1().toLower();
            } else if (key == QStringLiteral("port")) {
                // Tested before the port is added: the 32nd is still taken, the 33rd is refused.
                if (p.ports.size() == kMostPorts)
                    throw Problem{number, QStringLiteral("a station takes at most %1 ports").arg(kMostPorts)};
                p.ports << value;
                // The whole list is checked again after each addition, so a clash is reported on
                // the line of the port that brought it in.
                if (const std::optional<QString> problem = portListProblem(p.ports))
                    throw Problem{number, *problem};
            } else if (key == QStringLiteral("results") || key == QStringLiteral("log-dir")) {
                (key == QStringLiteral("results") ? p.resultsFile : p.logDir) =
                    value.isEmpty() ? QString() : folder.absoluteFilePath(value);
            } else if (LineOptions::switches().contains(key)) {
                if (value != QStringLiteral("yes") && value != QStringLiteral("no"))
                    throw Problem{number, QStringLiteral("%1 is yes or no, not '%2'").arg(key, value)};
                // A switch set to no is taken out of the given keys again, so LineOptions::check
                // sees it as if it had not been mentioned.
                if (value == QStringLiteral("yes"))
                    LineOptions::apply(p.line, key, value, {});
                else
                    p.given.remove(key);
            } else if (const std::optional<QString> problem = LineOptions::apply(p.line, key, value, {})) {
                throw Problem{number, *problem};
            }
        }
        if (p.image.isEmpty())
            throw Problem{lineOf.value(QStringLiteral("image")), QStringLiteral("the profile names no image")};
        if (p.sha256.isEmpty())
            throw Problem{0, QStringLiteral("the profile gives no sha256 of its image")};
        if (p.ports.isEmpty())
            throw Problem{0, QStringLiteral("the profile names no port")};
        // Has to wait until every line is read, because the keys may come in any order.
        if (const std::optional<QString> problem = LineOptions::check(p.line, p.given, {}))
            throw Problem{0, *problem};
        // The image is read and hashed here only to prove that it matches; the profile keeps its
        // path and hash, not its content.
        const std::variant<UpgradeImage, QString> image = checkProfileImage(p.image, p.sha256);
        if (const QString* problem = std::get_if<QString>(&image))
            throw Problem{lineOf.value(QStringLiteral("image")), *problem};
    } catch (const Problem& problem) {
        return problem.line ? QStringLiteral("%1:%2: %3").arg(path).arg(problem.line).arg(problem.reason)
                            : QStringLiteral("%1: %2").arg(path, problem.reason);
    }
    return p;
}

QString stationProfileText(const StationProfile& p, const QString& savedAt) {
    const QDir folder = QFileInfo(savedAt).absoluteDir();
    // For a profile saved in /line, /line/img/a.bin becomes img/a.bin, while /other/a.bin would be
    // ../other/a.bin and so keeps its full path.
    const auto place = [&folder](const QString& path) {
        const QString relative = folder.relativeFilePath(path);
        return relative.startsWith(QStringLiteral("..")) ? path : relative;
    };
    QString text =
        QStringLiteral("# Velmora station profile: velmora-station opens it, velmora-cli --profile takes it.\n");
    const auto put = [&text](const QString& key, const QString& value) {
        text += QStringLiteral("%1 = %2\n").arg(key, value);
    };
    if (!p.name.isEmpty())
        put(QStringLiteral("name"), p.name);
    put(QStringLiteral("image"), place(p.image));
    put(QStringLiteral("sha256"), QString::fromLatin1(p.sha256));
    for (const QString& port : p.ports)
        put(QStringLiteral("port"), port);
    const LineSettings& s = p.line;
    const LineSettings defaults;
    // Indexed by the number of the nextDevice value, so the order here must follow that
    // enumeration.
    const QStringList modes{QStringLiteral("replug"), QStringLiteral("output"), QStringLiteral("enter")};
    put(QStringLiteral("next-device"), modes.at(int(s.nextDevice)));
    // The settings hold milliseconds, the file seconds: 1500 is written as 1.5.
    const auto seconds = [](int ms) { return QString::number(ms / 1000.0); };
    if (!s.readyText.isEmpty())
        put(QStringLiteral("ready-text"), s.readyText);
    for (const QString& t : s.passTexts)
        put(QStringLiteral("pass-text"), t);
    for (const QString& t : s.failTexts)
        put(QStringLiteral("fail-text"), t);
    if (!s.idPattern.isEmpty())
        put(QStringLiteral("id-pattern"), s.idPattern);
    // The time-outs and max-resends are written even when they equal the defaults, which pins them
    // in the file; answer-delay and baud appear only when they differ.
    put(QStringLiteral("answer-timeout"), seconds(s.answerTimeoutMs));
    put(QStringLiteral("start-timeout"), seconds(s.startTimeoutMs));
    put(QStringLiteral("silence-timeout"), seconds(s.silenceTimeoutMs));
    if (s.waitsForVerdict())
        put(QStringLiteral("verdict-timeout"), seconds(s.verdictTimeoutMs));
    put(QStringLiteral("max-resends"), QString::number(s.maxResends));
    if (s.answerDelayMs != defaults.answerDelayMs)
        put(QStringLiteral("answer-delay"), QString::number(s.answerDelayMs));
    if (s.baudRate != defaults.baudRate)
        put(QStringLiteral("baud"), QString::number(s.baudRate));
    if (s.noRequest)
        put(QStringLiteral("no-request"), QStringLiteral("yes"));
    if (s.count > 0)
        put(QStringLiteral("count"), QString::number(s.count));
    if (!p.resultsFile.isEmpty())
        put(QStringLiteral("results"), place(p.resultsFile));
    if (!p.logDir.isEmpty())
        put(QStringLiteral("log-dir"), place(p.logDir));
    return text;
}

std::optional<QString> saveStationProfile(const StationProfile& profile, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return file.errorString();
    // The result of write needs no test of its own: QSaveFile remembers a failed write, and commit
    // then returns false and leaves the old file in place. The path goes along because relative
    // places depend on it.
    file.write(stationProfileText(profile, path).toUtf8());
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
