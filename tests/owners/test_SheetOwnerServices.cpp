/*
 * Tests the services that fill a worksheet's owner fields from the register: PickOwnerForSheet
 * through the owner list, AddOwnerForSheet through the new-owner form and EditOwnerForSheet for a
 * given owner. The fixture shows a widget with a code field and six text fields under the object
 * names the services look for. Each test schedules with WhenShown what a user would do in the
 * window before calling the service, since the call returns only after that window closes.
 * Messages go to a recording sink that the tests read.
 */
#include "ModalDriver.h"
#include "OwnerFixture.h"

#include "common/widgets/EditFields.h"
#include "common/widgets/Messages.h"
#include "owners/OwnerRegister.h"
#include "owners/ui/SheetOwnerServices.h"
#include "owners/ui/TfiCustList.h"
#include "owners/ui/TfiNewCust.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace korvel::owners::test {
namespace {

// A stand-in for a worksheet window: the owner fields under their names, inside a page.
class SheetServices : public OwnerFixture {
protected:
    SheetServices() {
        sheet_.setObjectName(QStringLiteral("fiEntos3"));
        auto* page = new QWidget(&sheet_);
        auto* layout = new QVBoxLayout(page);
        // The code field is an integer edit read through Value, so 0 there means no owner was
        // filled in.
        auto* code = new ui::TEditInt(page);
        code->setObjectName(QStringLiteral("edCustCode"));
        layout->addWidget(code);
        for (const char* name : {"edBigName1", "edName1", "edFName1", "edAFM1", "edAddress1",
                                 "edZipCity1"}) {
            auto* field = new QLineEdit(page);
            field->setObjectName(QString::fromLatin1(name));
            layout->addWidget(field);
        }
        sheet_.show();
    }

    QString text(const char* name) const {
        return sheet_.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }
    int ownerCode() const { return sheet_.findChild<ui::TEditInt*>("edCustCode")->Value(); }

