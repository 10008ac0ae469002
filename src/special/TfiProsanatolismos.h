#pragma once

#include "refdata/PositionAnswers.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace korvel::special {

class PositionSketch;

// "Θέση του ακινήτου στο Οικ. Τετράγωνο": where the property lies relative to the axis (three
// positions) or the two axes (six positions) of the streets that end on a block side whose zone
// is split. The answer is the number of the pressed button, 1 when closed without a press.
class TfiProsanatolismos : public QDialog {
    Q_OBJECT
public:
    TfiProsanatolismos(refdata::PositionMode mode, const QString& streetName,
                       QWidget* parent = nullptr);

    int answer() const { return answer_; }
    // Names the city block the question is about ("Ο.Τ. 17"), so the user knows which one.
    void setBlockName(const QString& block);
    refdata::PositionMode mode() const { return mode_; }
    PositionSketch* sketch() const { return sketch_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btClick(int number);

    refdata::PositionMode mode_;
    int answer_ = refdata::kDefaultPositionAnswer;
    PositionSketch* sketch_ = nullptr;
    QLabel* block_ = nullptr;
    std::array<QPushButton*, 6> buttons_{};
};

}  // namespace korvel::special
