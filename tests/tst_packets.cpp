// Packet assembly: block 0 in both forms, data blocks read from the file, EOT and the closing block,
// checked byte for byte against the block layouts, and the progress the dialog is told.

#include "support/BlockLayout.h"
#include "support/Fakes.h"
#include "ymodem/HeaderText.h"
#include "ymodem/Module_TxYmodem.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What happens to the upgrade file in a run that cannot send it as block 0 announced it.
enum class FileFault { MissingAtBlock0, DeletedAfterBlock0, TruncatedAfterBlock0 };
// QTest keeps a table's values in QVariant, so the enum has to be a metatype before addColumn and
// QFETCH can carry it.
Q_DECLARE_METATYPE(FileFault)

class tst_packets : public QObject {
    Q_OBJECT

    struct Rig {
        // The fakes stand before tx because members are constructed in the order they are declared
        // and tx is built from them. They are also destroyed after it.
        FakeLink link;
        FakeTxTimer timer;
        FakeProgress progress;
        FakeHost host;
        Module_TxYmodem tx{link, timer, progress, host};
        QTemporaryDir dir;

        QString writeFile(const QByteArray& content) { return writeTestFile(dir.filePath("fw.bin"), content); }
        // Empties the line as it reads it, so a check sees just the bytes written since the last
        // take. Leaving one out makes the next comparison fail on older bytes.
        QByteArray take() { return std::exchange(link.line, {}); }
    };

private slots:
    void blockZeroForms_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("fileSize");
        // 133 is 3 bytes of head, 128 of text area and 2 of CRC; 1029 is the same around an area
        // of 1024.
        QTest::addColumn<int>("length"); // bytes on the line
        // "x" * n + NUL + "1000": a text of n + 5 characters.
        QTest::newRow("empty file") << QStringLiteral("empty.bin") << 0 << 133;
        // 123 + 1 + 4 = 128 fills the short area exactly. One more character, in the next row,
        // forces the long form.
        QTest::newRow("text of 128: short form, no fill") << QString(123, 'a') << 1000 << 133;
        QTest::newRow("text of 129: long form") << QString(124, 'a') << 1000 << 1029;
        QTest::newRow("name of 1013 characters") << QString(1013, 'n') << 1000 << 1029;
    }
    void blockZeroForms() {
        QFETCH(QString, label);
        QFETCH(int, fileSize);
        QFETCH(int, length);
        Rig r;
        r.host.label = label;
        const QString path = r.writeFile(QByteArray(fileSize, 'z'));
        QVERIFY(r.tx.TxYmodem_BuildHeader(path));
        const QByteArray line = r.take();
        // The length comes from the table and not from headerBlock, so the choice between the
        // short and the long form is checked on its own.
        QCOMPARE(line.size(), length);
        QCOMPARE(line, headerBlock(label.toLatin1(), fileSize));
        QCOMPARE(r.tx.TxFileSize, fileSize);
        QCOMPARE(r.tx.TxBlockNo, std::uint8_t(0));
        QCOMPARE(r.progress.calls, (QStringList{"TxStart", QStringLiteral("SizeTotal %1").arg(fileSize)}));

        // A resend writes the very same bytes and tells the dialog nothing.
        r.tx.TxYmodem_SendPacket();
        QCOMPARE(r.take(), line);
        QCOMPARE(r.progress.calls.size(), 2);
    }

    void emptyFileHeaderBytes() {
        Rig r;
        r.host.label = QStringLiteral("a.bin");
        QVERIFY(r.tx.TxYmodem_BuildHeader(r.writeFile({})));
        // SOH 00 FF "a.bin" NUL "0", zeros to 128 bytes, CRC high then low.
        const QByteArray area = padded(QByteArray("a.bin\0"
                                                  "0",
                                                  7),
                                       128);
        // The text is given as 7 bytes because it holds a NUL, and its literal is split because
        // "\00" would be read as a single escape. The CRC covers the 128 bytes of the area, not
        // the three before it.
        const quint16 crc = bitwiseCrc16(area);
        QCOMPARE(r.take(), QByteArray::fromHex("0100FF") + area + char(crc >> 8) + char(crc & 0xFF));
    }

    void nameInTheSystemsSingleByteCode_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << QStringLiteral("fw-1.0_A.bin") << QByteArray("fw-1.0_A.bin");
        // e acute is E9 in both code page 1252 and Latin-1, so this row needs no platform branch.
        // The euro sign does.
        QTest::newRow("e acute") << QStringLiteral("caf\u00e9.bin") << QByteArray("caf\xe9.bin");
#ifdef Q_OS_WIN
        // The ANSI code page; Wine's and a western Windows's default is 1252, which has the euro sign.
        QTest::newRow("euro sign") << QStringLiteral("\u20ac.bin") << QByteArray("\x80.bin");
#else
        // Latin-1, which has no euro sign.
        QTest::newRow("euro sign") << QStringLiteral("\u20ac.bin") << QByteArray("?.bin");
