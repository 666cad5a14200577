// devsim: a simulated device on a pseudo-terminal, mapped as ComN for Velmora.

#include "SimulatedDevice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The write end belongs to onSignal, the read end to a notifier in main. Both stay -1 until main
// has made the pipe, which it does before installing the handlers.
int signalPipe[2] = {-1, -1};

// Runs in signal context, where almost nothing of Qt or the standard library may be called;
// write() may. The byte only wakes the event loop, so its value means nothing and nobody reads it
// back.
void onSignal(int) {
    const char c = 1;
    // A handler can do nothing about a failed write; the named result only keeps the compiler
    // quiet about ignoring it.
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &c, 1);
}

// One stream for all of standard output keeps the lines in order. Callers end each line with
// Qt::endl, which flushes, so a script reading through a pipe sees it at once.
QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

// Exit code 2 stands for a mistake on the command line, 1 for something the system refused. Code 3
// is left to --once. std::exit does not unwind main, so its local objects are not destroyed.
[[noreturn]] void fail(int code, const QString& message) {
    QTextStream(stderr) << "devsim: " << message << Qt::endl;
    std::exit(code);
}

// The generic data location carries no application name, so the folder is the same whatever
// setApplicationName says.
QString defaultOutputFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/velmora-devsim/received");
}

// The fallback is returned without the range check, so it can be a value the user cannot type.
// That is how "off" is told apart: --cancel-after accepts 0 and up, and -1 comes out only when the
// option is absent.
int intOption(const QCommandLineParser& p, const QString& name, int min, int max, int fallback) {
    if (!p.isSet(name))
        return fallback;
    bool ok = false;
    const int v = p.value(name).toInt(&ok);
    // toInt gives 0 for text that is no number, which would pass as a valid --baud or --turnaround
    // if ok were not tested too.
    if (!ok || v < min || v > max)
        fail(2, QStringLiteral("--%1 takes a whole number from %2 to %3, not \"%4\"")
                    .arg(name)
                    .arg(min)
                    .arg(max)
                    .arg(p.value(name)));
    return v;
}

} // namespace

