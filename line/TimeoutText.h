#pragma once

#include <QString>

// A time-out as a message names it: "10 s", "0.5 s", "1.25 s", "2 min", "1 min 30 s"; never "0 s" for half a second.
QString timeoutText(int ms);
