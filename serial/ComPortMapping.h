#pragma once

#include <QString>

// Where ComN (1..8) leads on this machine. On Windows that is COMN. Elsewhere a Windows-style name means
// nothing, so the entry comN in the velmora folder of the user's configuration directory (normally a
// symbolic link to /dev/ttyUSB0 or a pseudo-terminal) names the device, and /dev/ttyS{N-1} serves when
// there is no such entry.
struct ComPortTarget {
    QString devicePath;          // what the port opens
    QString mappingEntry;        // the configuration entry that led there, empty if none
    QString description() const; // for the operator: "/dev/ttyUSB0 via ~/.config/velmora/com1"
};

ComPortTarget comPortTarget(int comNumber);

// $XDG_CONFIG_HOME/velmora, or ~/.config/velmora.
QString comMappingFolder();
