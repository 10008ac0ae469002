/*
 * Drives the block dialog TfiSqr, which lists the blocks bordering a main street and collects
 * frontage ticks, zone, coefficients and special Σ.Α.Ο. or ΣΟ values for a worksheet type. open
 * builds the location tables, the street table, a scratch database and the special-ΣΟ rules for
 * one fixed date, fills an SqrRequest from a Setup, then builds and shows the dialog. The fixture
 * keeps all these objects for the whole test, next to dialog_. Modal position questions are
 * answered by timers that poll every 5 ms for an active TfiProsanatolismos and click one of its
 * buttons. Helpers read the listed side names, the block code in hidden column 8, and the ticked
 * boxes in a fixed order.
 */
#include "ModalHelper.h"
#include "UiFixture.h"

#include "common/widgets/Messages.h"
#include "refdata/ReferenceSchema.h"
#include "refdata/ReferenceSets.h"
#include "refdata/SpecialSoRules.h"
#include "refdata/ui/TfiSqr.h"
#include "special/TfiEidikoSo.h"
#include "special/TfiProsanatolismos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace korvel::refdata::test {
namespace {

// Every table in these tests is opened for this one date.
constexpr const char* kDate = "2017/06/01";

// Answers every position question that shows while it lives with the given button, and counts
// them.
class PositionAnswerer {
public:
    // While the timer runs, every TfiProsanatolismos that becomes the active modal widget is
    // counted, its lbDromos text is kept and the given button is clicked. Because the timer is a
    // member, polling stops when the answerer goes out of scope, which is how the tests limit it
    // to a block.
    explicit PositionAnswerer(const char* button) : button_(button) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog =
                qobject_cast<special::TfiProsanatolismos*>(QApplication::activeModalWidget());
            if (dialog != nullptr) {
                ++asked_;
                // Only the street of the most recent question is kept.
                street_ = Find<QLabel>(dialog, "lbDromos")->text();
                Find<QPushButton>(dialog, button_)->click();
            }
        });
        timer_.start(5);
    }
    int asked() const { return asked_; }
    const QString& street() const { return street_; }

private:
    const char* button_;
    QTimer timer_;
    int asked_ = 0;
    QString street_;
};

class BlockDialogTest : public UiFixture {
protected:
    // Its defaults are what open({}) uses. A blockCode of 0 leaves the first listed row current,
    // while a saved block code makes open restore that block.
    struct Setup {
        int entType = kResidence;
        int asCode = 1;
        int programCode = 7;
        int mainRoad = 103;  // ΓΚΥΖΗ
        int blockCode = 0;
        FrontageTicks saved;
    };

    void open(const Setup& setup) {
        tables_ = std::make_unique<LocationTables>(QString::fromLatin1(kDate), setup.programCode);
        streets_ = OpenReferenceSetTable(StreetsTableFor(setup.programCode, QLatin1String(kDate)));
        scratch_ = OpenScratch();
        rules_ = std::make_unique<SpecialSoRules>(schema::SpecialSoRelativeName());
        LocationContext services;
        services.rules = rules_.get();
        SqrRequest request;
        request.date = QString::fromLatin1(kDate);
        request.entType = setup.entType;
        request.area.asCode = setup.asCode;
        request.area.programCode = setup.programCode;
        request.area.names = {"Π", "ΠΕ", "ΔΗΜΟΣ", "ΚΟΙΝ", "ΟΙΚ"};
        request.mainRoadCode = setup.mainRoad;
        request.blockCode = setup.blockCode;
        request.savedTicks = setup.saved;
        dialog_ = std::make_unique<TfiSqr>(request, *tables_, scratch_->database(),
                                           streets_->database(), services);
        dialog_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    }

    QTableView* grid() const { return Find<QTableView>(dialog_.get(), "grSqr"); }
    QCheckBox* box(const char* name) const { return Find<QCheckBox>(dialog_.get(), name); }
    QString text(const char* name) const { return Find<QLineEdit>(dialog_.get(), name)->text(); }

    QStringList listedRow(int row) const {
        QStringList streets;
        // Columns 1 to 6 hold the six side street names of a row.
        for (int column = 1; column <= 6; ++column) {
            streets << grid()->model()->index(row, column).data().toString();
        }
        return streets;
    }

    QList<int> listedBlocks() const {
        QList<int> blocks;
        for (int row = 0; row < grid()->model()->rowCount(); ++row) {
            blocks << grid()->model()->index(row, 8).data().toInt();
        }
        return blocks;
    }

