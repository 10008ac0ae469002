/*
 * Drives the area-list dialog TfiDimoiList through real clicks and typed keys and checks what its
 * AreaListModel holds afterwards. The fixture's open loads the reference-set table for a date,
 * builds the dialog on that table's database, shows it and waits until it is exposed. Every test
 * must call open before using the helpers, because they all dereference list_. The helpers read
 * the current area code and the codes in row order, and they click header sections or row cells at
 * their centres. Results are read back through the model's area(), cellText() and item-data roles,
 * and through the dialog's result() and chosenArea().
 */
#include "ModalHelper.h"
#include "UiFixture.h"

#include "common/widgets/Messages.h"
#include "refdata/ReferenceSets.h"
#include "refdata/ui/TfiDimoiList.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace korvel::refdata::test {
namespace {

class AreaListTest : public UiFixture {
protected:
    void open(const QString& date) {
        table_ = OpenReferenceSetTable(DimoiTableFor(date));
        // QString compares the two strings as text, and for zero-padded yyyy/mm/dd dates that
        // matches calendar order. So "2021/12/31" passes false and "2022/01/01" passes true.
        list_ = std::make_unique<TfiDimoiList>(table_->database(), date > "2021/12/31");
        list_->show();
        // A fatal assertion inside a void helper ends only this helper, not the test that called
        // it, so the test body goes on even if the window never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list_.get()));
    }

    int currentCode() const {
        const int row = list_->currentRow();
        // When no row is current the row is -1 and the helper gives 0, so callers can compare
        // codes without checking the row first.
        return row < 0 ? 0 : list_->model()->area(row).asCode;
    }

    QList<int> codesInOrder() const {
        QList<int> codes;
        for (int row = 0; row < list_->model()->rowCount(); ++row) {
            codes << list_->model()->area(row).asCode;
        }
        return codes;
    }

    void clickHeader(int column) {
        auto* grid = Find<QTableView>(list_.get(), "sgDimoi");
        QHeaderView* header = grid->horizontalHeader();
        // sectionViewportPosition gives the section's left edge in viewport coordinates. Adding
        // half its width and half the header height puts the press and release in the middle of
        // the section, even if the header has been scrolled.
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }

