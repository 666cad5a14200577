/*
 * Checks a file and returns either a filled UpgradeImage or a message saying why it cannot be
 * used. The cheap checks of kind, size and name come first; the whole file is read only at the
 * end, for its SHA-256.
 */
#include "cli/UpgradeImage.h"

#include "ymodem/HeaderText.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <limits>

namespace {
constexpr qsizetype kLongestHeaderText = 1024; // block 0's long form
}

std::variant<UpgradeImage, QString> checkUpgradeImage(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("%1: no such file").arg(path);
    if (!info.isFile())
        return QStringLiteral("%1: not a file").arg(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString());
    UpgradeImage image;
    image.path = path;
    image.name = info.fileName();
    image.size = file.size();
    if (image.size == 0)
        return QStringLiteral("%1: the file is empty, there is nothing to upgrade with").arg(path);
    // 2147483647 bytes still pass, one more does not. This has to stay before the header check,
    // whose cast to 32 bits relies on it.
    if (image.size > std::numeric_limits<std::int32_t>::max())
        return QStringLiteral("%1: the file is 2 GB or more, more than block 0 can announce").arg(path);
    if (headerText(image.name, std::int32_t(image.size)).size() > kLongestHeaderText)
        return QStringLiteral("%1: the file name is too long for block 0").arg(path);
    QCryptographicHash sha256(QCryptographicHash::Sha256);
    // Reads to the end of the file, so a read error in the middle is found here, before any device
    // is touched.
    if (!sha256.addData(&file) || file.error() != QFileDevice::NoError)
        return QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString());
    image.sha256 = sha256.result().toHex();
    return image;
}