#endif
        QTest::newRow("CJK") << QStringLiteral("\u56fa\u4ef6.bin") << QByteArray("??.bin");
        // This character is a surrogate pair, two units in a QString, yet it must become one
        // question mark and not two.
        QTest::newRow("beyond the BMP") << QStringLiteral("a\U0001F600.bin") << QByteArray("a?.bin");
    }
    void nameInTheSystemsSingleByteCode() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QCOMPARE(singleByteName(name), bytes);
        QCOMPARE(headerText(name, 1234), bytes + '\0' + "1234");
    }

    void dataBlocks_data() {
        QTest::addColumn<int>("fileSize");
        QTest::newRow("1 byte") << 1;
        QTest::newRow("1024 bytes") << 1024;
        QTest::newRow("1025 bytes") << 1025;
        // 255 * 1024 = 261120, so the last byte falls into a 256th block, whose number wraps to 0.
        QTest::newRow("261121 bytes: block 0 after 255") << 261121;
        QTest::newRow("300000 bytes") << 300000;
    }
    void dataBlocks() {
        QFETCH(int, fileSize);
        Rig r;
        const QByteArray content = patternBytes(fileSize);
        const QString path = r.writeFile(content);
        QVERIFY(r.tx.TxYmodem_BuildHeader(path));
        // Comes after block 0, which sets the TxFileSize that TxCount is measured against, and
        // before the first data block.
        r.tx.TxYmodem_ClearCount();
        r.take();
        // Drops the two calls made for block 0, so that the calls of data block k start at index 2
        // * (k - 1).
        r.progress.calls.clear();

        // Rounds up: 1024 bytes make one block, with no empty one after it, and 1025 make two.
        const int blocks = (fileSize + 1023) / 1024;
        for (int k = 1; k <= blocks; ++k) {
            QVERIFY(r.tx.TxCount != r.tx.TxFileSize);
            QVERIFY(r.tx.TxYmodem_BuildData(path));
            // The cast wraps the number as the line does: k = 256 gives 0 and k = 257 gives 1. For
            // the last block mid returns what is left, such as 1 byte of 1025.
            const QByteArray expected = dataBlock(std::uint8_t(k), content.mid((k - 1) * 1024, 1024));
            const QByteArray line = r.take();
            // Fails by hand so that the message names the block, which a plain comparison inside
            // the loop would not.
            if (line != expected)
                QFAIL(qPrintable(QStringLiteral("block %1 differs").arg(k)));
            QCOMPARE(r.tx.TxCount, std::min(k * 1024, fileSize));
            QCOMPARE(r.tx.TxFileOpen, k < blocks); // closed by the block that reads the last byte
        }
        QCOMPARE(r.tx.TxCount, r.tx.TxFileSize);
        // Two calls a block, PacketNo and then SizeTx; the indexes used below rest on this.
        QCOMPARE(r.progress.calls.size(), 2 * blocks);
        QCOMPARE(r.progress.calls.mid(0, 2),
                 (QStringList{"PacketNo 1", QStringLiteral("SizeTx %1").arg(std::min(1024, fileSize))}));
        QCOMPARE(r.progress.calls.last(), QStringLiteral("SizeTx %1").arg(fileSize));
        if (blocks > 255)
            QCOMPARE(r.progress.calls[2 * 255], QStringLiteral("PacketNo 0")); // the 256th block
        if (blocks > 256)
            QCOMPARE(r.progress.calls[2 * 256], QStringLiteral("PacketNo 1"));
    }

    void blockZeroAfter255OnTheLine() {
        Rig r;
        // One byte more than 256 full blocks, so that a 257th follows the one numbered 0.
        const QString path = r.writeFile(QByteArray(256 * 1024 + 1, '\x5a'));
        QVERIFY(r.tx.TxYmodem_BuildHeader(path));
        r.tx.TxYmodem_ClearCount();
        for (int k = 1; k <= 255; ++k)
            QVERIFY(r.tx.TxYmodem_BuildData(path));
        r.take();
        QVERIFY(r.tx.TxYmodem_BuildData(path));
        const QByteArray block256 = r.take();
        // The wrapped number and its complement are written out here, independently of the
        // dataBlock helper: 00 with FF, then 01 with FE.
        QCOMPARE(block256.left(3), QByteArray::fromHex("0200FF"));
        QVERIFY(r.tx.TxYmodem_BuildData(path));
        QCOMPARE(r.take().left(3), QByteArray::fromHex("0201FE"));
    }

    void eotAndClosingBlock() {
        Rig r;
        r.tx.TxYmodem_SendEOT();
        QCOMPARE(r.take(), QByteArray::fromHex("04"));
        r.tx.TxYmodem_BuildEnd();
        const QByteArray closing = r.take();
        // The closing block is a short block 0 whose area is all zeros, and the CRC of zeros is
        // 0000. It needs no file and no earlier header.
        QCOMPARE(closing, QByteArray::fromHex("0100FF") + QByteArray(128, '\0') + QByteArray::fromHex("0000"));
        r.tx.TxYmodem_SendEOT(); // EOT leaves the packet buffer alone
        r.take();
        r.tx.TxYmodem_SendPacket();
        QCOMPARE(r.take(), closing);
    }

    void closedPortWritesNothingButCountsOn() {
        Rig r;
        const QString path = r.writeFile(QByteArray(2000, 'q'));
        r.link.open = false;
        QVERIFY(r.tx.TxYmodem_BuildHeader(path));
        r.tx.TxYmodem_ClearCount();
        QVERIFY(r.tx.TxYmodem_BuildData(path));
        r.tx.TxYmodem_SendEOT();
        r.tx.TxYmodem_BuildEnd();
        QVERIFY(r.link.line.isEmpty());
        // The build calls succeed and the counters move on although nothing was written: one block
        // of the 2000 bytes counts as 1024.
        QCOMPARE(r.tx.TxCount, 1024);
        QCOMPARE(r.tx.TxBlockNo, std::uint8_t(1));
        // Still the last call after EOT and the closing block, so neither of them reports
        // progress.
        QCOMPARE(r.progress.calls.last(), QStringLiteral("SizeTx 1024"));
    }

    void fileThatCannotBeSentIsCancelled_data() {
        QTest::addColumn<FileFault>("fault");
        QTest::addColumn<QString>("reason");
        // Data blocks that reach the line before the cancel; block 0 is not counted.
        QTest::addColumn<int>("blocksSent");
        QTest::newRow("missing") << FileFault::MissingAtBlock0 << "Cancelled: the upgrade file was not found." << 0;
        // This relies on the file being opened again for the data: on Unix a deleted file stays
        // readable through a handle that is still open.
        QTest::newRow("deleted after block 0")
            << FileFault::DeletedAfterBlock0 << "Cancelled: the upgrade file cannot be read." << 0;
        // Of the 1500 bytes left, block 1 takes 1024. Block 2 finds 476 where the announced size
        // of 3000 calls for a full 1024, and the transfer is cancelled.
        QTest::newRow("truncated after block 0")
            << FileFault::TruncatedAfterBlock0 << "Cancelled: the upgrade file got shorter." << 1;
    }
    void fileThatCannotBeSentIsCancelled() {
        QFETCH(FileFault, fault);
        QFETCH(QString, reason);
        QFETCH(int, blocksSent);
        Rig r;
        const QString path = r.writeFile(patternBytes(3000));
        if (fault == FileFault::MissingAtBlock0)
            QFile::remove(path);
        // Driven through the ticks, as a transfer runs.
        r.tx.TxState = TX_HEADER;
        r.tx.TxYmodem_Tick(path);
        if (fault != FileFault::MissingAtBlock0) {
            QCOMPARE(r.tx.TxState, std::int16_t(TX_HEADER_WAIT));
            QCOMPARE(r.take(), headerBlock("fw.bin", 3000));
            if (fault == FileFault::DeletedAfterBlock0)
                QFile::remove(path);
            else
                QFile::resize(path, 1500);
            // Stands in for the receiver's answer to block 0, since no receiver takes part; the
            // loop does the same for each block's acknowledgement.
            r.tx.TxState = TX_DATA;
            // 3000 bytes are three blocks, so three ticks are enough. The bound ends the loop even
            // if no cancel comes, and the state check below then fails.
            for (int i = 0; i < 3 && r.tx.TxState != TX_DONE; ++i) {
                r.tx.TxYmodem_Tick(path);
                if (r.tx.TxState == TX_DATA_WAIT)
                    r.tx.TxState = TX_DATA;
            }
        }
        QCOMPARE(r.tx.TxState, std::int16_t(TX_DONE));
        QCOMPARE(r.host.finished, 1);
        QCOMPARE(r.progress.calls.last(), "TxFailed " + reason);
        QVERIFY(!r.tx.TxFileOpen);
        // Block 0 was already taken above, so what remains is the data sent, if any, followed by
        // five CAN bytes. A file missing from the start leaves the CAN bytes alone.
        QByteArray expected;
        if (blocksSent)
            expected = dataBlock(1, patternBytes(3000).left(1024));
        QCOMPARE(r.take(), expected + QByteArray(5, '\x18'));
        r.tx.TxYmodem_Tick(path);
        QVERIFY(r.link.line.isEmpty()); // nothing more, ever
    }

    void nameTooLongIsCancelled() {
        Rig r;
        // One character over the 1024 of the long area; with a size of four digits, a name of 1019
        // would be the longest to fit.
        r.host.label = QString(1020, 'n'); // with NUL and "3000": 1025 characters
        r.tx.TxState = TX_HEADER;
        r.tx.TxYmodem_Tick(r.writeFile(QByteArray(3000, 'x')));
        QCOMPARE(r.take(), QByteArray(5, '\x18'));
        // The whole list is compared: a refused name must not have announced a start or a total
        // size first.
        QCOMPARE(r.progress.calls, QStringList{"TxFailed Cancelled: the file name is too long."});
        QCOMPARE(r.tx.TxState, std::int16_t(TX_DONE));
    }
};

// Runs without a GUI application, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_packets)
#include "tst_packets.moc"
