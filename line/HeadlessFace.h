#pragma once

#include "flow/UpgradeLogic.h"

#include <QString>

// What a face without widgets hears of an upgrade run.
class HeadlessEvents {
public:
    virtual ~HeadlessEvents() = default;
    virtual void commandRefused(const QString& why) = 0; // a command's warning: the port is not open, ...
    virtual void deviceText(const QString& logText) = 0; // what the device printed outside the transfer
    virtual void textAtTheEnd(const QString& logText) = 0;
    virtual void transferStarting() = 0;
    virtual void transferProgressed() = 0;
    virtual void transferComplete() = 0;
    virtual void transferFailed(const UserText& reason) = 0; // given up by the tool
    virtual void transferCancelled() = 0;                    // by the device
    virtual void portLost() = 0;
};

// The window's parts for a run that has no window: no controls to enable, no port list, no file label, the file
// chosen once for all; what matters of the rest goes to the events.
class HeadlessFace : private StatusControls,
                     private MainView,
                     private OperatorPrompts,
                     private DeviceLog,
                     private ProgressDisplay,
                     private UpgradeEvents {
public:
    HeadlessFace() = default;
    HeadlessFace(const HeadlessFace&) = delete;
    HeadlessFace& operator=(const HeadlessFace&) = delete;

    UpgradeLogic::Face face() { return {*this, *this, *this, *this, *this, *this}; }
    // Whoever hears the run, once it exists; and the file every device gets.
    void attach(HeadlessEvents& listener, const QString& filePath);

private:
    void setControlEnabled(CommandControl, bool) override {}
    void focusControl(CommandControl) override {}
    void selectPortEntry(int) override {}
    int selectedPortIndex() const override { return 0; }
    void clearDeviceLog() override {}
    void setFileLabel(const QString&) override {}
    std::optional<QString> chooseUpgradeFile(const QString&) override { return path; }
    void warn(const UserText& text, const QString& detail) override;
    void appendText(const QString& text) override;
    void moveCaretToEnd() override {}
    void Show_TxStart() override {}
    void Show_SizeTotal(std::int32_t) override {}
    void Show_PacketNo(std::uint8_t) override {}
    void Show_SizeTx(std::int32_t) override {}
    void Show_TxComplete() override;
    void Show_TxFailed(const UserText& reason) override;
    void Show_TxCancelled() override;
    void transferStarting() override;
    void transferProgressed() override;
    void textAtTheEnd(const QString& text) override;
    void portLost() override;

    HeadlessEvents* events = nullptr;
    QString path;
};
