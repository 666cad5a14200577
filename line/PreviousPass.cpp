#include "line/PreviousPass.h"

UserText PreviousPass::text() const {
    const QDateTime local = at.toLocalTime();
    const QString when = local.date() == QDate::currentDate() ? local.toString(QStringLiteral("HH:mm"))
                                                              : local.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    //: %1: the station's name (or its computer's), %2: the time it passed, with its date when not today
    return UserText::translate("PreviousPass", "passed on %1 at %2").arg(station, when);
}
