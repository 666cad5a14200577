#include "ui/FittedCaption.h"

#include "ui/PlainText.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <limits>

namespace {

constexpr qreal kStepPoints = 0.5;
constexpr const char* kDesignedFont = "velmoraDesignedFont";

// The font the control was given, before any caption was made smaller to fit: a later caption starts from it.
QFont designedFont(QWidget* control) {
    const QVariant kept = control->property(kDesignedFont);
    if (kept.isValid())
        return kept.value<QFont>();
    control->setProperty(kDesignedFont, control->font());
    return control->font();
}

// What the control needs beside the text itself, in this font; as QLabel and QPushButton count it for their
// size hints, so that a caption fits exactly when the toolkit would not cut it.
int overhead(const QWidget* control, const QFont& font) {
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.features = button->autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
        // Without a text the styles ask for no least width of their own.
        return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), button).width();
    }
    const auto* label = qobject_cast<const QLabel*>(control);
    if (!label)
        return 0;
    const QMargins frame = label->contentsMargins();
    int extra = frame.left() + frame.right() + 2 * label->margin();
    int indent = label->indent();
    // A framed label without an indent of its own keeps the text off the frame by about an "x".
    if (indent < 0 && label->frameWidth() > 0)
        indent = QFontMetrics(font).horizontalAdvance(u'x') - 2 * label->margin();
    if (indent > 0 && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
        extra += indent;
    return extra;
}

int textWidth(const QWidget* control, const QFont& font, const QString& text) {
    const int flags = qobject_cast<const QPushButton*>(control) ? Qt::TextShowMnemonic : 0;
    return QFontMetrics(font).size(flags, text).width();
}

bool fits(const QWidget* control, const QFont& font, const QString& text) {
    return textWidth(control, font, text) + overhead(control, font) <= control->width();
}

// The largest size, from the designed one down, at which the caption fits; the smallest when none does.
qreal fittingPoints(QWidget* control, const QString& caption) {
    QFont font = designedFont(control);
    while (!fits(control, font, caption) && font.pointSizeF() - kStepPoints >= kSmallestCaptionPoints)
        font.setPointSizeF(font.pointSizeF() - kStepPoints);
    return font.pointSizeF();
}

void showIn(QWidget* control, const QString& caption, qreal points) {
    QFont font = designedFont(control);
    font.setPointSizeF(std::min(points, font.pointSizeF()));
    control->setFont(font);
    control->setToolTip(fits(control, font, caption) ? QString() : literalText(caption));
}

} // namespace

void setFittedCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    showIn(label, caption, fittingPoints(label, caption));
}

void setFittedCaption(QPushButton* button, const QString& caption) {
    button->setText(caption);
    showIn(button, caption, fittingPoints(button, caption));
}

void setFittedLines(const QList<QLabel*>& lines, const QStringList& texts) {
    QStringList shown = texts.join(u'\n').split(u'\n');
    // More line breaks than the design has lines: the last line takes the rest.
    while (shown.size() > lines.size()) {
        const QString rest = shown.takeLast();
        shown.last() += u' ' + rest;
    }
    qreal points = std::numeric_limits<qreal>::max();
    for (qsizetype i = 0; i < lines.size(); ++i)
        points = std::min(points, fittingPoints(lines[i], shown.value(i)));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        lines[i]->setText(shown.value(i));
        showIn(lines[i], shown.value(i), points);
    }
}

void setUnfittedText(QLabel* label, const QString& text) {
    label->setFont(designedFont(label));
    label->setText(text);
}

int captionRoom(const QWidget* control) {
    const QVariant kept = control->property(kDesignedFont);
    return control->width() - overhead(control, kept.isValid() ? kept.value<QFont>() : control->font());
}
