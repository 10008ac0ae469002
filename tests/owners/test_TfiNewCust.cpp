/*
 * Drives the owner form on screen the way a user would: each test types into named child fields,
 * clicks named buttons, then checks the recorded messages, the form's state and the rows the
 * fixture reads back from the owner register. OwnerForm shows the form and waits for it to be
 * exposed before any test body runs, so focus and visibility checks see real widget state. Widgets
 * are found by object name, so renaming a field in the form breaks these tests at the lookup.
 * Messages go to a recording sink instead of dialogs, and an answer to a question is queued with
 * answerNext before the action that asks it.
 */
#include "ModalDriver.h"
#include "OwnerFixture.h"

#include "common/widgets/EditFields.h"
#include "common/widgets/Messages.h"
#include "data/DataModules.h"
#include "owners/OwnerRegister.h"
#include "owners/ui/TfiCustList.h"
#include "owners/ui/TfiNewCust.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace korvel::owners::test {
namespace {

// Exact texts compared by equality against the recorded messages and the save button, so any
// change of wording in the form must be made here as well.
const QString kSaved = QStringLiteral("Η αποθήκευση του ιδιοκτήτη ολοκληρώθηκε με επιτυχία");
// The save button's caption tells a new entry from a change: kNewCaption while no stored owner is
// on the form, kChangeCaption once one has been saved or loaded.
const QString kNewCaption = QStringLiteral("Αποθήκευση (Εισαγωγή νέου)");
const QString kChangeCaption = QStringLiteral("Αποθήκευση (Μεταβολή)");

// The owner form shown on screen, with the messages it gives recorded instead of shown.
class OwnerForm : public OwnerFixture {
protected:
    // The form is shown and exposed before any test runs so focus, visibility and key events reach
    // real widgets; a failed wait is reported but does not stop the test.
    OwnerForm() {
        form_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form_));
    }

    // Looks a child widget up by object name and type; a missing or differently typed widget gives
    // nullptr and a non-fatal failure that names the field.
    template <typename Field = QLineEdit>
    Field* field(const char* name) {
        auto* found = form_.findChild<Field*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Focuses the field first so the typed text reaches it the way a user's typing would.
    void type(const char* name, const QString& text) {
        QLineEdit* target = field(name);
        target->setFocus();
        TypeText(target, text);
    }

    // Clicks with the left mouse button, the path a user takes, so the button's click handling
    // runs as in real use.
    void click(const char* name) { QTest::mouseClick(field<QPushButton>(name), Qt::LeftButton); }

    // The field's base colour; tests compare it with the application palette's ToolTipBase for a
    // stored owner's fields and with Base for a new one.
    QColor background(const char* name) { return field(name)->palette().color(QPalette::Base); }

    // Declared before form_, so the sink is built before the form and destroyed after it.
    ui::RecordingMessageSink messages_;
    TfiNewCust form_;
};

// On an empty register the first saved owner gets code 1; saving accepts the dialog and leaves the
// form on the stored owner with the change caption.
TEST_F(OwnerForm, UserAddsANaturalPersonWhoGetsTheFirstCode) {
    EXPECT_EQ(form_.windowTitle(), QStringLiteral("Διαχείριση Ιδιοκτητών"));
    EXPECT_EQ(field<QPushButton>("btSave")->text(), kNewCaption);
    type("edAFM", QStringLiteral("094014201"));
    type("edBigName", QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"));
    type("edName", QStringLiteral("ΓΙΑΝΝΗΣ"));
    type("edFName", QStringLiteral("ΚΩΣΤΑΣ"));
    type("edHOdos", QStringLiteral("ΕΡΜΟΥ"));
    type("edHNum", QStringLiteral("25"));
    type("edPhone", QStringLiteral("2101234567"));

    click("btSave");

    EXPECT_EQ(messages_.messages(), QStringList{kSaved});
    EXPECT_EQ(form_.result(), QDialog::Accepted);
    EXPECT_EQ(form_.ownerCode(), 1);
    EXPECT_EQ(field<QPushButton>("btSave")->text(), kChangeCaption);
    EXPECT_TRUE(form_.showsStoredOwner());
    // ToolTipBase marks the fields of a stored owner; ClearingStartsANewOwner checks the return to
    // Base.
    EXPECT_EQ(background("edBigName"), QApplication::palette().color(QPalette::ToolTipBase));
    // Read back from the register rather than the form, so this checks what was written; the type
    // is natural person because cbFysiko starts checked.
    const std::optional<OwnerRecord> owner = stored(1);
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->custType, kNaturalPerson);
    EXPECT_EQ(owner->afm, QStringLiteral("094014201"));
    EXPECT_EQ(owner->fName, QStringLiteral("ΚΩΣΤΑΣ"));
    EXPECT_EQ(owner->hOdos, QStringLiteral("ΕΡΜΟΥ"));
    EXPECT_EQ(owner->hPhone, QStringLiteral("2101234567"));
}

