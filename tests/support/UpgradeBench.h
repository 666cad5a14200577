#pragma once

// The whole tool on a pseudo-terminal with the simulated device on the other end, clicked through as an
// operator would: Connect, Open, Send Upgrade Request, Send Upgrade File.

#include "SimulatedDevice.h"
#include "support/BlockLayout.h"
#include "support/Fakes.h"
#include "support/PtyPair.h"
#include "support/WaitUntil.h"
#include "ui/frm_main.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

struct UpgradeBench {
    ComMappingDir config;
    PtyPair pty;
    QTemporaryDir files;
    QTemporaryDir received;
    FakePrompts prompts;
    int programEnded = 0;
    std::unique_ptr<frm_main> window;
    std::unique_ptr<SimulatedDevice> device;

    explicit UpgradeBench(SimulatedDevice::Options options = {}) {
        config.link(1, pty.devicePath());
        if (options.outputDir.isEmpty())
            options.outputDir = received.path();
        if (options.pollIntervalMs == 1000)
            options.pollIntervalMs = 100; // the device polls faster than a real one, to keep tests short
        if (options.terminalFd < 0)
            options.terminalFd = pty.terminalFd(); // so that it sees a sender writing before it read the answer
        device = std::make_unique<SimulatedDevice>(pty.masterFd(), options);
        window = std::make_unique<frm_main>(&prompts, [this] { ++programEnded; });
        window->show();
        device->start();
    }

    QString writeFile(const QByteArray& content) { return writeTestFile(files.filePath("fw.bin"), content); }

    std::int16_t status() { return window->statusModule().Get_Status(); }

    // Clicks a command once the status poll offers it.
    bool click(QPushButton* button) {
        if (!waitUntil([button] { return button->isEnabled(); }, 5000))
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }

    // From the port list to the start command; the transfer then runs by itself.
    bool startUpgrade(const QString& path) {
        prompts.answer = path;
        frm_main& w = *window;
        if (!waitUntil([&] { return !w.CmdFile->isEnabled(); }, 5000)) // the first poll has run
            return false;
        if (!click(w.CmdComPort) || !click(w.CmdFile) || !click(w.CmdStart))
            return false;
        if (!waitUntil([&] { return w.TxtRxBuf->toPlainText().contains("Upgrade mode ready."); }, 5000)) {
            qWarning("no upgrade-ready message; the log holds: %s", qPrintable(w.TxtRxBuf->toPlainText()));
            return false;
        }
        return click(w.Cmd_Click0);
    }

    // What both ends are doing, for a failure message.
    QString diagnostics() {
        const YmodemReceiver* r = device->receiver();
        QString text = QStringLiteral("status %1, sender state %2, count %3 of %4")
                           .arg(status())
                           .arg(window->senderModule().TxState)
                           .arg(window->senderModule().TxCount)
                           .arg(window->senderModule().TxFileSize);
        if (r)
            text += QStringLiteral("; receiver phase %1, %2 blocks, violations: %3")
                        .arg(int(r->phase()))
                        .arg(r->dataBlocks())
                        .arg(r->violations().join("; "));
        return text;
    }

    bool waitForEnd(int timeoutMs = 120000) {
        return waitUntil([&] { return device->transfersEnded() > 0 && status() == ST_FINISHED; }, timeoutMs);
    }
};
