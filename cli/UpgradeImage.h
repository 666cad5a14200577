#pragma once

#include <QByteArray>
#include <QString>
#include <variant>

// The firmware image, checked before any byte goes to any port: it exists, it can be read, it holds something,
// and block 0 can announce its name and length.
struct UpgradeImage {
    QString path; // as given
    QString name; // the bare name block 0 announces
    qint64 size = 0;
    QByteArray sha256; // in hexadecimal
};

// The image, or why it cannot be sent.
std::variant<UpgradeImage, QString> checkUpgradeImage(const QString& path);
