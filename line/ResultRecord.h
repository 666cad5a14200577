#pragma once

#include "line/DeviceResult.h"
#include "line/UpgradeImage.h"

#include <QByteArray>
#include <QString>

// A device's result as one JSON line: what velmora-cli prints with --json and every face appends to its
// results file; with the station's name when the line has one.
QByteArray resultRecord(const QString& port, const UpgradeImage& image, const DeviceResult& result,
                        const QString& station = {});
