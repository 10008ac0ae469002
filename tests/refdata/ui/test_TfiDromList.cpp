/*
 * Checks the street list dialog TfiDromList and the second-street dialog TfiSecRoad against a
 * street table that SetUp opens for each test, for program code 7 on 2020/01/01. Each call to open
 * builds a new list, hands it the start text through EncodeName, shows it and returns it, so one
 * test can hold several independent dialogs. The model's name column gives back decoded names.
 * chosenStreet keeps the stored form, which is why the tests pass it through DecodeName before
 * comparing. TfiSecRoad is built on the same database and opens the list dialog itself when its
 * list button is clicked.
 */
#include "ModalHelper.h"
#include "UiFixture.h"

#include "refdata/NameEncoding.h"
#include "refdata/ReferenceSets.h"
#include "refdata/ui/TfiDromList.h"
#include "refdata/ui/TfiSecRoad.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace korvel::refdata::test {
namespace {

class StreetListTest : public UiFixture {
protected:
    void SetUp() override {
        streets_ = OpenReferenceSetTable(StreetsTableFor(7, QStringLiteral("2020/01/01")));
    }

    std::unique_ptr<TfiDromList> open(const QString& start = QString()) {
        auto list = std::make_unique<TfiDromList>(streets_->database(), 1, EncodeName(start));
        list->show();
        // EXPECT is used here rather than ASSERT because gtest's fatal assertions can only be used
        // in functions that return void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list.get()));
        return list;
    }

    static QString currentName(const TfiDromList& list) {
        const int row = list.currentRow();
        // With no current row the helper returns an empty string instead of reading row -1.
        return row < 0 ? QString()
                       : list.model()->index(row, StreetListModel::kNameColumn).data().toString();
    }

    std::unique_ptr<data::SqlConnection> streets_;
};

TEST_F(StreetListTest, ShowsDecodedNamesAndMarksNumberedStreetsAsBlocks) {
    auto list = open();
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        names << list->model()->index(row, StreetListModel::kNameColumn).data().toString();
    }
    // The numbered street sorts ahead of the letters and is shown with a "(Ο.Τ.)" suffix.
    EXPECT_EQ(names, (QStringList{"125 (Ο.Τ.)", "ΑΘΗΝΑΣ", "ΒΥΡΩΝΟΣ", "ΓΚΥΖΗ", "ΔΡΑΚΟΥ", "ΕΡΜΟΥ",
                                  "ΖΑΙΜΗ"}));
    auto* grid = Find<QTableView>(list.get(), "grDromoi");
    EXPECT_TRUE(grid->isColumnHidden(StreetListModel::kMunicipalityColumn));
    EXPECT_TRUE(grid->isColumnHidden(StreetListModel::kRoadCodeColumn));
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("Περιγραφή Δρόμου"));
}

TEST_F(StreetListTest, StartTextMovesToTheNearestStreet) {
    EXPECT_EQ(currentName(*open(QStringLiteral("ΓΚ"))), QStringLiteral("ΓΚΥΖΗ"));
    // "ΓΩ" starts no name, so the list moves to the next name after it in order, ΔΡΑΚΟΥ. An empty
    // start text leaves the first row current.
    EXPECT_EQ(currentName(*open(QStringLiteral("ΓΩ"))), QStringLiteral("ΔΡΑΚΟΥ"));
    EXPECT_EQ(currentName(*open(QString())), QStringLiteral("125 (Ο.Τ.)"));
}

