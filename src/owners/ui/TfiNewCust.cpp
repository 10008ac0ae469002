/*
 * Builds and runs the owner form. One dialog holds two sets of fields, one for a natural person
 * and one for a legal person, and only the set of the checked type is shown and read. The
 * FieldBinding tables pair each field's object name with an OwnerRecord member, so ownerFromFields
 * and loadOwner move data through the same pairs. The hidden code field tells which owner is
 * shown: 0 means a new owner, while a positive code makes a save change that owner. Owners come in
 * through the owner list or offerRestore and go out through SaveOwner, whose result decides
 * whether the form closes with OK.
 */
#include "owners/ui/TfiNewCust.h"

#include "common/widgets/EditFields.h"
#include "common/widgets/Messages.h"
#include "data/DataModules.h"
#include "owners/OwnerRegister.h"
#include "owners/ui/OwnerPictures.h"
#include "owners/ui/TfiCustList.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvel::owners {
namespace {

// The most characters each plain text field made by addText accepts; the tax-number fields are not
// made through addText and do not get this limit here.
constexpr int kTextLength = 40;

// Which field of the form shows which column of the owner, for each person type.
struct FieldBinding {
    // Must equal the object name given to a field in the constructor, because ownerFromFields and
    // loadOwner look the field up by this name and use the result directly.
    const char* objectName;
    // The OwnerRecord member the field reads from and writes to, applied as owner.*member.
    QString OwnerRecord::*member;
};

// The natural person's fields apart from the tax number, which is shown only with a code.
const FieldBinding kNaturalFields[] = {
    {"edBigName", &OwnerRecord::bigName},  {"edName", &OwnerRecord::name},
    {"edFName", &OwnerRecord::fName},      {"edPhone", &OwnerRecord::hPhone},
    {"edMobilePhone", &OwnerRecord::mobilePhone}, {"edFax", &OwnerRecord::fax},
    {"edEmail", &OwnerRecord::email},      {"edHNomos", &OwnerRecord::hNomos},
    {"edHDimos", &OwnerRecord::hDimos},    {"edHDimDiam", &OwnerRecord::hDimDiam},
    {"edHOdos", &OwnerRecord::hOdos},      {"edHNum", &OwnerRecord::hNum},
    {"edHZip", &OwnerRecord::hZip},
};

// Unlike the natural table, this one holds the tax number (edNAFM). A legal person's tax number is
// therefore read and written through the table, even when loadOwner runs without the code.
const FieldBinding kLegalFields[] = {
    {"edNAFM", &OwnerRecord::afm},          {"edNBigName", &OwnerRecord::bigName},
    {"edNDrast", &OwnerRecord::drast},      {"edNDOY", &OwnerRecord::doy},
    {"edNPhone", &OwnerRecord::hPhone},     {"edNMobilePhone", &OwnerRecord::mobilePhone},
    {"edNFax", &OwnerRecord::fax},          {"edNEmail", &OwnerRecord::email},
    {"edNNomos", &OwnerRecord::hNomos},     {"edNDimos", &OwnerRecord::hDimos},
    {"edNDimDiam", &OwnerRecord::hDimDiam}, {"edNOdos", &OwnerRecord::hOdos},
    {"edNNum", &OwnerRecord::hNum},         {"edNZip", &OwnerRecord::hZip},
};

// NoFocus keeps the button out of the focus chain that Return, Up and Down walk in eventFilter, so
// those keys move only between fields.
QToolButton* SearchButton(const QString& objectName, const QString& hint) {
    auto* button = new QToolButton;
    button->setObjectName(objectName);
    button->setIcon(QIcon(SearchPicture()));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Gives the change wording once the form shows a stored owner and the insert-new wording
// otherwise.
QString SaveCaption(bool stored) {
    return stored ? QStringLiteral("Αποθήκευση (Μεταβολή)")
                  : QStringLiteral("Αποθήκευση (Εισαγωγή νέου)");
}

}  // namespace

// The event filter and the signal connections come after every field is built, since ownFields
// finds only fields that already exist.
TfiNewCust::TfiNewCust(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fiNewCust"));
    setWindowTitle(QStringLiteral("Διαχείριση Ιδιοκτητών"));

    auto* typeGroup = new QGroupBox(QStringLiteral("Ιδιότητα Ιδιοκτήτη"));
    cbFysiko_ = new QCheckBox(QStringLiteral("Φυσικό πρόσωπο"));
    cbFysiko_->setObjectName(QStringLiteral("cbFysiko"));
    cbNomiko_ = new QCheckBox(QStringLiteral("Νομικό πρόσωπο"));
    cbNomiko_->setObjectName(QStringLiteral("cbNomiko"));
    auto* typeLayout = new QHBoxLayout(typeGroup);
    typeLayout->addWidget(cbFysiko_);
    typeLayout->addWidget(cbNomiko_);
    typeLayout->addStretch(1);
    // The owner's code lives in a hidden integer field; ownerCode reads it and clearFields sets it
    // back to 0.
    edCustCode_ = new ui::TEditInt(typeGroup);
    edCustCode_->setObjectName(QStringLiteral("edCustCode"));
    edCustCode_->hide();

    // Natural person: identity and home address.
    gbFysiko_ = new QGroupBox(QStringLiteral("Στοιχεία Φυσικού Προσώπου"));
    gbFysiko_->setObjectName(QStringLiteral("gbFysiko"));
    auto* natural = new QFormLayout;
    edAFM_ = new ui::TEditAFM(gbFysiko_);
    edAFM_->setObjectName(QStringLiteral("edAFM"));
    auto* afmRow = new QHBoxLayout;
    afmRow->addWidget(edAFM_, 1);
    QToolButton* imSearchAFM =
        SearchButton(QStringLiteral("imSearchAFM"), QStringLiteral("Αναζήτηση με Α.Φ.Μ."));
    QToolButton* imSearchName =
        SearchButton(QStringLiteral("imSearchName"), QStringLiteral("Αναζήτηση με Επώνυμο"));
    afmRow->addWidget(imSearchAFM);
    afmRow->addWidget(imSearchName);
    natural->addRow(QStringLiteral("Α.Φ.Μ. :"), afmRow);
    natural->addRow(QStringLiteral("Επώνυμο :"), addText(gbFysiko_, "edBigName"));
    natural->addRow(QStringLiteral("Όνομα :"), addText(gbFysiko_, "edName"));
    natural->addRow(QStringLiteral("Ονομα Πατέρα :"), addText(gbFysiko_, "edFName"));
    natural->addRow(QStringLiteral("Τηλέφωνο :"), addText(gbFysiko_, "edPhone"));
    natural->addRow(QStringLiteral("Κινητό :"), addText(gbFysiko_, "edMobilePhone"));
    natural->addRow(QStringLiteral("Fax :"), addText(gbFysiko_, "edFax"));
    natural->addRow(QStringLiteral("E-mail :"), addText(gbFysiko_, "edEmail"));
    gbFysiko_->setLayout(natural);

    gbFysikoAddress_ = new QGroupBox(QStringLiteral("Διεύθυνση Κατοικίας"));
    gbFysikoAddress_->setObjectName(QStringLiteral("gbFysikoAddress"));
    auto* home = new QFormLayout(gbFysikoAddress_);
    home->addRow(QStringLiteral("Νομός :"), addText(gbFysikoAddress_, "edHNomos"));
    home->addRow(QStringLiteral("Δήμος :"), addText(gbFysikoAddress_, "edHDimos"));
    home->addRow(QStringLiteral("Πόλη / Δ.Δ. :"), addText(gbFysikoAddress_, "edHDimDiam"));
    home->addRow(QStringLiteral("Οδός :"), addText(gbFysikoAddress_, "edHOdos"));
    home->addRow(QStringLiteral("Αριθμός :"), addText(gbFysikoAddress_, "edHNum"));
    home->addRow(QStringLiteral("Τ.Κ. :"), addText(gbFysikoAddress_, "edHZip"));

    // Legal person: identity and the seat of the business.
    gbNomiko_ = new QGroupBox(QStringLiteral("Στοιχεία Νομικού Προσώπου"));
    gbNomiko_->setObjectName(QStringLiteral("gbNomiko"));
    auto* legal = new QFormLayout;
    edNAFM_ = new ui::TEditAFM(gbNomiko_);
    edNAFM_->setObjectName(QStringLiteral("edNAFM"));
    // The tax number of a deleted owner, typed for a new one, offers that owner back.
    for (ui::TEditAFM* taxNumber : {edAFM_, edNAFM_}) {
        // offerRestore returns at once unless the code is 0. After a restore the code is positive,
        // so later edits offer nothing until the form is cleared.
        connect(taxNumber, &QLineEdit::editingFinished, this, [this] { offerRestore(); });
    }
    auto* nAfmRow = new QHBoxLayout;
    nAfmRow->addWidget(edNAFM_, 1);
    QToolButton* imNSearchAFM =
        SearchButton(QStringLiteral("imNSearchAFM"), QStringLiteral("Αναζήτηση με Α.Φ.Μ."));
    QToolButton* imNSearchName =
        SearchButton(QStringLiteral("imNSearchName"), QStringLiteral("Αναζήτηση με Επωνυμία"));
    nAfmRow->addWidget(imNSearchAFM);
    nAfmRow->addWidget(imNSearchName);
    legal->addRow(QStringLiteral("Α.Φ.Μ. :"), nAfmRow);
    legal->addRow(QStringLiteral("Επωνυμία :"), addText(gbNomiko_, "edNBigName"));
    legal->addRow(QStringLiteral("Δραστηριότητα :"), addText(gbNomiko_, "edNDrast"));
    legal->addRow(QStringLiteral("ΔΟΥ Εισοδήματος :"), addText(gbNomiko_, "edNDOY"));
    legal->addRow(QStringLiteral("Τηλέφωνο :"), addText(gbNomiko_, "edNPhone"));
    legal->addRow(QStringLiteral("Κινητό :"), addText(gbNomiko_, "edNMobilePhone"));
    legal->addRow(QStringLiteral("Fax :"), addText(gbNomiko_, "edNFax"));
    legal->addRow(QStringLiteral("E-mail :"), addText(gbNomiko_, "edNEmail"));
    auto* seat = new QGroupBox(QStringLiteral("Διεύθυνση Έδρας Επιχείρησης"), gbNomiko_);
    auto* seatForm = new QFormLayout(seat);
    seatForm->addRow(QStringLiteral("Νομός :"), addText(seat, "edNNomos"));
    seatForm->addRow(QStringLiteral("Δήμος :"), addText(seat, "edNDimos"));
    seatForm->addRow(QStringLiteral("Πόλη / Δ.Δ. :"), addText(seat, "edNDimDiam"));
    seatForm->addRow(QStringLiteral("Οδός :"), addText(seat, "edNOdos"));
    seatForm->addRow(QStringLiteral("Αριθμός :"), addText(seat, "edNNum"));
    seatForm->addRow(QStringLiteral("Τ.Κ. :"), addText(seat, "edNZip"));
    legal->addRow(seat);
    gbNomiko_->setLayout(legal);

    btSave_ = new QPushButton(SaveCaption(false));
    btSave_->setObjectName(QStringLiteral("btSave"));
    auto* btIndex = new QPushButton(QStringLiteral("Ευρετήριο"));
    btIndex->setObjectName(QStringLiteral("btIndex"));
    auto* btClear = new QPushButton(QStringLiteral("Καθαρισμός Στοιχείων"));
    btClear->setObjectName(QStringLiteral("btClear"));
    auto* btExit = new QPushButton(QStringLiteral("Έξοδος"));
    btExit->setObjectName(QStringLiteral("btExit"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btSave_, btIndex, btClear, btExit}) {
        // No button becomes the dialog's automatic default, so Return in a field is left to
        // eventFilter, which moves the focus instead of pressing a button.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(typeGroup);
    layout->addWidget(gbFysiko_);
    layout->addWidget(gbFysikoAddress_);
    layout->addWidget(gbNomiko_);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Only fields of this window that exist at this point get the Return, Up, Down and Escape
    // handling.
    for (QLineEdit* field : ownFields()) {
        field->installEventFilter(this);
    }

    // The two boxes work as a pair: checking or unchecking one sets the other to the opposite, so
    // exactly one stays checked. The nested toggle ends at once, because its setChecked finds the
    // first box already in the wanted state.
    connect(cbFysiko_, &QCheckBox::toggled, this, [this](bool checked) {
        cbNomiko_->setChecked(!checked);
        setPersonType(custType());
    });
    connect(cbNomiko_, &QCheckBox::toggled, this, [this](bool checked) {
        cbFysiko_->setChecked(!checked);
        setPersonType(custType());
    });
    connect(btSave_, &QPushButton::clicked, this, &TfiNewCust::saveOwner);
    connect(btIndex, &QPushButton::clicked, this,
            [this] { loadThroughList(OwnerListIndex::ByAFM); });
    connect(btClear, &QPushButton::clicked, this, &TfiNewCust::clearFields);
    connect(btExit, &QPushButton::clicked, this, &TfiNewCust::reject);
    for (QToolButton* byAFM : {imSearchAFM, imNSearchAFM}) {
        connect(byAFM, &QToolButton::clicked, this,
                [this] { loadThroughList(OwnerListIndex::ByAFM); });
    }
    for (QToolButton* byName : {imSearchName, imNSearchName}) {
        connect(byName, &QToolButton::clicked, this,
                [this] { loadThroughList(OwnerListIndex::ByBigName); });
    }

    // Checking the box runs the toggled handler only if it was unchecked; the explicit
    // setPersonType sets the visible groups either way.
    cbFysiko_->setChecked(true);
    setPersonType(kNaturalPerson);
    edAFM_->setFocus();
}

// The field is owned by the given group and named so that the FieldBinding tables can find it.
QLineEdit* TfiNewCust::addText(QWidget* parent, const char* objectName) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(objectName));
    field->setMaxLength(kTextLength);
    return field;
}

