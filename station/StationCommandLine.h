#pragma once

#include "flow/ParsedArguments.h"

#include <QString>
#include <QStringList>

// What the operator or the desktop gives velmora-station when starting it.
struct StationOptions {
    QString profile;    // the station profile to open; empty for none
    bool start = false; // start the station at once
    QString language;   // --language: "en", "de", "zh_CN"; empty when none was asked for
};

using ParsedStationArguments = ParsedArguments<StationOptions>;

// --help and --version answer without a display; a usage error ends with 2.
ParsedStationArguments parseStationArguments(const QStringList& arguments);
