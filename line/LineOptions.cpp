#include "line/LineOptions.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>

namespace {

constexpr double kLongestTimeoutSeconds = 24 * 3600;

std::optional<int> seconds(const QString& value) {
    bool ok = false;
    const double s = value.toDouble(&ok);
    if (!ok || !std::isfinite(s) || s <= 0 || s > kLongestTimeoutSeconds)
        return std::nullopt;
    // To the microsecond first: 2.007 s is 2007.0000000000002 ms in binary, and must not become 2008. What is left
    // of a millisecond rounds up, so that no time-out comes before its time.
    return int(std::ceil(std::round(s * 1e6) / 1000.0));
}

// Both limits are included. toInt() also fails on "1.5" and on numbers too big for an int, so
// these are refused, not cut down.
std::optional<int> wholeNumber(const QString& value, int min, int max) {
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < min || n > max)
        return std::nullopt;
    return n;
}

QString noRegularExpression(const QString& option, const QString& value, const QRegularExpression& re) {
    return QCoreApplication::translate("LineOptions", "%1 '%2' is no regular expression: %3")
        .arg(option, value, re.errorString());
}

} // namespace

namespace LineOptions {

const QList<Setting>& settingsWithValues() {
    static const QList<Setting> all{
        {QStringLiteral("baud"), QStringLiteral("N")},
        {QStringLiteral("ready-text"), QStringLiteral("TEXT")},
        {QStringLiteral("answer-timeout"), QStringLiteral("S")},
        {QStringLiteral("start-timeout"), QStringLiteral("S")},
        {QStringLiteral("silence-timeout"), QStringLiteral("S")},
        {QStringLiteral("max-resends"), QStringLiteral("N")},
        {QStringLiteral("answer-delay"), QStringLiteral("MS")},
        {QStringLiteral("pass-text"), QStringLiteral("TEXT"), true},
        {QStringLiteral("fail-text"), QStringLiteral("TEXT"), true},
        {QStringLiteral("verdict-timeout"), QStringLiteral("S")},
        {QStringLiteral("id-pattern"), QStringLiteral("REGEX")},
        {QStringLiteral("next-device"), QStringLiteral("HOW")},
        {QStringLiteral("scan"), QStringLiteral("HOW")},
        {QStringLiteral("scan-pattern"), QStringLiteral("REGEX")},
        {QStringLiteral("count"), QStringLiteral("N")},
    };
    return all;
}

const QStringList& switches() {
    static const QStringList all{QStringLiteral("no-request"), QStringLiteral("reupgrade")};
    return all;
}

std::optional<QString> apply(LineSettings& s, const QString& name, const QString& value, const QString& prefix) {
    const QString option = prefix + name;
    const auto secondsInto = [&](int& ms) -> std::optional<QString> {
        if (const std::optional<int> v = seconds(value)) {
            ms = *v;
            return std::nullopt;
        }
        //: %1 is the setting's name (--answer-timeout on the command line, answer-timeout in a profile)
        return QCoreApplication::translate("LineOptions", "%1 takes a number of seconds above 0 and up to %2, not '%3'")
            .arg(option)
            .arg(kLongestTimeoutSeconds)
            .arg(value);
    };
    const auto numberInto = [&](int& n, int min, int max) -> std::optional<QString> {
        if (const std::optional<int> v = wholeNumber(value, min, max)) {
            n = *v;
            return std::nullopt;
        }
        //: %1 is the setting's name (--baud on the command line, baud in a profile)
        return QCoreApplication::translate("LineOptions", "%1 takes a whole number from %2 to %3, not '%4'")
            .arg(option)
            .arg(min)
            .arg(max)
            .arg(value);
    };
    if (name == QStringLiteral("baud"))
        return numberInto(s.baudRate, 50, 4000000);
    if (name == QStringLiteral("answer-timeout"))
        return secondsInto(s.answerTimeoutMs);
    if (name == QStringLiteral("start-timeout"))
        return secondsInto(s.startTimeoutMs);
    if (name == QStringLiteral("silence-timeout"))
        return secondsInto(s.silenceTimeoutMs);
    if (name == QStringLiteral("verdict-timeout"))
        return secondsInto(s.verdictTimeoutMs);
    if (name == QStringLiteral("max-resends"))
        return numberInto(s.maxResends, 1, 1000);
    if (name == QStringLiteral("answer-delay"))
        return numberInto(s.answerDelayMs, 0, 10000);
    if (name == QStringLiteral("count"))
        return numberInto(s.count, 1, 1000000000);
    if (name == QStringLiteral("ready-text")) {
        if (value.isEmpty())
            return QCoreApplication::translate("LineOptions", "%1 takes a text to wait for").arg(option);
        s.readyText = value;
        return std::nullopt;
    }
    if (name == QStringLiteral("pass-text") || name == QStringLiteral("fail-text")) {
        if (value.isEmpty())
            return QCoreApplication::translate("LineOptions", "%1 takes a text to look for").arg(option);
        (name == QStringLiteral("pass-text") ? s.passTexts : s.failTexts) << value;
        return std::nullopt;
    }
    if (name == QStringLiteral("id-pattern")) {
        const QRegularExpression re(value);
        if (!re.isValid())
            return noRegularExpression(option, value, re);
        if (re.captureCount() < 1)
            //: The example in quotes is a regular expression, as it is written
            return QCoreApplication::translate(
                       "LineOptions", "%1 '%2' needs a capture group around the identity, as in 'Serial: (\\S+)'")
                .arg(option, value);
        s.idPattern = value;
        return std::nullopt;
    }
    if (name == QStringLiteral("next-device")) {
        const QMap<QString, NextDevice> modes{{QStringLiteral("replug"), NextDevice::Replug},
                                              {QStringLiteral("output"), NextDevice::Output},
                                              {QStringLiteral("enter"), NextDevice::Enter}};
        if (!modes.contains(value))
            //: replug, output and enter are the setting's values, as they are written
            return QCoreApplication::translate("LineOptions", "%1 is replug, output or enter, not '%2'")
                .arg(option, value);
        s.nextDevice = modes.value(value);
        return std::nullopt;
    }
    if (name == QStringLiteral("scan")) {
        const QMap<QString, Scan> modes{{QStringLiteral("off"), Scan::Off},
                                        {QStringLiteral("required"), Scan::Required},
                                        {QStringLiteral("match"), Scan::Match}};
        if (!modes.contains(value))
            //: required, match and off are the setting's values, as they are written
            return QCoreApplication::translate("LineOptions", "%1 is required, match or off, not '%2'")
                .arg(option, value);
        s.scan = modes.value(value);
        return std::nullopt;
    }
    if (name == QStringLiteral("scan-pattern")) {
        const QRegularExpression re(value);
        if (value.isEmpty() || !re.isValid())
            return noRegularExpression(option, value, re);
        s.scanPattern = value;
        return std::nullopt;
    }
    if (name == QStringLiteral("no-request")) {
        s.noRequest = true;
        return std::nullopt;
    }
    if (name == QStringLiteral("reupgrade")) {
        s.reupgrade = true;
        return std::nullopt;
    }
    return QCoreApplication::translate("LineOptions", "%1 is no setting of the line").arg(option);
}

std::optional<QString> check(const LineSettings& s, const QSet<QString>& given, const QString& prefix) {
    if (s.noRequest && given.contains(QStringLiteral("ready-text")))
        //: %1 is "--" on the command line and nothing in a profile: %1ready-text is the setting's name
        return QCoreApplication::translate(
                   "LineOptions", "%1ready-text waits for the answer to a request that %1no-request does not send")
            .arg(prefix);
    // A line that holds a fail text fails the device: a text that is both could never pass one.
    for (const QString& text : s.passTexts)
        if (s.failTexts.contains(text))
            //: %2 is "--" on the command line and nothing in a profile: %2pass-text is the setting's name
            return QCoreApplication::translate("LineOptions", "'%1' is both a %2pass-text and a %2fail-text")
                .arg(text, prefix);
    if (given.contains(QStringLiteral("scan-pattern")) && s.scan == Scan::Off)
        //: %1 is "--" on the command line and nothing in a profile; required and match are values, as written
        return QCoreApplication::translate(
                   "LineOptions",
                   "%1scan-pattern checks the labels that %1scan asks for: give %1scan required or match")
            .arg(prefix);
    if (s.scan == Scan::Match && s.idPattern.isEmpty())
        //: %1 is "--" on the command line and nothing in a profile; match is a value, as written
        return QCoreApplication::translate(
                   "LineOptions",
                   "%1scan match compares the label with the identity the unit prints: give %1id-pattern")
            .arg(prefix);
    if (s.scan != Scan::Off && !s.loop)
        //: %1 is "--" on the command line and nothing in a profile: %1scan is the setting's name
        return QCoreApplication::translate("LineOptions",
                                           "%1scan asks for each unit's label in a production loop: give %1loop")
            .arg(prefix);
    if (given.contains(QStringLiteral("verdict-timeout")) && !s.waitsForVerdict())
        //: %1 is "--" on the command line and nothing in a profile: %1verdict-timeout is the setting's name
        return QCoreApplication::translate("LineOptions",
                                           "%1verdict-timeout waits for %1pass-text or %1fail-text: give one")
            .arg(prefix);
    return std::nullopt;
}

} // namespace LineOptions
