#pragma once

#include "line/LineSettings.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// The line's settings by name, as velmora-cli's options and a station profile's keys give them: one reading of
// every value, so that both faces take the same values the same way. Reasons name a setting as `prefix` + its
// name: "--answer-timeout" on the command line, "answer-timeout" in a profile.
namespace LineOptions {

// The settings that take a value, and how each is described ("S", "N", "TEXT", ...).
struct Setting {
    QString name;
    QString valueName;
    bool repeats = false; // may be given several times: every value counts
};
const QList<Setting>& settingsWithValues();
// The settings that are on when named: "no-request", "reupgrade".
const QStringList& switches();

// Sets one setting from its text; the reason when the text is no value for it.
std::optional<QString> apply(LineSettings& settings, const QString& name, const QString& value, const QString& prefix);
// What no single value shows: a text that both passes and fails, a verdict time without texts, a ready text
// without a request. `given` names the settings that were given.
std::optional<QString> check(const LineSettings& settings, const QSet<QString>& given, const QString& prefix);

} // namespace LineOptions
