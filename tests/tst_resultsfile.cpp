// The results file as a production line keeps it: each record a whole line wherever the results go (a file, a
// pipe, a device), beside another program appending to the same file, and on a disk that fills up. The appends
// run in programs of their own, as the line's programs do: this executable started again with --append.

#include "line/ResultsFile.h"
#include "support/WaitUntil.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A record about the size of a device's; its padding is its writer's letter, so that a line spliced from two
// writers' bytes reads back as neither.
QByteArray record(char writer, int number) {
    return QByteArray(R"({"writer":")") + writer + R"(","record":)" + QByteArray::number(number) + R"(,"pad":")" +
           QByteArray(300, writer) + "\"}\n";
}

// "--append PATH WRITER COUNT [LIMIT]": appends COUNT records of WRITER to PATH once a line comes on stdin, and says
// on stderr which were stored. LIMIT (not on Windows) is the largest file this program may write: a disk that is
// full for it alone.
int appendRecords(int argc, char** argv) {
    if (argc < 5)
        return 2;
    const char writer = argv[3][0];
    const int count = std::atoi(argv[4]);
#ifndef Q_OS_WIN
    if (argc > 5) {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead
        const rlim_t limit = rlim_t(std::atoll(argv[5]));
        const rlimit size{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0)
            return 2;
    }
#endif
    ResultsFile results;
    if (!results.open(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot open: %s\n", qPrintable(results.error()));
        return 2;
    }
    std::fputs("ready\n", stderr);
    std::fflush(stderr);
    std::getchar();
    for (int k = 1; k <= count; ++k) {
        if (results.append(record(writer, k)))
            std::fprintf(stderr, "stored %d\n", k);
        else
            std::fprintf(stderr, "lost %d: %s\n", k, qPrintable(results.error()));
        std::fflush(stderr);
    }
    return 0;
}

// This executable appending records, started and let go by the test.
struct Writer {
    QProcess process;
    QByteArray out;
    QByteArray err;

    Writer(const QString& path, char name, int count, qint64 sizeLimit = -1) {
        QStringList arguments{"--append", path, QString(QChar(name)), QString::number(count)};
        if (sizeLimit >= 0)
            arguments << QString::number(sizeLimit);
        process.start(QCoreApplication::applicationFilePath(), arguments);
    }
    ~Writer() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    void collect() {
        out += process.readAllStandardOutput();
        err += process.readAllStandardError();
    }
    bool ready() {
        waitUntil(
            [&] {
                collect();
                return err.contains("ready") || process.state() == QProcess::NotRunning;
            },
            30000);
        return err.contains("ready");
    }
    void go() { process.write("go\n"); }
    // Waits for the end; true when it ended well.
    bool finish() {
        waitUntil(
            [&] {
                collect();
                return process.state() == QProcess::NotRunning;
            },
            60000);
        collect();
        return process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }
    QSet<int> stored() const {
        QSet<int> numbers;
        static const QRegularExpression storedLine(QStringLiteral("^stored (\\d+)\\r?$"),
                                                   QRegularExpression::MultilineOption);
        for (auto it = storedLine.globalMatch(QString::fromLocal8Bit(err)); it.hasNext();)
            numbers << it.next().captured(1).toInt();
        return numbers;
    }
};

// The reading end of a named pipe that the results go to.
class PipeReader {
public:
    QString path;

    explicit PipeReader(const QString& dir) {
#ifdef Q_OS_WIN
        Q_UNUSED(dir)
        path = QStringLiteral("\\\\.\\pipe\\velmora-tst-resultsfile-%1").arg(QCoreApplication::applicationPid());
        server = CreateNamedPipeW(reinterpret_cast<const wchar_t*>(path.utf16()), PIPE_ACCESS_INBOUND,
                                  PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, 1, 65536, 65536, 0, nullptr);
#else
        path = dir + "/results.fifo";
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) == 0)
            fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
#endif
    }
    ~PipeReader() {
#ifdef Q_OS_WIN
        CloseHandle(server);
#else
        ::close(fd);
#endif
    }
    bool isOpen() const {
#ifdef Q_OS_WIN
        return server != INVALID_HANDLE_VALUE;
#else
        return fd >= 0;
#endif
    }
    // What has come so far.
    QByteArray read() {
        QByteArray bytes;
#ifdef Q_OS_WIN
        DWORD waiting = 0;
        while (PeekNamedPipe(server, nullptr, 0, nullptr, &waiting, nullptr) && waiting > 0) {
            QByteArray chunk(qsizetype(waiting), '\0');
            DWORD got = 0;
            if (!ReadFile(server, chunk.data(), waiting, &got, nullptr))
                break;
            bytes += chunk.left(got);
        }
#else
        char chunk[4096];
        for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;)
            bytes.append(chunk, n);