    void selectBlock(int block, int occurrence = 0) {
        const QList<int> blocks = listedBlocks();
        int row = -1;
        // Each indexOf starts just past the previous hit, so occurrence 1 finds the second row for
        // the block. For block 18 in the default list {18, 20, 17, 18} that is row 3.
        for (int seen = 0; seen <= occurrence; ++seen) {
            row = blocks.indexOf(block, row + 1);
        }
        ASSERT_GE(row, 0);
        const QRect cell = grid()->visualRect(grid()->model()->index(row, 1));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
        // This checks that the click really moved the dialog to the block.
        ASSERT_EQ(dialog_->currentBlockCode(), block);
    }

    // Names are gathered in the fixed order D1–D7, O1–O7, T1–T3 with "cb" stripped, so expected
    // lists follow that order whatever order the boxes were clicked in.
    QStringList tickedBoxes() const {
        QStringList ticked;
        for (const char* group : {"D", "O"}) {
            for (int number = 1; number <= 7; ++number) {
                const QString name = QStringLiteral("cb%1%2").arg(QLatin1String(group)).arg(number);
                if (dialog_->findChild<QCheckBox*>(name)->isChecked()) {
                    ticked << name.mid(2);
                }
            }
        }
        for (int number = 1; number <= 3; ++number) {
            if (dialog_->findChild<QCheckBox*>(QStringLiteral("cbT%1").arg(number))->isChecked()) {
                ticked << QStringLiteral("T%1").arg(number);
            }
        }
        return ticked;
    }

    std::unique_ptr<LocationTables> tables_;
    std::unique_ptr<data::SqlConnection> streets_;
    std::unique_ptr<data::SqlConnection> scratch_;
    std::unique_ptr<SpecialSoRules> rules_;
    std::unique_ptr<TfiSqr> dialog_;
};

TEST_F(BlockDialogTest, ListsEachMatchingSideOnceWithTheSearchedStreetFirst) {
    open({});
    // Block 18 touches ΓΚΥΖΗ on sides 1 and 3; block 17 on side 3 of ΑΘΗΝΑΣ, ΒΥΡΩΝΟΣ, ΓΚΥΖΗ,
    // ΔΡΑΚΟΥ.
    EXPECT_EQ(listedBlocks(), (QList<int>{18, 20, 17, 18}));
    // The six side names turn round from the searched street on, empty sides keeping their place
    // in the cycle.
    EXPECT_EQ(listedRow(2), (QStringList{"ΓΚΥΖΗ", "ΔΡΑΚΟΥ", "", "", "ΑΘΗΝΑΣ", "ΒΥΡΩΝΟΣ"}));
    EXPECT_EQ(listedRow(0), (QStringList{"ΓΚΥΖΗ", "ΕΡΜΟΥ", "ΓΚΥΖΗ", "ΖΑΙΜΗ", "", ""}));
    EXPECT_EQ(listedRow(3), (QStringList{"ΓΚΥΖΗ", "ΖΑΙΜΗ", "", "", "ΓΚΥΖΗ", "ΕΡΜΟΥ"}));
    EXPECT_EQ(listedRow(1), (QStringList{"ΓΚΥΖΗ", "125", "", "", "", ""}));
    EXPECT_EQ(grid()->model()->headerData(1, Qt::Horizontal).toString(),
              QString::fromUtf8("1oς Δρόμος"));
    // Column 0 and columns 7 to 10 are hidden; column 8 still holds the block code that
    // listedBlocks reads.
    for (int column : {0, 7, 8, 9, 10}) {
        EXPECT_TRUE(grid()->isColumnHidden(column)) << column;
    }
    // The first row is current, its streets label the frontages and its ticks are D1, O1, T1.
    EXPECT_EQ(dialog_->currentBlockCode(), 18);
    EXPECT_EQ(Find<QLabel>(dialog_.get(), "lbD2")->text(), QStringLiteral("ΕΡΜΟΥ"));
    EXPECT_EQ(Find<QLabel>(dialog_.get(), "lbO4")->text(), QStringLiteral("ΖΑΙΜΗ"));
    EXPECT_EQ(tickedBoxes(), (QStringList{"D1", "O1", "T1"}));
    EXPECT_EQ(text("edZoni"), QStringLiteral("Α"));
    EXPECT_EQ(text("edTZ"), QStringLiteral("1.500"));
}

