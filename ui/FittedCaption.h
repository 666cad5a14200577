#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QWidget;

// The windows' controls have the sizes of the design, drawn for the English captions; a translation is often
// wider, and a control cuts what does not fit. These set a caption of the design so that it shows whole: in the
// control's own font when it fits (every English caption does, so the English window stays as designed), else
// in the largest smaller size that fits, down to kSmallestCaptionPoints; a caption too long even for that is cut
// as before, and its tool tip shows it whole.
void setFittedCaption(QLabel* label, const QString& caption);
void setFittedCaption(QPushButton* button, const QString& caption);
// A block of lines that the design draws on labels one below the other (an instruction): each text goes on the
// next label, and a line break in a text carries it on to the label after, so that a sentence the design spreads
// over two lines stays one text, broken where the translation's own words allow. The block is drawn in one size:
// the largest at which every line fits.
void setFittedLines(const QList<QLabel*>& lines, const QStringList& texts);
// A text from outside the design (a failure's reason) in the control's own font, as it always was shown.
void setUnfittedText(QLabel* label, const QString& text);

// The room a control gives its caption, in logical pixels: its width less its frame, margins and indent.
int captionRoom(const QWidget* control);

inline constexpr qreal kSmallestCaptionPoints = 6.0;
