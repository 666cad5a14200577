#pragma once

#include "line/RecordsQuery.h"

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <functional>

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QRadioButton;

// Report...: what the shift report covers and where it goes. The span in this computer's time (today from
// midnight to now, unless changed), this station's records or the whole line's, and the PDF file (a name in the
// Documents folder, typed or chosen with Browse...).
class ReportDialog : public QDialog {
    Q_OBJECT
public:
    // Chooses the file: the path, or empty when none was chosen. A QFileDialog, unless a test gives another.
    using ChooseFile = std::function<QString(QWidget* parent, const QString& suggested)>;

    // station: this station's name (empty: it has none, and only the whole line's records can be asked).
    ReportDialog(const QString& station, const QDateTime& now, QWidget* parent = nullptr);

    void setFileChooser(ChooseFile choose) { chooseFile = std::move(choose); }

    // The records asked: the span, and this station's name unless the whole line's.
    RecordsQuery query() const;
    QString file() const;

    void accept() override;

private:
    QString station;
    ChooseFile chooseFile;
    QDateTimeEdit* since;
    QDateTimeEdit* until;
    QRadioButton* thisStation;
    QRadioButton* wholeLine;
    QLineEdit* fileField;
    QLabel* problem;
};