#endif
        return bytes;
    }

private:
#ifdef Q_OS_WIN
    HANDLE server = INVALID_HANDLE_VALUE;
#else
    int fd = -1;
#endif
};

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_resultsfile : public QObject {
    Q_OBJECT

private slots:
    // Wherever --results points, each record arrives whole and is reported stored; a device that is full
    // stores none and says why. A pipe or a device cannot be pushed to a disk: they are written, not synced.
    void whereTheResultsGo_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("stored");
        QTest::newRow("a regular file, after what it held") << "file" << true;
        QTest::newRow("a named pipe, read once the writer is done") << "pipe" << true;
#ifdef Q_OS_WIN
        QTest::newRow("NUL") << "NUL" << true;
#else
        QTest::newRow("/dev/null") << "/dev/null" << true;
        QTest::newRow("/dev/stdout, a pipe") << "/dev/stdout" << true;
        QTest::newRow("/dev/full") << "/dev/full" << false;
#endif
    }
    void whereTheResultsGo() {
        QFETCH(QString, target);
        QFETCH(bool, stored);
        QTemporaryDir dir;
        QString path = target;
        QByteArray held;
        std::optional<PipeReader> pipe;
        if (target == "file") {
            path = dir.filePath("results.jsonl");
            held = record('Z', 0);
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(held) == held.size());
        } else if (target == "pipe") {
            pipe.emplace(dir.path());
            QVERIFY(pipe->isOpen());
            path = pipe->path;
        }
        Writer writer(path, 'A', 3);
        QVERIFY2(writer.ready(), writer.err.constData());
        writer.go();
        // The pipe's reader takes the lines in a batch once the writer is done: the writer does not wait for it.
        QVERIFY2(writer.finish(), writer.err.constData());
        QByteArray arrived;
        if (pipe)
            arrived = pipe->read();
        else if (target == "/dev/stdout")
            arrived = writer.out;
        else if (target == "file")
            arrived = readFile(path);
        if (!stored) {
            QVERIFY2(writer.stored().isEmpty(), writer.err.constData());
            QVERIFY2(writer.err.contains("lost 1: No space left on device"), writer.err.constData());
            return;
        }
        QVERIFY2(writer.stored() == (QSet<int>{1, 2, 3}), writer.err.constData());
        if (target != "/dev/null" && target != "NUL")
            QCOMPARE(arrived, held + record('A', 1) + record('A', 2) + record('A', 3));
    }

    // Two programs append to one results file at once (two stations on a share): every record that either
    // reports stored is there once, as a whole line, and none that it reports lost; a record one of them cannot
    // store whole, because its disk is full, is taken back out without cutting the other's, and leaves no torn
    // line behind for a later record to join.
    void twoWritersAtOnce_data() {
        QTest::addColumn<QString>("disk");
        QTest::addColumn<qint64>("limitOfA"); // -1: none
        QTest::addColumn<int>("attemptsOfA");
        QTest::newRow("with room for both") << "" << qint64(-1) << 300;
#ifndef Q_OS_WIN
        // A file size limit fills A's disk once the file passes it, in the middle of one of A's records; A keeps
        // trying, so that its failing appends and B's good ones come at the same time.
        QTest::newRow("A's disk fills up midway") << "" << qint64(30000 + 123) << 3000;
        QTest::newRow("both on a small disk that fills up") << "tmpfs" << qint64(-1) << 3000;
#endif
    }
    void twoWritersAtOnce() {
        QFETCH(QString, disk);
        QFETCH(qint64, limitOfA);
        QFETCH(int, attemptsOfA);
        QTemporaryDir dir;
        QString folder = dir.path();
        QString filler;
#ifndef Q_OS_WIN
        if (disk == "tmpfs") {
            folder = dir.filePath("small");
            QVERIFY(QDir().mkpath(folder));
            if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
                QSKIP(qPrintable("a small tmpfs cannot be mounted here (needs root): " + qt_error_string(errno)));
            // Room to free once it is full, for the record after.
            filler = folder + "/filler";
            QFile f(filler);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(QByteArray(16384, '.')) == 16384);
        }
        const auto unmount = qScopeGuard([&] {
            if (disk == "tmpfs")
                ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
        });
