/*
 * Carries a records command from its arguments to an exit code. runRecordsCommand has
 * readRecordPages fetch the matching records page by page and passes each page to one of two
 * sinks: Output, which prints a listing or a summary, or a ShiftReport, which ReportPdf then
 * writes to a file. Output writes CSV and JSON rows as the pages come but holds table rows and
 * summary figures back, so finish() has to follow the last page. Listings go to stdout; errors and
 * the word that a report was written go to stderr.
 */
#include "cli/RecordsCommand.h"

#include "cli/CsvText.h"
#include "cli/RecordsListing.h"
#include "cli/RecordsOptions.h"
#include "cli/RecordsSummary.h"
#include "cli/Terminal.h"
#include "line/LineServer.h"
#include "report/ReportPdf.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <cstdio>

namespace {

// The number of records a query asks for at first; readRecordPages doubles it when a whole page
// shares one end time.
constexpr int kPageSize = 5000;

// What the records are shown as, a page at a time.
class Output {
public:
    // Keeps a reference to the options, so they must outlive this object.
    explicit Output(const RecordsOptions& options) : options(options) {
        if (options.format != RecordsOptions::Format::Table)
            // The line ends as they are written: CSV's CR LF, JSON's LF, whatever the platform makes of text.
            setBinaryOutput(stdout);
        // When stdout is a file or a pipe, width stays 0, which means no limit, and the table is
        // not narrowed.
        if (isTerminal(stdout))
            width = terminalSize().columns;
    }

    // Called once per page, in reading order. For a summary the records are only added up,
    // whatever the format, and nothing is printed before finish().
    void take(const QList<ResultRecord>& page) {
        if (options.summary) {
            for (const ResultRecord& record : page)
                summary.add(record);
            return;
        }
        QString text;
        switch (options.format) {
        case RecordsOptions::Format::Table:
            // Aligned over all the rows: held until the end, a short text each.
            for (const ResultRecord& record : page)
                tableRows << RecordsListing::tableRow(record);
            return;
        case RecordsOptions::Format::Csv:
            // Only the first page gets the header; after it startCsv() returns an empty text.
            text = startCsv();
            for (const ResultRecord& record : page)
                text += RecordsListing::csvLine(record);
            break;
        case RecordsOptions::Format::Json:
            for (const ResultRecord& record : page)
                text += QString::fromUtf8(record.jsonLine());
            break;
        }
        writeText(stdout, text);
    }

    void finish() {
        switch (options.format) {
        case RecordsOptions::Format::Table: {
            const QList<RecordsSummary::Row> rows = summary.rows();
            if (options.summary ? rows.isEmpty() : tableRows.isEmpty())
                writeText(stdout, QCoreApplication::translate("RecordsCommand", "No records match.") + u'\n');
            else
                writeText(stdout, options.summary ? RecordsSummary::table(rows, width)
                                                  : RecordsListing::table(tableRows, width));
            break;
        }
        // After a listing that has printed rows, startCsv() returns an empty text here and adds
        // nothing. A summary has not gone through startCsv(), so it puts its own byte order mark
        // in front.
        case RecordsOptions::Format::Csv:
            // A spreadsheet gets the columns even when no record matches.
            writeText(stdout,
                      options.summary ? CsvText::kByteOrderMark + RecordsSummary::csv(summary.rows()) : startCsv());
            break;
        // A JSON listing is already complete, page by page; only a summary is still to be written.
        case RecordsOptions::Format::Json:
            if (options.summary)
                writeText(stdout, RecordsSummary::jsonLines(summary.rows()));
            break;
        }
    }

private:
    // The byte order mark and header belong at the very start of the output, so csvStarted lets
    // them out once per run.
    QString startCsv() {
        if (csvStarted)
            return {};
        csvStarted = true;
        return CsvText::kByteOrderMark + RecordsListing::csvHeader();
    }

    const RecordsOptions& options;
    int width = 0;
    QList<QStringList> tableRows;
    RecordsSummary summary;
    bool csvStarted = false;
};

// Where a report's records came from, as its page says.
QString sourceSentence(const QString& place) {
    // A server is named as given, a file without its folders: "/data/line/records.db" becomes
    // "records.db".
    if (LineServer::namesServer(place))
        return QCoreApplication::translate("RecordsCommand", "From the line's database, %1.").arg(place);
    return QCoreApplication::translate("RecordsCommand", "From the records database %1.")
        .arg(QFileInfo(place).fileName());
}

} // namespace