// Checks every option first, then makes the folders, the pseudo-terminal and its link, and only
// then builds the device and runs the event loop. A bad command line therefore leaves nothing
// behind on disk. After the loop the link is removed again.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("devsim"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "A simulated device for Velmora. It opens a pseudo-terminal, links it as comN in the velmora folder of\n"
        "the given configuration directory, and plays the device: a banner, \"upgrade\" CR, then \"1\" to\n"
        "receive a file with YMODEM or \"2\" to leave upgrade mode."));
    p.addHelpOption();
    p.addOptions({
        {"config-dir", "Configuration directory whose velmora/comN entry is created (required).", "dir"},
        {"com", "Port number N of the entry comN, 1 to 8 (default 1).", "n"},
        {"output",
         "Folder for received files, made when missing (default: velmora-devsim/received in the user's data "
         "folder, ~/.local/share).",
         "dir"},
        {"poll-ms", "Interval of the receiver's \"C\" polls in ms (default 1000).", "ms"},
        {"receiver", "own (default) or rb: hand the line to lrzsz's rb --ymodem.", "which"},
        {"baud", "Pace both directions to an 8N1 line at this speed, e.g. 115200 (default: no pacing).", "rate"},
        {"turnaround",
         "Answer each packet this many ms after it has fully arrived, as a device that writes flash "
         "first (default 0).",
         "ms"},
        {"accept-sb", "Accept what lrzsz's sb sends differently (fields after the size in block 0, 128-byte "
                      "blocks, 0x1A fill, leftovers in the closing block); every CRC, number, length and the "
                      "file itself are still checked."},
        {"nak-block", "NAK data block k (1 = first) ...", "k"},
        {"nak-times", "... this many times (default 1).", "n"},
        {"cancel-after", "Answer data block k with CAN CAN (0: block 0).", "k"},
        {"cancel-at-eot", "Answer the first EOT with CAN CAN."},
        {"cancel-at-end", "Answer the closing block with CAN CAN."},
        {"silent-after", "Stop answering once data block k has come (0: block 0).", "k"},
        {"chatter", "While silent (--silent-after), print a dot every 200 ms all the same."},
        {"nak-then-cancel", "Answer data block k with NAK, and 3 ms later with CAN CAN.", "k"},
        {"garbage", "Bytes, in hexadecimal, sent before every answer, e.g. 7e00ff.", "hex"},
        {"serial", "Answer \"upgrade\" with a line \"Serial: TEXT\" too, the device's identity.", "text"},
        {"verdict",
         "After a complete transfer, say whether the image was taken: pass (\"Image verified.\") or reject "
         "(\"Image rejected: bad signature.\").",
         "which"},
        {"verdict-delay", "Milliseconds from the end of the transfer to the verdict (default 300).", "ms"},
        {"reboot-after", "Boot again (print the banner) this many ms after a complete transfer.", "ms"},
        {"boot-delay",
         "Read and drop everything for this many ms after the port appears and after each reboot, then print the "
         "banner, as firmware that takes a while to start (default 0).",
         "ms"},
        {"refuse",
         "Refuse the transfer at \"1\": CAN CAN and a line with this text, e.g. \"Update refused: battery "
         "low\", and leave upgrade mode.",
         "text"},
        {"once", "Exit after the first transfer: 0 when it completed, 3 when not."},
        {"trace", "Print a line for each step the device takes (upgrade mode, receiving, ...)."},
    });
    // parse() only reports errors, while process() would print and exit by itself; this way a bad
    // option ends with code 2 like the other mistakes. Help must then be handled by hand, and
    // before the check for --config-dir, so that --help works alone.
    if (!p.parse(app.arguments()))
        fail(2, p.errorText());
    if (p.isSet("help"))
        p.showHelp(0);
    if (!p.positionalArguments().isEmpty())
        fail(2, QStringLiteral("unexpected argument \"%1\"").arg(p.positionalArguments().first()));
    if (p.value("config-dir").isEmpty())
        fail(2, QStringLiteral("--config-dir is required (the folder Velmora reads as XDG_CONFIG_HOME)"));

    SimulatedDevice::Options options;
    const int com = intOption(p, "com", 1, 8, 1);
    options.pollIntervalMs = intOption(p, "poll-ms", 10, 60000, 1000);
    options.baud = intOption(p, "baud", 0, 4000000, 0);
    options.turnaroundMs = intOption(p, "turnaround", 0, 60000, 0);
    if (p.isSet("accept-sb"))
        options.strictness = YmodemReceiver::Strictness::AcceptSb;
    // A folder of its own by default: received images never land in whatever folder devsim was started from.
    options.outputDir = p.isSet("output") ? p.value("output") : defaultOutputFolder();
    // Empty when the option is absent, which counts as "own".
    const QString receiver = p.value("receiver");
    if (!receiver.isEmpty() && receiver != "own" && receiver != "rb")
        fail(2, QStringLiteral("--receiver is own or rb, not \"%1\"").arg(receiver));
    options.useRb = receiver == "rb";
    options.faults.nakBlock = intOption(p, "nak-block", 1, 1 << 30, 0);
    // Needs nakBlock to be set already. --nak-block 3 alone gives one NAK of block 3; with neither
    // option both stay 0.
    options.faults.nakTimes = intOption(p, "nak-times", 1, 1 << 30, options.faults.nakBlock ? 1 : 0);
    // Block 0 is a valid choice here and in the next option, so "off" has to be -1 rather than 0.
    options.faults.cancelAfterBlock = intOption(p, "cancel-after", 0, 1 << 30, -1);
    options.faults.silentAfterBlock = intOption(p, "silent-after", 0, 1 << 30, -1);
    options.chatterWhenSilent = p.isSet("chatter");
    options.faults.nakThenCancelBlock = intOption(p, "nak-then-cancel", 1, 1 << 30, 0);
    options.faults.cancelAtEot = p.isSet("cancel-at-eot");
    options.faults.cancelAtEnd = p.isSet("cancel-at-end");
    if (p.isSet("garbage")) {
        const QByteArray hex = p.value("garbage").toLatin1();
        options.faults.garbage = QByteArray::fromHex(hex);
        // fromHex silently skips characters that are not hexadecimal, so the bytes are turned back
        // into text and compared. "7E00FF" returns as "7e00ff" and passes thanks to toLower;
        // "7g00" returns as "0700" and is refused.
        if (hex.size() % 2 || options.faults.garbage.toHex() != hex.toLower())
            fail(2, QStringLiteral("--garbage takes hexadecimal bytes, not \"%1\"").arg(p.value("garbage")));
    }
    options.serial = p.value("serial");
    const QString verdict = p.value("verdict");
    if (verdict == "pass")
        options.verdict = SimulatedDevice::Options::Verdict::Pass;
    else if (verdict == "reject")
        options.verdict = SimulatedDevice::Options::Verdict::Reject;
    else if (!verdict.isEmpty())
        fail(2, QStringLiteral("--verdict is pass or reject, not \"%1\"").arg(verdict));
    options.verdictDelayMs = intOption(p, "verdict-delay", 0, 600000, options.verdictDelayMs);
    // 0 is a real delay here, so -1 stands for no reboot.
    options.rebootAfterMs = intOption(p, "reboot-after", 0, 3600000, -1);
    options.bootDelayMs = intOption(p, "boot-delay", 0, 60000, 0);
    options.refusal = p.value("refuse");
    // Both folders are made when missing, as a user who names a new folder expects.
    if (options.outputDir.isEmpty())
        fail(2, QStringLiteral("--output names no folder"));
    options.outputDir = QDir(options.outputDir).absolutePath();
    if (!QDir().mkpath(options.outputDir))
        fail(1, QStringLiteral("cannot create the output folder %1").arg(options.outputDir));

    // With --config-dir /tmp/x and --com 3 the entry becomes /tmp/x/velmora/com3.
    const QString folder = QDir(p.value("config-dir")).filePath(QStringLiteral("velmora"));
    if (!QDir().mkpath(folder))
        fail(1, QStringLiteral("cannot create %1").arg(folder));
    const QString entry = QDir(folder).filePath(QStringLiteral("com%1").arg(com));
    // exists() follows a link and is false when its target is gone, as with an entry whose
    // pseudo-terminal has closed. isSymLink() catches that case.
    if (QFileInfo(entry).exists() || QFileInfo(entry).isSymLink())
        fail(1, QStringLiteral("%1 exists already; remove it or choose another --com").arg(entry));

    int master = -1, slave = -1;
    char name[256] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0)
        fail(1, QStringLiteral("cannot open a pseudo-terminal"));
    // Without raw mode the terminal would echo the device's output back to it, turn CR into LF,
    // hold input until a line is complete and act on control bytes inside YMODEM blocks.
    termios tio{};
    ::tcgetattr(slave, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(slave, TCSANOW, &tio);
    // devsim keeps the terminal side open too, so the line stays up between the tool's connections.
    const QString device = QString::fromLocal8Bit(name);
    if (!QFile::link(device, entry))
        fail(1, QStringLiteral("cannot create the link %1").arg(entry));

    if (::pipe(signalPipe) != 0)
        fail(1, QStringLiteral("cannot create a pipe"));
    // From here on Ctrl+C, a kill or a closed terminal ends app.exec() normally, and the link gets
    // removed below.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGHUP, onSignal);
    // A signal that arrives before the loop runs is not lost: its byte waits in the pipe and the
    // notifier fires once the loop starts.
    QSocketNotifier signalNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);

    // Must be set before the next line, since the device takes its options by value.
    options.terminalFd = slave;
    SimulatedDevice sim(master, options);
    int exitCode = 0;
    // --once hangs up only when the tool has read the device's last words, its final ACK and then its verdict on
    // the image when one is due: a hang-up throws away whatever the other side of a pseudo-terminal has not read
    // yet, and the tool would never see them. A tool that reads nothing more is given up on a while after the
    // device has had its say. A reboot is not waited for: the device the tool came for is done.
    QTimer hangUpWhenRead;
    QElapsedTimer sinceLastWords;
    QObject::connect(&hangUpWhenRead, &QTimer::timeout, &app, [&] {
        if (sim.verdictDue()) {
            // Restarting the clock on each tick makes the 5 seconds count from the verdict. With
            // --verdict-delay 20000 the tool still gets its full time after those 20 seconds.
            sinceLastWords.start();
            return;
        }
        // A pseudo-terminal hands what the device wrote over to the tool's side a moment later, and until then
        // FIONREAD counts none of it: a poll of that side hands it over at once.
        pollfd toolSide{slave, POLLIN, 0};
        ::poll(&toolSide, 1, 0);
        int unread = 0;
        ::ioctl(slave, FIONREAD, &unread);
        // Both tests are needed: unread is also 0 while the device is still holding back an answer
        // or pacing it onto the line.
        if ((sim.saidAll() && unread == 0) || sinceLastWords.elapsed() > 5000)
            QCoreApplication::quit();
    });
    QObject::connect(&sim, &SimulatedDevice::transferEnded, &app, [&](const SimulatedDevice::Summary& s) {
        out() << SimulatedDevice::summaryText(s) << Qt::endl;
        if (p.isSet("once")) {
            exitCode = s.complete ? 0 : 3;
            sinceLastWords.start();
            // Repeats every 5 ms until the handler above quits the loop.
            hangUpWhenRead.start(5);
        }
    });
    if (p.isSet("trace"))
        QObject::connect(&sim, &SimulatedDevice::traced, &app,
                         [](const QString& event) { out() << "device: " << event << Qt::endl; });
    // The last four texts are filled in by a single arg() call, so a percent sign in a path is not
    // taken for a placeholder. The link exists by now, so a script may wait for this line before
    // starting the tool.
    out() << QStringLiteral("devsim: Com%1 is %2 (%3), receiver %4, %5")
                 .arg(com)
                 .arg(device, entry, options.useRb ? QStringLiteral("rb") : QStringLiteral("own"),
                      options.baud ? QStringLiteral("paced at %1 baud").arg(options.baud) : QStringLiteral("not paced"))
          << Qt::endl;
    out() << QStringLiteral("devsim: received files go into %1").arg(options.outputDir) << Qt::endl;
    // Comes after the connections, so no trace line or transfer result is missed.
    sim.start();
    app.exec();

    // The link goes before the terminal closes, because the system may give the same terminal name
    // to another program afterwards.
    QFile::remove(entry);
    ::close(master);
    ::close(slave);
    return exitCode;
}
