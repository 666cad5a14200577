// CRC-16/XMODEM as blocks carry it.

#include "ymodem/Module_CRC_CCITT.h"

#include <QTest>
#include <vector>

// Checks the CRC lookup table and the CRC of whole byte strings against fixed values.
// CRC_InitTable has to run before CRC_Calc, so crcOf builds a fresh object and its table for each
// row.
class tst_crc : public QObject {
    Q_OBJECT

    static std::int32_t crcOf(const QByteArray& bytes) {
        Module_CRC_CCITT crc;
        crc.CRC_InitTable();
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        // The length goes along with the pointer, so zero bytes count as data and do not end the
        // input.
        return crc.CRC_Calc({data, std::size_t(bytes.size())});
    }

private slots:
    void table() {
        Module_CRC_CCITT crc;
        QCOMPARE(crc.CRC_Table[1], 0); // nothing before the table is built
        crc.CRC_InitTable();
        QCOMPARE(crc.CRC_Table[0], 0x0000);
        QCOMPARE(crc.CRC_Table[1], 0x1021);
        QCOMPARE(crc.CRC_Table[128], 0x9188);
        QCOMPARE(crc.CRC_Table[255], 0x1EF0);
        const auto first = crc.CRC_Table;
        // Building the table a second time must leave it unchanged.
        crc.CRC_InitTable();
        QVERIFY(crc.CRC_Table == first);
    }

    void values_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("expected");
        QTest::newRow("check value") << QByteArray("123456789") << 0x31C3;
        QTest::newRow("empty") << QByteArray() << 0x0000;
        QTest::newRow("128 zeros") << QByteArray(128, '\0') << 0x0000;
        QTest::newRow("0x01") << QByteArray("\x01", 1) << 0x1021;
        // Leading zeros keep the CRC at 0, so the result equals that of 0x01 alone, which is table
        // entry 1.
        QTest::newRow("zeros then 0x01") << (QByteArray(1023, '\0') + '\x01') << 0x1021;
        // A single byte yields its own table entry, here entry 255.
        QTest::newRow("0xFF") << QByteArray("\xff", 1) << 0x1EF0;
        QTest::newRow("1024 x 0xFF") << QByteArray(1024, '\xff') << 0xC084;
    }
    void values() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, expected);
        QCOMPARE(crcOf(bytes), expected);
    }
};

QTEST_GUILESS_MAIN(tst_crc)
#include "tst_crc.moc"
