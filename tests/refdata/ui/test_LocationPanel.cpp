/*
 * Drives a LocationPanel as a user would, over the reference sets of UiFixture. Each dialog step
 * arms WhenShown with what to type or click in the list dialog before clicking the panel button
 * that opens it, since the dialog runs modally and the click returns only after it closes. The
 * tests check the fields filled for area, street and block, what a new area clears, the messages
 * of the block action without area or street, and lookup of components by name.
 */
#include "ModalHelper.h"
#include "UiFixture.h"

#include "common/widgets/Messages.h"
#include "refdata/ui/LocationActions.h"
#include "refdata/ui/LocationPanel.h"
#include "refdata/ui/TfiDimoiList.h"
#include "refdata/ui/TfiDromList.h"
#include "refdata/ui/TfiSqr.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace korvel::refdata::test {
namespace {

class LocationPanelTest : public UiFixture {
protected:
    // The entity type is set before the panel is shown, and the test waits until the panel is
    // exposed so that simulated clicks reach it.
    void SetUp() override {
        panel_.setEntType(kResidence);
        panel_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel_));
    }

    // Read a field's text and a group's visibility by object name.
    QString text(const char* name) const { return panel_.field(QLatin1String(name))->text(); }
    bool shown(const char* name) const { return panel_.group(QLatin1String(name))->isVisible(); }

    // Types the search text into the area list's search box and accepts it with Return.
    void chooseArea(const QString& search) {
        WhenShown<TfiDimoiList>([search](TfiDimoiList* list) {
            TypeText(Find<QLineEdit>(list, "edSearchStr"), search);
            QTest::keyClick(Find<QLineEdit>(list, "edSearchStr"), Qt::Key_Return);
        });
        QTest::mouseClick(panel_.button(QStringLiteral("btGetDimos")), Qt::LeftButton);
    }

    // Types the start of a street name into the street grid and accepts the current row with
    // Return.
    void chooseStreet(const QString& typed) {
        WhenShown<TfiDromList>([typed](TfiDromList* list) {
            TypeText(Find<QTableView>(list, "grDromoi"), typed);
            QTest::keyClick(Find<QTableView>(list, "grDromoi"), Qt::Key_Return);
        });
        QTest::mouseClick(panel_.button(QStringLiteral("btGetMainOdo")), Qt::LeftButton);
    }

    LocationPanel panel_;
};

// With a 2022 calculation date the municipal-unit box shows the community, while the panel state
// keeps the municipal unit's name in names[3]; the block button stays off until a street is
// chosen.
TEST_F(LocationPanelTest, AreaOfTheLaterSetShowsTheCommunityAndKeepsTheMunicipalUnit) {
    panel_.setCalculationDate(QStringLiteral("2022/01/01"));
    chooseArea(QStringLiteral("ΑΘΗΝ"));
    EXPECT_EQ(text("edPeriferia"), QStringLiteral("ΠΕΡΙΦΕΡΕΙΑ ΑΤΤΙΚΗΣ"));
    EXPECT_EQ(text("edDimEnotita"), QStringLiteral("ΚΟΙΝΟΤΗΤΑ ΑΘΗΝΑΙΩΝ"));
    EXPECT_EQ(text("edOikismos"), QStringLiteral("ΟΙΚΙΣΜΟΣ ΑΘΗΝΑ"));
    EXPECT_EQ(panel_.state().area.names[3], QStringLiteral("ΔΗΜ. ΕΝΟΤΗΤΑ ΑΘΗΝΑΙΩΝ"));
    EXPECT_EQ(text("edDimosCode"), QStringLiteral("1"));
    EXPECT_EQ(text("edProgramCode"), QStringLiteral("7"));
    EXPECT_TRUE(shown("gbDimos"));
    EXPECT_TRUE(panel_.button(QStringLiteral("btGetMainOdo"))->isEnabled());
    EXPECT_FALSE(panel_.button(QStringLiteral("btGetOT"))->isEnabled());
    EXPECT_EQ(text("edTO"), QStringLiteral("0"));
}

