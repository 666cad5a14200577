#pragma once

class QApplication;

// Reports each move of the keyboard focus as a "velmora.focus" debug message, "<window> <widget>" by object
// name. Off unless turned on (QT_LOGGING_RULES="velmora.focus.debug=true"): it shows where Tab and Enter will
// act during a walk through an upgrade by keyboard, for whoever follows it from outside the program.
void traceFocusChanges(QApplication& app);
