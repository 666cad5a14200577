#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

// Lets a window redraw for new captions at most once per interval. The captions themselves are set at once;
// only the drawing waits: the first change after a quiet spell shows at once, and later ones within the
// interval are drawn together when it ends. On a 115200 baud line a block takes 90 ms, so every change there
// shows at once; on a USB link, where hundreds of blocks a second go out, each would otherwise redraw the
// window and cost the transfer more than sending the block.
class RepaintThrottle : public QObject {
public:
    RepaintThrottle(QWidget& window, int intervalMs);

    // Call before a caption changes.
    void aboutToChange();
    // Draws what is held back now (the end of a transfer shows at once).
    void flush();
    bool holding() const { return held; }

private:
    QWidget& window;
    int intervalMs;
    QTimer endOfInterval;
    QElapsedTimer sinceDrawn;
    bool held = false;
};