// With a 2017 date the same box shows the municipal unit instead. Choosing the street fills code
// 103, and only then may a block be chosen.
TEST_F(LocationPanelTest, AreaStreetAndBlockFillThePanelAndANewAreaEmptiesIt) {
    panel_.setCalculationDate(QStringLiteral("2017/06/01"));
    chooseArea(QStringLiteral("ΑΘΗΝ"));
    EXPECT_EQ(text("edDimEnotita"), QStringLiteral("ΑΘΗΝΑΙΩΝ"));
    chooseStreet(QStringLiteral("ΓΚ"));
    EXPECT_EQ(text("edOdos1"), QStringLiteral("ΓΚΥΖΗ"));
    EXPECT_EQ(text("edDromosCode"), QStringLiteral("103"));
    EXPECT_TRUE(shown("gbMainOdos"));
    EXPECT_TRUE(panel_.button(QStringLiteral("btGetOT"))->isEnabled());

    WhenShown<TfiSqr>([](TfiSqr* dialog) {
        QTableView* grid = Find<QTableView>(dialog, "grSqr");
        grid->setCurrentIndex(grid->model()->index(2, 1));  // block 17
        QTest::mouseClick(Find<QPushButton>(dialog, "btSelectSynts"), Qt::LeftButton);
    });
    QTest::mouseClick(panel_.button(QStringLiteral("btGetOT")), Qt::LeftButton);
    EXPECT_EQ(text("edOTCode"), QStringLiteral("17"));
    EXPECT_EQ(text("edOdos2"), QStringLiteral("ΔΡΑΚΟΥ"));
    EXPECT_EQ(text("edZoni"), QStringLiteral("Α"));
    EXPECT_EQ(text("edTZ"), QStringLiteral("1.500"));
    EXPECT_TRUE(shown("gbLoipesOdoi"));
    EXPECT_TRUE(shown("gbSyntAPAA"));
    // The 2016 column is the dialog's; 2018 is computed from Zones_2018; 2015 and 2022 have no set.
    EXPECT_EQ(text("edZonePrice2016"), QStringLiteral("1.500"));
    EXPECT_EQ(text("edZoneDescr2018"), QStringLiteral("Α"));
    EXPECT_TRUE(text("edZoneDescr2015").isEmpty());
    EXPECT_TRUE(text("edZoneDescr2022").isEmpty());
    EXPECT_EQ(panel_.findChild<QLabel*>(QStringLiteral("lbCaption2016_1"))->text(),
              QStringLiteral("από 21/05/15"));

    // Choosing another area, here code 4, empties the street, block and zone fields, hides their
    // groups and disables the block button again.
    chooseArea(QStringLiteral("ΧΑΝΙ"));
    EXPECT_EQ(text("edDimosCode"), QStringLiteral("4"));
    for (const char* emptied : {"edOTCode", "edDromosCode", "edOdos1", "edOdos2", "edZoni",
                                "edZonePrice2016", "edZoneDescr2018"}) {
        EXPECT_TRUE(text(emptied).isEmpty()) << emptied;
    }
    EXPECT_FALSE(shown("gbMainOdos"));
    EXPECT_FALSE(shown("gbSyntAPAA"));
    EXPECT_FALSE(panel_.button(QStringLiteral("btGetOT"))->isEnabled());
}

TEST_F(LocationPanelTest, BlockActionNeedsAnAreaAndAStreet) {
    // The sink records the messages shown while it lives. Typing 1 into edDimosCode by hand passes
    // the area check, so the second call stops at the street.
    ui::RecordingMessageSink messages;
    ChooseBlock(panel_);
    EXPECT_EQ(messages.last(),
              QStringLiteral(" Δεν έχετε δηλώσει το Δήμο που βρίσκεται το ακίνητο"));
    panel_.field(QStringLiteral("edDimosCode"))->setText(QStringLiteral("1"));
    ChooseBlock(panel_);
    EXPECT_EQ(messages.last(),
              QStringLiteral(" Δεν έχετε δηλώσει το Δρόμο που βρίσκεται το ακίνητο"));
}

// Lookup ignores letter case, so EDOTCODE finds the same field as edOTCode.
TEST_F(LocationPanelTest, ComponentsAreFoundByNameWhateverTheCase) {
    EXPECT_EQ(panel_.component(QStringLiteral("EDOTCODE")),
              panel_.field(QStringLiteral("edOTCode")));
    EXPECT_NE(panel_.field(QStringLiteral("edKPrice2022")), nullptr);
    EXPECT_NE(panel_.field(QStringLiteral("edTOprice2015")), nullptr);
    EXPECT_EQ(panel_.group(QStringLiteral("gbSyntAPAA"))->title(),
              QStringLiteral("Ιστορικότητα Συντελεστών Α.Π.Α.Α."));
}

}  // namespace
}  // namespace korvel::refdata::test
