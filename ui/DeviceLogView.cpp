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

QString DeviceLogView::displayText(const QString& text, bool& afterLineBreak) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            shown += u'\n';
            ++i;
            afterLineBreak = true;
            continue;
        }
        if (c == u'\n') {
            if (!afterLineBreak)
                shown += u'\n';
            afterLineBreak = false;
            continue;
        }
        afterLineBreak = false;
        if (c == u'\t')
            shown += u'\t';
        else if (c < 0x20)
            shown += QChar(char16_t(0x2400 + c));
        else if (c == 0x7F)
            shown += QChar(char16_t(0x2421));
        else
            shown += QChar(c);
    }
    return shown;
}

void DeviceLogView::appendText(const QString& text) {
    if (text.isEmpty())
        return;
    QTextCursor end(box.document());
    end.movePosition(QTextCursor::End);
    end.insertText(displayText(text, afterLineBreak));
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
    afterLineBreak = false;
    moveCaretToEnd();
}

void DeviceLogView::clear() {
    box.clear();
    afterLineBreak = false;
}
