#pragma once

#include "special/SpecialSoCase.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korvel::special {

// "Υπολογισμός Ειδικού Σ.Ο.": asks the plot area, the regularity of the plot or the age of the
// settlement, as the block's case needs, and gives the special ΣΟ on "Αποδοχή".
class TfiEidikoSo : public QDialog {
    Q_OBJECT
public:
    explicit TfiEidikoSo(const SpecialSoCase& specialCase, QWidget* parent = nullptr);

    // The outcome of the last "Αποδοχή".
    const SpecialSoResult& outcome() const { return result_; }
    // The plot area as read when the area field was last left (0 when it is not a number).
    double surface() const { return surface_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btOkClick();
    void edSurfForSOExit();
    void cbArtClick(QCheckBox* ticked);

    SpecialSoCase case_;
    SpecialSoResult result_;
    double surface_ = 0.0;
    QLabel* label1_ = nullptr;
    QLineEdit* edSurfForSO_ = nullptr;
    QCheckBox* cbPro1923_ = nullptr;
    QCheckBox* cbArt1_ = nullptr;
    QCheckBox* cbArt2_ = nullptr;
    QPushButton* btOk_ = nullptr;
    QPushButton* btCancel_ = nullptr;
};

}  // namespace korvel::special
