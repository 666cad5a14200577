#pragma once

#include "serial/ComPortMapping.h"

#include <QString>
#include <optional>

// Where a --port leads: Com1..Com8 exactly as the window maps them (looked up anew at every open, since the
// mapping may change while the tool runs, as when an adapter is plugged in), or a device named as the system
// names it (/dev/ttyUSB0, /dev/serial/by-id/..., COM12). Nothing for a name the tool does not understand.
std::optional<ComPortTarget> portTarget(const QString& name);
