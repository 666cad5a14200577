/*
 * Words a time-out by its size, from fractions of a second up to hours.
 */
#include "line/TimeoutText.h"

namespace {

// Seconds to the millisecond, without the zeros that say nothing: "0.5", "1.25", "10".
QString seconds(int ms) {
    QString text = QString::number(ms / 1000.0, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

UserText timeoutText(int ms) {
    // Tested first, so whole hours end here too: 3600000 gives "60 min".
    if (ms % 60000 == 0)
        return UserText::translate("TimeoutText", "%1 min").arg(ms / 60000);
    if (ms < 60000)
        return UserText::translate("TimeoutText", "%1 s").arg(seconds(ms));
    // From here on smaller parts are dropped: 90500 gives "1 min 30 s", 3905000 gives "1 h 5 min".
    const int wholeSeconds = ms / 1000;
    if (wholeSeconds < 3600)
        return UserText::translate("TimeoutText", "%1 min %2 s").arg(wholeSeconds / 60, wholeSeconds % 60);
    return UserText::translate("TimeoutText", "%1 h %2 min").arg(wholeSeconds / 3600, wholeSeconds / 60 % 60);
}
