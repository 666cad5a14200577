#pragma once

#include <QObject>

// The operator's Enter on the terminal (standard input), for a production loop that goes on when told, and the
// line typed before it (a unit's label, which a barcode scanner types and ends with Enter). It reads on a
// thread of its own, since a console's input cannot be watched by the event loop on every system.
class EnterKey : public QObject {
    Q_OBJECT
public:
    // The one watcher of standard input; it lives until the program ends.
    static EnterKey* start();

signals:
    void pressed();
    void lineEntered(const QString& line);

private:
    EnterKey() = default;
};
