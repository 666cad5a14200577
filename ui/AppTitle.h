#pragma once

#include <QString>

inline const QString kAppTitle = QStringLiteral("Velmora");
inline const QString kMainWindowCaption = QStringLiteral("Velmora V1.1.1");
