/*
 * Layout helpers and fixed texts shared by the worksheet windows. HeadingRows keeps a grid with
 * entries in a stretching column 0 and coefficient panels in column 1, adding one row per call in
 * call order. The free functions build entries whose object names the window later binds to its
 * model.
 */
#include "sheets/ui/SheetRows.h"

#include "common/widgets/EditFields.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace korvel::sheets {

HeadingRows::HeadingRows(QGroupBox* group) : grid_(new QGridLayout(group)) {
    // Column 0 takes the spare width, which pushes the coefficients to the right edge.
    grid_->setColumnStretch(0, 1);
    grid_->setVerticalSpacing(4);
}

void HeadingRows::add(QWidget* entry, QWidget* coefficient) {
    // At its own height, so that a one-line answer stays level with its coefficient.
    grid_->addWidget(entry, row_, 0, Qt::AlignVCenter);
    if (coefficient != nullptr) {
        grid_->addWidget(coefficient, row_, 1, Qt::AlignRight | Qt::AlignVCenter);
    }
    ++row_;
}

// A layout row gets no vertical alignment, unlike a widget row.
void HeadingRows::add(QLayout* entry, QWidget* coefficient) {
    grid_->addLayout(entry, row_, 0);
    if (coefficient != nullptr) {
        grid_->addWidget(coefficient, row_, 1, Qt::AlignRight | Qt::AlignVCenter);
    }
    ++row_;
}

// The label is parented to the entry's parent. The trailing stretch keeps the whole line to the
// left.
QHBoxLayout* LabelledEntry(const QString& label, QWidget* entry, QWidget* after) {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(new QLabel(label, entry->parentWidget()));
    row->addWidget(entry);
    if (after != nullptr) {
        row->addWidget(after);
    }
    row->addStretch();
    return row;
}

void MakeFloorEntry(QLineEdit* floorText) {
    floorText->setMaxLength(3);
    floorText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Digits only, from none to three, matching setMaxLength. The validator is owned by the field.
    floorText->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,3}")), floorText));
}

QString FloorHint() {
    return QStringLiteral("Υπ. = 99, Ισ. = 0  όροφος = 1,2,3...");
}

ui::TEditInt* YearsField(QWidget* parent) {
    auto* years = new ui::TEditInt(parent);
    // The object name is how the window binds this field to the model.
    years->setObjectName(QStringLiteral("edPalaiotita"));
    years->setReadOnly(true);
    years->setFocusPolicy(Qt::NoFocus);
    years->setFixedWidth(50);
    years->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return years;
}

// A list position is the index the window stores as the choice, so the order of these texts is the
// order of the stored values.
QStringList BuildingSpecialStatusTexts() {
    return {QStringLiteral("--- Το ακίνητο δεν έχει ειδικό χαρακτηρισμό ---"),
            QStringLiteral("Το ακίνητο έχει χαρακτηριστεί διατηρητέο"),
            QStringLiteral("Το ακίνητο έχει κυρηχθεί απαλλοτριωτέο")};
}

QStringList BuildingCompletionTexts() {
    return {QStringLiteral("Το ακίνητο είναι αποπερατωμένο"),
            QStringLiteral("Το ακίνητο βρίσκεται στο στάδιο θεμελίωσης και υποστηλωμάτων"),
            QStringLiteral("Το ακίνητο βρίσκεται στο στάδιο του σκετελού"),
            QStringLiteral("Το ακίνητο βρίσκεται στο στάδιο των οπτοπλινθοδομών"),
            QStringLiteral("Το ακίνητο βρίσκεται στο στάδιο των επιχρισμάτων"),
            QStringLiteral("Το ακίνητο βρίσκεται στο στάδιο των δαπέδων (τοποθέτηση)")};
}

QString NarrowRoadText() {
    return QStringLiteral(
        "Σε δρόμο ή σε δρόμους ή σε κοινόχρηστο χώρο που η απόσταση μεταξύ των οικοδομικών "
        "γραμμών (σε όλους τους δρόμους που έχει πρόσοψη) είναι μικρότερη ή ίση με 6,00 μέτρα");
}

}  // namespace korvel::sheets
