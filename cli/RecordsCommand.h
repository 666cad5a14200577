#pragma once

#include "line/RecordsQuery.h"
#include "text/LanguageChoice.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// velmora-cli records: the line's records, listed or summed up on stdout, or their shift report written as a PDF
// (which needs a QGuiApplication: asksForReport() tells beforehand). arguments: the program's name, "records",
// then its options; language: put into the language they or their profile name. The exit code: 0 listed (also
// none) or the report written, 1 the records cannot be read or the report cannot be written, 2 bad usage.
int runRecordsCommand(const QStringList& arguments, LanguageChoice* language);

inline constexpr int kRecordsListed = 0;
inline constexpr int kRecordsUnreadable = 1;
inline constexpr int kRecordsReportNotWritten = 1;
inline constexpr int kRecordsUsageError = 2;

// Every record the query matches, newest first, handed over a page at a time of about pageSize: a year of a
// line's records is never held at once. Each page asks for the records up to the last one's end, that
// millisecond included and its records seen already left out, so that each record comes once however many end
// in the same millisecond. Why they cannot be read, when they cannot.
std::optional<QString> readRecordPages(const QString& place, RecordsQuery query, int pageSize,
                                       const std::function<void(const QList<ResultRecord>& page)>& take);
