#pragma once

#include "owners/OwnerListModel.h"
#include "owners/OwnerRecord.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace korvel::ui {
class TEditAFM;
class TEditInt;
}  // namespace korvel::ui

namespace korvel::owners {

// The owner form "Διαχείριση Ιδιοκτητών": creates a new owner or changes a stored one, as a
// natural person (name and home address) or a legal person (company name and seat). A stored
// owner is marked by the tool-tip colour of the fields; a save closes the form with OK.
class TfiNewCust : public QDialog {
    Q_OBJECT
public:
    explicit TfiNewCust(QWidget* parent = nullptr);

    // Shows the owner: with its code the form changes that owner on saving.
    void loadOwner(const OwnerRecord& owner, bool withCode = true);
    // Empties every field for a new owner.
    void clearFields();
    // Loads an owner chosen from the owner list in the given order.
    void loadThroughList(OwnerListIndex index);
    // Saves the owner shown, reporting any refusal; closes the form with OK on success.
    void saveOwner();

    // The code of the owner shown, 0 for a new one.
    int ownerCode() const;
    // The person type that the checked box says.
    int custType() const;
    // The owner as the fields of the checked person type describe it.
    OwnerRecord ownerFromFields() const;
    // True while the fields carry the colour of a stored owner.
    bool showsStoredOwner() const { return showsStoredOwner_; }

    // A new owner typed with the tax number of a deleted owner: asks whether to take that owner
    // back; on Yes restores it (IsActive 1) and loads it. True when it was restored.
    bool offerRestore();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* addText(QWidget* parent, const char* objectName);
    void setPersonType(int custType);
    void colourFields(bool stored);
    ui::TEditAFM* taxNumberField() const;
    // The text, tax-number and integer fields of this form (not of a list opened above it).
    QList<QLineEdit*> ownFields() const;

    QCheckBox* cbFysiko_;
    QCheckBox* cbNomiko_;
    QGroupBox* gbFysiko_;
    QGroupBox* gbFysikoAddress_;
    QGroupBox* gbNomiko_;
    ui::TEditInt* edCustCode_;
    ui::TEditAFM* edAFM_;
    ui::TEditAFM* edNAFM_;
    QPushButton* btSave_;
    bool showsStoredOwner_ = false;
};

}  // namespace korvel::owners