    int storeFullOwner() {
        OwnerRecord owner = naturalPerson(QStringLiteral("094014201"),
                                          QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"), QStringLiteral("ΓΙΑΝΝΗΣ"));
        owner.fName = QStringLiteral("ΚΩΣΤΑΣ");
        owner.hOdos = QStringLiteral("ΕΡΜΟΥ");
        owner.hNum = QStringLiteral("25");
        owner.hDimos = QStringLiteral("ΑΘΗΝΑΙΩΝ");
        owner.hDimDiam = QStringLiteral("ΠΛΑΚΑ");
        owner.hZip = QStringLiteral("10556");
        return store(owner);
    }

    ui::RecordingMessageSink messages_;
    QWidget sheet_;
};

TEST_F(SheetServices, PickingAnOwnerForSheetThreeFillsTheOwnerFields) {
    // This owner's AFM 011111111 sorts first, so typing 094 must move the list off the first row
    // to reach the full owner.
    store(naturalPerson(QStringLiteral("011111111"), QStringLiteral("ΑΛΛΟΣ")));
    const int code = storeFullOwner();
    WhenShown<TfiCustList>([](TfiCustList* list) {
        TypeText(list->grid(), QStringLiteral("094"));
        QTest::keyClick(list->grid(), Qt::Key_Return);
    });

    EXPECT_TRUE(PickOwnerForSheet(3, &sheet_));

    EXPECT_EQ(ownerCode(), code);
    EXPECT_EQ(text("edBigName1"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"));
    EXPECT_EQ(text("edName1"), QStringLiteral("ΓΙΑΝΝΗΣ"));
    EXPECT_EQ(text("edFName1"), QStringLiteral("ΚΩΣΤΑΣ"));
    EXPECT_EQ(text("edAFM1"), QStringLiteral("094014201"));
    EXPECT_EQ(text("edAddress1"), QStringLiteral("ΕΡΜΟΥ 25"));
    EXPECT_EQ(text("edZipCity1"), QStringLiteral("ΑΘΗΝΑΙΩΝ ΠΛΑΚΑ 10556"));
}

TEST_F(SheetServices, ClosingTheListOrAnUnknownSheetTypeLeavesTheFieldsAlone) {
    storeFullOwner();
    WhenShown<TfiCustList>([](TfiCustList* list) { QTest::keyClick(list->grid(), Qt::Key_Escape); });
    EXPECT_FALSE(PickOwnerForSheet(3, &sheet_));

    WhenShown<TfiCustList>([](TfiCustList* list) { QTest::keyClick(list->grid(), Qt::Key_Return); });
    // Sheet type 6 still accepts the choice and returns true, yet writes no field and leaves the
    // code at 0.
    EXPECT_TRUE(PickOwnerForSheet(6, &sheet_));
    EXPECT_EQ(text("edBigName1"), QString());
    EXPECT_EQ(ownerCode(), 0);
}

TEST_F(SheetServices, PickingWithoutARegisterSaysThereAreNoOwners) {
    // Nothing was stored, so there is no register; the call returns false with the no-records
    // message and opens no list.
    EXPECT_FALSE(PickOwnerForSheet(1, &sheet_));
    EXPECT_EQ(messages_.messages(),
              QStringList{QStringLiteral("Δεν υπάρχουν καταχωρημένες εγγραφές στο αρχείο")});
}

TEST_F(SheetServices, AddingAnOwnerFillsTheSheetWithTheSavedOwner) {
    WhenShown<TfiNewCust>([](TfiNewCust* form) {
        form->findChild<QLineEdit*>("edAFM")->setFocus();
        TypeText(form->findChild<QLineEdit*>("edAFM"), QStringLiteral("094014201"));
        TypeText(form->findChild<QLineEdit*>("edBigName"), QStringLiteral("ΝΕΟΣ"));
        TypeText(form->findChild<QLineEdit*>("edHDimos"), QStringLiteral("ΠΑΤΡΕΩΝ"));
        TypeText(form->findChild<QLineEdit*>("edHZip"), QStringLiteral("26221"));
        QTest::mouseClick(form->findChild<QPushButton*>("btSave"), Qt::LeftButton);
    });

    EXPECT_TRUE(AddOwnerForSheet(&sheet_));

    // The first owner saved into a new register gets code 1.
    EXPECT_EQ(ownerCode(), 1);
    EXPECT_EQ(text("edBigName1"), QStringLiteral("ΝΕΟΣ"));
    EXPECT_EQ(text("edAFM1"), QStringLiteral("094014201"));
    // No district was typed, so two blanks separate the municipality and the postcode.
    EXPECT_EQ(text("edZipCity1"), QStringLiteral("ΠΑΤΡΕΩΝ  26221"));
}

TEST_F(SheetServices, LeavingTheNewOwnerFormFillsNothing) {
    WhenShown<TfiNewCust>([](TfiNewCust* form) {
        QTest::mouseClick(form->findChild<QPushButton*>("btExit"), Qt::LeftButton);
    });
    EXPECT_FALSE(AddOwnerForSheet(&sheet_));
    EXPECT_EQ(ownerCode(), 0);
}

TEST_F(SheetServices, EditingTheSheetsOwnerShowsItAndFillsTheChanges) {
    const int code = storeFullOwner();
    WhenShown<TfiNewCust>([code](TfiNewCust* form) {
        // The form opens on the given owner with its stored street already filled in.
        EXPECT_EQ(form->ownerCode(), code);
        auto* street = form->findChild<QLineEdit*>("edHOdos");
        EXPECT_EQ(street->text(), QStringLiteral("ΕΡΜΟΥ"));
        street->clear();
        street->setFocus();
        TypeText(street, QStringLiteral("ΑΙΟΛΟΥ"));
        QTest::mouseClick(form->findChild<QPushButton*>("btSave"), Qt::LeftButton);
    });

    EXPECT_TRUE(EditOwnerForSheet(&sheet_, code));

    EXPECT_EQ(ownerCode(), code);
    // Only the street changed; the number 25 comes from the stored owner.
    EXPECT_EQ(text("edAddress1"), QStringLiteral("ΑΙΟΛΟΥ 25"));
    EXPECT_EQ(text("edBigName1"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"));
}

TEST_F(SheetServices, EditingADeletedOrUnknownOwnerOpensNothing) {
    const int code = storeFullOwner();
    ASSERT_TRUE(DeactivateOwner(code));
    // No window is scheduled here, so both calls must return false without opening the form.
    EXPECT_FALSE(EditOwnerForSheet(&sheet_, code));
    EXPECT_FALSE(EditOwnerForSheet(&sheet_, 99));
    EXPECT_EQ(text("edBigName1"), QString());
}

}  // namespace
}  // namespace korvel::owners::test
