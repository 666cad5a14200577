#pragma once

#include "line/DeviceResult.h"
#include "line/UpgradeImage.h"

#include <QByteArray>
#include <QString>

// A device's result as one JSON line: what velmora-cli prints with --json and every face appends to its
// results file.
QByteArray resultRecord(const QString& port, const UpgradeImage& image, const DeviceResult& result);
