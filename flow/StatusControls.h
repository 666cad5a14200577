#pragma once

// The main window's command controls that the status poll enables, disables and focuses.
enum class CommandControl { port_combo, CmdComPort, CmdFile, CmdStart, Cmd_Click0 };

class StatusControls {
public:
    virtual ~StatusControls() = default;
    virtual void setControlEnabled(CommandControl control, bool enabled) = 0;
    virtual void focusControl(CommandControl control) = 0;
};