// A TfiCustList opened with this form as its parent is also a child in the object tree. Keeping
// only fields whose window is this form leaves the list's own fields out of clearing, colouring
// and key filtering.
QList<QLineEdit*> TfiNewCust::ownFields() const {
    QList<QLineEdit*> fields;
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        if (field->window() == this) {
            fields.append(field);
        }
    }
    return fields;
}

int TfiNewCust::ownerCode() const { return edCustCode_->Value(); }

// Only a checked legal box means a legal person; any other state counts as natural.
int TfiNewCust::custType() const {
    return cbNomiko_->isChecked() ? kLegalPerson : kNaturalPerson;
}

// The tax-number field of the shown group: offerRestore reads it and saveOwner focuses it on a
// missing tax number.
ui::TEditAFM* TfiNewCust::taxNumberField() const {
    return custType() == kLegalPerson ? edNAFM_ : edAFM_;
}

// Any type other than kLegalPerson shows the natural groups. The check avoids a needless toggle,
// whose handler would call this method again.
void TfiNewCust::setPersonType(int type) {
    const bool legal = type == kLegalPerson;
    if (cbNomiko_->isChecked() != legal) {
        cbNomiko_->setChecked(legal);
    }
    gbFysiko_->setVisible(!legal);
    gbFysikoAddress_->setVisible(!legal);
    gbNomiko_->setVisible(legal);
}

