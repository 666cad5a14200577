#pragma once

#include <QString>

// The parts of the main window that the commands and the two resets read or change.
class MainView {
public:
    virtual ~MainView() = default;
    virtual void selectPortEntry(int index) = 0;
    virtual int selectedPortIndex() const = 0;
    virtual void clearDeviceLog() = 0;
    virtual void setFileLabel(const QString& name) = 0;
};
