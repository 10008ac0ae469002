// The city-block dialog of a plot worksheet with a special Σ.Α.Ο. block (block 20 of area 1,
// designation "D12", a D-type 1 case by plot area in the fixture's catalogue): the button, the
// menu entry and F6 open the special dialog, whose value goes into Τ.Σ.Α.Ο. with ΤΟ and Κ
// recomputed, after which the block is accepted.

#include "ModalHelper.h"
#include "UiFixture.h"

#include "common/widgets/Messages.h"
#include "refdata/CoefficientFile.h"
#include "refdata/ReferenceSchema.h"
#include "refdata/ReferenceSets.h"
#include "refdata/SpecialSoRules.h"
#include "refdata/ui/TfiSqr.h"
#include "special/TfiSAOD.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace korvel::refdata::test {
namespace {

// One date feeds the location tables, the street table and the request, so the dialog and its
// tables all read the same reference set.
constexpr const char* kDate = "2017/06/01";

// A ΤΟ/Κ file whose cells rise smoothly with Τ.Σ.Α.Ο., Τ.Ζ. and ΣΕ, so that every lookup of the
// test lands on a cell.
std::optional<CoefficientFile> SmoothCoefficientFile(const QString& path) {
    QFile file(path);
    // When the file can't be created the function yields no value, and SetUp stops at its
    // ASSERT_TRUE.
    if (!file.open(QIODevice::WriteOnly)) {
        return std::nullopt;
    }
    QByteArray text = "{BEGIN TO}\n";
    for (const int price : ZonePriceAxis()) {
        for (const int tsao : TsaoAxis()) {
            // A ΤΟ cell is tsao/1000 × (0.25 + 0.0001 × price) with three decimals,
            // right-justified to kToCellWidth; for an axis value of 1000 and a price of 2000 it
            // reads 0.450.
            text += QByteArray::number(tsao / 1000.0 * (0.25 + 0.0001 * price), 'f', 3)
                        .rightJustified(kToCellWidth);
        }
        text += '\n';
    }
    text += "{END TO}\n{BEGIN K}\n";
    for (const int se : SeAxis()) {
        for (const int tsao : TsaoAxis()) {
            // A Κ cell is 1 + 0.06 × (se − 100)/100 + 0.01 × tsao/1000 with two decimals and a
            // trailing space; se 120 and tsao 1000 give 1.022, written 1.02.
            text += QByteArray::number(1.0 + 0.06 * (se - 100) / 100.0 + 0.01 * tsao / 1000.0, 'f',
                                       2) +
                    ' ';
        }
        text += '\n';
    }
    text += "{END K}\n";
    file.write(text);
    // Closing flushes the text to disk before ReadCoefficientFile opens the same path.
    file.close();
    QString error;
    std::optional<CoefficientFile> read = ReadCoefficientFile(path, &error);
    // EXPECT rather than ASSERT, because a gtest ASSERT can only be used in a function returning
    // void; the reader's error text is shown on failure.
    EXPECT_TRUE(read.has_value()) << error.toStdString();
    return read;
}

// Builds one TfiSqr per test on temporary coefficients, reference tables and a scratch database;
// each test picks a block row and answers the special Σ.Α.Ο. dialog through a handler registered
// ahead of it.
class SpecialSaoBlockTest : public UiFixture {
protected:
    void SetUp() override {
        coefficients_ = SmoothCoefficientFile(folder_.filePath(QStringLiteral("TOK2002.TXT")));
        ASSERT_TRUE(coefficients_.has_value());
        tables_ = std::make_unique<LocationTables>(QString::fromLatin1(kDate), 7);
        streets_ = OpenReferenceSetTable(StreetsTableFor(7, QLatin1String(kDate)));
        scratch_ = OpenScratch();
        rules_ = std::make_unique<SpecialSoRules>(schema::SpecialSoRelativeName());
        // services keeps raw pointers into rules_ and coefficients_, which must outlive the dialog
        // that receives them.
        LocationContext services;
        services.rules = rules_.get();
        services.coefficients = &*coefficients_;
        SqrRequest request;
        request.date = QString::fromLatin1(kDate);
        request.entType = kPlot;
        request.area.asCode = 1;
        request.area.programCode = 7;
        request.area.names = {"ΑΤΤΙΚΗΣ", "ΚΕΝΤΡΙΚΟΥ ΤΟΜΕΑ ΑΘΗΝΩΝ", "ΑΘΗΝΑΙΩΝ", "ΑΘΗΝΑΙΩΝ", "ΑΘΗΝΑ"};
        request.mainRoadCode = 103;  // ΓΚΥΖΗ
        dialog_ = std::make_unique<TfiSqr>(request, *tables_, scratch_->database(),
                                           streets_->database(), services);
        dialog_->show();
        // Waiting for exposure lets the later mouse clicks land on laid-out, visible widgets.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    }

    QTableView* grid() const { return Find<QTableView>(dialog_.get(), "grSqr"); }
    QString text(const char* name) const { return Find<QLineEdit>(dialog_.get(), name)->text(); }

    void selectBlock(int block) {
        for (int row = 0; row < grid()->model()->rowCount(); ++row) {
            // Rows are matched by the block code in column 8 and the click goes to column 1 of
            // that row; with no match nothing is clicked and the ASSERT below fails.
            if (grid()->model()->index(row, 8).data().toInt() == block) {
                const QRect cell = grid()->visualRect(grid()->model()->index(row, 1));
                QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
                break;
            }
        }
        // A fatal failure here returns only from this helper, not from the test that called it.
        ASSERT_EQ(dialog_->currentBlockCode(), block);
    }

    QAction* specialSaoEntry() const {
        auto* menu = Find<QMenu>(dialog_.get(), "pmSqr");
        // Emitting aboutToShow without opening the menu lets whatever the dialog hooks to it set
        // the entries' enabled state.
        Q_EMIT menu->aboutToShow();
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("Ειδικό ΣΑΟ    (D...)")) {
                return action;
            }
        }
        // The test is marked failed and nullptr comes back.
        ADD_FAILURE() << "no special Σ.Α.Ο. entry";
        return nullptr;
    }