// Reads only the shown type's fields, so anything typed in the hidden group is not saved. The code
// comes from the hidden field, so a stored owner keeps its code. For a natural person the tax
// number is read from edAFM_, outside the table.
OwnerRecord TfiNewCust::ownerFromFields() const {
    OwnerRecord owner;
    owner.code = ownerCode();
    owner.custType = custType();
    if (owner.custType == kLegalPerson) {
        for (const FieldBinding& binding : kLegalFields) {
            owner.*binding.member =
                findChild<QLineEdit*>(QString::fromLatin1(binding.objectName))->text();
        }
    } else {
        owner.afm = edAFM_->text();
        for (const FieldBinding& binding : kNaturalFields) {
            owner.*binding.member =
                findChild<QLineEdit*>(QString::fromLatin1(binding.objectName))->text();
        }
    }
    return owner;
}

// Without withCode the code field keeps its value and the caption stays, and the fields take the
// stored colour only if that code is already positive. Fields of the other type are not touched.
void TfiNewCust::loadOwner(const OwnerRecord& owner, bool withCode) {
    if (withCode) {
        edCustCode_->SetValue(owner.code);
    }
    // Any custType other than kLegalPerson is shown as a natural person.
    setPersonType(owner.custType == kLegalPerson ? kLegalPerson : kNaturalPerson);
    if (owner.custType == kLegalPerson) {
        for (const FieldBinding& binding : kLegalFields) {
            findChild<QLineEdit*>(QString::fromLatin1(binding.objectName))
                ->setText(owner.*binding.member);
        }
    } else {
        if (withCode) {
            edAFM_->setText(owner.afm);
        }
        for (const FieldBinding& binding : kNaturalFields) {
            findChild<QLineEdit*>(QString::fromLatin1(binding.objectName))
                ->setText(owner.*binding.member);
        }
    }
    if (withCode) {
        btSave_->setText(SaveCaption(true));
    }
    if (ownerCode() > 0) {
        colourFields(true);
    }
}

