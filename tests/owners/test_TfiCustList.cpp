/*
 * Tests the owner list dialog on screen. The fixture stores three natural persons and one legal
 * person, out of AFM order, shows the dialog and focuses its grid. Real key and mouse events then
 * drive it. The tests check the current owner, the detail labels and the fast-search edit that
 * keys typed in the grid fill. They also check the sort-order radio button, the result of Enter
 * and Escape, and deletion after a confirmation answered through the recording message sink.
 */
#include "ModalDriver.h"
#include "OwnerFixture.h"

#include "common/widgets/Messages.h"
#include "owners/OwnerRegister.h"
#include "owners/ui/TfiCustList.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <memory>

namespace korvel::owners::test {
namespace {

// The owner list over four owners, shown on screen with the grid focused.
class OwnerList : public OwnerFixture {
protected:
    void SetUp() override {
        OwnerRecord papas = naturalPerson(QStringLiteral("300000003"),
                                          QStringLiteral("ΠΑΠΑΣ"), QStringLiteral("ΠΕΤΡΟΣ"));
        papas.hPhone = QStringLiteral("2101111111");
        papas.email = QStringLiteral("papas@mail.gr");
        store(papas);
        store(naturalPerson(QStringLiteral("100000001"), QStringLiteral("ΒΕΗΣ"),
                            QStringLiteral("ΝΙΚΟΣ")));
        store(legalPerson(QStringLiteral("200000002"), QStringLiteral("ΑΛΦΑ Α.Ε.")));
        store(naturalPerson(QStringLiteral("400000004"), QStringLiteral("ΠΑΠΑΔΑΚΗΣ"),
                            QStringLiteral("ΓΙΩΡΓΟΣ")));
        list_ = std::make_unique<TfiCustList>();
        list_->show();
        // Key events are sent only once the window is exposed, and the grid gets focus so typed
        // keys reach it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list_.get()));
        grid()->setFocus();
    }

    QTableView* grid() const { return list_->grid(); }
    QLineEdit* fastEdit() const { return list_->findChild<QLineEdit*>("edFastEdit"); }
    QString detail(const char* name) const {
        return list_->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    QString currentAFM() const { return list_->currentOwner()->afm; }

    ui::RecordingMessageSink messages_;
    std::unique_ptr<TfiCustList> list_;
};

TEST_F(OwnerList, OpensOnTheFirstOwnerByTaxNumberWithItsDetails) {
    EXPECT_EQ(list_->windowTitle(), QStringLiteral("Κατάλογος Πελατών"));
    // The list opens in AFM order, so 100000001 (ΒΕΗΣ) is current although it was stored second.
    EXPECT_EQ(currentAFM(), QStringLiteral("100000001"));
    EXPECT_EQ(detail("lbBigName"), QStringLiteral("ΒΕΗΣ"));
    EXPECT_EQ(list_->model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("Επώνυμο - ία"));
    EXPECT_TRUE(grid()->isColumnHidden(OwnerListModel::ColumnFBigName));
    EXPECT_FALSE(grid()->isColumnHidden(OwnerListModel::ColumnName));
}

TEST_F(OwnerList, KeysTypedInTheGridSearchAndNavigationClearsTheSearch) {
    // "30" reaches 300000003, the owner with the phone and e-mail, whose labels are then checked.
    TypeText(grid(), QStringLiteral("30"));
    EXPECT_EQ(fastEdit()->text(), QStringLiteral("30"));
    EXPECT_EQ(currentAFM(), QStringLiteral("300000003"));
    EXPECT_EQ(detail("lbHPhone"), QStringLiteral("2101111111"));
    EXPECT_EQ(detail("lbEmail"), QStringLiteral("papas@mail.gr"));
    EXPECT_EQ(list_->findChild<QLabel*>("imCustType")->toolTip(),
              QStringLiteral("Φυσικό πρόσωπο"));

    // Down moves to the next AFM and also empties the search text.
    QTest::keyClick(grid(), Qt::Key_Down);
    EXPECT_EQ(fastEdit()->text(), QString());
    EXPECT_EQ(currentAFM(), QStringLiteral("400000004"));

    // Keys the search does not take leave it alone; with Alt held nothing is typed.
    TypeText(grid(), QStringLiteral("2"));
    // The search keeps "2", which reaches the legal person 200000002, while "-" and Alt+0 add
    // nothing.
    TypeText(grid(), QStringLiteral("-"));
    QTest::keyClick(grid(), Qt::Key_0, Qt::AltModifier);
    EXPECT_EQ(fastEdit()->text(), QStringLiteral("2"));
    EXPECT_EQ(list_->findChild<QLabel*>("imCustType")->toolTip(),
              QStringLiteral("Νομικό πρόσωπο"));
}

TEST_F(OwnerList, SortByNameSearchesByNameAndReturnsFocusToTheGrid) {
    auto* byName = list_->findChild<QRadioButton*>("rgIndexSelectBigName");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->text(), QStringLiteral("Επώνυμο-ία"));
    // Clicking the radio button switches the model to BigName order and gives focus back to the
    // grid.
    QTest::mouseClick(byName, Qt::LeftButton);

