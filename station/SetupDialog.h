#pragma once

#include "line/StationProfile.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

// Where the line's engineer makes a station profile: the image, the ports, how the next unit comes, what the unit
// says when it took the image, how it says who it is, the time-outs, the results file, the station's name, the
// language of its operators, and the lock: the engineer's unlock password, typed twice, of which the profile keeps
// only a hash. What it has no field for stays as the profile gave it. Save writes the file, with the image's
// SHA-256 as it is now, only once it reads back as the station will read it.
class SetupDialog : public QDialog {
    Q_OBJECT
public:
    SetupDialog(const StationProfile& start, QWidget* parent = nullptr);

    // The profile as saved, once the dialog was accepted.
    const StationProfile& savedProfile() const { return saved; }

protected:
    // Where Save writes, asked of the engineer (empty: not saved), and why it did not save: a test answers both.
    virtual QString askWhereToSave(const QString& suggested);
    virtual void tell(const QString& problem);

private:
    void save();
    QLineEdit* pathField(const QString& name, bool folder, const QString& filter);

    StationProfile saved;
    QLineEdit* name;
    QLineEdit* image;
    QPlainTextEdit* ports;
    QComboBox* nextDevice;
    QLineEdit* readyText;
    QPlainTextEdit* passTexts;
    QPlainTextEdit* failTexts;
    QLineEdit* idPattern;
    QDoubleSpinBox* answerTimeout;
    QDoubleSpinBox* startTimeout;
    QDoubleSpinBox* silenceTimeout;
    QDoubleSpinBox* verdictTimeout;
    QSpinBox* maxResends;
    QLineEdit* results;
    QLineEdit* logDir;
    QComboBox* language;
    QCheckBox* locked;
    QLineEdit* lockPassword;
    QLineEdit* lockPasswordAgain;
};
