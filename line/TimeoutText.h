#pragma once

#include "text/UserText.h"

// A time-out as a message names it: "10 s", "0.5 s", "1.25 s", "2 min", "1 min 30 s", "1 h 5 min"; never "0 s"
// for half a second. In both languages, since it goes into the reasons that records keep.
UserText timeoutText(int ms);