#endif
        const QString path = folder + "/results.jsonl";
        const int count = 300;
        Writer a(path, 'A', attemptsOfA, limitOfA);
        Writer b(path, 'B', count);
        QVERIFY2(a.ready(), a.err.constData());
        QVERIFY2(b.ready(), b.err.constData());
        a.go();
        b.go();
        QVERIFY2(a.finish(), a.err.constData());
        QVERIFY2(b.finish(), b.err.constData());
        const QSet<int> storedA = a.stored();
        const QSet<int> storedB = b.stored();
        if (limitOfA < 0 && disk.isEmpty()) {
            QCOMPARE(storedA.size(), attemptsOfA);
            QCOMPARE(storedB.size(), count);
        } else {
            QVERIFY2(storedA.size() < attemptsOfA, "the disk never filled up: the test tried nothing");
        }

        // Room again, and one more record: a line of its own.
        if (!filler.isEmpty())
            QVERIFY(QFile::remove(filler));
        ResultsFile after;
        QVERIFY(after.open(path));
        QVERIFY2(after.append(record('Z', 1)), qPrintable(after.error()));

        const QByteArray content = readFile(path);
        QVERIFY(content.endsWith('\n'));
        QSet<int> foundA, foundB;
        const QList<QByteArray> lines = content.chopped(1).split('\n');
        for (const QByteArray& line : lines) {
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            const char writer = o.value("writer").toString().toLatin1().append(char(0)).at(0);
            const int number = o.value("record").toInt();
            QVERIFY2(line + '\n' == record(writer, number),
                     qPrintable("not a whole record: " + line.left(60) + " ... " + line.right(60)));
            if (writer == 'Z')
                continue;
            QSet<int>& found = writer == 'A' ? foundA : foundB;
            QVERIFY2(!found.contains(number), qPrintable(line.left(40) + " twice"));
            found << number;
        }
        QCOMPARE(lines.last(), record('Z', 1).chopped(1));
        for (const auto& [name, stored, found] : {std::tuple{'A', storedA, foundA}, std::tuple{'B', storedB, foundB}}) {
            const auto numbers = [](const QSet<int>& set) {
                QList<int> sorted = set.values();
                std::sort(sorted.begin(), sorted.end());
                QStringList texts;
                for (int n : sorted)
                    texts << QString::number(n);
                return texts.join(' ');
            };
            QVERIFY2((stored - found).isEmpty(),
                     qPrintable(QStringLiteral("%1's records reported stored, not in the file: %2")
                                    .arg(QChar(name), numbers(stored - found))));
            QVERIFY2((found - stored).isEmpty(),
                     qPrintable(QStringLiteral("%1's records reported lost, in the file: %2")
                                    .arg(QChar(name), numbers(found - stored))));
        }
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--append") == 0)
        return appendRecords(argc, argv);
    QCoreApplication app(argc, argv);
    tst_resultsfile test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resultsfile.moc"
