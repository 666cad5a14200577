#pragma once

#include "serial/ComPortMapping.h"

#include <QString>
#include <QStringList>
#include <optional>

// Where a --port leads: Com1..Com8 exactly as the window maps them (looked up anew at every open, since the
// mapping may change while the tool runs, as when an adapter is plugged in), or a device named as the system
// names it (/dev/ttyUSB0, /dev/serial/by-id/..., COM12). Nothing for a name the tool does not understand.
std::optional<ComPortTarget> portTarget(const QString& name);

// What tells two names of one device apart from two devices: the device a link leads to, or on Windows the
// port's name in one case.
QString sameDeviceKey(const ComPortTarget& target);

// Why these ports cannot run side by side (a name not understood, one given twice, two names of one device);
// nothing when they can. The names are quoted as given.
std::optional<QString> portListProblem(const QStringList& ports);
// The ComN (1..8) that leads to the same device as this one, if any.
std::optional<int> comNumberOf(const ComPortTarget& target);

// A port's name in at most width characters, for a line that must fit: the name itself when short enough,
// else the ComN that leads to it, else the name's last part, else the end of that part after an ellipsis.
QString shortPortName(const QString& name, int width);
