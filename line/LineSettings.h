#pragma once

#include <QString>
#include <QStringList>

// How a production loop knows that the next device is there, and never takes the same one twice.
enum class NextDevice {
    Replug, // the port has gone and come back: a USB device unplugged and the next plugged in
    Output, // the line has been quiet, then the device prints: the next device powered up on a fixed adapter
    Enter,  // the operator presses Enter (or Next on the station)
};

// Whether each unit's label is scanned before it starts.
enum class Scan {
    Off,
    Required, // the label is the unit's identity
    Match,    // ... and the identity the unit prints must be the same
};

// How every port of a line runs its devices: what velmora-cli takes as options and a station keeps in its
// profile.
struct LineSettings {
    qint32 baudRate = 115200;
    QString readyText; // empty: the device's answer is whatever it prints before falling quiet
    int answerTimeoutMs = 10000;
    int startTimeoutMs = 60000;
    int silenceTimeoutMs = 30000; // without progress during the transfer
    int maxResends = 10;          // the same packet resent this often in a row ends the device
    int answerDelayMs = 0;
    bool noRequest = false; // the device waits in its receiver already: no "upgrade", no "1"
    QStringList passTexts;  // the device's verdict after the transfer: one of these means it took the image
    QStringList failTexts;  // ... one of these means it did not
    int verdictTimeoutMs = 30000;
    QString idPattern; // its first capture group, in a line the device prints, is the device's identity
    bool loop = false;
    NextDevice nextDevice = NextDevice::Replug;
    int count = 0;          // devices in all before a loop ends; 0 for no end
    QString station;        // the station's name, in every record; empty for none
    bool reupgrade = false; // a unit that passed with this image before is upgraded all the same (a repaired one)
    Scan scan = Scan::Off;
    QString scanPattern; // what a label must look like ("^SN-\\d{6}$"); empty for any

    bool waitsForVerdict() const { return !passTexts.isEmpty() || !failTexts.isEmpty(); }
};
