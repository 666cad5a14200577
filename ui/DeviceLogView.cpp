#include "ui/DeviceLogView.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

DeviceLogView::DeviceLogView(QPlainTextEdit& box) : box(box) {
    // The log grows without bound; an undo history of every batch would grow with it.
    box.document()->setUndoRedoEnabled(false);
}

void DeviceLogView::appendText(const QString& text) {
    if (text.isEmpty())
        return;
    QTextCursor end(box.document());
    end.movePosition(QTextCursor::End);
    end.insertText(readable.next(text));
}

void DeviceLogView::moveCaretToEnd() {
    // During a transfer every receive event lands here with the log unchanged; moving the caret to where it
    // already is would only repaint the box, once per block.
    const QTextCursor caret = box.textCursor();
    const QScrollBar* scroll = box.verticalScrollBar();
    if (caret.atEnd() && !caret.hasSelection() && scroll->value() == scroll->maximum())
        return;
    box.moveCursor(QTextCursor::End);
}

void DeviceLogView::appendNote(const QString& line) {
    QTextCursor end(box.document());
    end.movePosition(QTextCursor::End);
    if (!end.block().text().isEmpty())
        end.insertText(QStringLiteral("\n"));
    end.insertText(line + QStringLiteral("\n"));
    readable.atLineStart();
    moveCaretToEnd();
}

void DeviceLogView::clear() {
    box.clear();
    readable.atLineStart();
}
