#pragma once

#include <QString>

// What a port of a line knows of the units it has had. It outlives one run of the line: Stop and then Start is a
// pause, so the unit still on its fixture is not taken for a new one and the counters go on; it is forgotten
// with the profile.
struct PortMemory {
    enum class Last { None, Passed, Failed };

    int devices = 0; // units started on the port
    int passes = 0;
    int failures = 0;
    Last last = Last::None; // how the port's last unit ended
    QString lastPassedId;   // the identity of the last unit that passed here
    QString lastFailedId;   // of one that failed since: it may still be on the port
};
