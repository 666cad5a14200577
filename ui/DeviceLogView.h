#pragma once

#include "flow/ReadableDeviceText.h"
#include "flow/ReceivePath.h"

class QPlainTextEdit;

// The device log on its text box. Appends go to the end of the document, so their cost follows the size of
// the batch, not of the log. The box holds plain text only: nothing the device sends is interpreted.
class DeviceLogView : public DeviceLog {
public:
    explicit DeviceLogView(QPlainTextEdit& box);

    void appendText(const QString& text) override;
    void moveCaretToEnd() override;
    void clear();
    // A line of the tool's own on a line of its own, such as "— Com3 closed: ... —". The dashes cannot come
    // from the device, whose bytes show as Latin-1 characters, so it is never taken for the device's text.
    void appendNote(const QString& line);

private:
    QPlainTextEdit& box;
    ReadableDeviceText readable;
};
