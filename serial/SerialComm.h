#pragma once

#include "serial/ComPortMapping.h"
#include "serial/CommPort.h"

#include <QObject>
#include <QSerialPort>

// Comm1: the tool's serial port over QSerialPort, with the fixed line settings.
class SerialComm : public QObject, public CommPort {
    Q_OBJECT
public:
    explicit SerialComm(QObject* parent = nullptr);

    bool comm_Init(std::int16_t intPort) override;
    void Comm_SendData(const QByteArray& TxString) override;
    QString lastOpenFailure() const override { return openFailure; }
    bool PortOpen() const override { return port.isOpen(); }
    void writeByte(std::uint8_t byte) override;

    // The device the port has open (or tried last), e.g. "/dev/pts/3".
    QString portName() const { return devicePath; }

signals:
    // One receive batch: everything that was waiting when the receive event began.
    void batchReceived(const QByteArray& batch);
    // The open port went away (adapter unplugged, line hung up) and has been closed.
    void portLost();

private:
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);

    QSerialPort port;
    QString openFailure;
    QString devicePath;
};