TEST_F(BlockDialogTest, CaptionsFollowTheWorksheetType) {
    struct Case {
        int entType;
        const char* frontage;
        const char* noFrontage;
        bool positions;
        bool plotGroup;
        const char* positionCaption;
    };
    // Only professional premises and parking show the position group, and only the plot type hides
    // the plot frontage group.
    const Case cases[] = {
        {kResidence, "Προσόψεις ακινήτου", "Aκάλυπτος ή χωρίς πρόσοψη", false, true, ""},
        {kProfessionalPremises, "Προσόψεις ακινήτου", "Ακάλυπτο αίθριο ή στοά", true, true,
         "θέση της επαγγελματικής στέγης :"},
        {kPlot, "Προσόψεις Οικοπέδου", "Τυφλό", false, false, ""},
        {kStorage, "Προσόψεις αποθήκης", "Aκάλυπτος ή χωρίς πρόσοψη", false, true, ""},
        {kParking, "Προσόψεις θέσης στάθμευσης", "Τυφλό", true, true,
         "Η θέση στάθμευσης βρίσκεται :"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entType);
        Setup setup;
        setup.entType = c.entType;
        open(setup);
        EXPECT_EQ(Find<QGroupBox>(dialog_.get(), "gbProsop")->title(),
                  QString::fromUtf8(c.frontage));
        EXPECT_EQ(Find<QLabel>(dialog_.get(), "lbD7")->text(), QString::fromUtf8(c.noFrontage));
        auto* positions = Find<QGroupBox>(dialog_.get(), "gbThesi");
        EXPECT_EQ(positions->isVisible(), c.positions);
        if (c.positions) {
            EXPECT_EQ(positions->title(), QString::fromUtf8(c.positionCaption));
        }
        auto* plot = Find<QGroupBox>(dialog_.get(), "gbProsopOikop");
        EXPECT_EQ(plot->isVisible(), c.plotGroup);
        if (c.plotGroup) {
            EXPECT_EQ(plot->title(), QStringLiteral("Προσόψεις Οικοπέδου"));
            EXPECT_EQ(Find<QLabel>(dialog_.get(), "lbO7")->text(), QStringLiteral("Τυφλό"));
        }
        if (c.entType == kParking) {
            // Parking hides T1 and T3 and offers only T2, with its own caption.
            EXPECT_FALSE(box("cbT1")->isVisible());
            EXPECT_FALSE(box("cbT3")->isVisible());
            EXPECT_EQ(box("cbT2")->text(), QStringLiteral("Σε κλειστό ισόγειο χώρο "));
        }
    }
}

