/*
 * Reads a station's profile, a text of "key = value" lines, into its settings and writes settings
 * back in the same form. Each key is handled either here or by LineOptions, which applies it to
 * the line's settings; checks that need the whole text follow once all lines are read. The first
 * problem ends the reading: it is thrown as a Problem, caught in the same function and returned as
 * a message. Saving runs the new text through that same reader before it touches the file. Paths
 * are absolute in memory, and relative to the profile's folder in the file where they lie below
 * it.
 */
#include "line/StationProfile.h"

#include "line/LineOptions.h"
#include "line/LineServer.h"
#include "line/LockPassword.h"
#include "serial/PortName.h"
#include "text/LanguageChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

constexpr qsizetype kMostPorts = 32; // as many tiles as a screen shows legibly

// The keys parseStationProfile handles in branches of its own. A key added here needs a branch
// there too, or it falls through to LineOptions::apply at the end of the chain.
const QStringList kOwnKeys{QStringLiteral("name"),    QStringLiteral("image"),           QStringLiteral("sha256"),
                           QStringLiteral("port"),    QStringLiteral("results"),         QStringLiteral("log-dir"),
                           QStringLiteral("records"), QStringLiteral("records-journal"), QStringLiteral("operator"),
                           QStringLiteral("lock"),    QStringLiteral("language")};

// Decides whether a second line with the same key adds a value or is an error. A switch is not
// among the settings with values, so it does not repeat.
bool repeats(const QString& key) {
    if (key == QStringLiteral("port"))
        return true;
    for (const LineOptions::Setting& s : LineOptions::settingsWithValues())
        if (s.name == key)
            return s.repeats;
    return false;
}

// Must accept each key that entriesOf writes, or a saved profile could not be read back.
bool known(const QString& key) {
    if (kOwnKeys.contains(key) || LineOptions::switches().contains(key))
        return true;
    for (const LineOptions::Setting& s : LineOptions::settingsWithValues())
        if (s.name == key)
            return true;
    return false;
}

// Thrown and caught within parseStationProfile only; lines count from 1, which leaves 0 free for
// the whole file.
struct Problem {
    int line; // 0: the file as a whole
    QString reason;
};

// Where a comment starts in a line, or -1: a # at the start or after white space. A # inside a word stays, as in
// "Line#3".
qsizetype commentStart(const QString& line) {
    for (qsizetype i = 0; i < line.size(); ++i)
        if (line.at(i) == u'#' && (i == 0 || line.at(i - 1).isSpace()))
            return i;
    return -1;
}

// Why a value written as "key = value" would not read back as itself.
std::optional<QString> unwritable(const QString& key, const QString& value) {
    if (value.contains(u'\n') || value.contains(u'\r'))
        //: %1 is a key of the profile, %2 its value
        return QCoreApplication::translate("StationProfile",
                                           "%1 '%2' cannot be saved: a value in a profile is one line")
            .arg(key, value);
    // The blank added in front stands for the one after the equals sign in the file. Without it a
    // value such as "#3" would only seem to be caught by its position; with it the # is found at
    // 1, just as the reader will find it.
    if (commentStart(u' ' + value) >= 0)
        return QCoreApplication::translate(
                   "StationProfile", "%1 '%2' cannot be saved: in a profile a # after white space starts a comment")
            .arg(key, value);
    return std::nullopt;
}

using Entry = std::pair<QString, QString>; // key, value