    void clickRow(int row) {
        auto* grid = Find<QTableView>(list_.get(), "sgDimoi");
        // visualRect maps the model index to viewport coordinates, which is the space mouseClick
        // on viewport() expects.
        const QRect cell = grid->visualRect(list_->model()->index(row, 3));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    std::unique_ptr<data::SqlConnection> table_;
    std::unique_ptr<TfiDimoiList> list_;
};

TEST_F(AreaListTest, ListsPlainNamesUpToTheEndOf2021AndTheLaterNamesAfter) {
    struct Case {
        const char* date;
        const char* community;
        int rows;
    };
    // The two dates lie on either side of the flag computed in open. The earlier one lists seven
    // rows with the bare community name; the later one lists two rows with the longer name. Area 1
    // is first in both lists.
    for (const Case& c :
         {Case{"2021/12/31", "ΑΘΗΝΑΙΩΝ", 7}, Case{"2022/01/01", "ΚΟΙΝΟΤΗΤΑ ΑΘΗΝΑΙΩΝ", 2}}) {
        SCOPED_TRACE(c.date);
        open(QString::fromUtf8(c.date));
        EXPECT_EQ(list_->model()->rowCount(), c.rows);
        EXPECT_EQ(list_->model()->area(0).asCode, 1);
        EXPECT_EQ(list_->model()->cellText(0, AreaListModel::kCommunityColumn),
                  QString::fromUtf8(c.community));
    }
}

TEST_F(AreaListTest, OpensSortedByMunicipalityWithTheCodeAndMarkerColumnsHidden) {
    open(QStringLiteral("2020/01/01"));
    // Code 769 sits between 5 and 6, which shows the rows are ordered by municipality text and not
    // by code.
    EXPECT_EQ(codesInOrder(), (QList<int>{1, 2, 3, 5, 769, 6, 4}));
    auto* grid = Find<QTableView>(list_.get(), "sgDimoi");
    EXPECT_TRUE(grid->isColumnHidden(AreaListModel::kCodeColumn));
    EXPECT_TRUE(grid->isColumnHidden(AreaListModel::kMarkerColumn));
    EXPECT_EQ(list_->sortColumn(), AreaListModel::kMunicipalityColumn);
    // Each column is wide enough for its longest text.
    const QFontMetrics metrics(AreaListModel::CellFont());
    // The width must be at least the text's advance in the model's own cell font plus 13 pixels.
    EXPECT_GE(grid->columnWidth(AreaListModel::kRegionColumn),
              metrics.horizontalAdvance(QStringLiteral("ΚΕΝΤΡΙΚΗΣ ΜΑΚΕΔΟΝΙΑΣ")) + 13);
}

TEST_F(AreaListTest, HeaderReleaseSortsStablyAndMovesTheSortImage) {
    open(QStringLiteral("2020/01/01"));
    // Areas 5 and 6 share the settlement ΠΕΡΑΜΑ: they keep the order of the previous sort.
    clickHeader(AreaListModel::kSettlementColumn);
    // This is the first settlement sort, done straight after the municipality order, so 5 stays
    // ahead of 6.
    QList<int> codes = codesInOrder();
    EXPECT_LT(codes.indexOf(5), codes.indexOf(6));
    clickHeader(AreaListModel::kRegionColumn);
    clickHeader(AreaListModel::kSettlementColumn);
    codes = codesInOrder();
    // The region sort puts 6 ahead of 5, and a stable settlement sort must keep that order for the
    // tied rows.
    EXPECT_LT(codes.indexOf(6), codes.indexOf(5)) << "ΑΤΤΙΚΗΣ came before ΗΠΕΙΡΟΥ";
    EXPECT_EQ(list_->sortColumn(), AreaListModel::kSettlementColumn);

    auto* grid = Find<QTableView>(list_.get(), "sgDimoi");
    auto* image = Find<QLabel>(list_.get(), "imSort");
    QHeaderView* header = grid->horizontalHeader();
    const int left = header->sectionViewportPosition(AreaListModel::kSettlementColumn);
    EXPECT_TRUE(image->isVisible());
    // The sort image must sit wholly in the right half of the sorted section: its left edge is at
    // or after the section's middle, and its right edge is at or before the section's end.
    EXPECT_GE(image->x(), left + header->sectionSize(AreaListModel::kSettlementColumn) / 2);
    EXPECT_LE(image->geometry().right(),
              left + header->sectionSize(AreaListModel::kSettlementColumn));
}

TEST_F(AreaListTest, SortLeavesRowsFromTheFirstEmptyCellWhereTheyAre) {
    AreaListModel model;
    model.setRows({{1, {"Β", "", "", "", ""}},
                   {2, {"Α", "", "", "", ""}},
                   {3, {"", "", "", "", ""}},
                   {4, {"Α", "", "", "", ""}}});
    // In the region column the rows read "Β", "Α", "", "Α". Only rows 0 and 1, the rows before the
    // first empty cell, are sorted, which gives codes 2 and 1. The empty row 3 and the "Α" row
    // after it keep their places, so code 4 still comes last.
    model.sortRowsByColumn(AreaListModel::kRegionColumn);
    EXPECT_EQ(model.area(0).asCode, 2);
    EXPECT_EQ(model.area(1).asCode, 1);
    EXPECT_EQ(model.area(2).asCode, 3);
    EXPECT_EQ(model.area(3).asCode, 4);
}

TEST_F(AreaListTest, TypedSearchFindsInTheTickedColumnsAndMarksTheCell) {
    struct Case {
        const char* name;
        const char* typed;
        const char* extraColumn;  // a column box to tick first, or null
        // The result for the unticked-region case is only checked as "not area 5", since some
        // other row may well be current.
        int expectedCode;         // 0: the region's area (5) is not found
        const char* marker;
    };
    const Case cases[] = {
        {"community before municipality", "ΧΑΝΙ", nullptr, 4, "4;0;4"},
        {"settlement", "ΓΟΥΒΕ", nullptr, 3, "5;0;5"},
        {"Latin keys become Greek capitals", "xania", nullptr, 4, "5;0;5"},
        {"offset inside the cell", "ΡΟΥΣ", nullptr, 2, "4;3;4"},
        {"region not searched by default", "ΗΠΕΙΡ", nullptr, 0, ""},
        {"region once ticked", "ΗΠΕΙΡ", "cbPerifereia", 5, "1;0;5"},
        {"regional unit once ticked", "ΠΕΙΡΑΙ", "cbPerEnotita", 6, "2;0;6"},
    };
    // Each case reopens the dialog, so no ticked box or typed text carries over from the previous
    // case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(QStringLiteral("2020/01/01"));
        if (c.extraColumn != nullptr) {
            Find<QCheckBox>(list_.get(), c.extraColumn)->setChecked(true);
        }
        auto* search = Find<QLineEdit>(list_.get(), "edSearchStr");
        TypeText(search, QString::fromUtf8(c.typed));
        if (c.expectedCode == 0) {
            EXPECT_NE(currentCode(), 5);
            continue;
        }
        EXPECT_EQ(currentCode(), c.expectedCode);
        const int row = list_->currentRow();
        EXPECT_EQ(list_->model()->cellText(row, AreaListModel::kMarkerColumn),
                  QString::fromUtf8(c.marker));
        // The field before the first ';' in the marker text is the column of the hit, and the font
        // and colour checks use it.
        const int column = QString::fromUtf8(c.marker).section(u';', 0, 0).toInt();
        const QModelIndex hit = list_->model()->index(row, column);
        EXPECT_TRUE(hit.data(Qt::FontRole).value<QFont>().bold());
        EXPECT_EQ(hit.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
        // This compares the hit with another cell in the same row: column 1 when the hit is in
        // column 3, otherwise column 3.
        const QModelIndex other = list_->model()->index(row, column == 3 ? 1 : 3);
        EXPECT_FALSE(other.data(Qt::FontRole).value<QFont>().bold());
    }
}

TEST_F(AreaListTest, NextAndPreviousSearchMoveOverEveryMatchAndClearTheOldMarker) {
    open(QStringLiteral("2020/01/01"));
    auto* search = Find<QLineEdit>(list_.get(), "edSearchStr");
    TypeText(search, QStringLiteral("ΑΤ"));  // the communities of areas 5 and 6
    const int first = list_->currentRow();
    ASSERT_GE(first, 0);
    QTest::mouseClick(Find<QPushButton>(list_.get(), "btNext"), Qt::LeftButton);
    const int second = list_->currentRow();
    // Next moves forward to a later matching row, and the first row's marker text must be empty
    // once the search has moved off it.
    EXPECT_GT(second, first);
    EXPECT_TRUE(list_->model()->cellText(first, AreaListModel::kMarkerColumn).isEmpty());
    QTest::mouseClick(Find<QPushButton>(list_.get(), "btPrev"), Qt::LeftButton);
    EXPECT_EQ(list_->currentRow(), first);
}

TEST_F(AreaListTest, PreviousSearchFromTheSecondRowReachesTheFirstRow) {
    open(QStringLiteral("2020/01/01"));
    auto* search = Find<QLineEdit>(list_.get(), "edSearchStr");
    TypeText(search, QStringLiteral("ΑΘΗΝ"));
    ASSERT_EQ(list_->currentRow(), 0);
    // Clicking row 1 makes it current, so the following Prev has to search backwards and land on
    // row 0.
    clickRow(1);
    ASSERT_EQ(list_->currentRow(), 1);
    QTest::mouseClick(Find<QPushButton>(list_.get(), "btPrev"), Qt::LeftButton);
    EXPECT_EQ(list_->currentRow(), 0);
}

TEST_F(AreaListTest, ClickShowsThePreviewAndTheChooseButtonAndEnterChooses) {
    open(QStringLiteral("2020/01/01"));
    auto* choose = Find<QPushButton>(list_.get(), "btSelect");
    // The choose button stays hidden until a row has been clicked.
    EXPECT_TRUE(choose->isHidden());
    clickRow(2);  // ΗΡΑΚΛΕΙΟΥ
    EXPECT_FALSE(choose->isHidden());
    EXPECT_EQ(Find<QLineEdit>(list_.get(), "edSelDimEnotita")->text(), QStringLiteral("ΓΟΥΒΩΝ"));
    EXPECT_EQ(Find<QLineEdit>(list_.get(), "edSelPeriferia")->text(), QStringLiteral("ΚΡΗΤΗΣ"));
    // Return pressed in the search field accepts the dialog with the clicked area, whose
    // programCode is 9.
    QTest::keyClick(Find<QLineEdit>(list_.get(), "edSearchStr"), Qt::Key_Return);
    EXPECT_EQ(list_->result(), QDialog::Accepted);
    ASSERT_TRUE(list_->chosenArea().has_value());
    EXPECT_EQ(list_->chosenArea()->asCode, 3);
    EXPECT_EQ(list_->chosenArea()->programCode, 9);
}

TEST_F(AreaListTest, AnAreaMissingFromTheTableIsReportedAndNothingIsChosen) {
    // The sink is created before open so that it records every message the dialog shows.
    ui::RecordingMessageSink messages;
    open(QStringLiteral("2020/01/01"));
    // Code 999 is put straight into the model and is not in the table behind it, so choosing it
    // takes the error path: the message is shown, the dialog is rejected and no area is chosen.
    list_->model()->setRows({{999, {"Χ", "Χ", "Χ", "Χ", "Χ"}}});
    clickRow(0);
    QTest::mouseClick(Find<QPushButton>(list_.get(), "btSelect"), Qt::LeftButton);
    EXPECT_EQ(messages.last(), QStringLiteral("Πρόβλημα με το αρχείο των Δήμων. Η διαδικασία δεν "
                                              "μπορεί να ολοκληρωθεί."));
    EXPECT_EQ(list_->result(), QDialog::Rejected);
    EXPECT_FALSE(list_->chosenArea().has_value());
}

}  // namespace
}  // namespace korvel::refdata::test
