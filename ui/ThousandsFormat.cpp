/*
 * Joins whole thousands and a zero-padded remainder around the decimal mark.
 */
#include "ui/ThousandsFormat.h"

#include <QLocale>

QString formatThousands(std::int32_t bytes, const QString& decimalPoint) {
    // Widened before negating, because -2147483648 has no positive 32-bit counterpart.
    const std::int64_t magnitude = bytes < 0 ? -std::int64_t(bytes) : std::int64_t(bytes);
    return QString::number(magnitude / 1000) + decimalPoint +
           QStringLiteral("%1").arg(magnitude % 1000, 3, 10, QLatin1Char('0'));
}

QString formatThousands(std::int32_t bytes) {
    return formatThousands(bytes, QLocale().decimalPoint());
}
