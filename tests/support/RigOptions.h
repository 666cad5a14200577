#pragma once

// What the tests on the line of virtual time (LineRig.h) share: ports named as the system names them, the line's
// settings as velmora-cli takes them, and a simulated device with a few things changed.

#include "cli/CliOptions.h"
#include "support/LineRig.h"

#include <functional>

namespace Rig {

// Device paths, or on Windows COM ports.
#ifdef Q_OS_WIN
const QString kX = QStringLiteral("COM21"), kY = QStringLiteral("COM22"), kA = QStringLiteral("COM23"),
              kB = QStringLiteral("COM24");
#else
const QString kX = QStringLiteral("/dev/x"), kY = QStringLiteral("/dev/y"), kA = QStringLiteral("/dev/a"),
              kB = QStringLiteral("/dev/b");
#endif

inline LineSettings settingsFrom(const QStringList& options) {
    const ParsedCliArguments parsed =
        parseCliArguments(QStringList{"velmora-cli", "--port", kX} + options + QStringList{"fw.bin"});
    if (!parsed.options)
        qFatal("%s", qPrintable(parsed.message));
    return parsed.options->line;
}

inline RigDevice::Options device(const std::function<void(RigDevice::Options&)>& change = {}) {
    RigDevice::Options o;
    if (change)
        change(o);
    return o;
}

} // namespace Rig

Q_DECLARE_METATYPE(RigDevice::Options)
