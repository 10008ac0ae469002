/*
 * Checks the printable page layouts of the five forms: how many pages each form has, how each page
 * is titled and named, and what each page holds once loaded. A PrintPage is built from a form and
 * a page number, reports problems through isValid() and error(), and looks up labels by name,
 * returning null when a name is absent. FillPage puts a worksheet record into a loaded page. The
 * tests then look at page validity and at the label text and design fields that result.
 */
#include "printing/PrintPage.h"
#include "printing/SheetPages.h"

#include "PrintingTestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

namespace korvel::printing {
namespace {

TEST(PageLayouts, EveryFormHasItsPagesTitledByTheRule) {
    // Indexed by form - 1, so forms 1 to 5 expect 3, 4, 4, 2 and 2 pages.
    const int counts[] = {3, 4, 4, 2, 2};
    for (int form = 1; form <= 5; ++form) {
        EXPECT_EQ(PageCount(form), counts[form - 1]);
    }
    // Forms outside 1..5 have no pages, so any loop bounded by PageCount runs zero times for them.
    EXPECT_EQ(PageCount(0), 0);
    EXPECT_EQ(PageCount(6), 0);
    EXPECT_EQ(PageTitle(1, 1), QStringLiteral("Φ.Υ.Α.Α.(1) Σελ.1"));
    EXPECT_EQ(PageTitle(4, 2), QStringLiteral("Φ.Υ.Α.Α.(4) Σελ.2"));
    // Page 1 ends in "_1", and later pages end in 20 + page - 1. For example, form 2 page 4 gives
    // "23", and form 5 page 2 gives "21".
    EXPECT_EQ(PageClassName(1, 1), QStringLiteral("TfiPrintFYAA1_1"));
    EXPECT_EQ(PageClassName(2, 4), QStringLiteral("TfiPrintFYAA2_23"));
    EXPECT_EQ(PageClassName(5, 2), QStringLiteral("TfiPrintFYAA5_21"));
}

TEST(PageLayouts, EveryPageLoadsWithItsReportObjectAndTheCodeLabel) {
    for (int form = 1; form <= 5; ++form) {
        for (int page = 1; page <= PageCount(form); ++page) {
            const PrintPage printPage(form, page);
            ASSERT_TRUE(printPage.isValid()) << printPage.error().toStdString();
            // Same numbering as the class names. For example, form 3 page 2 expects "qrFYAA321".
            const QString object =
                page == 1 ? QStringLiteral("qrFYAA")
                          : QStringLiteral("qrFYAA%1%2").arg(form).arg(20 + page - 1);
            EXPECT_EQ(printPage.layout().reportObject, object) << form << "/" << page;
            EXPECT_NE(printPage.label(QStringLiteral("qlCode")), nullptr) << form << "/" << page;
            // No two labels of a page overlap.
            const auto& labels = printPage.labels();
            // Each unordered pair is compared once (b starts after a), using the design boxes
            // rather than any box adjusted by fitting.
            for (int a = 0; a < labels.size(); ++a) {
                for (int b = a + 1; b < labels.size(); ++b) {
                    EXPECT_FALSE(labels[a].design.box.intersects(labels[b].design.box))
                        << labels[a].design.name.toStdString() << " and "
                        << labels[b].design.name.toStdString() << " on " << form << "/" << page;
                }
            }
        }
    }
}

// Each mark row prints "NAI" and the row's official coefficient.
TEST(PageLayouts, MarkRowsCarryNaiAndTheirCoefficient) {
    struct Row {
        int form;
        int page;
        int row;
        const char* coefficient;
    };
    // Each entry holds the form, the page, the row number and the coefficient text exactly as
    // printed, with a decimal comma.
    const Row rows[] = {
        {1, 2, 102, "1,00"}, {1, 2, 103, "1,05"}, {1, 2, 104, "0,80"}, {1, 2, 108, "0,90"},
        {1, 2, 109, "1,05"}, {1, 2, 110, "1,00"}, {1, 2, 114, "1,30"}, {1, 3, 116, "0,80"},
        {1, 3, 117, "0,75"}, {1, 3, 119, "1,00"}, {1, 3, 123, "0,70"}, {1, 3, 127, "0,90"},
        {2, 2, 203, "1,08"}, {2, 2, 207, "0,50"}, {2, 2, 210, "0,80"}, {2, 2, 212, "0,80"},
        {2, 3, 215, "0,90"}, {2, 3, 216, "1,10"}, {2, 3, 221, "0,80"}, {2, 4, 234, "1,10"},
        {3, 2, 304, "1,08"}, {3, 2, 306, "0,70"}, {3, 3, 309, "0,60"}, {3, 3, 313, "0,70"},
        {3, 4, 316, "0,90"}, {3, 4, 318, "0,15"}, {4, 2, 406, "0,15"}, {4, 2, 415, "0,85"},
        {4, 2, 420, "0,70"}, {5, 2, 503, "0,10"}, {5, 2, 504, "0,15"}, {5, 2, 516, "0,80"},
    };
    for (const Row& row : rows) {
        const PrintPage page(row.form, row.page);
        // A row number gives two label names. For example, row 103 gives "ql103B" for the mark and
        // "ql103" for the coefficient.
        const PrintLabel* mark = page.label(QStringLiteral("ql%1B").arg(row.row));
        const PrintLabel* coefficient = page.label(QStringLiteral("ql%1").arg(row.row));
        // ASSERT ends the test at the first missing label, so the dereferences below never see
        // null.
        ASSERT_NE(mark, nullptr) << row.row;
        ASSERT_NE(coefficient, nullptr) << row.row;
        EXPECT_EQ(mark->text, QStringLiteral("NAI")) << row.row;
        EXPECT_EQ(coefficient->text, QLatin1String(row.coefficient)) << row.row;
        EXPECT_TRUE(mark->design.mark && coefficient->design.mark) << row.row;
    }
}

// A worksheet with every slot and flag filled reaches every label its pages name.
TEST(PageLayouts, FillingAFullWorksheetFindsEveryLabelItNames) {
    for (int form = 1; form <= 5; ++form) {
        // Each form is filled three times, and only slot 0 differs between the runs.
        for (const int floor : {0, 3, 99}) {
            test::RecordBuilder builder(form);
            // All 43 slots are filled with "12" first. Slot 0 is then overwritten with the floor
            // value.
            for (int k = 0; k < 43; ++k) {
                builder.slot(k, QStringLiteral("12"));
            }
            builder.slot(0, QString::number(floor));
            // Raises flags 0 to 19, so every flagged row is asked to print.
            for (int k = 0; k < 20; ++k) {
                builder.flag(k);
            }
            // The zone price uses a dot for thousands and the SE value uses a decimal comma, each
            // passed in as the text to print.
            builder.zonePrice(QStringLiteral("1.000")).se(QStringLiteral("1,500"));
            for (int page = 1; page <= PageCount(form); ++page) {
                PrintPage printPage(form, page);
                // Validity after filling is the only check made, and the page's error text is
                // streamed when it fails.
                FillPage(printPage, builder.record());
                EXPECT_TRUE(printPage.isValid()) << printPage.error().toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace korvel::printing
