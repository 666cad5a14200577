#pragma once

#include "flow/ParsedArguments.h"
#include "line/RecordsQuery.h"
#include "text/LanguageChoice.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// What velmora-cli records is asked: where the records are, which of them, and how to show them.
struct RecordsOptions {
    enum class Format { Table, Csv, Json };

    QString place; // an SQLite file or the line's server, as selectRecords() takes it
    RecordsQuery query;
    Format format = Format::Table;
    bool summary = false;
    QString report; // the shift report's PDF; none when empty
};

// velmora-cli records' command line (the program's name, "records", then its options): 0 for --help (printed
// on stdout), 2 for a usage error (one line for stderr). today: the local date that "today" means. language: put
// into the language the command line or its profile names, from the moment that is known; none leaves it alone.
using ParsedRecordsArguments = ParsedArguments<RecordsOptions>;
ParsedRecordsArguments parseRecordsArguments(const QStringList& arguments, const QDate& today,
                                             LanguageChoice* language = nullptr);

// Whether velmora-cli records' arguments (the program's name, "records", then its options) ask for a shift report,
// which draws with fonts and so needs a QGuiApplication: asked before the application is made.
bool asksForReport(const QStringList& arguments);

// A time as the operator writes it for --since and --until: a date ("2026-12-17", "today", "yesterday"), which
// is a whole day of this computer's time, or a date and time ("2026-12-17T08:00", "2026-12-17 08:00:30",
// "2026-12-17T07:00Z", "2026-12-17T08:00+01:00"), this computer's time unless it gives its zone. As --since a
// day starts at its midnight; as --until a day is included, up to the next midnight, and a time is not. Invalid
// when it is none of these.
enum class WhenBound { Since, Until };
QDateTime parseWhen(const QString& text, WhenBound bound, const QDate& today);
