/*
 * Passes what an upgrade run reports on to one attached listener, call for call and at once; until
 * attach() has set it, each report is dropped.
 */
#include "line/HeadlessFace.h"

void HeadlessFace::attach(HeadlessEvents& listener, const QString& filePath) {
    // Kept as a bare pointer and not owned: the listener must outlive the reports made to it.
    events = &listener;
    path = filePath;
}

// The detail follows after one space, and an empty one leaves no trailing space.
void HeadlessFace::warn(const UserText& text, const QString& detail) {
    // Into the English device log.
    if (events)
        events->commandRefused(detail.isEmpty() ? text.english() : text.english() + QStringLiteral(" ") + detail);
}

void HeadlessFace::appendText(const QString& text) {
    if (events)
        events->deviceText(text);
}

void HeadlessFace::Show_TxComplete() {
    if (events)
        events->transferComplete();
}

void HeadlessFace::Show_TxFailed(const UserText& reason) {
    if (events)
        events->transferFailed(reason);
}

void HeadlessFace::Show_TxCancelled() {
    if (events)
        events->transferCancelled();
}

void HeadlessFace::transferStarting() {
    if (events)
        events->transferStarting();
}

void HeadlessFace::transferProgressed() {
    if (events)
        events->transferProgressed();
}

void HeadlessFace::textAtTheEnd(const QString& text) {
    if (events)
        events->textAtTheEnd(text);
}

void HeadlessFace::portLost() {
    if (events)
        events->portLost();
}