TEST_F(BlockDialogTest, TickRulesApplyToEveryClick) {
    open({});
    struct Step {
        const char* name;
        const char* clicked;
        bool onLabel;
        QStringList ticked;
    };
    // The steps build on each other, starting from the first row's D1, O1, T1. D5 stays unticked
    // because the fifth side of that row has no street.
    const Step steps[] = {
        {"no frontage unticks the sides", "D7", false, {"D7", "O1", "T1"}},
        {"a side unticks no frontage", "D3", false, {"D3", "O1", "T1"}},
        {"a label ticks its box", "D2", true, {"D2", "D3", "O1", "T1"}},
        {"a side without a street stays unticked", "D5", false, {"D2", "D3", "O1", "T1"}},
        {"clicking a ticked side unticks it", "D2", false, {"D3", "O1", "T1"}},
        {"plot blind frontage", "O7", true, {"D3", "O7", "T1"}},
        {"plot side", "O4", false, {"D3", "O4", "T1"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const QByteArray name = QByteArray(step.onLabel ? "lb" : "cb") + step.clicked;
        QWidget* target = step.onLabel ? static_cast<QWidget*>(Find<QLabel>(dialog_.get(), name))
                                       : Find<QCheckBox>(dialog_.get(), name);
        // The click lands 4 pixels from the left edge at mid-height, on the box's indicator or at
        // the start of the label text.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
        EXPECT_EQ(tickedBoxes(), step.ticked);
    }
}

TEST_F(BlockDialogTest, ProfessionalPremisesKeepTheSidesBelowGroundAndPickOnePosition) {
    Setup setup;
    setup.entType = kProfessionalPremises;
    open(setup);
    // Ticked from the keyboard: the space bar on the focused box.
    const auto press = [this](const char* name) {
        box(name)->setFocus();
        QTest::keyClick(box(name), Qt::Key_Space);
    };
    // T2 and T3 replace each other, so only one position is ticked at any time.
    press("cbT2");
    EXPECT_EQ(tickedBoxes(), (QStringList{"D1", "O1", "T2"}));
    press("cbD7");
    // While T2 is ticked, D7 leaves D1 in place.
    EXPECT_EQ(tickedBoxes(), (QStringList{"D1", "D7", "O1", "T2"}));
    press("cbT3");
    EXPECT_EQ(tickedBoxes(), (QStringList{"D1", "D7", "O1", "T3"}));
    press("cbD7");  // unticks
    // After the first press unticks D7, the second press ticks it while T3 is ticked, and this
    // time D1 is cleared.
    press("cbD7");
    EXPECT_EQ(tickedBoxes(), (QStringList{"D7", "O1", "T3"}));
}

TEST_F(BlockDialogTest, SavedBlockAndTicksAreRestoredAndAnotherBlockResetsThem) {
    Setup setup;
    setup.blockCode = 17;
    setup.saved.building = {true, false, true, false, false, false, false};
    setup.saved.plot = {false, false, true, false, false, false, false};
    setup.saved.position = {true, false, false};
    open(setup);
    EXPECT_EQ(dialog_->currentBlockCode(), 17);
    // Block 17 is the third listed row, so the saved block is restored as row 2.
    EXPECT_EQ(grid()->currentIndex().row(), 2);
    EXPECT_EQ(tickedBoxes(), (QStringList{"D1", "D3", "O3", "T1"}));
    // ΑΘΗΝΑΣ (third frontage) lies in zone Β at 1.800.
    EXPECT_EQ(text("edZoni"), QStringLiteral("Β"));
    EXPECT_EQ(text("edTZ"), QStringLiteral("1.800"));

    selectBlock(18);
    // Moving to another block drops the saved ticks and goes back to that block's default ticks.
    EXPECT_EQ(tickedBoxes(), (QStringList{"D1", "O1", "T1"}));
    EXPECT_EQ(text("edZoni"), QStringLiteral("Α"));
}

TEST_F(BlockDialogTest, ASplitSideIsAskedOnceAndItsAnswerChoosesTheZone) {
    Setup setup;
    setup.blockCode = 17;
    setup.saved.building = {true, false, false, false, false, false, false};
    setup.saved.position = {true, false, false};
    open(setup);
    {
        PositionAnswerer answerer("bt2");  // right of the axis: entries 1 and 3 (Γ)
        QTest::mouseClick(box("cbD2"), Qt::LeftButton);
        // Ticking D2 on block 17 asks once about ΔΡΑΚΟΥ. The bt2 answer gives zone Γ at 2.000.
        EXPECT_EQ(answerer.asked(), 1);
        EXPECT_EQ(answerer.street(), QStringLiteral("ΔΡΑΚΟΥ"));
        EXPECT_EQ(text("edZoni"), QStringLiteral("Γ"));
        EXPECT_EQ(text("edTZ"), QStringLiteral("2.000"));
        QTest::mouseClick(box("cbD3"), Qt::LeftButton);
        QTest::mouseClick(box("cbO2"), Qt::LeftButton);
        // D3 and O2 are clicked while the same answerer is running, and the count must stay at 1.
        EXPECT_EQ(answerer.asked(), 1) << "an answered side is not asked again";
    }
    {
        PositionAnswerer answerer("bt1");
        // Moving to block 18 and back to 17 throws away the earlier answer. bt1 then gives zone Β.
        selectBlock(18);
        selectBlock(17);
        QTest::mouseClick(box("cbD2"), Qt::LeftButton);
        EXPECT_EQ(answerer.asked(), 1) << "a new block asks again";
        EXPECT_EQ(text("edZoni"), QStringLiteral("Β"));
    }
}

TEST_F(BlockDialogTest, PlotWithASpecialSaoIsRefusedUntilItsValueIsGiven) {
    ui::RecordingMessageSink messages;
    Setup setup;
    setup.entType = kPlot;
    open(setup);
    selectBlock(20);
    // Block 20 carries the special Σ.Α.Ο. designation D12 with no value yet, so choosing is
    // refused with a message and the dialog stays open.
    EXPECT_EQ(text("edSAO"), QStringLiteral("D12"));
    EXPECT_TRUE(text("edTSAO").isEmpty());
    auto* specialSao = Find<QPushButton>(dialog_.get(), "btEidikoSAO");
    EXPECT_TRUE(specialSao->isVisible());
    QTest::mouseClick(Find<QPushButton>(dialog_.get(), "btSelectSynts"), Qt::LeftButton);
    EXPECT_EQ(messages.last(),
              QStringLiteral("Το Ο.Τ. που έχετε επιλέξει έχει περίπτωση ειδικού ΣΑΟ. Πατήστε στο "
                             "αντίστοιχο κουμπί και ακολουθήστε τις οδηγίες"));
    EXPECT_TRUE(dialog_->isVisible());

    // With the special Σ.Α.Ο. dialog offered, its value completes the block.
    dialog_->setSpecialSaoProvider([](int asCode, const QString&, const QString& designation,
                                      QWidget*) -> std::optional<double> {
        return asCode == 1 && designation == QLatin1String("D12") ? std::optional(0.6)
                                                                  : std::nullopt;
    });
    selectBlock(18);
    selectBlock(20);
    QTest::mouseClick(specialSao, Qt::LeftButton);
    EXPECT_EQ(text("edTSAO"), QStringLiteral("0,60"));
    QTest::mouseClick(Find<QPushButton>(dialog_.get(), "btSelectSynts"), Qt::LeftButton);
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_EQ(dialog_->choice().blockCode, 20);
}

TEST_F(BlockDialogTest, PlotWithASpecialSoIsRefusedUntilTheSpecialSoDialogGivesIt) {
    ui::RecordingMessageSink messages;
    Setup setup;
    setup.entType = kPlot;
    // Area 769 with program code 13 and main road 201 gives a block with a special ΣΟ but no
    // special Σ.Α.Ο.
    setup.asCode = 769;
    setup.programCode = 13;
    setup.mainRoad = 201;
    open(setup);
    auto* specialSo = Find<QPushButton>(dialog_.get(), "btEidikoSO");
    ASSERT_TRUE(specialSo->isVisible());
    EXPECT_FALSE(Find<QPushButton>(dialog_.get(), "btEidikoSAO")->isVisible());
    QTest::mouseClick(Find<QPushButton>(dialog_.get(), "btSelectSynts"), Qt::LeftButton);
    EXPECT_EQ(messages.last(),
              QStringLiteral("Το Ο.Τ. που έχετε επιλέξει έχει περίπτωση ειδικού ΣΟ. Πατήστε στο "
                             "αντίστοιχο κουμπί και ακολουθήστε τις οδηγίες"));
    ASSERT_TRUE(dialog_->isVisible());

    // While the special ΣΟ dialog is shown, this ticks cbArt2 and presses OK. The dialog then
    // shows 0,55, and the choice keeps both the number 0.55 and its text.
    WhenShown<special::TfiEidikoSo>([](special::TfiEidikoSo* specialDialog) {
        EXPECT_EQ(Find<QCheckBox>(specialDialog, "cbArt2")->text(),
                  QStringLiteral("Η αρτιότητα είναι 1000 τ.μ. (μη συνεκ. τμήμα)"));
        QTest::mouseClick(Find<QCheckBox>(specialDialog, "cbArt2"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(specialDialog, "btOk"), Qt::LeftButton);
    });
    QTest::mouseClick(specialSo, Qt::LeftButton);
    EXPECT_EQ(text("edSO"), QStringLiteral("0,55"));
    QTest::mouseClick(Find<QPushButton>(dialog_.get(), "btSelectSynts"), Qt::LeftButton);
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    ASSERT_TRUE(dialog_->choice().worksheetSo.has_value());
    EXPECT_DOUBLE_EQ(*dialog_->choice().worksheetSo, 0.55);
    EXPECT_EQ(dialog_->choice().texts.so, QStringLiteral("0,55"));
}

TEST_F(BlockDialogTest, SecondStreetNarrowsTheListFromThreeLetters) {
    open({});
    auto* second = Find<QLineEdit>(dialog_.get(), "edSecRoad");
    second->setFocus();
    TypeText(second, QStringLiteral("ΕΡΜ"));
    QTest::keyClick(second, Qt::Key_Return);
    // Three letters are enough for the filter: "ΕΡΜ" keeps only block 18's two rows.
    EXPECT_EQ(listedBlocks(), (QList<int>{18, 18}));

    second->clear();
    TypeText(second, QStringLiteral("ΔΡ"));
    QTest::mouseClick(Find<QToolButton>(dialog_.get(), "imgSelectSecRoad"), Qt::LeftButton);
    // With two letters, the tool button removes the filter and the full list of four rows comes
    // back.
    EXPECT_EQ(listedBlocks(), (QList<int>{18, 20, 17, 18})) << "two letters remove the filter";

    second->clear();
    TypeText(second, QStringLiteral("ΔΡΑ"));
    QTest::keyClick(second, Qt::Key_Return);
    // "ΔΡΑ" leaves only block 17 in the list and makes it the current block.
    EXPECT_EQ(listedBlocks(), (QList<int>{17}));
    EXPECT_EQ(dialog_->currentBlockCode(), 17);

    // The name is a value, never part of the statement.
    dialog_->applySecondStreetFilter(QStringLiteral("Ε' OR 'Α'='Α"));
    EXPECT_EQ(dialog_->listedRowCount(), 0);
    dialog_->removeSecondStreetFilter();
    EXPECT_EQ(dialog_->listedRowCount(), 4);

    QTest::mouseClick(Find<QPushButton>(dialog_.get(), "btSelectSynts"), Qt::LeftButton);
    // The choice still carries the main road code 103 after the filter has been applied and
    // removed.
    EXPECT_EQ(dialog_->choice().mainRoadCode, 103);
}

TEST_F(BlockDialogTest, TypedZonePriceIsGroupedAndTakenOnLeaving) {
    open({});
    auto* zonePrice = Find<QLineEdit>(dialog_.get(), "edTZ");
    zonePrice->setFocus();
    zonePrice->selectAll();
    TypeText(zonePrice, QStringLiteral("12345"));
    // Digits typed into the zone price are grouped with a dot: "12345" shows as "12.345".
    EXPECT_EQ(zonePrice->text(), QStringLiteral("12.345"));
    Find<QLineEdit>(dialog_.get(), "edSE")->setFocus();
    // The value is read when focus leaves the field, so the move of focus to edSE is what commits
    // 12345.
    EXPECT_EQ(dialog_->coefficients().zonePrice, 12345);
    auto* se = Find<QLineEdit>(dialog_.get(), "edSE");
    se->selectAll();
    TypeText(se, QStringLiteral("1.75"));
    // Moving focus away commits the typed 1.75 to the se coefficient.
    Find<QLineEdit>(dialog_.get(), "edTSAO")->setFocus();
    EXPECT_DOUBLE_EQ(dialog_->coefficients().se, 1.75);
}

TEST_F(BlockDialogTest, EnterAcceptsWithTheBlockItsStreetsAndTicks) {
    open({});
    selectBlock(17);
    QTest::keyClick(grid(), Qt::Key_Return);
    ASSERT_EQ(dialog_->result(), QDialog::Accepted);
    const SqrResult& result = dialog_->choice();
    EXPECT_EQ(result.blockCode, 17);
    EXPECT_EQ(result.block.blockCode(), 17);
    EXPECT_EQ(result.block.roadCode(3), 103);
    // Block 17's second side name is ΔΡΑΚΟΥ.
    EXPECT_EQ(result.streets[1], QStringLiteral("ΔΡΑΚΟΥ"));
    EXPECT_TRUE(result.selection.ticks.d(1));
    EXPECT_EQ(result.texts.zoni, QStringLiteral("Α"));
}

// A saved sheet whose split side is ticked asks its position question only once the dialog is
// on screen with the block chosen, and the question names the block.
TEST_F(BlockDialogTest, ThePositionQuestionWaitsForTheDialogAndNamesTheBlock) {
    int asked = 0;
    bool dialogShown = false;
    QString block;
    QTimer poll;
    // The timer starts before open because the question for a saved split side comes while the
    // dialog is being shown. Each time the question appears it records whether the dialog is
    // already visible, keeps the lbOT text and answers bt2.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* question =
            qobject_cast<special::TfiProsanatolismos*>(QApplication::activeModalWidget());
        if (question != nullptr) {
            ++asked;
            dialogShown = dialog_ != nullptr && dialog_->isVisible();
            block = Find<QLabel>(question, "lbOT")->text();
            Find<QPushButton>(question, "bt2")->click();
        }
    });
    poll.start(5);
    Setup setup;
    setup.blockCode = 17;
    setup.saved.building = {true, true, false, false, false, false, false};
    setup.saved.position = {true, false, false};
    open(setup);
    // QTRY_COMPARE keeps handling events until the count reaches 1. The bt2 answer then gives zone
    // Γ, the same as for the split side in the earlier test.
    QTRY_COMPARE(asked, 1);
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(block, QStringLiteral("Οικοδομικό Τετράγωνο (Ο.Τ.) : 17"));
    QTRY_COMPARE(text("edZoni"), QStringLiteral("Γ"));
}

}  // namespace
}  // namespace korvel::refdata::test
