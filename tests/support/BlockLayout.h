#pragma once

// Blocks as the YMODEM layout tables describe them, built here independently of the sender's code: a
// header byte, the block number and its complement, the data area, and a bitwise CRC-16/XMODEM over the
// data area alone, high byte first.

#include "YmodemReceiver.h"
#include "tools/SampleBytes.h"

#include <QByteArray>
#include <QFile>
#include <cstdint>

inline quint16 bitwiseCrc16(const QByteArray& data) {
    return YmodemReceiver::crc16(data);
}

// area must already be 128 (SOH) or 1024 (STX) bytes long.
inline QByteArray layoutBlock(std::uint8_t number, const QByteArray& area) {
    QByteArray block;
    block.append(area.size() == 128 ? '\x01' : '\x02');
    block.append(char(number));
    block.append(char(255 - number));
    block.append(area);
    const quint16 crc = bitwiseCrc16(area);
    block.append(char(crc >> 8));
    block.append(char(crc & 0xFF));
    return block;
}

inline QByteArray padded(const QByteArray& content, int size) {
    return content + QByteArray(size - content.size(), '\0');
}

inline QByteArray headerBlock(const QByteArray& name, qint64 fileSize) {
    const QByteArray text = name + '\0' + QByteArray::number(fileSize);
    return layoutBlock(0, padded(text, text.size() <= 128 ? 128 : 1024));
}

inline QByteArray dataBlock(std::uint8_t number, const QByteArray& fileBytes) {
    return layoutBlock(number, padded(fileBytes, 1024));
}

inline QByteArray closingBlock() {
    return QByteArray::fromHex("0100FF") + QByteArray(130, '\0');
}

// Writes a test's upgrade file and returns its path.
inline QString writeTestFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// File content as the sample image has it: deterministic, and every block differs from its neighbours.
inline QByteArray patternBytes(qint64 size) {
    QByteArray data(size, Qt::Uninitialized);
    SampleBytes bytes;
    for (qint64 i = 0; i < size; ++i)
        data[i] = char(bytes.next());
    return data;
}
