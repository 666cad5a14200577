#pragma once

#include <QString>

inline const QString kAppTitle = QStringLiteral("Velmora");
// The version is the project's, set once in CMakeLists.txt.
inline const QString kMainWindowCaption = QStringLiteral("Velmora V" VELMORA_VERSION);
