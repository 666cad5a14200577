#pragma once

#include "report/ShiftReport.h"

#include <QCoreApplication>
#include <QString>
#include <variant>

// A shift report as a PDF of one A4 page or a few, as a line's supervisor files it: the title with the station
// and the span, the totals, who worked and which image went out, the units per hour as a bar chart, the failures
// by error_code, each port's counters and the slowest and fastest units; long tables go on over the next page,
// their headings repeated. Drawing needs fonts: a QGuiApplication must exist.
class ReportPdf {
    Q_DECLARE_TR_FUNCTIONS(ReportPdf)

public:
    // Writes the report to path, through a file beside it that takes the name only once the whole PDF is on the
    // disk: a half-written report never stands under the name. source: where the records came from, a sentence
    // ("From the line's records."). The pages written, or why it could not be.
    static std::variant<int, QString> write(const ShiftReport& report, const QString& source, const QString& path);
};
