#pragma once

#include <QPushButton>

// A command button that Enter (Return or the keypad's Enter) presses when it has the focus, as on Windows.
// QPushButton takes Enter only inside a dialog, and neither of the tool's windows is one. Enter goes the way
// of Space: the button is down while the key is held and clicks when it is let go, so the two keys and the
// mouse run the same handler and look the same. There is no default button: Enter on any other control (a new
// line in the device log, the port list) stays with that control. A disabled button gets no keys at all.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