    // Answers the special dialog with the plot area, or leaves it with "Έξοδος" when empty.
    static void AnswerSpecialDialog(const QString& surface, bool* shown = nullptr) {
        // The handler must be registered before the click, key or trigger that opens the special
        // dialog, as every test here does.
        WhenShown<special::TfiSAOD>([surface, shown](special::TfiSAOD* specialDialog) {
            if (shown != nullptr) {
                *shown = true;
            }
            EXPECT_EQ(Find<QLineEdit>(specialDialog, "edSAO_D")->text(), QStringLiteral("D12"));
            if (surface.isEmpty()) {
                Find<QPushButton>(specialDialog, "btCancel")->click();
                return;
            }
            auto* area = Find<QLineEdit>(specialDialog, "edTotalSurface");
            area->setFocus();
            TypeText(area, surface);
            QTest::mouseClick(Find<QPushButton>(specialDialog, "btOk"), Qt::LeftButton);
        });
    }

    QTemporaryDir folder_;
    std::optional<CoefficientFile> coefficients_;
    std::unique_ptr<LocationTables> tables_;
    std::unique_ptr<data::SqlConnection> streets_;
    std::unique_ptr<data::SqlConnection> scratch_;
    std::unique_ptr<SpecialSoRules> rules_;
    std::unique_ptr<TfiSqr> dialog_;
};

TEST_F(SpecialSaoBlockTest, TheAnsweredCaseGoesIntoTsaoWithToAndKAndTheBlockIsAccepted) {
    ui::RecordingMessageSink messages;
    selectBlock(20);
    EXPECT_EQ(text("edSAO"), QStringLiteral("D12"));
    // Before the special dialog the block has no Τ.Σ.Α.Ο., ΤΟ or Κ.
    EXPECT_TRUE(text("edTSAO").isEmpty());
    EXPECT_TRUE(text("edTO").isEmpty());
    EXPECT_TRUE(text("edK").isEmpty());
    auto* button = Find<QPushButton>(dialog_.get(), "btEidikoSAO");
    ASSERT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());
    QTest::mouseClick(Find<QPushButton>(dialog_.get(), "btSelectSynts"), Qt::LeftButton);
    EXPECT_TRUE(dialog_->isVisible()) << "a plot refuses OK without its special Σ.Α.Ο.";

    // Registered before the click; an area of 1500 is expected to give Τ.Σ.Α.Ο. 0,80.
    AnswerSpecialDialog(QStringLiteral("1500"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(text("edTSAO"), QStringLiteral("0,80"));
    EXPECT_DOUBLE_EQ(dialog_->coefficients().tsao, 0.8);
    // ΤΟ and Κ of Τ.Σ.Α.Ο. 0.8 with the block's Τ.Ζ. and ΣΕ on the smooth grids.
    const LocationCoefficients& shown = dialog_->coefficients();
    // ΤΟ is checked against ComputeTO on the same zone price and the test's coefficient file, so
    // the expectation follows the smooth grid rather than a fixed number.
    EXPECT_EQ(shown.to, ComputeTO(0.8, shown.zonePrice, -1, &*coefficients_));
    EXPECT_NE(dialog_->coefficients().to, 0);
    EXPECT_FALSE(text("edTO").isEmpty());
    EXPECT_DOUBLE_EQ(shown.k, ComputeK(0.8, shown.se, &*coefficients_));
    EXPECT_FALSE(text("edK").isEmpty());

    // Cleared so that only messages raised by the second OK are checked.
    messages.clear();
    QTest::mouseClick(Find<QPushButton>(dialog_.get(), "btSelectSynts"), Qt::LeftButton);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_EQ(dialog_->choice().blockCode, 20);
    EXPECT_EQ(dialog_->choice().texts.tsao, QStringLiteral("0,80"));
    // The accepted choice carries ΤΟ exactly as the field shows it.
    EXPECT_EQ(dialog_->choice().texts.to, text("edTO"));
}

TEST_F(SpecialSaoBlockTest, F6AndTheMenuEntryOpenTheSpecialDialogToo) {
    selectBlock(17);
    EXPECT_FALSE(specialSaoEntry()->isEnabled()) << "block 17 has no special Σ.Α.Ο.";

    selectBlock(20);
    bool shown = false;
    AnswerSpecialDialog(QString(), &shown);
    // Focus goes to the grid, which receives the F6 key.
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_F6);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(text("edTSAO").isEmpty()) << "leaving the special dialog changes nothing";

    QAction* entry = specialSaoEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    // The area is typed with a decimal comma; 999,99 is expected to give 0,60.
    AnswerSpecialDialog(QStringLiteral("999,99"));
    entry->trigger();
    EXPECT_EQ(text("edTSAO"), QStringLiteral("0,60"));
    EXPECT_FALSE(text("edK").isEmpty());
}

}  // namespace
}  // namespace korvel::refdata::test
