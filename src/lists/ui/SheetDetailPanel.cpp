/*
 * Builds the detail panel of the saved-sheet list: a bold title label, then an "Ακίνητο" group
 * with a bold owner line and twelve captioned value labels. showSheet() fills them from
 * DetailTexts(); clearDetails() and clearAll() empty them again.
 */
#include "lists/ui/SheetDetailPanel.h"

#include "lists/SheetDetailTexts.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace korvel::lists {
namespace {

struct Line {
    const char* name;
    const char* caption;
};

// The detail lines in the order they are shown, lb1 .. lb10, lbPososto1, lbAxiaMer1.
constexpr Line kLines[12] = {
    {"lb1", "Περιφέρεια :"},
    {"lb2", "Περ. ενότητα :"},
    {"lb3", "Δήμος :"},
    {"lb4", "Δημ. ενότητα :"},
    {"lb5", "Οικισμός :"},
    {"lb6", "Διεύθυνση :"},
    {"lb7", "Επιφάνεια  :"},
    {"lb8", "Όροφος  :"},
    {"lb9", "Ειδικές Συνθήκες  :"},
    {"lb10", "Αντικειμενική Αξία  :"},
    {"lbPososto1", "Ποσοστό :"},
    {"lbAxiaMer1", "Μερίδιο :"},
};

}  // namespace

SheetDetailPanel::SheetDetailPanel(QWidget* parent) : QWidget(parent) {
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("pnTitle"));
    title_->setAlignment(Qt::AlignCenter);
    title_->setFrameShape(QFrame::Panel);
    title_->setFrameShadow(QFrame::Raised);
    title_->setMinimumHeight(28);
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    // The title's point size is 1.2 times the label font's size.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    title_->setFont(titleFont);

    auto* group = new QGroupBox(QStringLiteral("Ακίνητο"), this);
    auto* form = new QFormLayout(group);
    // The owner line starts with the caption "Υπόχρεος 1"; clearAll() puts that caption back.
    owner_ = new QLabel(QStringLiteral("Υπόχρεος 1"), group);
    owner_->setObjectName(QStringLiteral("lbYpoxreos1"));
    QFont ownerFont = owner_->font();
    ownerFont.setBold(true);
    owner_->setFont(ownerFont);
    form->addRow(owner_);
    // Each value label is registered in lines_ by its index in kLines, in the same order as the
    // form rows.
    for (int n = 0; n < 12; ++n) {
        auto* value = new QLabel(group);
        value->setObjectName(QLatin1String(kLines[n].name));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setMinimumWidth(220);
        form->addRow(QString::fromUtf8(kLines[n].caption), value);
        lines_[n] = value;
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title_);
    layout->addWidget(group);
    layout->addStretch(1);
}

void SheetDetailPanel::showSheet(const sheets::SheetRecord& record) {
    const SheetDetailTexts texts = DetailTexts(record);
    title_->setText(SheetTitle(record.entType));
    owner_->setText(texts.lbYpoxreos1);
    const QString* values[12] = {&texts.lb1,  &texts.lb2, &texts.lb3, &texts.lb4,
                                 &texts.lb5,  &texts.lb6, &texts.lb7, &texts.lb8,
                                 &texts.lb9,  &texts.lb10, &texts.lbPososto1, &texts.lbAxiaMer1};
    for (int n = 0; n < 12; ++n) {
        lines_[n]->setText(*values[n]);
    }
}

void SheetDetailPanel::clearDetails() {
    // Only the twelve value lines are cleared; the title and owner line keep their text.
    for (QLabel* line : lines_) {
        line->clear();
    }
}

void SheetDetailPanel::clearAll() {
    title_->clear();
    owner_->setText(QStringLiteral("Υπόχρεος 1"));
    clearDetails();
}

}  // namespace korvel::lists
