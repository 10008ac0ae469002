/*
 * Checks what FillPage puts onto each page of forms 1 to 5: which labels print and their text,
 * which rows are ticked and where circles are drawn. Each test builds a record with RecordBuilder,
 * fills one page through Filled and reads labels by object name, a disabled label counting as
 * printing nothing. A ticked row is a pair of labels, qlN and qlNB, that must be enabled together.
 * Slot values mostly print as typed, while values the page computes print with two decimals and a
 * decimal comma. PerimeterText is tested on its own against a bare DetailsImage of block streets.
 */
#include "printing/PrintPage.h"
#include "printing/SheetPages.h"
#include "sheets/DetailsImage.h"
#include "sheets/LocationState.h"

#include "PrintingTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace korvel::printing {
namespace {

using test::RecordBuilder;
namespace details = sheets::details;

// Builds the page for the record's form and the given page number and fills it; an invalid page is
// reported with its error text but still returned so later checks run.
PrintPage Filled(const RecordBuilder& builder, int page) {
    PrintPage printPage(builder.record().entType, page);
    FillPage(printPage, builder.record());
    EXPECT_TRUE(printPage.isValid()) << printPage.error().toStdString();
    return printPage;
}

// The text a label prints: empty when it is disabled.
QString Printed(const PrintPage& page, const char* name) {
    // A missing label reports a failure and returns a text no expected value equals, so the
    // caller's comparison fails as well.
    const PrintLabel* label = page.label(QLatin1String(name));
    if (label == nullptr) {
        ADD_FAILURE() << "no label " << name;
        return QStringLiteral("<none>");
    }
    return label->enabled ? label->text : QString();
}

// Row N is ticked when its mark qlNB is enabled; its coefficient label qlN must be enabled with
// it, otherwise a failure names the row.
bool Ticked(const PrintPage& page, int row) {
    const PrintLabel* mark = page.label(QStringLiteral("ql%1B").arg(row));
    const PrintLabel* coefficient = page.label(QStringLiteral("ql%1").arg(row));
    if (mark == nullptr || coefficient == nullptr) {
        ADD_FAILURE() << "no row " << row;
        return false;
    }
    EXPECT_EQ(mark->enabled, coefficient->enabled) << row;
    return mark->enabled;
}

// The ticked rows among first..last.
std::vector<int> TickedRows(const PrintPage& page, int first, int last) {
    // Rows are collected in ascending order, so expected vectors are written ascending.
    std::vector<int> rows;
    for (int row = first; row <= last; ++row) {
        if (Ticked(page, row)) {
            rows.push_back(row);
        }
    }
    return rows;
}

// qlCode is the description, a slash and the page number, so page 2 of "Οδός Ερμού 5" prints "Οδός
// Ερμού 5/2"; an empty description prints a single space instead.
TEST(FillPage, TheCodeCarriesThePageNumberOrABlank) {
    for (int page = 1; page <= 3; ++page) {
        EXPECT_EQ(Printed(Filled(RecordBuilder(1, QStringLiteral("Οδός Ερμού 5")), page),
                          "qlCode"),
                  QStringLiteral("Οδός Ερμού 5/%1").arg(page));
        EXPECT_EQ(Printed(Filled(RecordBuilder(1, QString()), page), "qlCode"),
                  QStringLiteral(" "));
    }
}

// Form 3 page 1 with every owner, share and location field filled, so each test changes only what
// it checks.
class OwnerPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        sheets::DetailsImage& image = builder.record().details;
        image.setText(details::kOwnerSurname, 40, QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"));
        image.setText(details::kOwnerFirstName, 15, QStringLiteral("ΓΙΩΡΓΟΣ"));
        image.setText(details::kOwnerFatherName, 15, QStringLiteral("ΝΙΚΟΛΑΟΣ"));
        image.setText(details::kOwnerAfm, 12, QStringLiteral("123456789"));
        image.setText(details::kOwnerAddress, 40, QStringLiteral("ΣΤΑΔΙΟΥ 10"));
        image.setText(details::kOwnerCity, 40, QStringLiteral("ΑΘΗΝΑ Α 10559"));
        image.setText(details::kShareText, 7, QStringLiteral("50"));
        // Ownership kind 1 prints (Ψ.Κ.) after the share, 0 prints (Π.Κ.) and 3 prints only a
        // trailing space.
        image.setInt32(details::kOwnershipKind, 1);
        image.setText(details::kOwnerValue, 15, QStringLiteral("120.000,00"));
        image.setText(details::kOwnerShareValue, 15, QStringLiteral("48.000,00"));
        // The location is stored as one serialised LocationState block of kLocationStateSize;
        // qlNomos and qlDimos take its regional unit and municipality.
        sheets::LocationState location;
        location.setRegionalUnit(QStringLiteral("ΚΕΝΤΡΙΚΟΥ ΤΟΜΕΑ ΑΘΗΝΩΝ"));
        location.setMunicipality(QStringLiteral("ΑΘΗΝΑΙΩΝ"));
        location.setMunicipalUnit(QStringLiteral("ΑΘΗΝΑ"));
        // The part after '*' is left out of both the printed address and the perimeter.
        location.setMainStreet(QStringLiteral("ΕΡΜΟΥ*12"));
        image.setBytes(details::kLocationState, details::kLocationStateSize,
                       location.toByteArray());
        image.setText(details::kStreetNumber, 10, QStringLiteral("5"));
        image.setText(details::kMainStreet, 50, QStringLiteral("ΕΡΜΟΥ*12"));
    }

