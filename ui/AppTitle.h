#pragma once

#include <QString>

// The program's name, as the message boxes' titles carry it in every language.
inline const QString kAppTitle = QStringLiteral("Velmora");
