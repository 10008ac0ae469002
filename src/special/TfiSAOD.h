#pragma once

#include "refdata/SpecialSaoCatalogue.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korvel::special {

// "Υπολογισμός Ειδικού Σ.Α.Ο.  D...": asks the questions of a block's special Σ.Α.Ο. case (the
// plot area, its area band, the condition that holds for it) and shows the final Τ.Σ.Α.Ο. that
// the answers give, which the city-block dialog takes over on "Αποδοχή".
class TfiSAOD : public QDialog {
    Q_OBJECT
public:
    explicit TfiSAOD(QWidget* parent = nullptr);

    // Selects the case of the area code and designation in the catalogue and sets the panels,
    // texts and values up for it; false (and nothing set up) when there is no case.
    bool PrepareSpecialSao(const refdata::SpecialSaoCatalogue& catalogue, int asCode,
                           const QString& municipality, const QString& designation);

    const refdata::SpecialSaoCase& specialCase() const { return case_; }
    // Τ.Σ.Α.Ο. as edTelikoSAO shows it.
    double finalValue() const;
    // The answers as the fields and boxes hold them now.
    refdata::SpecialSaoAnswers answers() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void choiceClick(QCheckBox* ticked);
    // Computes Τ.Σ.Α.Ο. into edTelikoSAO; `tell` shows the message of a computed band without
    // a plot area.
    void computeSao(bool tell);
    void btOkClick();
    void moveFocus(QWidget* from, int step);

    refdata::SpecialSaoCase case_;
    bool shownOnce_ = false;

    QLabel* lbDimos_ = nullptr;
    QLineEdit* edSAO_D_ = nullptr;
    QLineEdit* edTelikoSAO_ = nullptr;
    QFrame* pn1_ = nullptr;
    QLineEdit* edTotalSurface_ = nullptr;
    QLabel* lbArtiotita_ = nullptr;
    QLineEdit* edArtiotita_ = nullptr;
    QGroupBox* gb1_ = nullptr;
    QFrame* pn2_ = nullptr;
    std::array<QLabel*, refdata::kMaximumConditionLines> lbCondition_{};  // lb2..lb9
    std::array<QCheckBox*, 11> cb_{};                                       // cb1..cb11
    QPushButton* btOk_ = nullptr;
    QPushButton* btCancel_ = nullptr;
};

// Opens the special-Σ.Α.Ο. dialog over the catalogue of the working folder for a block side:
// the final Τ.Σ.Α.Ο. on "Αποδοχή"; nothing when there is no case (the dialog is not shown), on
// "Έξοδος", or when the catalogue cannot be read (the user is told).
std::optional<double> AskSpecialSao(int asCode, const QString& municipality,
                                    const QString& designation, QWidget* parent);

}  // namespace korvel::special
