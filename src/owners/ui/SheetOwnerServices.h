#pragma once

class QWidget;

// How a worksheet takes its owner from the register: pick one from the owner list, add a new
// one, or change the one it shows. Each fills the worksheet's owner fields, found by their
// object names (edCustCode, edBigName1, edName1, edFName1, edAFM1, edAddress1, edZipCity1).
namespace korvel::owners {

struct OwnerRecord;

// Shows the owner list ordered by tax number; on a choice fills the owner fields of a worksheet
// of type 1 to 5. True exactly when the list closed with a choice.
bool PickOwnerForSheet(int sheetType, QWidget* sheet);

// Shows the empty owner form; when an owner was saved, fills the worksheet's owner fields from
// the stored (active) owner. True when the fields were filled.
bool AddOwnerForSheet(QWidget* sheet);

// Shows the owner form with the active owner of this code; when it was saved, fills the
// worksheet's owner fields from the stored owner. True when the fields were filled.
bool EditOwnerForSheet(QWidget* sheet, int ownerCode);

// Fills the worksheet's owner fields from a register row; fields the worksheet lacks are skipped.
void FillSheetOwnerFields(QWidget* sheet, const OwnerRecord& owner);

}  // namespace korvel::owners
