#include "line/ResultsFile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <thread>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using namespace std::chrono_literals;

// How long an append waits for another program's append to the same file. One takes milliseconds; a program
// stopped in the middle of one (Ctrl-Z) must not hold up this line's records for good, so ours then goes ahead
// without the lock: the line still lands whole at the end.
constexpr auto kLockPatience = 5s;

#ifdef Q_OS_WIN

HANDLE osHandle(const QFile& file) {
    return HANDLE(_get_osfhandle(file.handle()));
}

QString lastError() {
    return qt_error_string(int(GetLastError()));
}

// Windows' locks keep other handles' reads and writes out of the bytes they cover: the writers' lock is one byte
// far past the end of any results file, a sign between writers that stands in nobody's way.
OVERLAPPED lockPlace() {
    OVERLAPPED place{};
    place.OffsetHigh = 0x40000000;
    return place;
}

bool tryLock(const QFile& file, bool& unsupported) {
    OVERLAPPED place = lockPlace();
    if (LockFileEx(osHandle(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &place))
        return true;
    const DWORD error = GetLastError();
    unsupported = error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING;
    return false;
}

void unlock(const QFile& file) {
    OVERLAPPED place = lockPlace();
    UnlockFileEx(osHandle(file), 0, 1, 0, &place);
}

qint64 sizeOf(const QFile& file) {
    LARGE_INTEGER size;
    return GetFileSizeEx(osHandle(file), &size) ? size.QuadPart : -1;
}

bool sync(const QFile& file) {
    return FlushFileBuffers(osHandle(file));
}

// A handle that may only append cannot move the end back; a second one on the same file can.
bool cut(const QFile& file, qint64 size) {
    const HANDLE writing =
        ReOpenFile(osHandle(file), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0);
    if (writing == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER end;
    end.QuadPart = size;
    const bool done = SetFilePointerEx(writing, end, nullptr, FILE_BEGIN) && SetEndOfFile(writing);
    CloseHandle(writing);
    return done;
}

#else

QString lastError() {
    return qt_error_string(errno);
}

// flock, not fcntl's locks: those belong to the process and vanish when any of its descriptors of the file
// closes, and would not keep apart two threads of one program; Linux carries flock over NFS as well.
bool tryLock(const QFile& file, bool& unsupported) {
    if (::flock(file.handle(), LOCK_EX | LOCK_NB) == 0)
        return true;
    unsupported = errno != EWOULDBLOCK && errno != EINTR;
    return false;
}

void unlock(const QFile& file) {
    ::flock(file.handle(), LOCK_UN);
}

qint64 sizeOf(const QFile& file) {
    struct stat status;
    return ::fstat(file.handle(), &status) == 0 ? qint64(status.st_size) : -1;
}

bool sync(const QFile& file) {
    return ::fsync(file.handle()) == 0;
}

bool cut(const QFile& file, qint64 size) {
    return ::ftruncate(file.handle(), off_t(size)) == 0;
}

#endif

// Held while a line is appended to a file on a disk, by every program of ours that appends to it: a line of ours
// that has to come back out is then still the file's end when it is cut, with no other line after it.
class AppendLock {
public:
    explicit AppendLock(const QFile& file) : file(file) {
        const auto giveUp = std::chrono::steady_clock::now() + kLockPatience;
        bool unsupported = false; // a file system without locks: nothing to wait for
        while (!(held = tryLock(file, unsupported)) && !unsupported && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(2ms);
    }
    ~AppendLock() {
        if (held)
            unlock(file);
    }
    bool isHeld() const { return held; }
    AppendLock(const AppendLock&) = delete;
    AppendLock& operator=(const AppendLock&) = delete;

private:
    const QFile& file;
    bool held = false;
};

// Why a write took fewer bytes than the line has.
QString writeProblem(const QFile& file, qint64 written, qint64 size, int writeErrno) {
    QString reason = file.error() != QFileDevice::NoError ? file.errorString() : QString();
    if (reason.isEmpty() && writeErrno != 0)
        reason = qt_error_string(writeErrno);
    if (written <= 0)
        return reason.isEmpty() ? QCoreApplication::translate("ResultsFile", "nothing could be written") : reason;
    if (reason.isEmpty())
        return QCoreApplication::translate("ResultsFile", "only %1 of its %2 bytes could be written")
            .arg(QString::number(written), QString::number(size));
    //: %3: the system's reason
    return QCoreApplication::translate("ResultsFile", "only %1 of its %2 bytes could be written: %3")
        .arg(QString::number(written), QString::number(size), reason);
}

} // namespace

// Unbuffered on every platform: a write that fails says so at once, not at some later flush.
bool ResultsFile::open(const QString& path) {
    name = path;
#ifdef Q_OS_WIN
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    constexpr DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    // First as any program opens what it writes to: a pipe or a device (NUL, a console) is used as it is.
    HANDLE handle = CreateFileW(native.c_str(), GENERIC_WRITE, share, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND)
        handle = CreateFileW(native.c_str(), GENERIC_WRITE, share, nullptr, OPEN_ALWAYS, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        problem = lastError();
        return false;
    }
    onDisk = GetFileType(handle) == FILE_TYPE_DISK;
    if (onDisk) {
        // Qt's Append goes to the end once, at the open; every write then lands where this program left off, over
        // the lines other programs appended since. A handle that may only append puts each write at the end as it
        // is at that moment, in one step. Reading rights (nothing is read) let it take the writers' lock.
        const HANDLE appending =
            ReOpenFile(handle, FILE_READ_DATA | FILE_APPEND_DATA | FILE_READ_ATTRIBUTES | SYNCHRONIZE, share, 0);
        const DWORD error = GetLastError();
        CloseHandle(handle);
        if (appending == INVALID_HANDLE_VALUE) {
            problem = qt_error_string(int(error));
            return false;
        }
        handle = appending;
    }
    const int fd = _open_osfhandle(intptr_t(handle), onDisk ? _O_APPEND : 0);
    if (fd < 0) {
        CloseHandle(handle);
        problem = tr("no descriptor for the file");
        return false;
    }
    const QIODevice::OpenMode appending = onDisk ? QIODevice::Append : QIODevice::NotOpen;
    if (file.open(fd, QIODevice::WriteOnly | appending | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return true;
    _close(fd);
    problem = file.errorString();
    return false;
#else
    file.setFileName(path);
    // A pipe or a device has no end to append at.
    const QFileInfo info(path);
    const QIODevice::OpenMode appending = !info.exists() || info.isFile() ? QIODevice::Append : QIODevice::NotOpen;
    if (!file.open(QIODevice::WriteOnly | appending | QIODevice::Unbuffered)) {
        problem = file.errorString();
        return false;
    }
    struct stat status;
    onDisk = ::fstat(file.handle(), &status) == 0 && S_ISREG(status.st_mode);
    return true;
#endif
}

bool ResultsFile::append(const QByteArray& line) {
    if (!file.isOpen()) {
        problem = tr("the file is not open");
        return false;
    }
    if (onDisk)
        return appendToDisk(line);
    // A pipe or a device takes the line as it comes: there is no disk to push it to (fsync fails there), nor an
    // end to cut back.
    file.unsetError();
    errno = 0;
    const qint64 written = file.write(line);
    if (written == line.size())
        return true;
    problem = writeProblem(file, written, line.size(), errno);
    return false;
}

bool ResultsFile::appendToDisk(const QByteArray& line) {
    const AppendLock lock(file);
    const qint64 before = sizeOf(file);
    file.unsetError();
    errno = 0;
    const qint64 written = file.write(line);
    const int writeErrno = errno;
    if (written == line.size()) {
        if (sync(file))
            return true;
        //: it: the record's line, just written to the results file; %1: the system's reason
        problem = tr("it could not be pushed to the disk: %1").arg(lastError());
    } else {
        problem = writeProblem(file, written, line.size(), writeErrno);
    }
    // A cut record would be read as a broken line, and a later one would join it: ours goes, but only while its
    // bytes are the file's end, with nobody's line after them. What the file grew by under the lock is ours, as
    // every writer of ours appends under it; where the write told how much it took (Wine's does not), exactly
    // that much. Without the lock only that count tells: a program that does not take it may have appended too.
    const qint64 grown = before >= 0 ? sizeOf(file) - before : -1;
    const bool ours = written > 0 ? grown == written : lock.isHeld() && grown <= line.size();
    if (grown > 0 && ours)
        cut(file, before);
    return false;
}