// The profile's keys and values as its file gives them, paths relative to where it is saved when below that
// folder. A key the profile was given stays, even with the value a station takes without it.
QList<Entry> entriesOf(const StationProfile& p, const QString& savedAt) {
    const QDir folder = QFileInfo(savedAt).absoluteDir();
    // For a profile in /line, /line/img/a.bin becomes img/a.bin, so the folder can be moved as a
    // whole. /images/a.bin would become ../images/a.bin and is kept as it was given instead.
    const auto place = [&folder](const QString& path) {
        const QString relative = folder.relativeFilePath(path);
        return relative.startsWith(QStringLiteral("..")) ? path : relative;
    };
    QList<Entry> entries;
    const auto put = [&entries](const QString& key, const QString& value) { entries.append({key, value}); };
    if (!p.name.isEmpty())
        put(QStringLiteral("name"), p.name);
    // The image and its digest are written even when empty; the reader then refuses the text, and
    // saveStationProfile reports that instead of storing it.
    put(QStringLiteral("image"), place(p.image));
    put(QStringLiteral("sha256"), QString::fromLatin1(p.sha256));
    for (const QString& port : p.ports)
        put(QStringLiteral("port"), port);
    const LineSettings& s = p.line;
    const LineSettings defaults;
    const auto kept = [&p](const QString& key, bool notDefault) { return notDefault || p.given.contains(key); };
    // The enum's number is the index into this list, and into the one for scans below, so the
    // words must stand in the order of the enum's values.
    const QStringList modes{QStringLiteral("replug"), QStringLiteral("output"), QStringLiteral("enter")};
    put(QStringLiteral("next-device"), modes.at(int(s.nextDevice)));
    const QStringList scans{QStringLiteral("off"), QStringLiteral("required"), QStringLiteral("match")};
    if (kept(QStringLiteral("scan"), s.scan != Scan::Off))
        put(QStringLiteral("scan"), scans.at(int(s.scan)));
    if (!s.scanPattern.isEmpty())
        put(QStringLiteral("scan-pattern"), s.scanPattern);
    // The settings hold milliseconds and the profile seconds: 1500 is written as 1.5 and 2000 as
    // 2.
    const auto seconds = [](int ms) { return QString::number(ms / 1000.0); };
    if (!s.readyText.isEmpty())
        put(QStringLiteral("ready-text"), s.readyText);
    for (const QString& t : s.passTexts)
        put(QStringLiteral("pass-text"), t);
    for (const QString& t : s.failTexts)
        put(QStringLiteral("fail-text"), t);
    if (!s.idPattern.isEmpty())
        put(QStringLiteral("id-pattern"), s.idPattern);
    put(QStringLiteral("answer-timeout"), seconds(s.answerTimeoutMs));
    put(QStringLiteral("start-timeout"), seconds(s.startTimeoutMs));
    put(QStringLiteral("silence-timeout"), seconds(s.silenceTimeoutMs));
    // The other timeouts are written at any value; this one is left out when the line waits for no
    // verdict.
    if (s.waitsForVerdict())
        put(QStringLiteral("verdict-timeout"), seconds(s.verdictTimeoutMs));
    put(QStringLiteral("max-resends"), QString::number(s.maxResends));
    if (kept(QStringLiteral("answer-delay"), s.answerDelayMs != defaults.answerDelayMs))
        put(QStringLiteral("answer-delay"), QString::number(s.answerDelayMs));
    if (kept(QStringLiteral("baud"), s.baudRate != defaults.baudRate))
        put(QStringLiteral("baud"), QString::number(s.baudRate));
    // A switch is written only when it is on. The reader takes "no" the same as a missing key, so
    // leaving it out says the same.
    if (s.noRequest)
        put(QStringLiteral("no-request"), QStringLiteral("yes"));
    if (s.count > 0)
        put(QStringLiteral("count"), QString::number(s.count));
    if (!p.resultsFile.isEmpty())
        put(QStringLiteral("results"), place(p.resultsFile));
    if (!p.logDir.isEmpty())
        put(QStringLiteral("log-dir"), place(p.logDir));
    // The value is either a server or a file. Only a file goes through place(), which would treat
    // a server's address as a path.
    if (!p.records.isEmpty())
        put(QStringLiteral("records"), LineServer::namesServer(p.records) ? p.records : place(p.records));
    if (!p.recordsJournal.isEmpty())
        put(QStringLiteral("records-journal"), place(p.recordsJournal));
    if (s.reupgrade)
        put(QStringLiteral("reupgrade"), QStringLiteral("yes"));
    if (p.askOperator)
        put(QStringLiteral("operator"), QStringLiteral("ask"));
    if (!p.lock.isEmpty())
        put(QStringLiteral("lock"), p.lock);
    if (!p.language.isEmpty())
        put(QStringLiteral("language"), p.language);
    return entries;
}

QString cannotBeWritten(const QString& path, const QSaveFile& file) {
    return QCoreApplication::translate("StationProfile", "%1 cannot be written: %2").arg(path, file.errorString());
}

} // namespace

// Only the last suffix is dropped: "hall.a.profile" gives "hall.a.records.db" in the same folder.
// The name is only worked out here; no file is looked for or made.
QString defaultRecordsDatabase(const QString& profilePath) {
    const QFileInfo profile(profilePath);
    return profile.absoluteDir().filePath(profile.completeBaseName() + QStringLiteral(".records.db"));
}

// A problem found by checkUpgradeImage is passed on unchanged; the digests are compared only for
// an image that passed.
std::variant<UpgradeImage, QString> checkProfileImage(const QString& path, const QByteArray& sha256) {
    std::variant<UpgradeImage, QString> checked = checkUpgradeImage(path);
    // The given digest is put in lower case first, so its spelling does not matter. The image's
    // own is compared as it stands and has to be lower-case hexadecimal to match. The message
    // shows the first 12 digits of each.
    if (const UpgradeImage* image = std::get_if<UpgradeImage>(&checked); image && image->sha256 != sha256.toLower())
        return QCoreApplication::translate("StationProfile",
                                           "%1 is not the image the profile names: its SHA-256 is %2..., the "
                                           "profile's %3...")
            .arg(path, QString::fromLatin1(image->sha256.left(12)), QString::fromLatin1(sha256.left(12).toLower()));
    return checked;
}