// 45 characters typed, 40 kept: the field refuses everything past the fortieth.
TEST_F(OwnerForm, TypedTextIsLimitedToFortyCharacters) {
    type("edBigName", QString(45, u'Α'));
    EXPECT_EQ(field("edBigName")->text().size(), 40);
}

// The invalid mark shows once focus leaves the tax number field, yet saving still stores the owner
// under code 1.
TEST_F(OwnerForm, InvalidTaxNumberIsColouredButSaved) {
    type("edAFM", QStringLiteral("123456789"));
    field("edBigName")->setFocus();
    EXPECT_TRUE(field<ui::TEditAFM>("edAFM")->isMarkedInvalid());

    click("btSave");

    EXPECT_EQ(messages_.last(), kSaved);
    EXPECT_EQ(FindOwnerCodeByAFM(QStringLiteral("123456789")), 1);
}

// The two boxes act as a pair with one of them checked: checking one unchecks the other, and
// unchecking one checks the other.
TEST_F(OwnerForm, TypeBoxesExcludeEachOtherAndShowTheirGroups) {
    auto* fysiko = field<QCheckBox>("cbFysiko");
    auto* nomiko = field<QCheckBox>("cbNomiko");
    EXPECT_TRUE(fysiko->isChecked());
    EXPECT_FALSE(nomiko->isChecked());

    // Checking the legal person box shows its own tax number field edNAFM and hides the natural
    // person's edAFM.
    QTest::mouseClick(nomiko, Qt::LeftButton);
    EXPECT_FALSE(fysiko->isChecked());
    EXPECT_TRUE(field("edNAFM")->isVisible());
    EXPECT_FALSE(field("edAFM")->isVisible());

    // Unchecking one checks the other.
    QTest::mouseClick(nomiko, Qt::LeftButton);
    EXPECT_TRUE(fysiko->isChecked());
    QTest::mouseClick(fysiko, Qt::LeftButton);
    EXPECT_TRUE(nomiko->isChecked());
}

// A legal person's seat goes into the same hOdos and hZip columns that hold a natural person's
// home address.
TEST_F(OwnerForm, LegalPersonIsSavedWithItsSeat) {
    QTest::mouseClick(field<QCheckBox>("cbNomiko"), Qt::LeftButton);
    type("edNAFM", QStringLiteral("099999999"));
    type("edNBigName", QStringLiteral("ΟΜΕΓΑ Ο.Ε."));
    type("edNDOY", QStringLiteral("ΚΑΛΛΙΘΕΑΣ"));
    type("edNOdos", QStringLiteral("ΘΗΣΕΩΣ"));
    type("edNNum", QStringLiteral("100"));
    type("edNZip", QStringLiteral("17671"));

    click("btSave");

    EXPECT_EQ(messages_.last(), kSaved);
    const std::optional<OwnerRecord> owner = stored(1);
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->custType, kLegalPerson);
    EXPECT_EQ(owner->bigName, QStringLiteral("ΟΜΕΓΑ Ο.Ε."));
    EXPECT_EQ(owner->doy, QStringLiteral("ΚΑΛΛΙΘΕΑΣ"));
    EXPECT_EQ(owner->hOdos, QStringLiteral("ΘΗΣΕΩΣ"));
    EXPECT_EQ(owner->hZip, QStringLiteral("17671"));
}

// One row per owner type: legal picks the legal person box, taxField is the field that must hold
// focus afterwards, and message is the exact UTF-8 text expected, trailing space included.
struct MissingNumberCase {
    const char* name;
    bool legal;
    const char* taxField;
    const char* message;
};

// Test names and failure reports show the case's name, not its bytes.
void PrintTo(const MissingNumberCase& c, std::ostream* os) { *os << c.name; }

// Runs the parameterised test once per MissingNumberCase on top of OwnerForm's shown form.
class MissingTaxNumber : public OwnerForm,
                         public ::testing::WithParamInterface<MissingNumberCase> {};

// With no tax number, saving gives exactly one message, keeps the form open with what was typed,
// moves focus to that type's tax number field and writes no row.
TEST_P(MissingTaxNumber, SaveStopsWithTheFocusOnTheTaxNumber) {
    const MissingNumberCase& missing = GetParam();
    if (missing.legal) {
        QTest::mouseClick(field<QCheckBox>("cbNomiko"), Qt::LeftButton);
    }
    type(missing.legal ? "edNBigName" : "edBigName", QStringLiteral("ΧΩΡΙΣ ΑΦΜ"));

    click("btSave");

    EXPECT_EQ(messages_.messages(), QStringList{QString::fromUtf8(missing.message)});
    EXPECT_TRUE(form_.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), field(missing.taxField));
    EXPECT_EQ(field(missing.legal ? "edNBigName" : "edBigName")->text(),
              QStringLiteral("ΧΩΡΙΣ ΑΦΜ"));
    // The fixture's row count of the register; zero shows that nothing was written.
    EXPECT_EQ(rowCount(), 0);
}

