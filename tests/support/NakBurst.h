#pragma once

#include "BlockLayout.h"
#include "PtyPair.h"

#include <QTest>

// Plays the receiver of a 3000-byte file from block 1 on: it NAKs block 1 three times, spacingMs apart (again
// while the rest of a damaged packet drains), each NAK its own write, and then acknowledges every copy it gets,
// as rb and most boot loaders do. A burst must give one resend: a resend per NAK would have the extra ACKs
// taken for the answers to blocks 2 and 3. Ends with block 3 read and not yet answered; the caller checks
// QTest::currentTestFailed().
inline void nakBlockOneInABurst(PtyPair& line, const QByteArray& content, int spacingMs) {
    const QByteArray block1 = dataBlock(1, content.first(1024));
    QCOMPARE(line.readAtLeast(1029), block1);
    std::thread naks = line.writeApart("\x15\x15\x15", spacingMs);
    const QByteArray resent = line.readAtLeast(1029);
    naks.join();
    QCOMPARE(resent, block1);
    // The receiver acknowledges the copy it got; had a second copy been sent, it would come next.
    line.write("\x06");
    QCOMPARE(line.readAtLeast(1029), dataBlock(2, content.mid(1024, 1024)));
    line.write("\x06");
    QCOMPARE(line.readAtLeast(1029), dataBlock(3, content.mid(2048)));
}
