#pragma once

#include "line/LineSettings.h"
#include "line/UpgradeImage.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <variant>

// A station profile: what the line's engineer sets up once and the operator opens, one file for every face. It
// holds what velmora-cli takes as options, as "key = value" lines ("# ..." is a comment): the image and its
// SHA-256, the ports, the line's settings under their option names, the results file, the log folder and the
// station's name. Paths are taken from the profile's own folder. A station runs a production loop.
struct StationProfile {
    QString path; // the profile's own file
    QString name;
    QString image; // absolute
    QByteArray sha256;
    QStringList ports;
    LineSettings line;
    QString resultsFile; // absolute; empty for none
    QString logDir;      // absolute; empty for none
    QSet<QString> given; // the keys the file gives
};

// The profile, or why it cannot be used: "FILE:LINE: reason" (unknown key, bad value, missing image, an image
// that no longer matches its SHA-256).
std::variant<StationProfile, QString> readStationProfile(const QString& path);
// The profile as its file says it, with paths relative to where it is saved when they are below that folder.
QString stationProfileText(const StationProfile& profile, const QString& savedAt);
// Writes the file whole or not at all; the reason when it cannot.
std::optional<QString> saveStationProfile(const StationProfile& profile, const QString& path);

// The image the profile names, checked as velmora-cli checks a file, and refused unless its SHA-256 is the one
// the profile gives: the wrong image never reaches a unit.
std::variant<UpgradeImage, QString> checkProfileImage(const QString& path, const QByteArray& sha256);
