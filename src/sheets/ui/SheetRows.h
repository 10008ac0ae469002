#pragma once

#include <QGridLayout>
#include <QString>
#include <QStringList>

class QGroupBox;
class QHBoxLayout;
class QLayout;
class QLineEdit;
class QWidget;

namespace korvel::ui {
class TEditInt;
}

// Small building blocks that the worksheet windows share for their calculation steps, so that
// the five sheets lay out their questions alike.
namespace korvel::sheets {

// A heading group's rows: the entries on the left, the coefficient panels in a column of their
// own on the right.
class HeadingRows {
public:
    explicit HeadingRows(QGroupBox* group);
    // A row of one entry, with the coefficient it governs beside it when there is one.
    void add(QWidget* entry, QWidget* coefficient = nullptr);
    void add(QLayout* entry, QWidget* coefficient = nullptr);

private:
    QGridLayout* grid_;
    int row_ = 0;
};

// A check box or radio button with its object name and caption.
template <typename Box>
Box* NamedBox(const char* name, const QString& text, QWidget* parent) {
    auto* box = new Box(text, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// A caption, the entry and what follows it on one line, kept to the left.
QHBoxLayout* LabelledEntry(const QString& label, QWidget* entry, QWidget* after = nullptr);

// The floor entry (edOrofos): up to three digits, 99 for the basement, 0 for the ground floor;
// the hint that goes beside it.
void MakeFloorEntry(QLineEdit* floorText);
QString FloorHint();

// The building's age in whole years (edPalaiotita): computed, never typed.
ui::TEditInt* YearsField(QWidget* parent);

// The items of the special-status list (cbEidikes) of the building sheets.
QStringList BuildingSpecialStatusTexts();

// The six completion stages (cbApoperatosi) of the residence and the professional premises.
QStringList BuildingCompletionTexts();

// The narrow-road answer of the frontage questions.
QString NarrowRoadText();

}  // namespace korvel::sheets
