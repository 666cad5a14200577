#include "cli/EnterKey.h"

#include <cstdio>
#include <cstring>
#include <thread>

EnterKey* EnterKey::start() {
    // Never destroyed: the reading thread may be blocked in its read when the program ends, and must always
    // find its receiver alive.
    static EnterKey* const key = [] {
        auto* k = new EnterKey;
        std::thread([k] {
            char line[256];
            while (std::fgets(line, sizeof line, stdin))
                if (std::strchr(line, '\n')) // one Enter, however long the line typed before it
                    QMetaObject::invokeMethod(k, &EnterKey::pressed, Qt::QueuedConnection);
        }).detach();
        return k;
    }();
    return key;
}