// Fields of both types are emptied. The code goes back to 0, so the next save inserts a new owner.
void TfiNewCust::clearFields() {
    for (QLineEdit* field : ownFields()) {
        field->clear();
    }
    edCustCode_->SetValue(0);
    colourFields(false);
    btSave_->setText(SaveCaption(false));
}

// With stored true only the background changes, to the application palette's tool-tip base. With
// false the background, the text colour and the font all return to the application's and the
// form's. The flag is set last, so showsStoredOwner reports the last call.
void TfiNewCust::colourFields(bool stored) {
    const QPalette& standard = QApplication::palette();
    const QColor colour = standard.color(stored ? QPalette::ToolTipBase : QPalette::Base);
    for (QLineEdit* field : ownFields()) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, colour);
        if (!stored) {
            palette.setColor(QPalette::Text, standard.color(QPalette::Text));
            field->setFont(font());
        }
        field->setPalette(palette);
    }
    showsStoredOwner_ = stored;
}

// The form is cleared before the chosen owner is loaded, so nothing of the other type stays
// behind. The owner is loaded with its code, so a save changes it; Cancel, or OK with no current
// row, leaves the form untouched.
void TfiNewCust::loadThroughList(OwnerListIndex index) {
    if (!data::TfiFiles::OwnerRegisterExists()) {
        ui::ShowInformation(this,
                            QStringLiteral("Δεν υπάρχουν καταχωρημένες εγγραφές στο αρχείο"));
        return;
    }
    TfiCustList list(index, this);
    if (list.exec() != QDialog::Accepted) {
        return;
    }
    if (const std::optional<OwnerRecord> owner = list.currentOwner()) {
        clearFields();
        setPersonType(owner->custType);
        loadOwner(*owner, true);
    }
}

