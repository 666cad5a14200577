/*
 * Cuts text that comes in pieces into lines, carrying the unended rest in partial from one add()
 * to the next.
 */
#include "line/LineSplitter.h"

QStringList LineSplitter::add(const QString& shownText) {
    QStringList lines;
    for (const QChar c : shownText) {
        if (c == u'\n') {
            lines << partial;
            partial.clear();
            continue;
        }
        partial += c;
        // Exactly 1000 characters followed by a newline give that line and an empty one.
        if (partial.size() == kLongestLine) {
            lines << partial;
            partial.clear();
        }
    }
    return lines;
}

QString LineSplitter::takeUnfinished() {
    QString line = partial;
    partial.clear();
    return line;
}
