/*
 * Turns the command line of the records command into a RecordsOptions, or into a message and an
 * exit code. parseRecordsArguments describes the options to a QCommandLineParser, then checks and
 * copies their values in a fixed order: stray and repeated options, language, place of the
 * records, filters, format, report. A check that fails throws a Problem, which is caught at the
 * end and becomes a usage error, so half-filled options are not returned. The language is settled
 * early because the messages that follow are translated as they are made. parseWhen turns the
 * times into bounds, and asksForReport looks at the raw arguments before any parsing.
 */
#include "cli/RecordsOptions.h"

#include "cli/LanguageOption.h"
#include "line/LineServer.h"
#include "line/StationProfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Thrown and caught within parseRecordsArguments and its helper; the text is already translated
// and lacks the program's name, which usageError adds.
struct Problem {
    QString text;
};

// Translated on each call rather than kept in a constant, so it follows the translation in force
// at that moment. The rules it states are kept elsewhere, WHEN in parseWhen and the exit codes in
// RecordsCommand.h, and have to change together with them.
QString helpIntro() {
    return QCoreApplication::translate(
        "RecordsOptions",
        "Lists the records a line has kept of its units, newest first: what happened to a unit, what a station did,\n"
        "the yield of a day. The records are read from --records (an SQLite file, or the line's PostgreSQL server),\n"
        "or from a station profile's (--profile); one of them is needed.\n"
        "\n"
        "WHEN, for --since and --until: a date (2026-12-17, today, yesterday), a whole day of this computer's time;\n"
        "or a date and time (2026-12-17T08:00, \"2026-12-17 08:00:30\"), this computer's time unless a zone follows\n"
        "(2026-12-17T07:00Z, 2026-12-17T08:00+01:00). A record counts by the time it ended. --since takes records\n"
        "from that time (a date: from its midnight) on; --until takes records before that time, and a date includes\n"
        "its day: --since yesterday --until yesterday is all of yesterday, --until today is everything up to now.\n"
        "\n"
        "Formats: table (the default): ended (this computer's time), station, port, unit, result, error code and\n"
        "seconds in aligned columns, narrowed to fit a terminal. csv: every key of the record in columns (times in\n"
        "UTC, as the record has them), a header row, RFC 4180 with CR LF line ends, UTF-8 with a byte order mark,\n"
        "as Excel and other spreadsheets open it. json: one record per line, exactly as the results file has it.\n"
        "\n"
        "--summary: per day (of this computer's time) and station: units passed, failed and already upgraded, the\n"
        "yield (passed / (passed + failed)), units per hour (the day's records at that station over the hours from\n"
        "the first one's start to the last one's end, breaks included) and the three most frequent error codes with\n"
        "their counts; oldest day first.\n"
        "\n"
        "--report FILE.pdf: the shift report of the span (--since, --until) as a PDF of a page or a few, of one\n"
        "station (--station) or of every station in the records: stations, operators, images and their SHA-256,\n"
        "passed, failed, yield and already upgraded (as --summary counts them), the units per clock hour as a bar\n"
        "chart, the failures by error code, each port's counters and the slowest and fastest units. It takes the\n"
        "name only once it is written whole. Not with --format, --summary or --unit.\n"
        "\n"
        "Exit codes: 0 listed (also when no record matches) or the report written; 1 the records cannot be read, or\n"
        "the report cannot be written; 2 bad usage.");
}

// For options whose value may not be empty: "--unit=" parses without an error but gives an empty
// text, which is refused here.
QString optionValue(const QCommandLineParser& parser, const QString& name) {
    const QString value = parser.value(name);
    if (value.isEmpty())
        throw Problem{QCoreApplication::translate("RecordsOptions", "--%1 takes a value").arg(name)};
    return value;
}

} // namespace