    EXPECT_EQ(list_->model()->index(), OwnerListIndex::ByBigName);
    EXPECT_EQ(QApplication::focusWidget(), grid());
    // The owner that was current stays current in the new order.
    EXPECT_EQ(currentAFM(), QStringLiteral("100000001"));

    // Small letters find the capital ΠΑΠΑΔΑΚΗΣ. A single Backspace after five letters then empties
    // the whole search, not just one letter.
    TypeText(grid(), QStringLiteral("παπαδ"));
    EXPECT_EQ(list_->currentOwner()->bigName, QStringLiteral("ΠΑΠΑΔΑΚΗΣ"));
    QTest::keyClick(grid(), Qt::Key_Backspace);
    EXPECT_EQ(fastEdit()->text(), QString());
}

TEST_F(OwnerList, EnterChoosesEscapeClosesInsertIsSwallowed) {
    // Insert and Shift+Insert neither close the dialog nor add a row.
    QTest::keyClick(grid(), Qt::Key_Insert);
    QTest::keyClick(grid(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_TRUE(list_->isVisible());
    EXPECT_EQ(list_->model()->rowCount(), 4);

    QTest::keyClick(grid(), Qt::Key_Return);
    EXPECT_EQ(list_->result(), QDialog::Accepted);

    // The dialog is shown again after being accepted, so Escape can be tried on it.
    list_->show();
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Escape);
    EXPECT_EQ(list_->result(), QDialog::Rejected);
}

TEST_F(OwnerList, DeleteAsksAndKeepsTheRowMarkedDeleted) {
    TypeText(grid(), QStringLiteral("3"));
    const int code = list_->currentOwner()->code;
    auto* btDelete = list_->findChild<QPushButton*>("btDelete");

    // The declined confirmation, whose text names surname and first name, leaves the owner active
    // and listed.
    messages_.answerNext(false);
    QTest::mouseClick(btDelete, Qt::LeftButton);
    EXPECT_EQ(messages_.last(), QStringLiteral("Να γίνει η διαγραφή του συναλλασσόμενου ΠΑΠΑΣ ΠΕΤΡΟΣ"));
    EXPECT_EQ(stored(code)->isActive, 1);
    EXPECT_EQ(list_->model()->rowCount(), 4);

    messages_.answerNext(true);
    QTest::mouseClick(btDelete, Qt::LeftButton);
    // After a yes, the file keeps all four rows with this one inactive. The model drops it, and
    // the next owner by AFM, 400000004, becomes current.
    EXPECT_EQ(stored(code)->isActive, 0);
    EXPECT_EQ(rowCount(), 4);
    EXPECT_EQ(list_->model()->rowOfCode(code), -1);
    EXPECT_EQ(currentAFM(), QStringLiteral("400000004"));
}

}  // namespace
}  // namespace korvel::owners::test
