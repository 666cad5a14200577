#include "ui/StartupMessage.h"

#include <QMessageBox>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

void tellAtStart(const QString& title, const QString& message, bool isError) {
#ifdef Q_OS_WIN
    // A GUI program gets a stream only when its caller gave it one (a redirection, a script's pipe).
    const HANDLE stream = GetStdHandle(isError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (stream == nullptr || stream == INVALID_HANDLE_VALUE || GetFileType(stream) == FILE_TYPE_UNKNOWN) {
        QMessageBox box(isError ? QMessageBox::Warning : QMessageBox::Information, title, message);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
#else
    Q_UNUSED(title);
#endif
    std::fputs(qPrintable(message), isError ? stderr : stdout);
    std::fflush(isError ? stderr : stdout);
}
