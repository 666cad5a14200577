/*
 * Sets each column to its widest cell or title, narrows those that may give way until the table
 * fits, then cuts and pads every cell to the final widths. Widths are counted in terminal columns,
 * not characters.
 */
#include "cli/TextTable.h"

#include "cli/Terminal.h"

#include <algorithm>

namespace {

constexpr qsizetype kGap = 2;
constexpr qsizetype kNarrowest = 8;

} // namespace

QString textTable(const QList<TextColumn>& columns, const QList<QStringList>& rows, int width) {
    QList<qsizetype> widths;
    int lastToGiveWay = 0;
    for (const TextColumn& c : columns) {
        widths << columnsOf(c.title);
        lastToGiveWay = std::max(lastToGiveWay, c.givesWay);
    }
    // A row with too few cells counts as having empty ones at its end.
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i < widths.size(); ++i)
            widths[i] = std::max(widths[i], qsizetype(columnsOf(row.value(i))));
    qsizetype total = kGap * (widths.size() - 1);
    for (qsizetype w : widths)
        total += w;
    for (int order = 1; width > 0 && total > width && order <= lastToGiveWay; ++order)
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (columns[i].givesWay != order)
                continue;
            const qsizetype narrowest = std::max(kNarrowest, qsizetype(columnsOf(columns[i].title)));
            // Takes only what is still too much, and never goes below the narrowest width. With a
            // total of 100 for 80 columns, a column of 30 that may shrink to 15 gives 15, and the
            // next in order gives the other 5.
            const qsizetype cut =
                std::clamp(total - width, qsizetype(0), std::max(widths[i] - narrowest, qsizetype(0)));
            widths[i] -= cut;
            total -= cut;
        }

    QString text;
    const auto addLine = [&](const QStringList& cells) {
        QString line;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (i > 0)
                line += QString(kGap, u' ');
            line += padColumns(fitColumns(cells.value(i), int(widths[i]), columns[i].keepsStart), int(widths[i]),
                               columns[i].rightAligned);
        }
        // Padding of the last cells would otherwise leave spaces at the line's end.
        while (line.endsWith(u' '))
            line.chop(1);
        text += line + u'\n';
    };
    QStringList titles;
    for (const TextColumn& c : columns)
        titles << c.title;
    addLine(titles);
    for (const QStringList& row : rows)
        addLine(row);
    return text;
}
