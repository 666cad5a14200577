/*
 * Delays drawing by switching off a widget's updates: aboutToChange() lets a change through or
 * puts the widget in held, and flush(), called directly or by the single-shot timer, switches
 * updates on again and opens the next interval.
 */
#include "ui/RepaintThrottle.h"

#include <QWidget>

RepaintThrottle::RepaintThrottle(int intervalMs) : intervalMs(intervalMs) {
    endOfInterval.setSingleShot(true);
    connect(&endOfInterval, &QTimer::timeout, this, &RepaintThrottle::flush);
}

void RepaintThrottle::aboutToChange(QWidget& widget) {
    if (held.isEmpty() && (!sinceDrawn.isValid() || sinceDrawn.elapsed() >= intervalMs)) {
        sinceDrawn.start();
        return;
    }
    if (!held.contains(&widget)) {
        widget.setUpdatesEnabled(false);
        held.append(&widget);
    }
    // With a 50 ms interval and 20 ms gone since the last drawing, the wait is 30 ms.
    if (!endOfInterval.isActive())
        endOfInterval.start(int(std::max<qint64>(0, intervalMs - sinceDrawn.elapsed())));
}

void RepaintThrottle::flush() {
    endOfInterval.stop();
    if (held.isEmpty())
        return;
    for (const QPointer<QWidget>& widget : std::as_const(held))
        if (widget)
            widget->setUpdatesEnabled(true); // redraws it
    held.clear();
    sinceDrawn.start();
}
