/*
 * Connects worksheets to the owner register through the owner list and the owner form. Each entry
 * point runs one modal dialog, then copies an owner into the worksheet's owner fields, found by
 * object name. After a form save, the owner is read back from the register as an active row, so
 * the worksheet shows the stored values.
 */
#include "owners/ui/SheetOwnerServices.h"

#include "common/widgets/EditFields.h"
#include "common/widgets/Messages.h"
#include "data/DataModules.h"
#include "owners/OwnerRegister.h"
#include "owners/OwnerSheetFields.h"
#include "owners/ui/TfiCustList.h"
#include "owners/ui/TfiNewCust.h"

#include <QLineEdit>
#include <QWidget>

#include <memory>
#include <optional>

namespace korvel::owners {
namespace {

// The worksheet's own field of that name, never one of a window opened above it.
QLineEdit* SheetField(QWidget* sheet, const QString& objectName) {
    // findChildren searches all descendants, so a same-named field in a window opened on the sheet
    // would also match; comparing top-level windows keeps only the sheet's own field.
    for (QLineEdit* field : sheet->findChildren<QLineEdit*>(objectName)) {
        if (field->window() == sheet->window()) {
            return field;
        }
    }
    return nullptr;
}


}  // namespace

void FillSheetOwnerFields(QWidget* sheet, const OwnerRecord& owner) {
    if (sheet == nullptr) {
        return;
    }
    for (const SheetOwnerField& field : SheetOwnerFieldsFor(owner)) {
        QLineEdit* target = SheetField(sheet, field.objectName);
        if (target == nullptr) {
            continue;
        }
        // Any integer edit field among them is set to the owner code as a number, whatever its
        // name, instead of taking the field's text.
        if (auto* whole = qobject_cast<ui::TEditInt*>(target)) {
            whole->SetValue(owner.code);
        } else {
            target->setText(field.text);
        }
    }
}

bool PickOwnerForSheet(int sheetType, QWidget* sheet) {
    if (!data::TfiFiles::OwnerRegisterExists()) {
        ui::ShowInformation(sheet,
                            QStringLiteral("Δεν υπάρχουν καταχωρημένες εγγραφές στο αρχείο"));
        return false;
    }
    std::optional<OwnerRecord> owner;
    {
        TfiCustList list(OwnerListIndex::ByAFM, sheet);
        if (list.exec() != QDialog::Accepted) {
            return false;
        }
        owner = list.currentOwner();
    }
    // For other sheet types the choice still counts as made and true is returned, but no field is
    // filled.
    if (owner && sheetType >= 1 && sheetType <= 5) {
        FillSheetOwnerFields(sheet, *owner);
    }
    return true;
}

bool AddOwnerForSheet(QWidget* sheet) {
    int code = 0;
    {
        TfiNewCust form(sheet);
        if (form.exec() != QDialog::Accepted) {
            return false;
        }
        code = form.ownerCode();
    }
    // Reading back only active rows means a returned code of a deleted or missing owner fills
    // nothing and gives false.
    const std::optional<OwnerRecord> owner = ReadOwner(code, OwnerFilter::ActiveOnly);
    if (owner) {
        FillSheetOwnerFields(sheet, *owner);
    }
    return owner.has_value();
}

bool EditOwnerForSheet(QWidget* sheet, int ownerCode) {
    const std::optional<OwnerRecord> stored = ReadOwner(ownerCode, OwnerFilter::ActiveOnly);
    if (!stored) {
        return false;
    }
    int code = 0;
    {
        TfiNewCust form(sheet);
        // The form is loaded with the stored owner before it is shown, so the user edits the
        // register's current values.
        form.loadOwner(*stored, true);
        if (form.exec() != QDialog::Accepted) {
            return false;
        }
        code = form.ownerCode();
    }
    const std::optional<OwnerRecord> owner = ReadOwner(code, OwnerFilter::ActiveOnly);
    if (owner) {
        FillSheetOwnerFields(sheet, *owner);
    }
    return owner.has_value();
}

}  // namespace korvel::owners
