#include "line/PreviousPass.h"

QString PreviousPass::text() const {
    const QDateTime local = at.toLocalTime();
    const QString when = local.date() == QDate::currentDate() ? local.toString(QStringLiteral("HH:mm"))
                                                              : local.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return QStringLiteral("passed on %1 at %2").arg(station, when);
}
