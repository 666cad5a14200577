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
// station's name, the language its operators read; and the lock that keeps the station's setup from an operator's
// mistakes (line/LockPassword.h). Paths are taken from the profile's own folder. A station runs a production loop.
struct StationProfile {
    QString path; // the profile's own file
    QString name;
    QString image; // absolute
    QByteArray sha256;
    QStringList ports;
    LineSettings line;
    QString resultsFile;      // absolute; empty for none
    QString logDir;           // absolute; empty for none
    QString records;          // the records' database: a file (absolute) or the line's server; empty for the default
    QString recordsJournal;   // with a server: this station's own database (absolute); empty for the default
    bool askOperator = false; // "operator = ask": Start asks who works at the station, and every record names them
    QString lock;             // the hash of the engineer's unlock password; empty for none
    QString language;         // what the station speaks to its operators ("de", "zh_CN"); empty for the system's
    QSet<QString> given;      // the keys the file gives
};

// The profile, or why it cannot be used: "FILE:LINE: reason" (unknown key, bad value, missing image, an image
// that no longer matches its SHA-256). A # at a line's start or after white space starts a comment.
// Reading it only for its records (velmora-cli records --profile), its image need not be at hand.
enum class ProfileImage { Checked, NotNeeded };
std::variant<StationProfile, QString> readStationProfile(const QString& path,
                                                         ProfileImage image = ProfileImage::Checked);
// The same for a profile's text, as the file `path` would give it: its paths are taken from that file's folder.
std::variant<StationProfile, QString> parseStationProfile(const QString& text, const QString& path,
                                                          ProfileImage image = ProfileImage::Checked);
// Writes the profile to `path`, whole, and only once its text reads back as the station will read it; paths are
// written relative to that folder when they are below it. The profile as read back, or why nothing was written:
// a value that would read back otherwise (a # after white space), a profile the station refuses, a file that
// cannot be written.
std::variant<StationProfile, QString> saveStationProfile(const StationProfile& profile, const QString& path);

// Where a station keeps its records when its profile does not say: a database beside the profile, named after
// it ("line-3.vstation" keeps them in "line-3.records.db").
QString defaultRecordsDatabase(const QString& profilePath);

// The image the profile names, checked as velmora-cli checks a file, and refused unless its SHA-256 is the one
// the profile gives: the wrong image never reaches a unit.
std::variant<UpgradeImage, QString> checkProfileImage(const QString& path, const QByteArray& sha256);