// pageSize must be above zero. Example with pageSize 3 and four records, D ended at 05.000 and A,
// B, C at 04.000: the first page D, A, B sets edge to 04.000, seenAtEdge to A and B, and until to
// 04.001. The second page A, B, C hands over only C; it lies wholly at the edge, so most becomes
// 6. The third page is A, B, C again: nothing is fresh, and 3 < 6 ends the loop.
std::optional<QString> readRecordPages(const QString& place, RecordsQuery query, int pageSize,
                                       const std::function<void(const QList<ResultRecord>& page)>& take) {
    query.most = pageSize;
    QDateTime edge; // the end of the last page's last record
    QSet<QString> seenAtEdge;
    for (;;) {
        std::variant<QList<ResultRecord>, QString> answer = selectRecords(place, query);
        if (const QString* problem = std::get_if<QString>(&answer))
            return *problem;
        const QList<ResultRecord>& page = std::get<QList<ResultRecord>>(answer);
        QList<ResultRecord> fresh;
        for (const ResultRecord& record : page)
            if (record.endedAt != edge || !seenAtEdge.contains(record.id))
                fresh << record;
        // A page made up of repeats is not handed over, so take gets no empty list.
        if (!fresh.isEmpty())
            take(fresh);
        // Counts the page as read, not the fresh records: repeats take up places within the limit
        // too, and a page short of fresh records may still be a full one.
        if (page.size() < query.most)
            return std::nullopt;
        // The last record is the oldest because the query answers newest first. This page has
        // already been handed over if the check below ends the reading.
        const QDateTime oldest = page.last().endedAt;
        if (!oldest.isValid())
            return QCoreApplication::translate(
                "RecordsCommand", "a record's end (ended_at) is no time, and the records cannot be read past it");
        // While the edge stays the same, the ids from earlier pages are kept, since the next
        // answer brings those records again.
        if (oldest != edge)
            seenAtEdge.clear();
        edge = oldest;
        for (const ResultRecord& record : page)
            if (record.endedAt == edge)
                seenAtEdge.insert(record.id);
        if (page.first().endedAt == edge)
            // The whole page ended in one millisecond, and more may have: the same question, a larger page.
            query.most *= 2;
        else
            query.until = edge.addMSecs(1);
    }
}

int runRecordsCommand(const QStringList& arguments, LanguageChoice* language) {
    const ParsedRecordsArguments parsed = parseRecordsArguments(arguments, QDate::currentDate(), language);
    // Without options there is only a message to print, the help (exit code 0) or a usage error,
    // and it already ends its own line.
    if (!parsed.options) {
        writeText(parsed.exitCode == 0 ? stdout : stderr, parsed.message);
        return parsed.exitCode;
    }
    const RecordsOptions& options = *parsed.options;
    const QString program = QFileInfo(arguments.value(0)).fileName();
    const bool writesReport = !options.report.isEmpty();
    // Checked before any record is read; qFatal ends the process.
    if (writesReport && !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        qFatal("velmora-cli records --report needs a QGuiApplication: asksForReport() decides which application");
    Output output(options);
    ShiftReport report({options.query.station, options.query.since, options.query.until});
    const std::optional<QString> problem =
        readRecordPages(options.place, options.query, kPageSize, [&](const QList<ResultRecord>& page) {
            if (!writesReport) {
                output.take(page);
                return;
            }
            for (const ResultRecord& record : page)
                report.add(record);
        });
    // With CSV or JSON, earlier pages may already be on stdout when a later one fails, so only the
    // exit code and this message tell that the listing is incomplete.
    if (problem) {
        // The place as given (never with a password: such a name is refused before), once.
        const QString program = QFileInfo(arguments.value(0)).fileName();
        const QString why =
            problem->contains(options.place)
                ? QCoreApplication::translate("RecordsCommand", "%1 records: cannot read the records: %2")
                      .arg(program, *problem)
                : QCoreApplication::translate("RecordsCommand", "%1 records: cannot read the records: %2: %3")
                      .arg(program, options.place, *problem);
        writeText(stderr, why + u'\n');
        return kRecordsUnreadable;
    }
    if (!writesReport) {
        // Reached only when all pages were read, so a failed reading does not end in "No records
        // match."
        output.finish();
        return kRecordsListed;
    }
    // Holds the number of pages on success, or the reason why there is no report.
    const std::variant<int, QString> written = ReportPdf::write(report, sourceSentence(options.place), options.report);
    if (const QString* notWritten = std::get_if<QString>(&written)) {
        writeText(stderr, QCoreApplication::translate("RecordsCommand", "%1 records: the report is not written: %2\n")
                              .arg(program, *notWritten));
        return kRecordsReportNotWritten;
    }
    const int pages = std::get<int>(written);
    const QString told =
        pages == 1 ? QCoreApplication::translate("RecordsCommand", "%1 records: wrote the shift report %2, 1 page")
                         .arg(program, options.report)
                   : QCoreApplication::translate("RecordsCommand", "%1 records: wrote the shift report %2, %3 pages")
                         .arg(program, options.report, QString::number(pages));
    writeText(stderr, told + u'\n');
    return kRecordsListed;
}
