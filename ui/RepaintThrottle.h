#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// Lets the captions of a window redraw at most once per interval. The captions themselves are set at once;
// only the drawing waits: the first change after a quiet spell shows at once, and later ones within the
// interval are drawn together when it ends, each changed caption alone. On a 115200 baud line a block takes
// 90 ms, so every change there shows at once; on a USB link, where hundreds of blocks a second go out, each
// would otherwise redraw and cost the transfer more than sending the block.
class RepaintThrottle : public QObject {
public:
    explicit RepaintThrottle(int intervalMs);

    // Call before the widget's caption changes.
    void aboutToChange(QWidget& widget);
    // Draws what is held back now (the end of a transfer shows at once).
    void flush();
    bool holding() const { return !held.isEmpty(); }

private:
    int intervalMs;
    QTimer endOfInterval;
    QElapsedTimer sinceDrawn;
    QList<QPointer<QWidget>> held;
};