    RecordBuilder builder{3};
};

TEST_F(OwnerPageTest, ShowsTheOwnerTheRightAndThePlace) {
    const PrintPage page = Filled(builder, 1);
    EXPECT_EQ(Printed(page, "qlBigName1"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"));
    EXPECT_EQ(Printed(page, "qlName1"), QStringLiteral("ΓΙΩΡΓΟΣ"));
    EXPECT_EQ(Printed(page, "qlFName1"), QStringLiteral("ΝΙΚΟΛΑΟΣ"));
    EXPECT_EQ(Printed(page, "qlAFM1"), QStringLiteral("123456789"));
    EXPECT_EQ(Printed(page, "qlAdress1"), QStringLiteral("ΣΤΑΔΙΟΥ 10"));
    EXPECT_EQ(Printed(page, "qlZipCity1"), QStringLiteral("ΑΘΗΝΑ Α 10559"));
    EXPECT_EQ(Printed(page, "qlPososto1"), QStringLiteral("50 (Ψ.Κ.)"));
    EXPECT_EQ(Printed(page, "qlAxia1"), QStringLiteral("120.000,00"));
    EXPECT_EQ(Printed(page, "qlAxiaMeridioy1"), QStringLiteral("48.000,00"));
    // Labels this record gives no value print empty.
    EXPECT_EQ(Printed(page, "qlDOY"), QString());
    EXPECT_EQ(Printed(page, "qlEtos"), QString());
    EXPECT_EQ(Printed(page, "qlNomos"), QStringLiteral("ΚΕΝΤΡΙΚΟΥ ΤΟΜΕΑ ΑΘΗΝΩΝ"));
    EXPECT_EQ(Printed(page, "qlDimos"), QStringLiteral("ΑΘΗΝΑΙΩΝ"));
    // The address is the municipal unit, two spaces, the main street without its '*' part, a space
    // and the street number.
    EXPECT_EQ(Printed(page, "qlsqrAdress"), QStringLiteral("ΑΘΗΝΑ  ΕΡΜΟΥ 5"));
    // A block with only the main street prints it alone, without a trailing " - ".
    EXPECT_EQ(Printed(page, "qlPerimetros"), QStringLiteral("ΕΡΜΟΥ"));
}

// An empty share blanks the right even though an ownership kind is set.
TEST_F(OwnerPageTest, AnEmptyShareLeavesTheRightEmptyAndFullOwnershipIsMarked) {
    builder.record().details.setText(details::kShareText, 7, QString());
    EXPECT_EQ(Printed(Filled(builder, 1), "qlPososto1"), QString());
    builder.record().details.setText(details::kShareText, 7, QStringLiteral("1/3"));
    builder.record().details.setInt32(details::kOwnershipKind, 0);
    EXPECT_EQ(Printed(Filled(builder, 1), "qlPososto1"), QStringLiteral("1/3 (Π.Κ.)"));
    builder.record().details.setInt32(details::kOwnershipKind, 3);
    EXPECT_EQ(Printed(Filled(builder, 1), "qlPososto1"), QStringLiteral("1/3 "));
}

// Streets are joined with " - " and separators are trimmed only at the end; a hyphen ending a
// street goes with them, while a lone "-" as the first character stays.
TEST(PerimeterText, JoinsTheBlockStreetsAndDropsTheTrailingSeparators) {
    struct Case {
        std::vector<const char*> streets;  // main street, then 2nd to 6th
        const char* expected;
    };
    const Case cases[] = {
        {{"ΕΡΜΟΥ"}, "ΕΡΜΟΥ"},
        {{"ΕΡΜΟΥ*1", "ΑΙΟΛΟΥ*7", "ΚΑΛΑΜΙΩΤΟΥ"}, "ΕΡΜΟΥ - ΑΙΟΛΟΥ - ΚΑΛΑΜΙΩΤΟΥ"},
        // An empty street in the middle keeps its place; only the end is trimmed.
        {{"ΕΡΜΟΥ", "", "ΚΑΛΑΜΙΩΤΟΥ"}, "ΕΡΜΟΥ -  - ΚΑΛΑΜΙΩΤΟΥ"},
        {{"", "", "", "", "", ""}, ""},
        // A hyphen that is the first character stays.
        {{"-"}, "-"},
        {{"ΟΔΟΣ Α-", ""}, "ΟΔΟΣ Α"},
    };
    for (const Case& c : cases) {
        sheets::DetailsImage image;
        for (size_t n = 0; n < c.streets.size(); ++n) {
            // The main street is at kMainStreet; streets 2 to 6 follow kOtherStreets in steps of
            // 51, each written 50 wide, so the third street starts at kOtherStreets + 51.
            const int offset = n == 0 ? details::kMainStreet
                                      : details::kOtherStreets + 51 * static_cast<int>(n - 1);
            image.setText(offset, 50, QString::fromUtf8(c.streets[n]));
        }
        EXPECT_EQ(PerimeterText(image), QString::fromUtf8(c.expected)) << c.expected;
    }
}

// Form 1 page 2 ticks one of rows 109 to 114 by the unit area in slot 2, reading the area in slot
// 11 only when slot 2 is empty; zero, a negative value or both empty tick none.
TEST(FillPage, Form1AreaBandTicksOneRowFromTheUnitAreaOrElseTheArea) {
    struct Case {
        const char* unitArea;  // slot 2
        const char* area;      // slot 11
        int row;               // 0: none
    };
    // Bands are closed at the top: 25 is row 109, 25,01 and 100 are 110, 100,01 is 111, 300 is
    // 112, 500 is 113 and 1.500 is 114. With slot 2 empty, 150 in slot 11 gives 111, while "0" in
    // slot 2 blocks slot 11 and ticks nothing.
    const Case cases[] = {
        {"25", "", 109},        {"25,01", "", 110},     {"100", "", 110},
        {"100,01", "", 111},    {"300", "", 112},       {"500", "", 113},
        {"1.500", "", 114},     {"", "150", 111},       {"", "", 0},
        {"0", "300", 0},        {"", "-5", 0},          {"40", "600", 110},
    };
    for (const Case& c : cases) {
        const PrintPage page = Filled(RecordBuilder(1)
                                          .slot(2, QString::fromUtf8(c.unitArea))
                                          .slot(11, QString::fromUtf8(c.area)),
                                      2);
        const std::vector<int> expected = c.row == 0 ? std::vector<int>{} : std::vector<int>{c.row};
        EXPECT_EQ(TickedRows(page, 109, 114), expected) << c.unitArea << " / " << c.area;
    }
}

// The circle's y comes from ΣΕ in bands: 1,000 and 1,499 share a row, 1,500 and 2,000 the next,
// 3,000 and 4,990 the next, and 5,000 the last. Its x comes from the floor in slot 0, an empty
// floor taking floor 0's column and -1 taking floor 6's; floor -2 has no cell and gets no circle.
TEST(FillPage, Form1FloorCoefficientCirclesTheCellOfFloorAndCommercialCoefficient) {
    struct Case {
        const char* floor;
        const char* se;
        bool circled;
        QPointF centre;
    };
    const Case cases[] = {
        {"99", "2,000", true, {165, 477}}, {"0", "1,499", true, {215, 451}},
        {"1", "1,500", true, {255, 477}},  {"5", "4,990", true, {400, 503}},
        {"6", "5,000", true, {442, 529}},  {"-1", "1,000", true, {442, 451}},
        {"", "3,000", true, {215, 503}},   {"-2", "1,000", false, {}},
    };
    for (const Case& c : cases) {
        const PrintPage page = Filled(RecordBuilder(1)
                                          .slot(0, QString::fromUtf8(c.floor))
                                          .slot(10, QStringLiteral("1,10"))
                                          .se(QString::fromUtf8(c.se)),
                                      2);
        ASSERT_EQ(page.circles().size(), c.circled ? 1 : 0) << c.floor;
        if (c.circled) {
            EXPECT_EQ(page.circles().front(), c.centre) << c.floor << " " << c.se;
        }
        EXPECT_EQ(Printed(page, "qlSE"), QString::fromUtf8(c.se));
        EXPECT_EQ(Printed(page, "ql106"), QStringLiteral("1,10"));
    }
    // Without a floor coefficient neither the coefficients nor the circle print.
    const PrintPage plain = Filled(RecordBuilder(1).slot(0, QStringLiteral("2")).se("2,000"), 2);
    EXPECT_TRUE(plain.circles().isEmpty());
    EXPECT_EQ(Printed(plain, "qlSE"), QString());
    EXPECT_EQ(Printed(plain, "ql106"), QString());
}

// Flags 1, 3 and 5 tick rows 103, 104 and 108, and the area in slot 11 prints in ql107.
TEST(FillPage, Form1Page2ZonePriceFrontageAndWalls) {
    const PrintPage page = Filled(
        RecordBuilder(1).zonePrice("1.250").flag(1).flag(3).flag(5).slot(11, "87,50"), 2);
    EXPECT_EQ(Printed(page, "ql101"), QStringLiteral("1.250"));
    EXPECT_EQ(TickedRows(page, 102, 105), (std::vector<int>{103, 104}));
    EXPECT_EQ(Printed(page, "ql107"), QStringLiteral("87,50"));
    EXPECT_TRUE(Ticked(page, 108));
    // The zone price label prints even when empty.
    const PrintPage empty = Filled(RecordBuilder(1), 2);
    EXPECT_TRUE(empty.label(QStringLiteral("ql101"))->enabled);
    EXPECT_EQ(TickedRows(empty, 102, 105), std::vector<int>{});
    EXPECT_EQ(TickedRows(empty, 108, 114), std::vector<int>{});
}

// Form 1 page 3: age 12 in slot 4 lets slot 14 print in ql115, completion 0 in slot 7 ticks row
// 119 and blanks ql120, and flags 6, 9 and 12 tick rows 121, 124 and 127, that is row = 115 +
// flag.
TEST(FillPage, Form1Page3AgeSpecialStatusCompletionAndValue) {
    const PrintPage page = Filled(RecordBuilder(1)
                                      .slot(4, "12")
                                      .slot(14, "0,75")
                                      .slot(15, "0,80")
                                      .slot(16, "0,95")
                                      .slot(7, "0")
                                      .slot(23, "98.765,43")
                                      .flag(6)
                                      .flag(9)
                                      .flag(12),
                                  3);
    EXPECT_EQ(Printed(page, "qlPalaiotita"), QStringLiteral("12"));
    EXPECT_EQ(Printed(page, "ql115"), QStringLiteral("0,75"));
    EXPECT_EQ(TickedRows(page, 116, 117), std::vector<int>{116});
    EXPECT_EQ(Printed(page, "ql118"), QStringLiteral("0,95"));
    EXPECT_TRUE(Ticked(page, 119));
    EXPECT_EQ(Printed(page, "ql120"), QString());
    EXPECT_EQ(TickedRows(page, 121, 127), (std::vector<int>{121, 124, 127}));
    EXPECT_EQ(Printed(page, "ql128"), QStringLiteral("98.765,43"));

    // Completion 3 leaves row 119 unticked and prints in ql120, and the value label ql128 stays
    // enabled although slot 23 is empty.
    const PrintPage unfinished =
        Filled(RecordBuilder(1).slot(14, "0,75").slot(15, "0,75").slot(7, "3"), 3);
    EXPECT_EQ(Printed(unfinished, "ql115"), QString());  // no age, no age coefficient
    EXPECT_EQ(TickedRows(unfinished, 116, 117), std::vector<int>{117});
    EXPECT_FALSE(Ticked(unfinished, 119));
    EXPECT_EQ(Printed(unfinished, "ql120"), QStringLiteral("3"));
    EXPECT_TRUE(unfinished.label(QStringLiteral("ql128"))->enabled);
}

// Form 2 page 2 fills one floor group, chosen by the floor in slot 0, and only when slot 12 holds
// a floor coefficient.
TEST(FillPage, Form2Page2FloorGroups) {
    // Ground floor: ΣΕ four times and the entrance row with flag 9.
    PrintPage page = Filled(
        RecordBuilder(2).slot(0, "0").slot(12, "1,20").se("2,500").flag(9).flag(6), 2);
    // The ground floor repeats ΣΕ in qlSE1 to qlSE3 and ql209, and here flag 9 ticks the entrance
    // row 210 rather than row 212.
    for (const char* name : {"qlSE1", "qlSE2", "qlSE3", "ql209"}) {
        EXPECT_EQ(Printed(page, name), QStringLiteral("2,500")) << name;
    }
    EXPECT_TRUE(Ticked(page, 210));
    EXPECT_FALSE(Ticked(page, 212));
    EXPECT_EQ(Printed(page, "qlSE4"), QString());
    EXPECT_TRUE(page.circles().isEmpty());
    EXPECT_EQ(TickedRows(page, 202, 208), std::vector<int>{204});  // flag 6 is row 204

    // Basement with the lower ceiling (flag 7).
    page = Filled(RecordBuilder(2).slot(0, "99").slot(12, "0,90").se("2,500").flag(7).flag(9),
                  2);
    // Floor 99 takes the basement group: ΣΕ in qlSE4 and qlSE5, and the coefficient in qlSE6 and
    // ql211; the same flag 9 now ticks row 212.
    EXPECT_EQ(Printed(page, "qlSE4"), QStringLiteral("2,500"));
    EXPECT_EQ(Printed(page, "qlSE5"), QStringLiteral("2,500"));
    EXPECT_EQ(Printed(page, "qlSE6"), QStringLiteral("0,90"));
    EXPECT_EQ(Printed(page, "ql211"), QStringLiteral("0,90"));
    EXPECT_EQ(Printed(page, "qlSE7"), QString());
    EXPECT_TRUE(Ticked(page, 212));
    EXPECT_FALSE(Ticked(page, 210));

    // Upper floors: ΣΕ, the coefficient and the circled cell; the 5th column for 5 and above.
    struct Case {
        const char* floor;
        const char* se;
        QPointF centre;
    };
    // The y of the centre follows ΣΕ: 1,000 at 874, 1,500 at 900, 3,000 and 4,000 at 926, 6,000 at
    // 952; the x runs 226, 318 and 363 for floors 1, 3 and 4, and 429 from floor 5 up.
    const Case cases[] = {{"1", "1,000", {226, 874}}, {"3", "4,000", {318, 926}},
                          {"4", "3,000", {363, 926}}, {"5", "1,500", {429, 900}},
                          {"8", "6,000", {429, 952}}};
    for (const Case& c : cases) {
        page = Filled(RecordBuilder(2).slot(0, c.floor).slot(12, "1,30").se(c.se), 2);
        EXPECT_EQ(Printed(page, "qlSE9"), QString::fromUtf8(c.se));
        EXPECT_EQ(Printed(page, "ql213"), QStringLiteral("1,30"));
        ASSERT_EQ(page.circles().size(), 1) << c.floor;
        EXPECT_EQ(page.circles().front(), c.centre) << c.floor;
    }
    // No floor coefficient: nothing of the groups prints.
    page = Filled(RecordBuilder(2).slot(0, "3").se("2,000"), 2);
    EXPECT_EQ(Printed(page, "qlSE9"), QString());
    EXPECT_TRUE(page.circles().isEmpty());
}

TEST(FillPage, Form2Page3ShopWindowZoneAndAreas) {
    // Ground floor, 5 m front: KB = 2 × 25 = 50; area 80 above KB: 50 + 30 / 2 = 65.
    PrintPage page = Filled(
        RecordBuilder(2).slot(0, "0").slot(1, "5").slot(2, "80").slot(3, "10").slot(14, "1,00"),
        3);
    EXPECT_EQ(Printed(page, "qlKB1"), QStringLiteral("5"));
    EXPECT_EQ(Printed(page, "qlKB2"), QStringLiteral("5"));
    // Computed values print with two decimals, while slot values such as the front and the area
    // print as typed.
    EXPECT_EQ(Printed(page, "qlKB3"), QStringLiteral("50,00"));
    EXPECT_EQ(Printed(page, "qlE1"), QStringLiteral("80"));
    EXPECT_EQ(Printed(page, "qlE2"), QString());
    EXPECT_EQ(Printed(page, "qlKB4"), QStringLiteral("50,00"));
    EXPECT_EQ(Printed(page, "qlKB5"), QStringLiteral("50,00"));
    EXPECT_EQ(Printed(page, "qlE3"), QStringLiteral("80"));
    EXPECT_EQ(Printed(page, "qlE4"), QStringLiteral("65,00"));
    EXPECT_EQ(Printed(page, "qlE5"), QStringLiteral("65,00"));
    EXPECT_EQ(Printed(page, "qlE6"), QStringLiteral("10"));
    EXPECT_EQ(Printed(page, "qlE7"), QStringLiteral("3,00"));
    EXPECT_EQ(Printed(page, "qlE8"), QStringLiteral("3,00"));
    // The coefficient in slot 14 prints in both qlE9 and ql214.
    EXPECT_EQ(Printed(page, "qlE9"), QStringLiteral("1,00"));
    EXPECT_EQ(Printed(page, "ql214"), QStringLiteral("1,00"));

    // Mixed area (flag 10): E = 40 × 0,9 = 36, not above KB: the area prints as E.
    page = Filled(RecordBuilder(2).slot(0, "0").slot(1, "5").slot(2, "40").flag(10), 3);
    EXPECT_EQ(Printed(page, "qlE1"), QStringLiteral("36,00"));
    EXPECT_EQ(Printed(page, "qlE2"), QStringLiteral("36,00"));
    EXPECT_EQ(Printed(page, "qlE4"), QString());

    // Off the ground floor there is no shop-window zone.
    page = Filled(RecordBuilder(2).slot(0, "2").slot(1, "5").slot(2, "1.200,50"), 3);
    // 1.200,50 keeps its thousands point because the slot text is copied unchanged.
    EXPECT_EQ(Printed(page, "qlKB3"), QString());
    EXPECT_EQ(Printed(page, "qlE2"), QStringLiteral("1.200,50"));
}

// The unit area in slot 4 picks one of rows 216 to 221, bands closed at the top: 25 is 216, 25,01
// and 50 are 217, 100 is 218, 200 is 219, 300 is 220 and 300,01 is 221. With slot 4 empty, slot 14
// is read instead, so 60 gives 218.
TEST(FillPage, Form2Page3AreaBandFromTheUnitAreaOrElseTheAreaCoefficientSlot) {
    struct Case {
        const char* unitArea;  // slot 4
        const char* fallback;  // slot 14
        int row;
    };
    const Case cases[] = {{"25", "", 216},   {"25,01", "", 217}, {"50", "", 217},
                          {"100", "", 218},  {"200", "", 219},   {"300", "", 220},
                          {"300,01", "", 221}, {"", "60", 218},  {"", "", 0}};
    for (const Case& c : cases) {
        const PrintPage page =
            Filled(RecordBuilder(2).slot(4, c.unitArea).slot(14, c.fallback), 3);
        const std::vector<int> expected = c.row == 0 ? std::vector<int>{} : std::vector<int>{c.row};
        EXPECT_EQ(TickedRows(page, 216, 221), expected) << c.unitArea << " / " << c.fallback;
    }
}

// Form 2 page 4: flags 12, 18 and 19 tick rows 228, 234 and 235, so row = 216 + flag; completion 3
// in slot 9 leaves row 226 unticked and prints slot 20 in ql227.
TEST(FillPage, Form2Page4) {
    const PrintPage page = Filled(RecordBuilder(2)
                                      .slot(6, "8")
                                      .slot(17, "0,80")
                                      .slot(7, "2")
                                      .slot(8, "5.000")
                                      .slot(19, "0,96")
                                      .slot(9, "3")
                                      .slot(20, "0,70")
                                      .slot(27, "210.000,00")
                                      .flag(12)
                                      .flag(18)
                                      .flag(19),
                                  4);
    EXPECT_EQ(Printed(page, "qlPalaiotita"), QStringLiteral("8"));
    EXPECT_EQ(Printed(page, "ql222"), QStringLiteral("0,80"));
    EXPECT_EQ(TickedRows(page, 223, 224), std::vector<int>{224});
    EXPECT_EQ(Printed(page, "ql225"), QStringLiteral("0,96"));
    EXPECT_FALSE(Ticked(page, 226));
    EXPECT_EQ(Printed(page, "ql227"), QStringLiteral("0,70"));
    EXPECT_EQ(TickedRows(page, 228, 235), (std::vector<int>{228, 234, 235}));
    EXPECT_EQ(Printed(page, "ql236"), QStringLiteral("210.000,00"));

    // Completion 0 ticks row 226 and blanks ql227; ql225 prints slot 19 only when slot 8 is set as
    // well.
    const PrintPage completed = Filled(RecordBuilder(2).slot(9, "0").slot(19, "0,96"), 4);
    EXPECT_TRUE(Ticked(completed, 226));
    EXPECT_EQ(Printed(completed, "ql227"), QString());
    EXPECT_EQ(Printed(completed, "ql225"), QString());  // no repair cost
}

TEST(FillPage, Form3Page2PlotPriceDifference) {
    // ΣΕ 1,5 with ΤΟ 1.200, Τιμή ΣΑΟ 1,6 and Κ 0,9: 1200 / 1,6 × 0,9 × 0,5 = 337,50.
    PrintPage page = Filled(RecordBuilder(3)
                                .zonePrice("1.500")
                                .se("1,500")
                                .to("1.200")
                                .tsao("1,6000")
                                .k("0,90")
                                .so("1,000")
                                .slot(11, "1,10")
                                .slot(12, "1,25")
                                .slot(0, "10")
                                .slot(1, "500")
                                .flag(3),
                            2);
    EXPECT_EQ(Printed(page, "qlTZ1"), QStringLiteral("1.500"));
    EXPECT_EQ(Printed(page, "qlSAO1"), QStringLiteral("1,6000"));
    EXPECT_EQ(Printed(page, "qlTO1"), QStringLiteral("1.200"));
    EXPECT_EQ(Printed(page, "qlSE1"), QStringLiteral("1,500"));
    EXPECT_EQ(Printed(page, "qlK1"), QStringLiteral("0,90"));
    EXPECT_EQ(Printed(page, "ql301"), QStringLiteral("1,000"));
    EXPECT_EQ(Printed(page, "qlTO2"), QString());
    EXPECT_EQ(Printed(page, "qlTO3"), QStringLiteral("1.200"));
    // qlSE2 is ΣΕ - 1, here 1,500 - 1 = 0,50, the last factor of qlTO5; qlTO2 stays blank while ΣΕ
    // is above 1.
    EXPECT_EQ(Printed(page, "qlSE2"), QStringLiteral("0,50"));
    EXPECT_EQ(Printed(page, "qlTO5"), QStringLiteral("337,50"));
    // The difference printed in qlDTO and ql302 is slot 12 here; when ΣΕ is 1 slot 11 takes its
    // place.
    EXPECT_EQ(Printed(page, "qlDTO"), QStringLiteral("1,25"));
    EXPECT_EQ(Printed(page, "ql302"), QStringLiteral("1,25"));
    EXPECT_EQ(TickedRows(page, 303, 306), std::vector<int>{305});  // flag 3 is row 305
    // 10 m front: KB = 3 × 100 = 300; area 500: 300 + 200 / 2 = 400.
    EXPECT_EQ(Printed(page, "qlKB3"), QStringLiteral("300,00"));
    EXPECT_EQ(Printed(page, "qlEpifania"), QStringLiteral("500"));
    // With a front the area goes to qlE2 and the weighted area to qlE3 and ql308; qlE1 and ql307
    // are only for the no-front case below.
    EXPECT_EQ(Printed(page, "qlE1"), QString());
    EXPECT_EQ(Printed(page, "ql307"), QString());
    EXPECT_EQ(Printed(page, "qlKB4"), QStringLiteral("300,00"));
    EXPECT_EQ(Printed(page, "qlE2"), QStringLiteral("500"));
    EXPECT_EQ(Printed(page, "qlE3"), QStringLiteral("400,00"));
    EXPECT_EQ(Printed(page, "ql308"), QStringLiteral("400,00"));

    // ΣΕ 1: the plot price difference is slot 11 and nothing of the ΣΕ - 1 part prints.
    page = Filled(RecordBuilder(3).se("1,000").to("1.200").tsao("1,6").slot(11, "1,10").slot(
                      1, "200"),
                  2);
    EXPECT_EQ(Printed(page, "qlTO2"), QStringLiteral("1,10"));
    EXPECT_EQ(Printed(page, "qlDTO"), QStringLiteral("1,10"));
    EXPECT_EQ(Printed(page, "ql302"), QStringLiteral("1,10"));
    EXPECT_EQ(Printed(page, "qlTO3"), QString());
    EXPECT_EQ(Printed(page, "qlTO5"), QString());
    EXPECT_EQ(Printed(page, "qlE1"), QStringLiteral("200"));  // no front, no KB
    EXPECT_EQ(Printed(page, "ql307"), QStringLiteral("200"));
}

TEST(FillPage, Form3Page3SpecialStatusAndBuildingRemainder) {
    PrintPage page = Filled(RecordBuilder(3)
                                .slot(2, "4")
                                .se("1,500")
                                .tsao("1,6")
                                .slot(1, "500")
                                .slot(3, "120")
                                .slot(4, "80")
                                .slot(5, "40")
                                .slot(7, "0")
                                .slot(8, "100")
                                .slot(17, "0,85")
                                .flag(5)
                                .flag(6),
                            3);
    // Of rows 309 to 313 only 312 is ticked.
    EXPECT_EQ(TickedRows(page, 309, 313), std::vector<int>{312});
    EXPECT_EQ(Printed(page, "qlK11"), QStringLiteral("120"));
    EXPECT_EQ(Printed(page, "qlK12"), QStringLiteral("80"));
    EXPECT_EQ(Printed(page, "qlK13"), QStringLiteral("1,500"));
    EXPECT_EQ(Printed(page, "qlk14"), QStringLiteral("40"));
    EXPECT_EQ(Printed(page, "qlK21"), QStringLiteral("500"));
    EXPECT_EQ(Printed(page, "qlK22"), QStringLiteral("1,80"));  // 1,6 + 100 / 500
    EXPECT_EQ(Printed(page, "qlK23"), QStringLiteral("0,16"));  // slot 7 is 0: 80 / 500
    // qlK24 is ΣΕ - 1: 1,500 - 1 = 0,50.
    EXPECT_EQ(Printed(page, "qlK24"), QStringLiteral("0,50"));
    // Slot 17 prints in ql314A and ql314 while flag 5 is set, and in ql315 when flag 6 is set
    // alone.
    EXPECT_EQ(Printed(page, "ql314A"), QStringLiteral("0,85"));
    EXPECT_EQ(Printed(page, "ql314"), QStringLiteral("0,85"));
    EXPECT_EQ(Printed(page, "qlK31"), QString());  // flag 5 wins over flag 6

    // Flag 6 alone switches to the K3 and K4 groups: slot 6 in qlK31, ΣΕ in qlK33, and the K1
    // group blank.
    page = Filled(RecordBuilder(3)
                      .se("1,000")
                      .tsao("1,6")
                      .slot(6, "30")
                      .slot(7, "20")
                      .slot(8, "50")
                      .slot(17, "0,95")
                      .flag(6),
                  3);
    EXPECT_EQ(Printed(page, "qlK31"), QStringLiteral("30"));
    EXPECT_EQ(Printed(page, "qlK33"), QStringLiteral("1,000"));
    EXPECT_EQ(Printed(page, "qlK41"), QString());  // no area
    // Slots 8 and 7 print reformatted with two decimals: 50 as 50,00 and 20 as 20,00.
    EXPECT_EQ(Printed(page, "qlK42"), QStringLiteral("50,00"));
    EXPECT_EQ(Printed(page, "qlK43"), QStringLiteral("20,00"));
    EXPECT_EQ(Printed(page, "qlK44"), QStringLiteral("0,00"));  // shown even at 0
    EXPECT_EQ(Printed(page, "ql315"), QStringLiteral("0,95"));
    EXPECT_EQ(Printed(page, "qlK11"), QString());
}

// Form 3 page 4: flag 7 ticks row 316; with slots 9 and 10 set, row 318 is ticked and slots 9, 1,
// 19 and 20 print in qlK51, qlK61, ql317 and ql319.
TEST(FillPage, Form3Page4) {
    PrintPage page = Filled(RecordBuilder(3)
                                .flag(7)
                                .slot(9, "60")
                                .slot(1, "300")
                                .slot(19, "0,20")
                                .slot(10, "1")
                                .slot(20, "0,15")
                                .slot(22, "45.000,00"),
                            4);
    EXPECT_TRUE(Ticked(page, 316));
    EXPECT_EQ(Printed(page, "qlK51"), QStringLiteral("60"));
    EXPECT_EQ(Printed(page, "qlK61"), QStringLiteral("300"));
    EXPECT_EQ(Printed(page, "ql317"), QStringLiteral("0,20"));
    EXPECT_TRUE(Ticked(page, 318));
    EXPECT_EQ(Printed(page, "ql319"), QStringLiteral("0,15"));
    EXPECT_EQ(Printed(page, "ql320"), QStringLiteral("45.000,00"));
    // Without slots 9 and 10, row 318 stays unticked and qlK61, ql317 and ql319 are blank although
    // slots 1, 19 and 20 hold values.
    page = Filled(RecordBuilder(3).slot(1, "300").slot(19, "0,20").slot(20, "0,15"), 4);
    EXPECT_EQ(Printed(page, "qlK61"), QString());
    EXPECT_EQ(Printed(page, "ql317"), QString());
    EXPECT_FALSE(Ticked(page, 318));
    EXPECT_EQ(Printed(page, "ql319"), QString());
}

// Flags 1, 2 and 4 are all set but only flag 1, the first, picks the position group: ΣΕ goes to
// qlSE3, slot 6 to qlSE4 and ql403, and every other group label and row 406 stay blank.
TEST(FillPage, Form4PositionGroupIsTheFirstSetFlag) {
    PrintPage page = Filled(RecordBuilder(4).zonePrice("900").se("2,000").slot(6, "0,30").flag(1)
                                .flag(2).flag(4),
                            2);
    EXPECT_EQ(Printed(page, "ql401"), QStringLiteral("900"));
    EXPECT_EQ(Printed(page, "qlSE"), QStringLiteral("2,000"));
    EXPECT_EQ(Printed(page, "qlSE3"), QStringLiteral("2,000"));
    EXPECT_EQ(Printed(page, "qlSE4"), QStringLiteral("0,30"));
    EXPECT_EQ(Printed(page, "ql403"), QStringLiteral("0,30"));
    for (const char* name : {"qlSE1", "qlSE2", "ql402", "qlSE5", "qlSE6", "ql404", "ql405"}) {
        EXPECT_EQ(Printed(page, name), QString()) << name;
    }
    EXPECT_FALSE(Ticked(page, 406));
    // Flag 4 set alone is the first set flag, so it ticks row 406.
    page = Filled(RecordBuilder(4).flag(4), 2);
    EXPECT_TRUE(Ticked(page, 406));
}

TEST(FillPage, Form4AgeSpecialStatusCompletionAndTheRest) {
    const PrintPage page = Filled(RecordBuilder(4)
                                      .slot(7, "22,00")
                                      .slot(2, "7")
                                      .slot(9, "0,90")
                                      .slot(3, "1")
                                      .slot(4, "2.000")
                                      .slot(11, "0,85")
                                      .slot(5, "2")
                                      .slot(16, "11.000,00")
                                      .flag(8)
                                      .flag(11),
                                  2);
    // ql407, ql409, ql412 and ql423 take slots 7, 9, 11 and 16 and print them as typed.
    EXPECT_EQ(Printed(page, "ql407"), QStringLiteral("22,00"));
    EXPECT_EQ(Printed(page, "qlPalaiotita"), QStringLiteral("7"));
    EXPECT_EQ(Printed(page, "ql409"), QStringLiteral("0,90"));
    EXPECT_EQ(TickedRows(page, 410, 411), std::vector<int>{410});
    EXPECT_EQ(Printed(page, "ql412"), QStringLiteral("0,85"));
    EXPECT_EQ(TickedRows(page, 413, 416), std::vector<int>{415});
    EXPECT_EQ(TickedRows(page, 418, 422), (std::vector<int>{419, 422}));
    EXPECT_EQ(Printed(page, "ql423"), QStringLiteral("11.000,00"));
}

// With flag 0 set, ql502 shows slot 6 and rows 503 and 504 stay unticked despite flags 3 and 4;
// without flag 0, ql502 is blank, flag 3 ticks 503 and flag 4 ticks 504.
TEST(FillPage, Form5CoveredSpaceShowsItsCoefficientAndTicksNeitherOpenRow) {
    PrintPage page = Filled(RecordBuilder(5).slot(6, "0,40").flag(0).flag(3).flag(4), 2);
    EXPECT_EQ(Printed(page, "ql502"), QStringLiteral("0,40"));
    EXPECT_EQ(TickedRows(page, 503, 504), std::vector<int>{});
    page = Filled(RecordBuilder(5).slot(6, "0,40").flag(3), 2);
    EXPECT_EQ(Printed(page, "ql502"), QString());
    EXPECT_EQ(TickedRows(page, 503, 504), std::vector<int>{503});
    page = Filled(RecordBuilder(5).flag(4), 2);
    EXPECT_EQ(TickedRows(page, 503, 504), std::vector<int>{504});

    page = Filled(RecordBuilder(5)
                      .slot(3, "2")
                      .slot(5, "0")
                      .slot(2, "3")
                      .slot(9, "0,95")
                      .slot(16, "8.000,00")
                      .flag(7)
                      .flag(10),
                  2);
    // Flags 7 and 10 tick rows 514 and 517, that is row = 507 + flag.
    EXPECT_EQ(TickedRows(page, 507, 508), std::vector<int>{508});
    EXPECT_EQ(TickedRows(page, 510, 513), std::vector<int>{510});
    EXPECT_EQ(TickedRows(page, 514, 518), (std::vector<int>{514, 517}));
    EXPECT_EQ(Printed(page, "ql506"), QStringLiteral("0,95"));
    EXPECT_EQ(Printed(page, "ql509"), QString());
    EXPECT_EQ(Printed(page, "ql519"), QStringLiteral("8.000,00"));
}

}  // namespace
}  // namespace korvel::printing
