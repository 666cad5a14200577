#pragma once

#include <QString>
#include <QStringList>

// The device's text, as shown ("\n" ends a line), cut into whole lines. A device may print without end and
// never end a line: a line is at most kLongestLine characters, and what goes beyond goes on as the next line,
// so what is kept, searched and recorded stays small.
class LineSplitter {
public:
    static constexpr qsizetype kLongestLine = 1000;

    // The lines this text completes, in order.
    QStringList add(const QString& shownText);
    // The line begun and not yet ended.
    const QString& unfinished() const { return partial; }
    QString takeUnfinished();
    void clear() { partial.clear(); }

private:
    QString partial;
};