// The last argument names each instance after the case's name field, so the reports read
// NaturalPerson and LegalPerson instead of parameter indexes.
INSTANTIATE_TEST_SUITE_P(
    Owners, MissingTaxNumber,
    ::testing::Values(
        MissingNumberCase{"NaturalPerson", false, "edAFM",
                          "Για να καταχωρίσετε Ιδιοκτήτη πρέπει να έχετε συμπληρώσει τον "
                          "Α.Φ.Μ. "},
        MissingNumberCase{"LegalPerson", true, "edNAFM",
                          "Για να καταχωρίσετε νομικό πρόσωπο πρέπει να έχετε συμπληρώσει τον "
                          "Α.Φ.Μ."}),
    [](const ::testing::TestParamInfo<MissingNumberCase>& row) { return row.param.name; });

// An active owner already holds 094014201, so a second owner with that number is refused: the form
// keeps code 0 and what was typed, and the register keeps its one row.
TEST_F(OwnerForm, DuplicateTaxNumberLeavesTheFormOpenWithWhatWasTyped) {
    store(naturalPerson(QStringLiteral("094014201"), QStringLiteral("ΠΡΩΤΟΣ")));
    type("edAFM", QStringLiteral("094014201"));
    type("edBigName", QStringLiteral("ΔΕΥΤΕΡΟΣ"));

    click("btSave");

    EXPECT_EQ(messages_.last(), QStringLiteral("Ο ΑΦΜ που δώσατε υπάρχει ήδη στο αρχείο και "
                                               "ανήκει σε άλλο ιδιοκτήτη. Η Αποθήκευση δεν θα "
                                               "πραγματοποιηθεί"));
    EXPECT_TRUE(form_.isVisible());
    EXPECT_EQ(field("edBigName")->text(), QStringLiteral("ΔΕΥΤΕΡΟΣ"));
    EXPECT_EQ(form_.ownerCode(), 0);
    EXPECT_EQ(rowCount(), 1);
}

// Typing the tax number of a deleted owner offers that owner back: No leaves it deleted, Yes
// restores the row and loads it for changing.
TEST_F(OwnerForm, TheTaxNumberOfADeletedOwnerOffersItBack) {
    // store returns the new owner's code, used below to deactivate the row and to read it back.
    const int code = store(naturalPerson(QStringLiteral("094014201"), QStringLiteral("ΠΡΩΤΟΣ"),
                                         QStringLiteral("ΝΙΚΟΣ")));
    ASSERT_TRUE(DeactivateOwner(code));
    const QString question = QStringLiteral(
        "Ο Α.Φ.Μ. 094014201 ανήκει στον διαγραμμένο ιδιοκτήτη ΠΡΩΤΟΣ ΝΙΚΟΣ. Να γίνει επαναφορά "
        "του ιδιοκτήτη;");
    // The question comes while typing, before any save, once focus has moved on to the next field;
    // with no answer queued the owner stays deleted and the form keeps code 0.
    type("edAFM", QStringLiteral("094014201"));
    type("edBigName", QStringLiteral("ΔΕΥΤΕΡΟΣ"));
    EXPECT_EQ(messages_.last(), question);
    EXPECT_EQ(stored(code)->isActive, 0);
    EXPECT_EQ(form_.ownerCode(), 0);

    // A yes is queued for the next question; the save asks it again, and the yes restores the row
    // and loads the old owner over what was typed, without adding a row.
    messages_.answerNext(true);
    click("btSave");
    EXPECT_EQ(messages_.last(), question);
    EXPECT_EQ(stored(code)->isActive, 1);
    EXPECT_EQ(form_.ownerCode(), code);
    EXPECT_EQ(field("edBigName")->text(), QStringLiteral("ΠΡΩΤΟΣ"));
    EXPECT_EQ(field("edName")->text(), QStringLiteral("ΝΙΚΟΣ"));
    EXPECT_EQ(field<QPushButton>("btSave")->text(), kChangeCaption);
    EXPECT_TRUE(form_.isVisible());
    EXPECT_EQ(rowCount(), 1);
}

// With an empty register the list button gives just this message.
TEST_F(OwnerForm, LoadingThroughTheListWithoutARegisterSaysSo) {
    click("btIndex");
    EXPECT_EQ(messages_.messages(),
              QStringList{QStringLiteral("Δεν υπάρχουν καταχωρημένες εγγραφές στο αρχείο")});
}

