/*
 * Turns QApplication's focusChanged signal into one debug line naming the window and the widget
 * that now hold the focus.
 */
#include "ui/FocusTrace.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QWidget>

namespace {

Q_LOGGING_CATEGORY(lcFocus, "velmora.focus", QtInfoMsg)

QString nameOf(const QObject* object) {
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

} // namespace

void traceFocusChanges(QApplication& app) {
    QObject::connect(&app, &QApplication::focusChanged, &app, [](QWidget*, QWidget* now) {
        // The signal passes null when no widget has the focus, and nameOf() needs an object.
        if (now)
            qCDebug(lcFocus, "%s %s", qPrintable(nameOf(now->window())), qPrintable(nameOf(now)));
        else
            qCDebug(lcFocus, "none");
    });
}
