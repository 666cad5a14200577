/*
 * Draws a shift report as an A4 PDF and puts it at the given path once it is complete. write()
 * runs one Layout twice over the same writer: first on a Sheet without a painter, which yields the
 * page count, then on a Sheet that draws, with that count in its footers. The blocks share one
 * piece of state, the sheet's y: a block starts there and leaves it at its own lower end. Sheet
 * converts points to device units and turns the page when a block asks for more height than is
 * left.
 */
#include "report/ReportPdf.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The page in points (1/72 inch), A4 portrait, and its margins: the footer sits in the bottom one.
constexpr double kPageWidth = 595.0;
// With the width, this is the A4 size that write() gives the writer; the two must agree, since the
// positions below are reckoned from them.
constexpr double kPageHeight = 842.0;
constexpr double kLeft = 44.0;
constexpr double kRight = kPageWidth - 44.0;
constexpr double kTop = 44.0;
// Blocks end here, at 784. The footer's rule is drawn 22 lower, at 806, and its text from 810 to
// 822, which stays inside the page.
constexpr double kBottom = kPageHeight - 58.0;
constexpr double kWidth = kRight - kLeft;
// Fine enough that glyph advances are not rounded into uneven letter spacing.
constexpr int kDotsPerInch = 600;

constexpr double kRowHeight = 15.0;
constexpr double kSectionGap = 12.0;

// keyFigures() also uses this colour as a sign: a figure in it is neutral and gets the accent
// stripe.
const QColor kInk(0x1f, 0x29, 0x37);
const QColor kMuted(0x5f, 0x6b, 0x7a);
const QColor kAccent(0x1f, 0x4e, 0x79);
const QColor kRule(0xcf, 0xd8, 0xdc);
const QColor kShade(0xf2, 0xf5, 0xf7);
const QColor kHeaderShade(0xe4, 0xea, 0xef);
const QColor kPassed(0x2e, 0x7d, 0x32);
const QColor kFailed(0xc6, 0x28, 0x28);
const QColor kAlreadyUpgraded(0x90, 0xa4, 0xae);