// Returns an invalid QDateTime for text it cannot read. A date stands for a whole day, so the
// bound decides which of its ends is meant. With today as 2026-12-17, "yesterday" gives 2026-12-16
// 00:00 for Since and 2026-12-17 00:00 for Until, and the two together span exactly that day. With
// a time of day given, the bound makes no difference. today is passed in, so the result does not
// depend on the clock.
QDateTime parseWhen(const QString& text, WhenBound bound, const QDate& today) {
    const QString when = text.trimmed();
    QDate day;
    if (when.compare(QStringLiteral("today"), Qt::CaseInsensitive) == 0)
        day = today;
    else if (when.compare(QStringLiteral("yesterday"), Qt::CaseInsensitive) == 0)
        day = today.addDays(-1);
    else if (QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$")).match(when).hasMatch())
        day = QDate::fromString(when, Qt::ISODate);
    // A date of the right form that does not exist, such as 2026-02-30, is invalid here and fails
    // the next pattern too, as it has no time. startOfDay() gives the first moment the day has,
    // also where a clock change skips midnight.
    if (day.isValid())
        return bound == WhenBound::Since ? day.startOfDay() : day.addDays(1).startOfDay();
    // A date and a time, at least to the minute: an hour alone ("2026-12-17T08") is more likely a slip.
    if (!QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}[T ]\\d{2}:\\d{2}")).match(when).hasMatch())
        return {};
    // The pattern only covers the text up to the minutes; seconds, fractions and a zone are left
    // to Qt to accept or refuse. Without a zone the result is in local time.
    return QDateTime::fromString(when, Qt::ISODateWithMs);
}

// Runs before the application object is chosen, so it compares plain strings instead of using the
// parser. It errs towards true: "--report" standing as another option's value counts as well. Both
// spellings the parser takes, "--report FILE" and "--report=FILE", have to be recognised, or
// runRecordsCommand stops with qFatal.
bool asksForReport(const QStringList& arguments) {
    if (arguments.value(1) != QStringLiteral("records"))
        return false;
    // At least two arguments exist here, since value(1) was "records", so cbegin() + 2 is at most
    // the end.
    return std::any_of(arguments.cbegin() + 2, arguments.cend(), [](const QString& argument) {
        return argument == QStringLiteral("--report") || argument.startsWith(QStringLiteral("--report="));
    });
}

// Gives one of three outcomes: options with exit code 0, no options with the help text and 0, or
// no options with a usage error and 2. The caller has to look at options first, because exit code
// 0 alone does not mean there is something to run.
ParsedRecordsArguments parseRecordsArguments(const QStringList& arguments, const QDate& today,
                                             LanguageChoice* language) {
    // Only the file name is shown: "/usr/bin/velmora-cli" gives "velmora-cli records".
    const QString program =
        QFileInfo(arguments.value(0, QStringLiteral("velmora-cli"))).fileName() + QStringLiteral(" records");
    QCommandLineParser parser;
    parser.setApplicationDescription(helpIntro());
    parser.addHelpOption();
    // An entry with a value name at its end takes a value; "summary" has none and is a plain
    // switch. A new option that takes a value also belongs in the list of those refused when given
    // twice.
    parser.addOptions({
        {"records",
         QCoreApplication::translate(
             "RecordsOptions",
             "The records' database: an SQLite FILE (a station's own), or the line's PostgreSQL server as libpq names "
             "it (postgresql://host/db?sslmode=verify-full, service=NAME); the password is in libpq's password file "
             "(PGPASSFILE, ~/.pgpass), never here."),
         "FILE|URL"},
        {"profile",
         QCoreApplication::translate(
             "RecordsOptions",
             "The records of the station this profile describes: its records key, or the database beside the profile "
             "when it has none. --records, when given too, is the one read."),
         "FILE"},
        {"unit",
         QCoreApplication::translate("RecordsOptions", "Only this unit's records: its identity (device_id), exactly."),
         "ID"},
        {"station", QCoreApplication::translate("RecordsOptions", "Only this station's records: its name, exactly."),
         "NAME"},
        {"since", QCoreApplication::translate("RecordsOptions", "Only records that ended at WHEN or later."), "WHEN"},
        {"until",
         QCoreApplication::translate("RecordsOptions", "Only records that ended before WHEN (a date: up to its end)."),
         "WHEN"},
        {"format", QCoreApplication::translate("RecordsOptions", "table (the default), csv or json."), "FORMAT"},
        {"summary",
         QCoreApplication::translate(
             "RecordsOptions",
             "Per day and station: passed, failed, already upgraded, yield, units per hour, top error codes.")},
        {"report",
         QCoreApplication::translate("RecordsOptions",
                                     "The shift report of the records asked, as a PDF written to FILE."),
         "FILE"},
    });
    // Has to be added before helpText() is called, or the help would not list it.
    parser.addOption(LanguageOption::option());
    QString helpText = parser.helpText();
    // Qt's own usage line knows neither the word "records" nor that one of two options is needed,
    // so the text up to the first line end is replaced and the rest kept.
    helpText.replace(
        0, helpText.indexOf(u'\n'),
        //: The first line of the help: the option names, FILE and URL stay as they are
        QCoreApplication::translate("RecordsOptions", "Usage: %1 (--records FILE|URL | --profile FILE) [options]")
            .arg(program));
    // Program and problem go in with a single arg() call, so a "%1" typed by the user and quoted
    // in the problem stays as it is.
    const auto usageError = [&](const QString& problem) {
        return ParsedRecordsArguments{
            std::nullopt,
            QCoreApplication::translate("RecordsOptions", "%1: %2 (see '%1 --help')\n").arg(program, problem), 2};
    };

    // Past the program's name and "records".
    QStringList own = arguments.mid(2);
    // The parser takes the first entry for the program's name and skips it. "velmora-cli records
    // --unit SN7" is therefore parsed as "velmora-cli --unit SN7"; without the name in front,
    // "--unit" itself would be skipped.
    own.prepend(arguments.value(0));
    // parse() reports a failure instead of ending the process as process() would, so the caller
    // keeps control of the output and the exit code.
    if (!parser.parse(own))
        return usageError(parser.errorText());
    // parse() leaves acting on the help option to its caller. Asked before the checks below, so
    // --help works without naming any records.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        return {std::nullopt, helpText, 0};

    RecordsOptions options;
    try {
        // "records" itself was cut off above, so any word left over that belongs to no option is a
        // mistake.
        if (!parser.positionalArguments().isEmpty())
            throw Problem{QCoreApplication::translate("RecordsOptions", "'%1' is no option of records")
                              .arg(parser.positionalArguments().first())};
        // Given twice, all but the last would be dropped without a word.
        for (const QString& once : {QStringLiteral("records"), QStringLiteral("profile"), QStringLiteral("unit"),
                                    QStringLiteral("station"), QStringLiteral("since"), QStringLiteral("until"),
                                    QStringLiteral("format"), QStringLiteral("language"), QStringLiteral("report")})
            if (parser.values(once).size() > 1)
                throw Problem{QCoreApplication::translate("RecordsOptions", "--%1 is given twice").arg(once)};
        // From here on, every word is in the language asked for.
        if (parser.isSet(QStringLiteral("language")))
            if (const std::optional<QString> problem =
                    LanguageOption::speak(language, parser.value(QStringLiteral("language"))))
                throw Problem{*problem};

        // --records wins over --profile. The profile is then not opened at all, so its language is
        // not applied and a fault in it goes unnoticed.
        if (parser.isSet(QStringLiteral("records"))) {
            options.place = optionValue(parser, QStringLiteral("records"));
            // Checked before the place is used anywhere, so a refused name gets no further than
            // this usage error.
            if (const std::optional<QString> problem = LineServer::problemWith(options.place))
                throw Problem{*problem};
        } else if (parser.isSet(QStringLiteral("profile"))) {
            const std::variant<StationProfile, QString> read =
                readStationProfile(optionValue(parser, QStringLiteral("profile")), ProfileImage::NotNeeded);
            if (const QString* problem = std::get_if<QString>(&read))
                throw Problem{*problem};
            // Refers into read, so it is valid only within this block; what is needed of it is
            // copied into options.
            const StationProfile& profile = std::get<StationProfile>(read);
            // An explicit --language comes before the profile's. The switch happens here so that
            // the messages of the checks below are in the profile's language.
            if (!parser.isSet(QStringLiteral("language")) && !profile.language.isEmpty())
                if (const std::optional<QString> problem = LanguageOption::speak(language, profile.language))
                    throw Problem{*problem};
            // Where the station itself keeps them, whichever face runs it.
            options.place = profile.records.isEmpty() ? defaultRecordsDatabase(profile.path) : profile.records;
        } else {
            throw Problem{QCoreApplication::translate("RecordsOptions",
                                                      "name the records with --records FILE|URL or --profile FILE")};
        }

        RecordsQuery& query = options.query;
        if (parser.isSet(QStringLiteral("unit")))
            query.unit = optionValue(parser, QStringLiteral("unit"));
        if (parser.isSet(QStringLiteral("station")))
            query.station = optionValue(parser, QStringLiteral("station"));
        // Both bounds take the same path; only the option's name, the end of a day that is meant
        // and the field filled differ.
        for (const WhenBound bound : {WhenBound::Since, WhenBound::Until}) {
            const QString name = bound == WhenBound::Since ? QStringLiteral("since") : QStringLiteral("until");
            if (!parser.isSet(name))
                continue;
            // Read without optionValue: an empty text is no time either, and the message below
            // shows what to give instead.
            const QString text = parser.value(name);
            const QDateTime when = parseWhen(text, bound, today);
            if (!when.isValid())
                throw Problem{QCoreApplication::translate(
                                  "RecordsOptions", "--%1 '%2' is no date or time: give 2026-12-17, today, yesterday, "
                                                    "2026-12-17T08:00 or 2026-12-17T07:00Z")
                                  .arg(name, text)};
            (bound == WhenBound::Since ? query.since : query.until) = when;
        }
        // The span includes since but not until, so equal bounds hold nothing. With today as
        // 2026-12-17, "--since today --until yesterday" gives 2026-12-17 00:00 twice and is
        // refused, while "--since today --until today" runs to 2026-12-18 00:00 and passes. A
        // bound that was not given is invalid and leaves its side open.
        if (query.since.isValid() && query.until.isValid() && query.since >= query.until)
            throw Problem{QCoreApplication::translate("RecordsOptions",
                                                      "--since %1 is not before --until %2: no record could match")
                              .arg(parser.value(QStringLiteral("since")), parser.value(QStringLiteral("until")))};

        if (parser.isSet(QStringLiteral("format"))) {
            // Compared exactly, so "CSV" is refused. Without --format, options.format keeps its
            // initial value.
            const QString format = parser.value(QStringLiteral("format"));
            if (format == QStringLiteral("table"))
                options.format = RecordsOptions::Format::Table;
            else if (format == QStringLiteral("csv"))
                options.format = RecordsOptions::Format::Csv;
            else if (format == QStringLiteral("json"))
                options.format = RecordsOptions::Format::Json;
            else
                throw Problem{QCoreApplication::translate("RecordsOptions", "--format is table, csv or json, not '%1'")
                                  .arg(format)};
        }
        // Goes with each of the three formats, but not with --report.
        options.summary = parser.isSet(QStringLiteral("summary"));
        if (parser.isSet(QStringLiteral("report"))) {
            // A non-empty path is also what tells runRecordsCommand to write a report instead of a
            // listing, so an empty one must not get through.
            options.report = optionValue(parser, QStringLiteral("report"));
            // A report is a page of its own: it has no format, and it sums up a span, not a unit.
            for (const QString& other : {QStringLiteral("format"), QStringLiteral("summary"), QStringLiteral("unit")})
                if (parser.isSet(other))
                    throw Problem{QCoreApplication::translate("RecordsOptions", "--report and --%1 do not go together")
                                      .arg(other)};
        }
    } catch (const Problem& problem) {
        // The one place where a failed check becomes a result; the options filled so far are
        // dropped.
        return usageError(problem.text);
    }
    return {options, {}, 0};
}
