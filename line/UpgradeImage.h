#pragma once

#include <QByteArray>
#include <QString>
#include <variant>

// The firmware image, checked before any byte goes to any port: it exists, it can be read, it holds something,
// and block 0 can announce its name and length. It is read once, here: every device of the run gets exactly
// these bytes, and the size and hash that the results report are theirs, whatever happens to the file later.
struct UpgradeImage {
    QString path; // as given, for a person
    QString name; // the bare name block 0 announces
    QByteArray content;
    qint64 size = 0;
    QByteArray sha256; // in hexadecimal
};

// The image, or why it cannot be sent. nativePath is the name exactly as the system has it, where that can
// differ from the text (a file name that is not valid UTF-8 on Linux); empty to use the text.
std::variant<UpgradeImage, QString> checkUpgradeImage(const QString& path, const QByteArray& nativePath = {});

// A command-line argument as the file's name for a person: the text itself, or (when its bytes are no valid
// UTF-8) one character per byte, so that every byte is kept and block 0 announces exactly these bytes.
QString fileNameArgumentText(const QByteArray& argument);
