/*
 * Loads a firmware image into memory, or says why it cannot be sent. checkUpgradeImage() has the
 * platform's openImage() open the file and give its size; it then checks the size and the name,
 * reads the content and hashes it. Refusals that need no content come before the read, so a file
 * that is too large is not loaded first.
 */
#include "line/UpgradeImage.h"

#include "ymodem/HeaderText.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <limits>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr qsizetype kLongestHeaderText = 1024; // block 0's long form

using Opened = std::variant<qint64, QString>; // the file's size, or why it cannot be read

QString noSuchFile(const QString& path) {
    return QCoreApplication::translate("UpgradeImage", "%1: no such file").arg(path);
}

QString notAFile(const QString& path) {
    return QCoreApplication::translate("UpgradeImage", "%1: not a file").arg(path);
}

// why: in the system's own words
QString cannotBeRead(const QString& path, const QString& why) {
    return QCoreApplication::translate("UpgradeImage", "%1: cannot be read (%2)").arg(path, why);
}

QString emptyFile(const QString& path) {
    return QCoreApplication::translate("UpgradeImage", "%1: the file is empty, there is nothing to upgrade with")
        .arg(path);
}

#ifdef Q_OS_WIN
Opened openImage(QFile& file, const QString& path, const QByteArray&) {
    const QFileInfo info(path);
    if (!info.exists())
        return noSuchFile(path);
    if (!info.isFile())
        return notAFile(path);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannotBeRead(path, file.errorString());
    return file.size();
}
#else
// By the system's own bytes of the name: a name that is no valid UTF-8 has no QString that opens it.
Opened openImage(QFile& file, const QString& path, const QByteArray& nativePath) {
    const QByteArray name = nativePath.isEmpty() ? QFile::encodeName(path) : nativePath;
    // Opened first and examined afterwards through the descriptor: what fstat() judges is the very
    // file that is read, even if the name goes to another file in between.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? noSuchFile(path) : cannotBeRead(path, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st {};
    // A directory can be opened for reading without an error, so the kind of file has to be
    // checked here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return notAFile(path);
    }
    // Once this succeeds the QFile closes the descriptor; on the failing paths it has to be closed
    // by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return cannotBeRead(path, file.errorString());
    }
    return qint64(st.st_size);
}
#endif

} // namespace

QString fileNameArgumentText(const QByteArray& argument) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(argument);
    // Latin-1 maps a byte to the character of the same number, 0xff to U+00FF, so no byte is lost.
    return utf8.hasError() ? QString::fromLatin1(argument) : text;
}

std::variant<UpgradeImage, QString> checkUpgradeImage(const QString& path, const QByteArray& nativePath) {
    QFile file;
    const Opened opened = openImage(file, path, nativePath);
    if (const QString* problem = std::get_if<QString>(&opened))
        return *problem;
    const qint64 size = std::get<qint64>(opened);
    if (size == 0)
        return emptyFile(path);
    // 2147483647 bytes is the largest size let through, which keeps the cast to 32 bits below
    // exact.
    if (size > std::numeric_limits<std::int32_t>::max())
        return QCoreApplication::translate("UpgradeImage",
                                           "%1: the file is 2 GB or more, more than block 0 can announce")
            .arg(path);

    UpgradeImage image;
    image.path = path;
    image.name = QFileInfo(path).fileName();
    if (headerText(image.name, std::int32_t(size)).size() > kLongestHeaderText)
        return QCoreApplication::translate("UpgradeImage", "%1: the file name is too long for block 0").arg(path);
    image.content = file.readAll();
    // readAll() returns whatever it got, so the file's error state has to tell a failed read from
    // a complete one.
    if (file.error() != QFileDevice::NoError)
        return cannotBeRead(path, file.errorString());
    // What was read is what goes out: a file that changed while it was read still gives one consistent image.
    image.size = image.content.size();
    // Checked again, since the file may have been emptied after its size was taken.
    if (image.size == 0)
        return emptyFile(path);
    image.sha256 = QCryptographicHash::hash(image.content, QCryptographicHash::Sha256).toHex();
    return image;
}
