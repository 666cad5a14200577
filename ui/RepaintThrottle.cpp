#include "ui/RepaintThrottle.h"

#include <QWidget>

RepaintThrottle::RepaintThrottle(QWidget& window, int intervalMs) : window(window), intervalMs(intervalMs) {
    endOfInterval.setSingleShot(true);
    connect(&endOfInterval, &QTimer::timeout, this, &RepaintThrottle::flush);
}

void RepaintThrottle::aboutToChange() {
    if (held)
        return;
    if (!sinceDrawn.isValid() || sinceDrawn.elapsed() >= intervalMs) {
        sinceDrawn.start();
        return;
    }
    held = true;
    window.setUpdatesEnabled(false);
    endOfInterval.start(int(intervalMs - sinceDrawn.elapsed()));
}

void RepaintThrottle::flush() {
    endOfInterval.stop();
    if (!held)
        return;
    held = false;
    window.setUpdatesEnabled(true); // redraws the whole window once
    sinceDrawn.start();
}
