#pragma once

#include "ymodem/SenderSeams.h"

#include <QTimer>

// A QTimer behind the sender's timer seam. Enabling a running timer leaves it alone, so an answer acted
// on at the next tick waits half an interval on average, not a whole one.
class QtTxTimer : public QTimer, public TxTimer {
public:
    explicit QtTxTimer(int intervalMs, QObject* parent = nullptr);
    void enable() override;
    void disable() override;
    bool isEnabled() const override { return isActive(); }
};