// Example: a new owner is typed with a tax number whose stored owner has isActive 0. The code is
// found, the user is asked, the owner is reactivated in the register, and the form is reloaded
// from the stored record, replacing what was typed. An empty tax number, one not found, or an
// active owner returns false without asking.
bool TfiNewCust::offerRestore() {
    if (ownerCode() != 0 || !data::TfiFiles::OwnerRegisterExists()) {
        return false;
    }
    const QString afm = taxNumberField()->text().trimmed();
    const int code = afm.isEmpty() ? 0 : FindOwnerCodeByAFM(afm);
    const std::optional<OwnerRecord> deleted = code > 0 ? ReadOwner(code) : std::nullopt;
    if (!deleted || deleted->isActive != 0) {
        return false;
    }
    // Trimmed so that a missing first name leaves no trailing blank in the question.
    const QString name = (deleted->bigName + QLatin1Char(' ') + deleted->name).trimmed();
    if (!ui::AskYesNo(this, QStringLiteral("Ο Α.Φ.Μ. %1 ανήκει στον διαγραμμένο ιδιοκτήτη %2. "
                                           "Να γίνει επαναφορά του ιδιοκτήτη;")
                                .arg(afm, name))) {
        return false;
    }
    QString error;
    // If reactivation fails, the form keeps what was typed and shows the register's error.
    if (!ReactivateOwner(code, &error)) {
        ui::ShowError(this, error);
        return false;
    }
    // The record was read before reactivation and still holds isActive 0, so the loaded copy is
    // set to 1 to match the register.
    OwnerRecord restored = *deleted;
    restored.isActive = 1;
    clearFields();
    setPersonType(restored.custType);
    loadOwner(restored, true);
    return true;
}