// The Text mode turns Windows line ends into plain ones before the content is split into lines. A
// file that cannot be opened gives the path and the system's reason, with no line number.
std::variant<StationProfile, QString> readStationProfile(const QString& path, ProfileImage image) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    return parseStationProfile(QString::fromUtf8(file.readAll()), path, image);
}

// The path is not opened here: it gives the folder that relative paths start from and heads the
// messages. That lets saveStationProfile check a text before there is a file for it.
std::variant<StationProfile, QString> parseStationProfile(const QString& content, const QString& path,
                                                          ProfileImage imageCheck) {
    StationProfile p;
    p.path = QFileInfo(path).absoluteFilePath();
    // Set ahead of the lines, so that the settings applied below and LineOptions::check find it
    // on.
    p.line.loop = true;
    const QDir folder = QFileInfo(path).absoluteDir();
    // Where each key stood last, for problems that show only after the loop. A key that was never
    // given yields 0, which reports the file as a whole.
    QMap<QString, int> lineOf;
    try {
        int number = 0;
        for (const QString& raw : content.split(u'\n')) {
            // Counted before blank and comment lines are skipped, so that the number matches what
            // an editor shows.
            ++number;
            const QString text = raw.left(commentStart(raw)).trimmed(); // left(-1): the whole line
            if (text.isEmpty())
                continue;
            // The first equals sign divides the line, so a value may hold more of them:
            // "id-pattern = id=(.+)" has the value "id=(.+)".
            const qsizetype equals = text.indexOf(u'=');
            if (equals < 0)
                //: 'key = value' is the form of a profile's lines, as it is written
                throw Problem{number,
                              QCoreApplication::translate("StationProfile", "'%1' is no 'key = value' line").arg(text)};
            const QString key = text.left(equals).trimmed();
            const QString value = text.mid(equals + 1).trimmed();
            if (!known(key))
                throw Problem{number, QCoreApplication::translate("StationProfile", "unknown key '%1'").arg(key)};
            // This has to come before the insert below, or each key would count as its own
            // repetition.
            if (p.given.contains(key) && !repeats(key))
                throw Problem{number, QCoreApplication::translate("StationProfile", "%1 is given twice").arg(key)};
            p.given.insert(key);
            lineOf.insert(key, number);
            if (key == QStringLiteral("name")) {
                p.name = value;
                // The name is kept twice, for the profile and for the line's settings; entriesOf
                // saves only p.name.
                p.line.station = value;
            } else if (key == QStringLiteral("image")) {
                // An empty value must stay empty: absoluteFilePath would turn it into the folder
                // itself, and the check for a missing image after the loop would not notice. A
                // path that is already absolute is kept.
                p.image = value.isEmpty() ? QString() : folder.absoluteFilePath(value);
            } else if (key == QStringLiteral("sha256")) {
                // An empty value fails here as well, so an empty sha256 after the loop means that
                // the key was not given.
                if (!QRegularExpression(QStringLiteral("^[0-9a-fA-F]{64}$")).match(value).hasMatch())
                    //: "sha256" is the profile's key, as it is written
                    throw Problem{number, QCoreApplication::translate("StationProfile",
                                                                      "sha256 takes 64 hexadecimal digits, not '%1'")
                                              .arg(value)};
                p.sha256 = value.toLatin1().toLower();
            } else if (key == QStringLiteral("port")) {
                // Tested before the port is added: with the limit at 32, the 32nd port still finds
                // 31 in the list and goes in, and the 33rd is refused at its own line.
                if (p.ports.size() == kMostPorts)
                    throw Problem{number,
                                  QCoreApplication::translate("StationProfile", "a station takes at most %1 ports")
                                      .arg(kMostPorts)};
                p.ports << value;
                // The whole list is checked again after each port, so the message points at the
                // line whose port brought the problem in.
                if (const std::optional<QString> problem = portListProblem(p.ports))
                    throw Problem{number, *problem};
            } else if (key == QStringLiteral("results") || key == QStringLiteral("log-dir") ||
                       key == QStringLiteral("records-journal")) {
                // Here path is a reference to the chosen field and hides the function's parameter
                // of that name. An empty value leaves the field empty, and entriesOf then writes
                // no line for it.
                QString& path = key == QStringLiteral("results")   ? p.resultsFile
                                : key == QStringLiteral("log-dir") ? p.logDir
                                                                   : p.recordsJournal;
                path = value.isEmpty() ? QString() : folder.absoluteFilePath(value);
            } else if (key == QStringLiteral("operator")) {
                // There is no value for "off": a station that does not ask leaves the key out.
                if (value != QStringLiteral("ask"))
                    //: "operator" is the profile's key and "ask" its value, as they are written
                    throw Problem{
                        number, QCoreApplication::translate(
                                    "StationProfile", "operator is ask (Start asks who works at the station), not '%1'")
                                    .arg(value)};
                p.askOperator = true;
            } else if (key == QStringLiteral("records")) {
                if (const std::optional<QString> problem = LineServer::problemWith(value))
                    throw Problem{number, *problem};
                // A server's address is stored as written, and an empty value stays empty;
                // anything else is a file, taken from the profile's folder.
                p.records = value.isEmpty() || LineServer::namesServer(value) ? value : folder.absoluteFilePath(value);
            } else if (key == QStringLiteral("language")) {
                if (const std::optional<QString> problem = LanguageChoice::problemWith(value))
                    throw Problem{number, *problem};
                p.language = value;
            } else if (key == QStringLiteral("lock")) {
                if (const std::optional<QString> problem = LockPassword::problemWith(value))
                    throw Problem{number, *problem};
                p.lock = value;
            } else if (LineOptions::switches().contains(key)) {
                // The words are compared exactly, so "Yes" or "1" is refused.
                if (value != QStringLiteral("yes") && value != QStringLiteral("no"))
                    //: %1 is a key of the profile; yes and no are the values it takes, as they are written
                    throw Problem{
                        number,
                        QCoreApplication::translate("StationProfile", "%1 is yes or no, not '%2'").arg(key, value)};
                // A "no" applies nothing and takes the key back out of the given ones, so
                // LineOptions::check judges the profile as if the line were not there.
                if (value == QStringLiteral("yes"))
                    LineOptions::apply(p.line, key, value, {});
                else
                    p.given.remove(key);
            } else if (const std::optional<QString> problem = LineOptions::apply(p.line, key, value, {})) {
                throw Problem{number, *problem};
            }
        }
        // Covers both a missing key, reported for the file as a whole, and an empty value,
        // reported at its line.
        if (p.image.isEmpty())
            throw Problem{lineOf.value(QStringLiteral("image")),
                          QCoreApplication::translate("StationProfile", "the profile names no image")};
        if (p.sha256.isEmpty())
            //: "sha256" is the profile's key, as it is written
            throw Problem{0, QCoreApplication::translate("StationProfile", "the profile gives no sha256 of its image")};
        if (p.ports.isEmpty())
            throw Problem{0, QCoreApplication::translate("StationProfile", "the profile names no port")};
        // Runs after the loop because keys may come in any order: how settings go together can be
        // judged only once all of them are known.
        if (const std::optional<QString> problem = LineOptions::check(p.line, p.given, {}))
            throw Problem{0, *problem};
        // The image is looked at last, when the text itself has passed, and only if the caller
        // asked for it.
        if (imageCheck == ProfileImage::Checked) {
            const std::variant<UpgradeImage, QString> image = checkProfileImage(p.image, p.sha256);
            if (const QString* problem = std::get_if<QString>(&image))
                throw Problem{lineOf.value(QStringLiteral("image")), *problem};
        }
    } catch (const Problem& problem) {
        return problem.line ? QStringLiteral("%1:%2: %3").arg(path).arg(problem.line).arg(problem.reason)
                            : QStringLiteral("%1: %2").arg(path, problem.reason);
    }
    return p;
}

