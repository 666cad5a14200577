/*
 * Words a time-out by its size: whole minutes, TransferFigures' text, or seconds with decimals.
 */
#include "line/TimeoutText.h"

#include "flow/TransferFigures.h"

QString timeoutText(int ms) {
    if (ms % 60000 == 0)
        return QStringLiteral("%1 min").arg(ms / 60000);
    if (ms % 1000 == 0 || ms >= 60000)
        return TransferFigures::silence(ms);
    QString seconds = QString::number(ms / 1000.0, 'f', 3);
    // No multiple of 1000 gets here, so a non-zero decimal stops the trimming: 1.250 becomes 1.25.
    while (seconds.endsWith(u'0'))
        seconds.chop(1);
    return seconds + QStringLiteral(" s");
}
