#include "serial/SerialComm.h"

#include "serial/OpenFailure.h"

#ifndef Q_OS_WIN
#include <cerrno>
#include <unistd.h>
#endif

SerialComm::SerialComm(QObject* parent) : QObject(parent) {
    port.setParent(this);
    port.setObjectName(QStringLiteral("Comm1"));
    connect(&port, &QSerialPort::readyRead, this, &SerialComm::onReadyRead);
    connect(&port, &QSerialPort::errorOccurred, this, &SerialComm::onError);
    pushSoon.setSingleShot(true);
    pushSoon.setInterval(0);
    connect(&pushSoon, &QTimer::timeout, this, &SerialComm::pushOut);
    unsent.reserve(2048);
}

bool SerialComm::comm_Init(std::int16_t intPort) {
    return openDevice(comPortTarget(intPort + 1), QSerialPort::Baud115200);
}

bool SerialComm::openDevice(const ComPortTarget& target, qint32 baudRate) {
    openFailure = {};
    noDevice = false;
    writeRefused = false;
    close();
    devicePath = target.devicePath;
    port.setPortName(target.devicePath);
    port.setBaudRate(baudRate);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    if (!port.open(QIODevice::ReadWrite)) {
        const OpenFailureFacts facts = gatherOpenFailure(target, port.error(), port.errorString());
        noDevice = !facts.deviceExists || facts.error == QSerialPort::DeviceNotFoundError;
        openFailure = describeOpenFailure(facts);
        return false;
    }
    return true;
}

void SerialComm::Comm_SendData(const QByteArray& TxString) {
    for (char c : TxString)
        writeByte(std::uint8_t(c));
    pushOut();
}

void SerialComm::writeByte(std::uint8_t byte) {
    if (!port.isOpen())
        return;
    if (unsent.isEmpty())
        pushSoon.start();
    unsent.append(char(byte));
}

void SerialComm::writeBytes(const std::uint8_t* bytes, std::size_t count) {
    if (!port.isOpen() || count == 0)
        return;
    if (unsent.isEmpty())
        pushSoon.start();
    unsent.append(reinterpret_cast<const char*>(bytes), qsizetype(count));
}

void SerialComm::pushOut() {
    pushSoon.stop();
    if (!port.isOpen()) {
        unsent.clear();
        return;
    }
    if (!unsent.isEmpty()) {
        const qsizetype direct = writeDirectly(unsent);
        if (direct < 0)
            return; // the port is lost
        const qint64 taken =
            direct < unsent.size() ? port.write(unsent.constData() + direct, unsent.size() - direct) : 0;
        unsent.resize(0); // keeps its room for the next packet
        if (taken < 0) {
            lose(true);
            return;
        }
    }
    if (port.bytesToWrite() > 0)
        port.flush();
}

qsizetype SerialComm::writeDirectly(const QByteArray& bytes) {
#ifdef Q_OS_WIN
    Q_UNUSED(bytes);
    return 0;
#else
    // Straight to the device while the port's own buffer is empty, so the order stays. Through that buffer a write
    // costs the port a watch on the line until it has drained, switched on and off around every packet, and each
    // switch wakes the event loop once more: on a fast line as much time as the packet itself.
    if (port.bytesToWrite() > 0)
        return 0;
    const int fd = int(port.handle());
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            // As the port itself reports it: a device that has gone, or one that refuses what is written.
            lose(!(errno == EIO || errno == ENXIO || errno == ENODEV));
            return -1;
        } else {
            break; // the line is full: the port takes the rest and writes it as the line drains
        }
    }
    return done;
#endif
}

void SerialComm::close() {
    if (!port.isOpen())
        return;
    pushOut();
    port.close();
}

void SerialComm::onReadyRead() {
    if (port.bytesAvailable() == 0)
        return;
    emit batchReceived(port.readAll());
}

void SerialComm::onError(QSerialPort::SerialPortError error) {
    // The device went away: a USB adapter unplugged reports a resource error, a line whose other end hung
    // up reads end-of-file and reports a read error, again on every turn of the event loop. An adapter that
    // stops taking bytes reports a write error. Close the port so that it reads as closed and the commands
    // say so, instead of writing into nothing.
    if (!port.isOpen())
        return;
    if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError)
        lose(false);
    else if (error == QSerialPort::WriteError)
        lose(true);
}

void SerialComm::lose(bool onWrite) {
    writeRefused = onWrite;
    unsent.clear();
    port.close();
    emit portLost();
}