// A restore takes the place of a save: nothing typed is written, and the form stays open on the
// restored owner. Otherwise only Saved falls through to the steps after the switch.
void TfiNewCust::saveOwner() {
    if (offerRestore()) {
        return;
    }
    const OwnerRecord owner = ownerFromFields();
    const OwnerSaveOutcome outcome = SaveOwner(owner);
    switch (outcome.result) {
        case OwnerSaveResult::Saved:
            break;
        // The register's own message is shown when it gives one, otherwise a general one.
        case OwnerSaveResult::StorageFailure:
            ui::ShowError(this, outcome.storageError.isEmpty()
                                    ? QStringLiteral("Δεν ήταν δυνατή η εγγραφή στο αρχείο των "
                                                     "ιδιοκτητών. Η Αποθήκευση δεν "
                                                     "πραγματοποιήθηκε")
                                    : outcome.storageError);
            return;
        // A missing tax number also puts the cursor into the tax field of the shown type.
        case OwnerSaveResult::MissingAFM:
            ui::ShowWarning(this, OwnerSaveMessage(outcome.result, owner.custType));
            taxNumberField()->setFocus();
            return;
        case OwnerSaveResult::AFMGiven:
        case OwnerSaveResult::AFMChanged:
        case OwnerSaveResult::OwnerNotFound:
            ui::ShowWarning(this, OwnerSaveMessage(outcome.result, owner.custType));
            return;
    }
    // Set before accept, so a caller that reads ownerCode after exec gets the stored code.
    edCustCode_->SetValue(outcome.code);
    btSave_->setText(SaveCaption(true));
    ui::ShowInformation(this, OwnerSavedMessage());
    colourFields(true);
    accept();
}

// Handles key presses only for line edits. Any key with Ctrl goes on to the field unchanged.
// Return, Enter and Down step forward through the focus chain, Up steps back, and Escape closes
// with Cancel.
bool TfiNewCust::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched) != nullptr) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & Qt::ControlModifier) {
            return false;
        }
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Down:
                focusNextChild();
                return true;
            case Qt::Key_Up:
                focusPreviousChild();
                return true;
            case Qt::Key_Escape:
                reject();
                return true;
            default:
                break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace korvel::owners
