/*
 * Tests the strings DetailTexts builds for the detail panel: titles by sheet type, and floor,
 * special conditions and area. These last three are read from entries keyed by form field names,
 * and what the entries mean depends on the sheet type. The tests also check the owner and location
 * lines and the value of a share. Sheets are built with CapturedSheet from a fixed owner, and only
 * the entries and the share change between cases.
 */
#include "ListsFixture.h"

#include "common/NumberFormat.h"
#include "lists/SheetDetailTexts.h"

#include <gtest/gtest.h>

namespace korvel::lists::test {
namespace {

// The owner's surname and first name appear together in lbYpoxreos1 as "ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓΟΣ".
const PropertyOwner kOwner{0, QStringLiteral("123456789"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"),
                           QStringLiteral("ΓΙΩΡΓΟΣ")};

// Keeps the description "x" and the owner fixed, so each case differs only in its type and its
// field entries.
SheetDetailTexts Details(int entType, Entries entries) {
    return DetailTexts(CapturedSheet(entType, QStringLiteral("x"), kOwner, entries));
}

TEST(SheetDetailTextsTest, TitlesBySheetType) {
    EXPECT_EQ(SheetTitle(1), QStringLiteral("Κατοικία - Διαμέρισμα"));
    EXPECT_EQ(SheetTitle(2), QStringLiteral("Επαγγελματική στέγη"));
    EXPECT_EQ(SheetTitle(3), QStringLiteral("Οικόπεδο"));
    EXPECT_EQ(SheetTitle(4), QStringLiteral("Αποθήκη"));
    EXPECT_EQ(SheetTitle(5), QStringLiteral("Θέση στάθμευσης"));
    // Types outside 1 to 5 get an empty title instead of a failure.
    EXPECT_EQ(SheetTitle(0), QString());
    EXPECT_EQ(SheetTitle(6), QString());
}

// Floor, special conditions and area of each sheet type, read from worksheets filled through
// their own models, so that every value is looked up where the worksheet stores it.
TEST(SheetDetailTextsTest, FloorSpecialConditionsAndAreaOfEverySheetType) {
    // In these cases, edOrofos "99" reads as the basement, "0" as the ground floor and other
    // numbers as ordinals such as "3ος". A missing floor or area gives an empty string. The same
    // rgThesi button gives different floors by type: rgThesi1 is the ground floor for storage (4)
    // but the basement for parking (5). For plots, cbEidikes 1 and 2 both give the not-buildable
    // text.
    const struct {
        const char* name;
        SheetDetailTexts texts;
        const char* floor;
        const char* special;
        const char* area;
    } cases[] = {
        {"residence in the basement, listed",
         Details(1, {{"edOrofos", "99"}, {"cbEidikes", 1}, {"edEpifaneia", 85.5}}), "Υπόγειο",
         "Διατηρητέο", "85,50"},
        {"residence on the ground floor, to be expropriated",
         Details(1, {{"edOrofos", "0"}, {"cbEidikes", 2}}), "Ισόγειο", "Απαλλοτριωτέο", ""},
        {"residence on the third floor", Details(1, {{"edOrofos", "3"}}), "3ος", "", ""},
        {"residence without a floor", Details(1, {{"edEpifaneia", 40.0}}), "", "", "40,00"},
        {"professional premises on the twelfth floor, listed",
         Details(2, {{"edOrofos", "12"}, {"cbEidikes", 1}, {"edEpifaneia", 120.0}}), "12ος",
         "Διατηρητέο", "120,00"},
        {"professional premises in the basement, to be expropriated",
         Details(2, {{"edOrofos", "99"}, {"cbEidikes", 2}}), "Υπόγειο", "Απαλλοτριωτέο", ""},
        {"plot, not buildable", Details(3, {{"cbEidikes", 1}, {"edEpifaneia", 500.0}}), "",
         "Δεν είναι οικοδομήσιμο", "500,00"},
        {"plot, not buildable (second kind)", Details(3, {{"cbEidikes", 2}}), "",
         "Δεν είναι οικοδομήσιμο", ""},
        {"plot, to be expropriated", Details(3, {{"cbEidikes", 3}}), "", "Απαλλοτριωτέο", ""},
        {"plot, permits suspended", Details(3, {{"cbEidikes", 4}}), "",
         "Τελεί υπό αναστολή οικοδομικών αδειών", ""},
        {"plot, reserved", Details(3, {{"cbEidikes", 5}}), "", "Είναι δεσμευμένο", ""},
        {"plot without special conditions", Details(3, {{"cbEidikes", 0}}), "", "", ""},
        {"storage room, first position", Details(4, {{"rgThesi1", true}, {"edEpifaneia", 12.0}}),
         "Ισόγειο", "", "12,00"},
        {"storage room, other position, listed",
         Details(4, {{"rgThesi3", true}, {"cbEidikes", 1}}), "Υπόγειο", "Διατηρητέο", ""},
        {"parking space in the basement", Details(5, {{"rgThesi1", true}}), "Υπόγειο", "", ""},
        {"parking space on the ground floor, to be expropriated",
         Details(5, {{"rgThesi2", true}, {"cbEidikes", 2}, {"edEpifaneia", 14.0}}), "Ισόγειο",
         "Απαλλοτριωτέο", "14,00"},
        {"parking space on a floor", Details(5, {{"rgThesi3", true}}), "Όροφο", "", ""},
        {"parking space in the open", Details(5, {{"rgThesi4", true}}), "Ακάλυπτο χώρο", "", ""},
        {"parking space under pilotis", Details(5, {{"rgThesi5", true}}), "Πυλωτή", "", ""},
    };
    // The trace names the failing case, since the texts are all computed when the array is built.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.texts.lb8, QString::fromUtf8(c.floor));
        EXPECT_EQ(c.texts.lb9, QString::fromUtf8(c.special));
        EXPECT_EQ(c.texts.lb7, QString::fromUtf8(c.area));
    }
}

TEST(SheetDetailTextsTest, OwnerLocationValueAndShare) {
    // The last argument "50" is the owner's share, which shows up as "50%".
    const SheetDetailTexts half = DetailTexts(CapturedSheet(
        1, QStringLiteral("x"), kOwner,
        {{"rgProsopsi1", true}, {"edOrofos", "1"}, {"edEpifaneia", 100.0}}, QStringLiteral("50")));
    EXPECT_EQ(half.lbYpoxreos1, QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΙΩΡΓΟΣ"));
    EXPECT_EQ(half.lb1, QStringLiteral("ΑΤΤΙΚΗΣ"));
    EXPECT_EQ(half.lb2, QStringLiteral("ΒΟΡΕΙΟΥ ΤΟΜΕΑ ΑΘΗΝΩΝ"));
    EXPECT_EQ(half.lb3, QStringLiteral("ΚΗΦΙΣΙΑΣ"));
    EXPECT_EQ(half.lb4, QStringLiteral("ΝΕΑΣ ΕΡΥΘΡΑΙΑΣ"));
    EXPECT_EQ(half.lb5, QStringLiteral("ΚΗΦΙΣΙΑ"));
    EXPECT_EQ(half.lb6, QStringLiteral("ΤΑΤΟΪΟΥ 12Α"));
    EXPECT_EQ(half.lbPososto1, QStringLiteral("50%"));
    // The share's value is half the property's value.
    const std::optional<double> whole = ParseNumber(QString(half.lb10).remove(u'.'));
    const std::optional<double> share = ParseNumber(QString(half.lbAxiaMer1).remove(u'.'));
    ASSERT_TRUE(whole.has_value() && share.has_value()) << half.lb10.toStdString();
    EXPECT_GT(*whole, 0.0);
    // A tolerance of 0.005 allows for each text being rounded to two decimals.
    EXPECT_NEAR(*share, *whole / 2, 0.005);

    // With no share given, the percent label stays empty.
    const SheetDetailTexts noShare =
        DetailTexts(CapturedSheet(1, QStringLiteral("x"), kOwner, {}, QString()));
    EXPECT_EQ(noShare.lbPososto1, QString());
}

}  // namespace
}  // namespace korvel::lists::test