TEST_F(StreetListTest, QuickSearchFollowsTheTypedKeys) {
    struct Step {
        const char* name;
        std::function<void(QWidget*)> press;
        const char* quickText;
        const char* current;
    };
    auto list = open();
    auto* grid = Find<QTableView>(list.get(), "grDromoi");
    // typed and key wrap key presses into callables. Every step presses on the same grid and list,
    // so the expected text and street of each step depend on all the steps before it.
    const auto typed = [](const char* text) {
        return [text](QWidget* target) { TypeText(target, QString::fromUtf8(text)); };
    };
    const auto key = [](Qt::Key code, Qt::KeyboardModifiers modifiers = {}) {
        return [code, modifiers](QWidget* target) { QTest::keyClick(target, code, modifiers); };
    };
    // As a trace: "ΔΡ" finds ΔΡΑΚΟΥ, "!;q" is refused, and Backspace empties the whole text while
    // the row stays put. Then "eρ" becomes "ΕΡ" and moves to ΕΡΜΟΥ, and Up empties the text and
    // steps back one row. "ΩΩ" sorts past every name, so the list stops on the last row.
    const Step steps[] = {
        {"Greek capitals", typed("ΔΡ"), "ΔΡ", "ΔΡΑΚΟΥ"},
        {"refused keys leave the text", typed("!;q"), "ΔΡ", "ΔΡΑΚΟΥ"},
        {"Backspace clears", key(Qt::Key_Backspace), "", "ΔΡΑΚΟΥ"},
        {"Latin and small letters become capitals", typed("eρ"), "ΕΡ", "ΕΡΜΟΥ"},
        {"Ctrl+Up does nothing", key(Qt::Key_Up, Qt::ControlModifier), "ΕΡ", "ΕΡΜΟΥ"},
        {"Insert is swallowed", key(Qt::Key_Insert), "ΕΡ", "ΕΡΜΟΥ"},
        {"Up clears and moves", key(Qt::Key_Up), "", "ΔΡΑΚΟΥ"},
        {"digits", typed("12"), "12", "125 (Ο.Τ.)"},
        {"Home clears", key(Qt::Key_Home), "", "125 (Ο.Τ.)"},
        {"past the last street", typed("ΩΩ"), "ΩΩ", "ΖΑΙΜΗ"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.press(grid);
        // The quick-search text and the edFastEdit field must agree after every step.
        EXPECT_EQ(list->quickSearchText(), QString::fromUtf8(step.quickText));
        EXPECT_EQ(Find<QLineEdit>(list.get(), "edFastEdit")->text(),
                  QString::fromUtf8(step.quickText));
        EXPECT_EQ(currentName(*list), QString::fromUtf8(step.current));
    }
}

TEST_F(StreetListTest, TypingInTheSearchFieldMovesTheList) {
    auto list = open();
    auto* fast = Find<QLineEdit>(list.get(), "edFastEdit");
    TypeText(fast, QStringLiteral("ΒΥ"));
    EXPECT_EQ(currentName(*list), QStringLiteral("ΒΥΡΩΝΟΣ"));
    QTest::keyClick(fast, Qt::Key_Down);
    // Down in the search field moves one row on and empties the field.
    EXPECT_EQ(currentName(*list), QStringLiteral("ΓΚΥΖΗ"));
    EXPECT_TRUE(fast->text().isEmpty());
}

TEST_F(StreetListTest, EnterChoosesAndEscapeLeavesWithoutChoice) {
    auto list = open(QStringLiteral("ΕΡ"));
    QTest::keyClick(Find<QTableView>(list.get(), "grDromoi"), Qt::Key_Return);
    EXPECT_EQ(list->result(), QDialog::Accepted);
    ASSERT_TRUE(list->chosenStreet().has_value());
    // ΕΡΜΟΥ's road code is 106 in the table for program code 7.
    EXPECT_EQ(list->chosenStreet()->roadCode, 106);
    EXPECT_EQ(DecodeName(list->chosenStreet()->storedName), QStringLiteral("ΕΡΜΟΥ"));

    // A second, separate dialog is used, because the first one has already been accepted.
    auto left = open(QStringLiteral("ΕΡ"));
    QTest::keyClick(Find<QTableView>(left.get(), "grDromoi"), Qt::Key_Escape);
    EXPECT_EQ(left->result(), QDialog::Rejected);
    EXPECT_FALSE(left->chosenStreet().has_value());
}

TEST_F(StreetListTest, SecondStreetIsTypedOrPickedFromTheList) {
    TfiSecRoad dialog(streets_->database(), 1);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* name = Find<QLineEdit>(&dialog, "edDromos");
    name->setFocus();
    TypeText(name, QStringLiteral("zai"));
    // The Latin keys "zai" come out as the Greek capitals ΖΑΙ.
    EXPECT_EQ(dialog.streetName(), QStringLiteral("ΖΑΙ"));
    // Enter moves on to the next control instead of closing.
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>(&dialog, "btDromList"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), name);

    name->clear();
    // This is set up before the click that opens the list, so it can type "12" and press Return
    // while the list is shown. That picks the numbered street, and the dialog gets back its name
    // without the "(Ο.Τ.)" suffix.
    WhenShown<TfiDromList>([](TfiDromList* list) {
        TypeText(Find<QTableView>(list, "grDromoi"), QStringLiteral("12"));
        QTest::keyClick(Find<QTableView>(list, "grDromoi"), Qt::Key_Return);
    });
    QTest::mouseClick(Find<QPushButton>(&dialog, "btDromList"), Qt::LeftButton);
    EXPECT_EQ(dialog.streetName(), QStringLiteral("125"));
}

}  // namespace
}  // namespace korvel::refdata::test
