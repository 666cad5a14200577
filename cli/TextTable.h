#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Rows under their titles in aligned columns, two spaces apart: what velmora-cli lists for people.
struct TextColumn {
    QString title;
    bool rightAligned = false; // numbers
    // When the table is too wide: 0 keeps the column whole; otherwise the columns give way in this order (1
    // first), each down to a few characters before the next one does.
    int givesWay = 0;
    // A shortened text keeps its start ("no_answer 12, port_lost 3, …"); otherwise its start and end around
    // the "…" (a port's path differs at its end, a serial number anywhere).
    bool keepsStart = false;
};

// The table's lines, each ending in a line break, without spaces at their ends. width: the terminal's columns,
// or 0 for no limit. A terminal too narrow even then wraps the lines.
QString textTable(const QList<TextColumn>& columns, const QList<QStringList>& rows, int width);