QFont sansFont(double points, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont monoFont(double points) {
    QFont font;
    font.setFamilies(
        {QStringLiteral("Liberation Mono"), QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(points);
    return font;
}

// Times as the station's tables show them: this computer's time, unambiguous in any language.
QString timeText(const QDateTime& when) {
    return when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString secondsText(double seconds) {
    return QLocale().toString(seconds, 'f', 1);
}

// The page the report is drawn on, in points from its top left corner, and where the next block goes. Laid out
// twice with the same code: once without a painter to count the pages (the footer says "page 2 of 3"), then on
// the PDF.
class Sheet {
public:
    // The footer is drawn as a page begins, so the total must be known by then; hence the earlier
    // counting pass. At 600 dots per inch the scale is 600 / 72, which puts the 44-point margin at
    // about 367 device units.
    Sheet(QPdfWriter& writer, QPainter* painter, int pages, QString footer)
        : writer(writer), painter(painter), pages(pages), footerText(std::move(footer)),
          scale(double(writer.resolution()) / 72.0) {
        drawFooter();
    }

    double y = kTop;
    int page = 1;

    // The next block needs this much height: on the next page when this one has not.
    bool room(double height) {
        // A block that ends exactly at kBottom still fits. At y = 770 a row of 15 would end at
        // 785, past 784, and goes to the next page.
        if (y + height <= kBottom)
            return false;
        // The counting pass leaves the writer alone, but it counts the page and resets y just as
        // the drawing pass does, which keeps both at the same breaks.
        if (painter)
            writer.newPage();
        ++page;
        y = kTop;
        drawFooter();
        // True tells the caller that it is at the top of a new page; table() needs this to repeat
        // its heading and header row.
        return true;
    }

    double textWidth(const QFont& font, const QString& text) const {
        return QFontMetricsF(font, &writer).horizontalAdvance(text) / scale;
    }
    // A text's width in points.
    double widthOf(const QFont& font, const QString& text) const {
        return QFontMetricsF(font, &writer).horizontalAdvance(text) / scale;
    }
    QString elided(const QFont& font, const QString& text, double width) const {
        // The middle is cut, so the start and the end of a long name both stay readable.
        return QFontMetricsF(font, &writer).elidedText(text, Qt::ElideMiddle, width * scale);
    }
    // The height text takes wrapped to this width.
    double wrappedHeight(const QFont& font, const QString& text, double width) const {
        const QRectF box(0, 0, width * scale, 1e6);
        return QFontMetricsF(font, &writer).boundingRect(box, Qt::TextWordWrap, text).height() / scale;
    }

    void text(const QRectF& box, const QFont& font, const QColor& colour, int flags, const QString& text) {
        // Without a painter nothing is drawn. Callers move y themselves in both passes, so the
        // layout does not depend on drawing.
        if (!painter)
            return;
        painter->setFont(font);
        painter->setPen(colour);
        painter->drawText(device(box), flags, text);
    }
    void fill(const QRectF& box, const QColor& colour, double radius = 0) {
        if (!painter)
            return;
        // No outline, or the pen of an earlier text or line would widen the shape; the brush is
        // reset at the end for the same kind of reason.
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        if (radius > 0)
            painter->drawRoundedRect(device(box), radius * scale, radius * scale);
        else
            painter->drawRect(device(box));
        painter->setBrush(Qt::NoBrush);
    }
    void line(double x1, double y1, double x2, double y2, const QColor& colour, double width) {
        if (!painter)
            return;
        painter->setPen(QPen(colour, width * scale));
        painter->drawLine(QPointF(x1, y1) * scale, QPointF(x2, y2) * scale);
    }

private:
    QRectF device(const QRectF& box) const {
        return {box.x() * scale, box.y() * scale, box.width() * scale, box.height() * scale};
    }
    void drawFooter() {
        const double at = kBottom + 22;
        line(kLeft, at, kRight, at, kRule, 0.6);
        const QFont font = sansFont(7.5);
        text(QRectF(kLeft, at + 4, kWidth * 0.75, 12), font, kMuted, Qt::AlignLeft | Qt::AlignTop, footerText);
        text(QRectF(kLeft, at + 4, kWidth, 12), font, kMuted, Qt::AlignRight | Qt::AlignTop,
             ReportPdf::tr("Page %1 of %2").arg(page).arg(pages));
    }

    QPdfWriter& writer;
    QPainter* painter;
    int pages;
    QString footerText;
    double scale; // device units per point
};

// A column's heading and how its cells are set. The shares of a table's columns must add up to 1,
// or its rows would not match the table's width.
struct Column {
    QString title;
    double share;        // of the table's width
    bool figure = false; // right-aligned
    bool mono = false;
};

// The report's blocks, top to bottom.
class Layout {
public:
    // Both are kept by reference, so they must outlive the layout; in write() they are its own
    // arguments.
    Layout(const ShiftReport& report, const QString& source) : report(report), source(source) {}

    // Lays the report out on the sheet; the pages it takes.
    int run(Sheet& sheet) {
        // The order here is the order on the page. A block must move y and ask for room in the
        // same way whether or not the sheet paints, or the counted pages would differ from the
        // drawn ones.
        title(sheet);
        keyFigures(sheet);
        details(sheet);
        chart(sheet);
        errorCodes(sheet);
        ports(sheet);
        units(sheet);
        return sheet.page;
    }

    QString scopeText() const {
        return report.scope().station.isEmpty() ? ReportPdf::tr("The whole line") : report.scope().station;
    }

private:
    QString spanText() const {
        const ShiftReport::Scope& scope = report.scope();
        const QString from = scope.since.isValid() ? timeText(scope.since) : ReportPdf::tr("the first record");
        const QString to = scope.until.isValid() ? timeText(scope.until) : ReportPdf::tr("the last record");
        const QString zone =
            QTimeZone::systemTimeZone().displayName(QDateTime::currentDateTime(), QTimeZone::OffsetName);
        return ReportPdf::tr("From %1 to %2, in this computer's time (%3)").arg(from, to, zone);
    }

    QString percent(const std::optional<double>& share) const {
        // A share that does not exist prints as a dash, which keeps it apart from a true 0 %. With
        // an English locale 0.985 gives "98.5 %".
        return share ? ReportPdf::tr("%1 %").arg(QLocale().toString(*share * 100.0, 'f', 1)) : QStringLiteral("-");
    }
    QString perHour(const std::optional<double>& rate) const {
        return rate ? QLocale().toString(*rate, 'f', 1) : QStringLiteral("-");
    }

    void heading(Sheet& sheet, const QString& text, double keepWithIt, double left = kLeft, double width = kWidth) {
        // The gap is added before the room is checked: if the page turns, y starts again at the
        // top margin and the gap falls away.
        sheet.y += kSectionGap;
        const QFont font = sansFont(11.5, true);
        // The 22 points are what the heading itself takes, 18 down to its rule and 4 below it;
        // shortTableHeight() and table() reckon with the same 22.
        sheet.room(22 + keepWithIt); // never a heading alone at the foot of a page
        sheet.text(QRectF(left, sheet.y, width, 16), font, kAccent, Qt::AlignLeft | Qt::AlignBottom, text);
        sheet.y += 18;
        sheet.line(left, sheet.y, left + width, sheet.y, kRule, 0.8);
        sheet.y += 4;
    }

    void title(Sheet& sheet) {
        sheet.text(QRectF(kLeft, sheet.y, kWidth, 26), sansFont(20, true), kInk, Qt::AlignLeft | Qt::AlignBottom,
                   ReportPdf::tr("Shift report"));
        sheet.text(QRectF(kLeft, sheet.y, kWidth, 26), sansFont(13), kAccent, Qt::AlignRight | Qt::AlignBottom,
                   scopeText());
        sheet.y += 30;
        sheet.line(kLeft, sheet.y, kRight, sheet.y, kAccent, 1.6);
        sheet.y += 6;
        sheet.text(QRectF(kLeft, sheet.y, kWidth, 14), sansFont(10), kInk, Qt::AlignLeft | Qt::AlignTop, spanText());
        sheet.y += 15;
        const QString printed = ReportPdf::tr("%1 Printed %2.").arg(source, timeText(QDateTime::currentDateTime()));
        const QFont small = sansFont(8);
        // The source may wrap to several lines, so its height is measured and the key figures
        // begin that much lower.
        const double height = sheet.wrappedHeight(small, printed, kWidth);
        sheet.text(QRectF(kLeft, sheet.y, kWidth, height + 2), small, kMuted, Qt::AlignLeft | Qt::TextWordWrap,
                   printed);
        sheet.y += height + 10;
    }

    void keyFigures(Sheet& sheet) {
        const RecordTally& t = report.totals();
        const QLocale locale;
        const struct {
            QString label;
            QString value;
            QColor colour;
        } figures[] = {
            {ReportPdf::tr("Passed"), locale.toString(t.passed), kPassed},
            {ReportPdf::tr("Failed"), locale.toString(t.failed), t.failed > 0 ? kFailed : kInk},
            {ReportPdf::tr("Yield"), percent(t.yield()), kInk},
            {ReportPdf::tr("Already upgraded"), locale.toString(t.alreadyUpgraded), kInk},
            {ReportPdf::tr("Units per hour"), perHour(t.unitsPerHour()), kInk},
        };
        constexpr int kCount = int(std::size(figures));
        constexpr double kGap = 8;
        constexpr double kHeight = 50;
        // Five boxes and four gaps of 8 share the width: (507 - 32) / 5 = 95 points a box. A
        // further figure in the list makes them narrower.
        const double width = (kWidth - kGap * (kCount - 1)) / kCount;
        for (int i = 0; i < kCount; ++i) {
            const double x = kLeft + i * (width + kGap);
            sheet.fill(QRectF(x, sheet.y, width, kHeight), kShade, 3);
            // A coloured figure lends its colour to the stripe. Without failures the failed count
            // is in ink and its stripe in the accent colour, so red shows here only when a unit
            // failed.
            sheet.fill(QRectF(x, sheet.y, 3, kHeight), figures[i].colour == kInk ? kAccent : figures[i].colour);
            sheet.text(QRectF(x + 10, sheet.y + 6, width - 14, 12), sansFont(7.5), kMuted, Qt::AlignLeft | Qt::AlignTop,
                       figures[i].label);
            sheet.text(QRectF(x + 10, sheet.y + 18, width - 14, 28), sansFont(18, true), figures[i].colour,
                       Qt::AlignLeft | Qt::AlignVCenter, figures[i].value);
        }
        sheet.y += kHeight;
    }

    // Labels and their values, the values wrapped to the width left.
    void details(Sheet& sheet) {
        const QStringList stations = report.stations();
        const QStringList operators = report.operators();
        QList<QPair<QString, QString>> rows{
            {ReportPdf::tr("Stations"), stations.isEmpty() ? ReportPdf::tr("none named") : stations.join(u", ")},
            {ReportPdf::tr("Operators"),
             operators.isEmpty() ? ReportPdf::tr("nobody signed on") : operators.join(u", ")},
        };
        const RecordTally& t = report.totals();
        rows.append(
            {ReportPdf::tr("Records"),
             t.records == 0 ? ReportPdf::tr("none in this span")
             : t.records == 1
                 ? ReportPdf::tr("1 record, started %1, ended %2").arg(timeText(t.firstStart), timeText(t.lastEnd))
                 : ReportPdf::tr("%1 records, the first started %2, the last ended %3")
                       .arg(QString::number(t.records), timeText(t.firstStart), timeText(t.lastEnd))});
        heading(sheet, ReportPdf::tr("Stations, operators and images"), 3 * kRowHeight);
        constexpr double kLabelWidth = 92;
        const QFont labelFont = sansFont(9, true);
        const QFont valueFont = sansFont(9);
        const auto row = [&](const QString& label, const QString& value, const QFont& font) {
            // A value of one line gets at least the normal row; a longer one grows with its lines,
            // plus 4 points of distance to the next row. The height must be known before room() is
            // asked, so that a row is not begun at the foot of a page.
            const double height = std::max(kRowHeight, sheet.wrappedHeight(font, value, kWidth - kLabelWidth) + 4);
            sheet.room(height);
            sheet.text(QRectF(kLeft, sheet.y + 2, kLabelWidth, height), labelFont, kMuted, Qt::AlignLeft | Qt::AlignTop,
                       label);
            sheet.text(QRectF(kLeft + kLabelWidth, sheet.y + 2, kWidth - kLabelWidth, height), font, kInk,
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, value);
            sheet.y += height;
        };
        for (const auto& [label, value] : rows)
            row(label, value, valueFont);
        for (const ShiftReport::Image& image : report.images()) {
            // File name and count go in by one arg() call, so a "%2" inside a file name is not
            // taken for the placeholder.
            row(ReportPdf::tr("Image"),
                image.records == 1 ? ReportPdf::tr("%1 (1 record)").arg(image.file)
                                   : ReportPdf::tr("%1 (%2 records)").arg(image.file, QString::number(image.records)),
                valueFont);
            row(ReportPdf::tr("SHA-256"), QString::fromLatin1(image.sha256), monoFont(8.5));
        }
    }

    void chart(Sheet& sheet) {
        const QList<ShiftReport::Hour> hours = report.hours();
        constexpr double kPlotHeight = 100;
        constexpr double kAxisWidth = 30;
        constexpr double kLabelsHeight = 24;
        // The chart is not split over pages. Below the heading it takes 10 points above the plot,
        // 100 for the plot and 24 for the labels, 134 in all, which the 138 asked for cover.
        heading(sheet, ReportPdf::tr("Units per hour"), kPlotHeight + kLabelsHeight + 14);
        if (hours.isEmpty()) {
            sheet.text(QRectF(kLeft, sheet.y + 2, kWidth, kRowHeight), sansFont(9), kMuted, Qt::AlignLeft,
                       ReportPdf::tr("No unit in this span."));
            sheet.y += kRowHeight;
            return;
        }
        // The legend on the heading's line, at its right.
        double legendX = kRight;
        const QFont legendFont = sansFont(8);
        // Listed from right to left, because the legend is laid out backwards from the right
        // margin. On the page it reads passed, failed, already upgraded, the order in which the
        // bars are stacked.
        const struct {
            QString label;
            QColor colour;
        } legend[] = {{ReportPdf::tr("Already upgraded"), kAlreadyUpgraded},
                      {ReportPdf::tr("Failed"), kFailed},
                      {ReportPdf::tr("Passed"), kPassed}};
        for (const auto& [label, colour] : legend) {
            const double width = sheet.textWidth(legendFont, label);
            legendX -= width;
            // heading() left y 22 points below its own top, so 19 up is back on its line.
            sheet.text(QRectF(legendX, sheet.y - 19, width + 1, 14), legendFont, kMuted,
                       Qt::AlignLeft | Qt::AlignVCenter, label);
            legendX -= 11;
            sheet.fill(QRectF(legendX, sheet.y - 15, 7, 7), colour);
            legendX -= 12;
        }

        int most = 0;
        for (const ShiftReport::Hour& hour : hours)
            most = std::max(most, hour.records());
        // Grid lines at 1, 2 or 5 times a power of ten, at most five of them.
        double step = 1;
        // The step runs 1, 2, 5, 10, 20, 50: one that begins with 2 is multiplied by 2.5, the
        // others by 2. With 23 units in the busiest hour, 23 / 2 is still above 5 and 23 / 5 is
        // not, so the lines are 5 apart.
        while (most / step > 5)
            step *= (QString::number(step).startsWith(u'2') ? 2.5 : 2);
        // Rounded up to a whole step, 25 for 23 units, so the tallest bar stays within the plot.
        // The step as lower limit keeps top above zero when no hour has a unit, since heights are
        // divided by it.
        const double top = std::max(step, std::ceil(most / step) * step);

        const double plotTop = sheet.y + 10;
        const double plotLeft = kLeft + kAxisWidth;
        const double plotWidth = kWidth - kAxisWidth;
        const double bottom = plotTop + kPlotHeight;
        const QFont axisFont = sansFont(7.5);
        for (double value = 0; value <= top + 1e-9; value += step) {
            const double y = bottom - kPlotHeight * value / top;
            sheet.line(plotLeft, y, kRight, y, value == 0 ? kMuted : kRule, value == 0 ? 0.8 : 0.4);
            sheet.text(QRectF(kLeft, y - 6, kAxisWidth - 5, 12), axisFont, kMuted, Qt::AlignRight | Qt::AlignVCenter,
                       QLocale().toString(value, 'f', step < 1 ? 1 : 0));
        }

        // An empty list has returned above, so this does not divide by zero. 24 hours on 477
        // points give slots of 19.9 and bars of 13.9; with 8 hours the limit of 26 applies.
        const double slot = plotWidth / double(hours.size());
        const double barWidth = std::min(slot * 0.7, 26.0);
        // An hour's label under every bar that has room for one, at least one in so many.
        const double labelWidth = sheet.textWidth(axisFont, QStringLiteral("00:00")) + 6;
        // When a label is wider than a slot, some hours go without: a label of 26 points on slots
        // of 19.9 gives 2, a label at every other hour.
        const int labelEvery = std::max(1, int(std::ceil(labelWidth / slot)));
        // Decided once, by the largest number, so that counts do not stand over some bars and lack
        // over others.
        const bool figuresFit = slot >= sheet.textWidth(axisFont, QLocale().toString(most)) + 2;
        for (int i = 0; i < hours.size(); ++i) {
            const ShiftReport::Hour& hour = hours.at(i);
            const double x = plotLeft + slot * i + (slot - barWidth) / 2;
            double y = bottom;
            // Stacked from the base line up, with y moving to the top of what is drawn so far.
            // With top at 15, 12 passed and 3 failed take 80 and 20 points. After the loop y is
            // where the hour's total goes.
            for (const auto& [count, colour] : {std::pair{hour.passed, kPassed}, std::pair{hour.failed, kFailed},
                                                std::pair{hour.alreadyUpgraded, kAlreadyUpgraded}}) {
                const double height = kPlotHeight * count / top;
                sheet.fill(QRectF(x, y - height, barWidth, height), colour);
                y -= height;
            }
            if (figuresFit && hour.records() > 0)
                sheet.text(QRectF(plotLeft + slot * i, y - 12, slot, 11), axisFont, kInk,
                           Qt::AlignHCenter | Qt::AlignBottom, QLocale().toString(hour.records()));
            const QDateTime local = hour.start.toLocalTime();
            // The box reaches a label's width past the slot on either side, so a label wider than
            // its slot still has room and stays centred under the bar.
            if (i % labelEvery == 0)
                sheet.text(QRectF(plotLeft + slot * i - labelWidth, bottom + 2, slot + 2 * labelWidth, 10), axisFont,
                           kMuted, Qt::AlignHCenter | Qt::AlignTop, local.toString(QStringLiteral("HH:mm")));
            // The day under the first hour and under each midnight, for a span over several days.
            if (i == 0 || (local.time().hour() == 0 && i % labelEvery == 0))
                sheet.text(QRectF(plotLeft + slot * i - labelWidth, bottom + 12, slot + 2 * labelWidth, 10), axisFont,
                           kMuted, Qt::AlignHCenter | Qt::AlignTop, local.toString(QStringLiteral("yyyy-MM-dd")));
        }
        sheet.y = bottom + kLabelsHeight;
    }

    // A table under its heading; when it goes on over a page, its heading and header row go with it.
    // Its height when it is short enough to stay whole, its heading included.
    static double shortTableHeight(qsizetype rows) {
        // Gap, heading, header row and one to six rows. No rows count as one, for the sentence
        // shown instead: 12 + 22 + 2 * 15 = 64 points. Ten rows count as six, 139 points, and the
        // others may go over to the next page.
        return kSectionGap + 22 + kRowHeight * double(1 + std::min<qsizetype>(std::max<qsizetype>(rows, 1), 6));
    }

    void table(Sheet& sheet, const QString& title, const QList<Column>& columns, const QList<QStringList>& rows,
               const QString& none, double left = kLeft, double tableWidth = kWidth) {
        // A short table stays whole; a long one starts with a few rows at least.
        heading(sheet, title, shortTableHeight(rows.size()) - kSectionGap - 22, left, tableWidth);
        if (rows.isEmpty()) {
            sheet.text(QRectF(left, sheet.y + 2, tableWidth, kRowHeight), sansFont(9), kMuted, Qt::AlignLeft, none);
            sheet.y += kRowHeight;
            return;
        }
        const QFont headerFont = sansFont(8, true);
        const QFont cellFont = sansFont(9);
        const QFont monoCellFont = monoFont(8.5);
        // A heading is never cut (a translation may be longer than the English): a column narrower than its heading
        // takes the room it lacks from the first column, whose names elide well.
        QList<double> widths;
        for (const Column& column : columns)
            widths << tableWidth * column.share;
        // Starts at the second column, since the first one gives the room. What a column gains the
        // first loses, so the sum stays the table's width. The 10 points are the padding cellsAt()
        // takes off a cell, 5 on either side.
        for (qsizetype c = 1; c < columns.size(); ++c) {
            const double lacking = sheet.widthOf(headerFont, columns.at(c).title) + 10 - widths[c];
            if (lacking > 0) {
                widths[c] += lacking;
                widths[0] -= lacking;
            }
        }
        const auto cellsAt = [&](const QStringList& cells, const QFont& font, bool header) {
            double x = left;
            for (int c = 0; c < columns.size(); ++c) {
                const Column& column = columns.at(c);
                const double width = widths.at(c);
                const QFont& used = header ? font : (column.mono ? monoCellFont : font);
                const QRectF box(x + 5, sheet.y, width - 10, kRowHeight);
                // value() gives an empty text for a cell the row lacks, so a short row leaves
                // blanks.
                sheet.text(box, used, header ? kMuted : kInk,
                           (column.figure ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                           sheet.elided(used, cells.value(c), box.width()));
                x += width;
            }
            sheet.y += kRowHeight;
        };
        const auto header = [&] {
            sheet.fill(QRectF(left, sheet.y, tableWidth, kRowHeight), kHeaderShade);
            QStringList titles;
            for (const Column& column : columns)
                titles << column.title;
            cellsAt(titles, headerFont, true);
        };
        header();
        for (int r = 0; r < rows.size(); ++r) {
            // The page turns before the row is drawn. heading() asks for room as well, but at the
            // top of a fresh page it finds enough and does not turn again.
            if (sheet.room(kRowHeight)) {
                heading(sheet, ReportPdf::tr("%1 (continued)").arg(title), kRowHeight, left, tableWidth);
                header();
            }
            if (r % 2 == 1)
                sheet.fill(QRectF(left, sheet.y, tableWidth, kRowHeight), kShade);
            cellsAt(rows.at(r), cellFont, false);
        }
        sheet.line(left, sheet.y, left + tableWidth, sheet.y, kRule, 0.6);
    }

    void errorCodes(Sheet& sheet) {
        const int failed = report.totals().failed;
        QList<QStringList> rows;
        // The share is of all failed units: 3 of 12 gives 25.0 %.
        for (const auto& [code, count] : report.errorCodes())
            rows << QStringList{code, QLocale().toString(count), percent(double(count) / double(failed))};
        table(sheet, ReportPdf::tr("Failures by error code"),
              {{QStringLiteral("error_code"), 0.5, false, true},
               {ReportPdf::tr("Units"), 0.25, true},
               {ReportPdf::tr("Share of the failures"), 0.25, true}},
              rows, ReportPdf::tr("No unit failed."));
    }

    // A station's own report names its station once, in the title; a line's names it on every row.
    bool severalStations() const { return report.stations().size() > 1; }

    void ports(Sheet& sheet) {
        const QLocale locale;
        const bool stations = severalStations();
        QList<QStringList> rows;
        for (const ShiftReport::Port& port : report.ports()) {
            QStringList cells{port.port,
                              locale.toString(port.tally.passed),
                              locale.toString(port.tally.failed),
                              locale.toString(port.tally.alreadyUpgraded),
                              percent(port.tally.yield()),
                              perHour(port.tally.unitsPerHour())};
            // The station goes in front here and in the columns below; the two must change
            // together, or the cells stand under the wrong headings.
            if (stations)
                cells.prepend(port.station.isEmpty() ? QStringLiteral("-") : port.station);
            rows << cells;
        }
        // The shares add up to 1 in both forms: the port has 0.39 alone, or 0.15 with 0.24 for the
        // station. With several stations the station's column comes first and so is the one that
        // gives room to long headings.
        QList<Column> columns{{ReportPdf::tr("Port"), stations ? 0.15 : 0.39},
                              {ReportPdf::tr("Passed"), 0.1, true},
                              {ReportPdf::tr("Failed"), 0.1, true},
                              {ReportPdf::tr("Already upgraded"), 0.17, true},
                              {ReportPdf::tr("Yield"), 0.12, true},
                              {ReportPdf::tr("Units/h"), 0.12, true}};
        if (stations)
            columns.prepend({ReportPdf::tr("Station"), 0.24});
        table(sheet, ReportPdf::tr("Per port"), columns, rows, ReportPdf::tr("No records."));
    }

    // The slowest and the fastest: one under the other with their stations, side by side for a station's own.
    void units(Sheet& sheet) {
        const QList<ShiftReport::Unit>* lists[] = {&report.slowest(), &report.fastest()};
        const QString titles[] = {ReportPdf::tr("Slowest units"), ReportPdf::tr("Fastest units")};
        const bool stations = severalStations();
        if (stations) {
            for (int i = 0; i < 2; ++i)
                units(sheet, titles[i], *lists[i], true, kLeft, kWidth);
            return;
        }
        constexpr double kGap = 16;
        const double half = (kWidth - kGap) / 2;
        // Room for the longer list, asked for once before either table starts. Neither table's
        // heading asks for more than this, so the page does not turn between the two headings and
        // both begin at the same height.
        sheet.room(shortTableHeight(std::max(lists[0]->size(), lists[1]->size())));
        const double top = sheet.y;
        double end = top;
        for (int i = 0; i < 2; ++i) {
            // The first table has moved y down; the second has to start level with it. The lower
            // of the two ends is where y is left.
            sheet.y = top;
            units(sheet, titles[i], *lists[i], false, kLeft + i * (half + kGap), half);
            end = std::max(end, sheet.y);
        }
        sheet.y = end;
    }

    void units(Sheet& sheet, const QString& title, const QList<ShiftReport::Unit>& units, bool stations, double left,
               double width) {
        QList<QStringList> rows;
        for (const ShiftReport::Unit& unit : units) {
            QStringList cells{timeText(unit.endedAt), unit.port,
                              unit.deviceId.isEmpty() ? QStringLiteral("-") : unit.deviceId, secondsText(unit.seconds)};
            // Second place in the row, as in the columns below, so the time stays first.
            if (stations)
                cells.insert(1, unit.station.isEmpty() ? QStringLiteral("-") : unit.station);
            rows << cells;
        }
        QList<Column> columns{{ReportPdf::tr("Ended"), stations ? 0.22 : 0.36},
                              {ReportPdf::tr("Port"), stations ? 0.19 : 0.18},
                              {ReportPdf::tr("Unit"), stations ? 0.2 : 0.28},
                              {ReportPdf::tr("Seconds"), stations ? 0.14 : 0.18, true}};
        if (stations)
            columns.insert(1, {ReportPdf::tr("Station"), 0.25});
        table(sheet, title, columns, rows, ReportPdf::tr("No unit passed."), left, width);
    }

    const ShiftReport& report;
    const QString& source;
};

} // namespace

// Gives the number of pages, or a message for the operator. A return before commit() leaves
// whatever is at the path as it was: until then the new content is in QSaveFile's temporary file,
// which is discarded with the object.
std::variant<int, QString> ReportPdf::write(const ShiftReport& report, const QString& source, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return tr("cannot write %1: %2").arg(path, file.errorString());
    Layout layout(report, source);
    const QString footer = tr("Velmora %1, shift report: %2").arg(QStringLiteral(VELMORA_VERSION), layout.scopeText());
    int pages = 0;
    {
        // In a block of its own, so that the painter and the writer are gone before the file is
        // committed.
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // No margins from the writer: Sheet counts from the page's corner and keeps margins of its
        // own, which would otherwise be added to these.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Must come before a Sheet is made, since the sheet takes its scale from the writer's
        // resolution when it is constructed.
        writer.setResolution(kDotsPerInch);
        writer.setTitle(tr("Shift report: %1").arg(layout.scopeText()));
        writer.setCreator(QStringLiteral("Velmora %1").arg(QStringLiteral(VELMORA_VERSION)));
        {
            // The total of 0 goes into footers that are not drawn. The total does not change the
            // layout, so the count holds for the second pass.
            Sheet counting(writer, nullptr, 0, footer);
            pages = layout.run(counting);
        }
        QPainter painter;
        if (!painter.begin(&writer))
            return tr("cannot write %1: the PDF could not be started").arg(path);
        painter.setRenderHint(QPainter::Antialiasing);
        // A fresh sheet, because the counting one has its page and y at the report's end.
        Sheet sheet(writer, &painter, pages, footer);
        layout.run(sheet);
        painter.end();
    }
    // Only now does the file take the name; a write that failed on the way (a full disk) fails here.
    if (!file.commit())
        return tr("cannot write %1: %2").arg(path, file.errorString());
    return pages;
}