// On success the caller gets the profile as read back from the new text, not the one passed in:
// its path is the saved file's and its image path is absolute. On failure it gets the reason.
std::variant<StationProfile, QString> saveStationProfile(const StationProfile& profile, const QString& path) {
    QString text =
        QStringLiteral("# Velmora station profile: velmora-station opens it, velmora-cli --profile takes it.\n");
    for (const auto& [key, value] : entriesOf(profile, path)) {
        // Checked before the lines are joined, as the reader could not tell afterwards: the name
        // "A #2" would come back as "A" without an error, and a line break would make the rest of
        // the value a line of its own.
        if (const std::optional<QString> problem = unwritable(key, value))
            return QStringLiteral("%1: %2").arg(path, *problem);
        text += QStringLiteral("%1 = %2\n").arg(key, value);
    }
    // What the station would refuse is said now and never reaches the disk, where it would stop the next Start.
    std::variant<StationProfile, QString> read = parseStationProfile(text, path);
    if (std::holds_alternative<QString>(read))
        return read;
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failed save
    // leaves the earlier profile as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return cannotBeWritten(path, file);
    file.write(text.toUtf8());
    // commit() also fails when an earlier write did, which is why the result of write() is not
    // tested on its own.
    if (!file.commit())
        return cannotBeWritten(path, file);
    return read;
}
