#pragma once

#include "serial/ComPortMapping.h"
#include "serial/CommPort.h"

#include <QObject>
#include <QSerialPort>
#include <QTimer>

// Comm1: the tool's serial port over QSerialPort, with the fixed line settings.
class SerialComm : public QObject, public CommPort {
    Q_OBJECT
public:
    explicit SerialComm(QObject* parent = nullptr);

    bool comm_Init(std::int16_t intPort) override;
    // Closes the port if open, then opens this device at this speed, 8N1 without flow control.
    bool openDevice(const ComPortTarget& target, qint32 baudRate);
    void Comm_SendData(const QByteArray& TxString) override;
    UserText lastOpenFailure() const override { return openFailure; }
    // Whether the last open failed because there is no such device (as when it is unplugged).
    bool lastOpenFoundNoDevice() const { return noDevice; }
    bool PortOpen() const override { return port.isOpen(); }
    void writeByte(std::uint8_t byte) override;
    void writeBytes(const std::uint8_t* bytes, std::size_t count) override;
    // Hands what was written so far to the system now rather than at the next turn of the event loop.
    void pushOut();
    // Hands over what was written, then closes the port.
    void close();

    // The device the port has open (or tried last), e.g. "/dev/pts/3".
    QString portName() const { return devicePath; }
    // Whether the port was lost because it refused what was written to it (rather than gone away).
    bool lostOnWrite() const { return writeRefused; }

signals:
    // One receive batch: everything that was waiting when the receive event began.
    void batchReceived(const QByteArray& batch);
    // The open port went away (adapter unplugged, line hung up) or stopped taking bytes, and has been closed.
    void portLost();

private:
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);
    void lose(bool onWrite);
    // Writes what it can of the bytes to the device at once, without the port's buffer; how much it wrote, or -1
    // when the port was lost on it.
    qsizetype writeDirectly(const QByteArray& bytes);

    QSerialPort port;
    // Single bytes are gathered here and handed to the port together: a packet is 1029 writes, and the port's
    // own write costs far more per call. What no one pushes out goes at the next turn of the event loop.
    QByteArray unsent;
    QTimer pushSoon;
    UserText openFailure;
    QString devicePath;
    bool noDevice = false;
    bool writeRefused = false;
};
