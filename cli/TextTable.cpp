#include "cli/TextTable.h"

#include <algorithm>

namespace {

constexpr qsizetype kGap = 2;
constexpr qsizetype kNarrowest = 8;

QString shortened(const QString& text, qsizetype width, bool keepsStart) {
    if (text.size() <= width)
        return text;
    if (keepsStart)
        return text.left(width - 1) + QStringLiteral("…");
    const qsizetype tail = (width - 1) / 2;
    return text.left(width - 1 - tail) + QStringLiteral("…") + text.right(tail);
}

} // namespace

QString textTable(const QList<TextColumn>& columns, const QList<QStringList>& rows, int width) {
    QList<qsizetype> widths;
    int lastToGiveWay = 0;
    for (const TextColumn& c : columns) {
        widths << c.title.size();
        lastToGiveWay = std::max(lastToGiveWay, c.givesWay);
    }
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i < widths.size(); ++i)
            widths[i] = std::max(widths[i], row.value(i).size());
    qsizetype total = kGap * (widths.size() - 1);
    for (qsizetype w : widths)
        total += w;
    for (int order = 1; width > 0 && total > width && order <= lastToGiveWay; ++order)
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (columns[i].givesWay != order)
                continue;
            const qsizetype narrowest = std::max(kNarrowest, columns[i].title.size());
            const qsizetype cut =
                std::clamp(total - width, qsizetype(0), std::max(widths[i] - narrowest, qsizetype(0)));
            widths[i] -= cut;
            total -= cut;
        }

    QString text;
    const auto addLine = [&](const QStringList& cells) {
        QString line;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const QString cell = shortened(cells.value(i), widths[i], columns[i].keepsStart);
            if (i > 0)
                line += QString(kGap, u' ');
            line += columns[i].rightAligned ? cell.rightJustified(widths[i]) : cell.leftJustified(widths[i]);
        }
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