// Two owners are stored so the list has a choice; the form must end up holding the second one.
TEST_F(OwnerForm, UserLoadsAnOwnerFromTheListChangesAndSavesIt) {
    OwnerRecord owner = naturalPerson(QStringLiteral("200000002"), QStringLiteral("ΒΕΗΣ"),
                                      QStringLiteral("ΝΙΚΟΣ"));
    owner.hZip = QStringLiteral("54622");
    store(naturalPerson(QStringLiteral("100000001"), QStringLiteral("ΑΛΦΑΣ")));
    const int code = store(owner);

    // The handler is registered before the click that opens the list, so it is in place when the
    // list is shown; it types 2 into the grid and confirms with Return.
    WhenShown<TfiCustList>([](TfiCustList* list) {
        TypeText(list->grid(), QStringLiteral("2"));
        QTest::keyClick(list->grid(), Qt::Key_Return);
    });
    click("btIndex");

    EXPECT_EQ(form_.ownerCode(), code);
    EXPECT_EQ(field("edAFM")->text(), QStringLiteral("200000002"));
    EXPECT_EQ(field("edName")->text(), QStringLiteral("ΝΙΚΟΣ"));
    EXPECT_EQ(field("edHZip")->text(), QStringLiteral("54622"));
    EXPECT_EQ(field<QPushButton>("btSave")->text(), kChangeCaption);
    EXPECT_TRUE(form_.showsStoredOwner());
    EXPECT_EQ(background("edAFM"), QApplication::palette().color(QPalette::ToolTipBase));

    // Cleared before typing so the stored name is replaced rather than extended.
    field("edName")->clear();
    type("edName", QStringLiteral("ΠΕΤΡΟΣ"));
    click("btSave");

    EXPECT_EQ(messages_.last(), kSaved);
    EXPECT_EQ(stored(code)->name, QStringLiteral("ΠΕΤΡΟΣ"));
    // A change updates the loaded owner's row in place; the register keeps its two rows.
    EXPECT_EQ(rowCount(), 2);
}

// Changing a loaded owner's tax number to one another owner holds is refused with a message, and
// the stored number stays as it was.
TEST_F(OwnerForm, ChangingToAnotherOwnersNumberIsRefused) {
    store(naturalPerson(QStringLiteral("100000001"), QStringLiteral("ΑΛΦΑΣ")));
    const int code = store(naturalPerson(QStringLiteral("200000002"), QStringLiteral("ΒΕΗΣ")));
    // loadOwner fills the form directly from a record, without going through the list.
    form_.loadOwner(*stored(code));
    field("edAFM")->clear();
    type("edAFM", QStringLiteral("100000001"));

    click("btSave");

    EXPECT_TRUE(messages_.last().startsWith(QStringLiteral("Ο ΑΦΜ που τροποποιήσατε")));
    EXPECT_EQ(stored(code)->afm, QStringLiteral("200000002"));
}

// Clearing drops the loaded owner: code 0, empty legal person fields, the new-entry caption and
// the plain Base colour.
TEST_F(OwnerForm, ClearingStartsANewOwner) {
    const int code = store(legalPerson(QStringLiteral("300000003"), QStringLiteral("ΓΑΜΜΑ")));
    form_.loadOwner(*stored(code));
    EXPECT_TRUE(field<QCheckBox>("cbNomiko")->isChecked());
    EXPECT_EQ(field("edNBigName")->text(), QStringLiteral("ΓΑΜΜΑ"));

    click("btClear");

    EXPECT_EQ(form_.ownerCode(), 0);
    EXPECT_EQ(field("edNAFM")->text(), QString());
    EXPECT_EQ(field("edNBigName")->text(), QString());
    EXPECT_EQ(field<QPushButton>("btSave")->text(), kNewCaption);
    EXPECT_FALSE(form_.showsStoredOwner());
    EXPECT_EQ(background("edNBigName"), QApplication::palette().color(QPalette::Base));
}

// Return and the Down and Up arrows move focus between fields without typing into them; Escape
// rejects and hides the form without writing a row.
TEST_F(OwnerForm, EnterAndArrowsMoveBetweenFieldsAndEscapeCloses) {
    field("edAFM")->setFocus();
    QTest::keyClick(field("edAFM"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), field("edBigName"));
    QTest::keyClick(field("edBigName"), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), field("edName"));
    QTest::keyClick(field("edName"), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), field("edBigName"));
    EXPECT_EQ(field("edBigName")->text(), QString());
    // With Ctrl held the keys are the field's own.
    QTest::keyClick(field("edBigName"), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), field("edBigName"));

    QTest::keyClick(field("edBigName"), Qt::Key_Escape);
    EXPECT_FALSE(form_.isVisible());
    EXPECT_EQ(form_.result(), QDialog::Rejected);
    EXPECT_EQ(rowCount(), 0);
}

}  // namespace
}  // namespace korvel::owners::test
