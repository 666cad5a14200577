#include "ui/CommandButton.h"

#include <QKeyEvent>

namespace {

bool isEnterKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Only a plain Enter presses the button (the keypad's carries a modifier of its own); Ctrl+Enter and the like
// are left to whoever else wants them.
bool isPlainEnter(const QKeyEvent* event) {
    return isEnterKey(event) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The button's own Space handling does the work, so that Enter cannot behave differently from Space.
template <typename Handler> void asSpace(QKeyEvent* event, Handler handle) {
    QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), event->isAutoRepeat(),
                    event->count());
    handle(&space);
    event->setAccepted(space.isAccepted());
}

} // namespace

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (isPlainEnter(event))
        asSpace(event, [this](QKeyEvent* space) { QPushButton::keyPressEvent(space); });
    else
        QPushButton::keyPressEvent(event);
}

void CommandButton::keyReleaseEvent(QKeyEvent* event) {
    // Whatever modifier is held by then: a button that Enter put down is let up by Enter, never left down.
    if (isEnterKey(event))
        asSpace(event, [this](QKeyEvent* space) { QPushButton::keyReleaseEvent(space); });
    else
        QPushButton::keyReleaseEvent(event);
}
