// The special Σ.Α.Ο. catalogue: which block sides select a case, the catalogue that ships with
// the application (built from data/refdata by the reference builder) at the band edges worked
// out by hand, the result texts, and a broken catalogue source refused with file, line and
// reason.

#include "refdata/ReferenceBuilder.h"
#include "refdata/ReferenceSchema.h"
#include "refdata/ReferenceSets.h"
#include "refdata/SpecialSaoCatalogue.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace korvel::refdata {
namespace {

// ---- The case key ----

struct KeyCase {
    // Area code and block designation handed to SpecialSaoKey, and the key the pair must give.
    int asCode;
    const char* designation;
    const char* key;  // nullptr: no case
};

// For a "D" designation most area codes take "D" plus the single digit after it, so D12 gives D1
// while D, DX and D0 give nothing; area 10314 gives D2 for any D designation. Roman numerals
// select a case only where listed: 41 wants the starred XXXV*, 187 the plain XXXV, 16201 to 16400
// take XXXV with both edges checked, and at 262 XII turns into the key "*".
TEST(SpecialSaoKeyTest, DTypesRomanNumeralsAndTheListedAreaCodes) {
    const KeyCase cases[] = {
        {5, "D3", "D3"},
        {5, "D12", "D1"},  // the single digit after "D"
        {5, "D", nullptr},
        {5, "DX", nullptr},
        {5, "D0", nullptr},
        {10314, "D7", "D2"},  // always type 2 there
        {10314, "D", "D2"},
        {41, "XXXV*", "XXXV*"},
        {41, "XXXV", nullptr},
        {187, "XXXV", "XXXV"},
        {187, "XXXV*", nullptr},
        {190, "XXXII", "XXXII"},
        {190, "XXXIV", "XXXIV"},
        {190, "XXXVI", "XXXVI"},
        {190, "XXXV", nullptr},
        {189, "XXXII", nullptr},  // the block dialog shows the button, but there is no case
        {16200, "XXXV", nullptr},
        {16201, "XXXV", "XXXV"},
        {16400, "XXXV", "XXXV"},
        {16401, "XXXV", nullptr},
        {16300, "XXXIV", nullptr},
        {262, "XII", "*"},
        {262, "D4", "D4"},  // a "D" designation keeps its type there too
        {263, "XII", nullptr},
    };
    // Each row is checked on its own, and its area code and designation are streamed into any
    // failure so the broken row can be named.
    for (const KeyCase& c : cases) {
        const std::optional<QString> key =
            SpecialSaoKey(c.asCode, QString::fromUtf8(c.designation));
        if (c.key == nullptr) {
            EXPECT_FALSE(key.has_value()) << c.asCode << " " << c.designation;
        } else {
            // value_or turns an absent key into the text "none", so a row that should have a key
            // fails as an ordinary mismatch instead of throwing from value().
            EXPECT_EQ(key.value_or(QStringLiteral("none")), QString::fromUtf8(c.key))
                << c.asCode << " " << c.designation;
        }
    }
}

TEST(SpecialSaoTextTest, ThreeDecimalsWithAFinalZeroDropped) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{1.2, "1,20"}, {0.03, "0,03"}, {0.6, "0,60"}, {0.5, "0,50"},
                 {100.0 / 300.0, "0,333"}, {0.8, "0,80"}, {1.25, "1,25"},
                 {0.0, "0,00"}, {12.345, "12,345"}};
    for (const auto& c : cases) {
        EXPECT_EQ(SpecialSaoText(c.value), QString::fromUtf8(c.text)) << c.value;
    }
}

// n thresholds make n+1 band texts: up to the first, between each neighbouring pair, and above the
// last. Each number is right-aligned in five characters after one space, so 100 gets two padding
// blanks and 3334 one.
TEST(AreaBandTextsTest, ThresholdsAreWrittenFiveWide) {
    EXPECT_EQ(AreaBandTexts({100, 200, 300}),
              (QStringList{QStringLiteral("μικρότερη ή ίση των   100"),
                           QStringLiteral("μεγαλύτερη των   100 και μικρότερη ή ίση των   200"),
                           QStringLiteral("μεγαλύτερη των   200 και μικρότερη ή ίση των   300"),
                           QStringLiteral("μεγαλύτερη των   300")}));
    EXPECT_EQ(AreaBandTexts({3334}),
              (QStringList{QStringLiteral("μικρότερη ή ίση των  3334"),
                           QStringLiteral("μεγαλύτερη των  3334")}));
}

// ---- The shipped catalogue ----

class ShippedCatalogueTest : public ::testing::Test {
protected:
    // The shipped catalogue is built once for the whole suite from data/refdata into a temporary
    // working folder; Load is given only the relative name, so it reads the file built into that
    // folder, the same lookup the missing-catalogue test below relies on.
    static void SetUpTestSuite() {
        working_ = std::make_unique<korvel::test::TemporaryWorkingFolder>();
        const BuildResult built = BuildReferenceSets(
            QStringLiteral(KORVEL_TEST_DATA_DIR "/../../data/refdata"), working_->path());
        ASSERT_TRUE(built.ok) << built.error.toStdString();
        catalogue_ = std::make_unique<SpecialSaoCatalogue>(
            SpecialSaoCatalogue::Load(schema::SpecialSaoRelativeName()));
    }
    // The catalogue is released before the working folder it was loaded from is removed.
    static void TearDownTestSuite() {
        catalogue_.reset();
        working_.reset();
    }

    // A missing case is recorded as a failure without stopping the test, and a default case is
    // returned so the checks that follow fail on its fields rather than crash.
    static SpecialSaoCase Case(int asCode, const char* designation) {
        const std::optional<SpecialSaoCase> found =
            catalogue_->find(asCode, QString::fromUtf8(designation));
        EXPECT_TRUE(found.has_value()) << asCode << " " << designation;
        return found.value_or(SpecialSaoCase{});
    }

    // Looks the case up and computes its value from the plot area and the ticked choice, with the
    // middle answer left at 0.0.
    static SpecialSaoOutcome Answer(int asCode, const char* designation, double surface,
                                    int choice) {
        return ComputeSpecialSao(Case(asCode, designation), SpecialSaoAnswers{surface, 0.0, choice});
    }

    // Shared by every test of the suite; set in SetUpTestSuite and cleared in TearDownTestSuite.
    static std::unique_ptr<korvel::test::TemporaryWorkingFolder> working_;
    static std::unique_ptr<SpecialSaoCatalogue> catalogue_;
};

std::unique_ptr<korvel::test::TemporaryWorkingFolder> ShippedCatalogueTest::working_;
std::unique_ptr<SpecialSaoCatalogue> ShippedCatalogueTest::catalogue_;

// Area codes are tied to specific D types: 326 selects a case for D6 but not D7, 48 for both, 327
// for neither, and 10116 for D6 to D9 but not D5, a bare D or DX. At 10314 every D designation, a
// bare D included, maps to the D2 case, so its dType is 2, while a Roman-numeral case carries
// dType 0.
TEST_F(ShippedCatalogueTest, ADTypeIsACaseOnlyForTheAreaCodesItIsDefinedFor) {
    const struct {
        int asCode;
        const char* designation;
        bool isCase;
    } cases[] = {
        {326, "D6", true},  {416, "D6", true},   {48, "D6", true},    {75, "D6", true},
        {10116, "D6", true}, {327, "D6", false}, {326, "D7", false},  {48, "D7", true},
        {10116, "D7", true}, {75, "D7", false},  {10084, "D8", true}, {10101, "D8", true},
        {10116, "D8", true}, {10116, "D9", true}, {10116, "D5", false}, {10116, "D", false},
        {10116, "DX", false}, {10314, "D2", true}, {10314, "D9", true}, {10314, "D", true},
        {16400, "XXXV", true}, {16200, "XXXV", false}, {16201, "XXXV", true},
        {41, "XXXV*", true},  {187, "XXXV", true}, {190, "XXXIV", true}, {262, "XL", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(catalogue_->find(c.asCode, QString::fromUtf8(c.designation)).has_value(),
                  c.isCase)
            << c.asCode << " " << c.designation;
    }
    EXPECT_EQ(Case(10314, "D9").dType, 2);
    EXPECT_EQ(Case(190, "XXXIV").dType, 0);
}

// A family 2 case asks only for the plot area and takes no choices; its value jumps at 1000 and
// 2000 m², each edge belonging to the upper band: 999.99 gives 0.6, 1000 gives 0.8, 2000 gives
// 1.2. A zero or negative area gives 0 without flagging the area as missing.
TEST_F(ShippedCatalogueTest, FamilyTwoFollowsThePlotAreaAtItsEdges) {
    const SpecialSaoCase plot = Case(10314, "D2");
    EXPECT_EQ(plot.family, 2);
    EXPECT_TRUE(plot.askSurface);
    EXPECT_FALSE(plot.askArtiotita);
    EXPECT_TRUE(plot.areaChoices.empty());
    EXPECT_TRUE(plot.conditionChoices.empty());
    const struct {
        double surface;
        double value;
    } cases[] = {{-5, 0.0},   {0, 0.0},     {0.01, 0.6},   {999.99, 0.6}, {1000, 0.8},
                 {1999.99, 0.8}, {2000, 1.2}, {25000, 1.2}};
    for (const auto& c : cases) {
        const SpecialSaoOutcome outcome = ComputeSpecialSao(plot, {c.surface, 0.0, 0});
        EXPECT_DOUBLE_EQ(outcome.value, c.value) << c.surface;
        EXPECT_FALSE(outcome.surfaceMissing);
    }
    // A ticked box means nothing to a plot-area case.
    EXPECT_DOUBLE_EQ(ComputeSpecialSao(plot, {1500, 0.0, 1}).value, 0.8);
}

// Area-band cases ask no plot area: the value is read straight from the ticked band, numbered from
// 1 in order, and no tick (choice 0) gives 0 whatever the area. Area 16 with D3, for example,
// yields 1.6, 1.2, 1.0 and 0.8 for choices 1 to 4.
TEST_F(ShippedCatalogueTest, AreaBandRowsGiveTheValueOfTheTickedBand) {
    const struct {
        int asCode;
        const char* designation;
        std::vector<double> values;  // by choice 1, 2, ...
    } cases[] = {
        {16, "D3", {1.6, 1.2, 1.0, 0.8}}, {108, "D3", {0.8, 0.6}},   {377, "D3", {1.2, 0.8}},
        {421, "D3", {0.8, 0.7}},          {10074, "D5", {1.2, 0.8}},
        {10083, "D5", {1.4, 1.0, 0.6, 0.5}},
    };
    for (const auto& c : cases) {
        const SpecialSaoCase band = Case(c.asCode, c.designation);
        ASSERT_EQ(band.areaChoices.size(), c.values.size()) << c.asCode;
        EXPECT_EQ(band.areaCaption,
                  QStringLiteral("Η συνολικη επιφάνεια του οικοπέδου σε τ.μ. είναι :"));
        EXPECT_FALSE(band.askSurface) << c.asCode;
        EXPECT_DOUBLE_EQ(ComputeSpecialSao(band, {500, 0.0, 0}).value, 0.0) << "nothing ticked";
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_EQ(band.areaChoices[i].number, static_cast<int>(i) + 1);
            EXPECT_DOUBLE_EQ(
                ComputeSpecialSao(band, {0.0, 0.0, static_cast<int>(i) + 1}).value, c.values[i])
                << c.asCode << " choice " << i + 1;
        }
    }
    // Area 16's first and last band texts are the ones AreaBandTexts writes for the thresholds 100
    // to 300 above.
    const SpecialSaoCase sixteen = Case(16, "D3");
    EXPECT_EQ(sixteen.areaChoices[0].text, QStringLiteral("μικρότερη ή ίση των   100"));
    EXPECT_EQ(sixteen.areaChoices[3].text, QStringLiteral("μεγαλύτερη των   300"));
}

// At area 10116 the second band's value is 100 divided by the plot area, kept to three decimals:
// 200 m² gives 0.5, 300 m² gives 0.333, 120 m² gives 0.833, and 3334 m² gives 0.02999, rounded to
// 0.03. The other bands are fixed numbers, for D7 1.0 and 0.4.
TEST_F(ShippedCatalogueTest, TheMiddleBandOf10116IsOneHundredOverThePlotArea) {
    const struct {
        const char* designation;
        int choice;
        double surface;
        double value;
        const char* text;
    } cases[] = {
        {"D7", 2, 200, 0.5, "0,50"},     {"D7", 2, 300, 0.333, "0,333"},
        {"D7", 1, 0, 1.0, "1,00"},       {"D7", 3, 0, 0.4, "0,40"},
        {"D6", 2, 120, 0.833, "0,833"},  {"D6", 3, 0, 0.8, "0,80"},
        {"D8", 2, 3334, 0.03, "0,03"},   {"D8", 3, 0, 0.03, "0,03"},
        {"D9", 2, 1000, 0.1, "0,10"},    {"D9", 2, 400, 0.25, "0,25"},
    };
    for (const auto& c : cases) {
        const SpecialSaoOutcome outcome = Answer(10116, c.designation, c.surface, c.choice);
        EXPECT_DOUBLE_EQ(outcome.value, c.value) << c.designation << " " << c.surface;
        EXPECT_EQ(SpecialSaoText(outcome.value), QString::fromUtf8(c.text));
        EXPECT_FALSE(outcome.surfaceMissing);
    }
    // The computed band is why D7 asks for the plot area. The ticked choice, not the area, picks
    // the band: 300 m² lies above the 250 threshold, yet choice 2 still computed 100/300.
    const SpecialSaoCase d7 = Case(10116, "D7");
    EXPECT_TRUE(d7.askSurface) << "the computed band needs the plot area";
    EXPECT_EQ(d7.thresholds, (std::vector<int>{100, 250}));
    EXPECT_EQ(d7.areaChoices[1].text,
              QStringLiteral("μεγαλύτερη των   100 και μικρότερη ή ίση των   250"));

    // With the computed band ticked, a zero or negative area gives no value: the outcome is
    // flagged surfaceMissing and its value stays 0.
    for (const double missing : {0.0, -3.0}) {
        const SpecialSaoOutcome outcome = Answer(10116, "D7", missing, 2);
        EXPECT_TRUE(outcome.surfaceMissing);
        EXPECT_DOUBLE_EQ(outcome.value, 0.0);
    }
    EXPECT_EQ(SurfaceMissingMessage(), QStringLiteral("Πρέπει να δώσετε την επιφάνεια του οικοπέδου"));
}

// Condition choices need not be numbered from 1: the three at area 190 with XXXVI start at 7, and
// ticking 8 gives 0.4.
TEST_F(ShippedCatalogueTest, ConditionCasesCarryTheirTextsChoicesAndFamilies) {
    const SpecialSaoCase roman = Case(190, "XXXVI");
    EXPECT_EQ(roman.family, 9);
    EXPECT_TRUE(roman.areaChoices.empty());
    ASSERT_EQ(roman.conditionChoices.size(), 3u);
    EXPECT_EQ(roman.conditionChoices.front().number, 7);
    EXPECT_EQ(roman.conditionChoices.back().text,
              QStringLiteral("Το οικόπεδο δεν ανήκει σε καμμία από τις παραπάνω περιπτώσεις"));
    EXPECT_DOUBLE_EQ(ComputeSpecialSao(roman, {0.0, 0.0, 8}).value, 0.4);

    // Families come from the catalogue rows: 1 for the "*" case at 262 and 19 for the XXXV case
    // covering 16300.
    EXPECT_EQ(Case(262, "XII").family, 1);
    EXPECT_EQ(Case(16300, "XXXV").family, 19);

    // Texts are kept to the letter, trailing blanks included.
    const SpecialSaoCase withArtiotita = Case(512, "D4");
    // The case at 512 with D4 asks for both answers, and its second condition line keeps the
    // double blank and the trailing blank exactly as written.
    EXPECT_TRUE(withArtiotita.askArtiotita);
    EXPECT_TRUE(withArtiotita.askSurface);
    ASSERT_EQ(withArtiotita.conditionLines.size(), 3);
    EXPECT_EQ(withArtiotita.conditionLines[1],
              QStringLiteral("α)μικρότερο των 150 τμ και επιφ. ορόφων μικρότερη 120 τμ  ή "));
}

// Rows are built in memory with the line numbers they would have in a CSV after its header, all
// for area code 5. The generic D case (family 4) is listed before the D2 case (family 7), yet D25,
// whose key is D2, still gets 7, while D1 falls back to the generic case; D3 is no member type and
// area 6 has no rows, so both find nothing.
TEST(SpecialSaoCatalogueTest, ACaseOfTheTypeItselfComesBeforeTheCaseOfEveryType) {
    const auto row = [](int line, const char* kind, const char* key, int family) {
        SpecialSaoRow r;
        r.line = line;
        r.kind = QString::fromUtf8(kind);
        r.asFrom = 5;
        r.asTo = 5;
        r.key = QString::fromUtf8(key);
        r.family = family;
        return r;
    };
    SpecialSaoProblem problem;
    const std::optional<SpecialSaoCatalogue> catalogue = SpecialSaoCatalogue::FromRows(
        {row(2, "member", "D1", 0), row(3, "member", "D2", 0), row(4, "case", "D", 4),
         row(5, "case", "D2", 7)},
        &problem);
    ASSERT_TRUE(catalogue.has_value()) << problem.reason.toStdString();
    EXPECT_EQ(catalogue->find(5, QStringLiteral("D1"))->family, 4);
    EXPECT_EQ(catalogue->find(5, QStringLiteral("D25"))->family, 7);
    EXPECT_FALSE(catalogue->find(5, QStringLiteral("D3")).has_value());
    EXPECT_FALSE(catalogue->find(6, QStringLiteral("D1")).has_value());
}

// A fresh working folder holds no built catalogue, so loading by the relative name throws
// ReferenceDataError.
TEST(SpecialSaoCatalogueLoadTest, AMissingCatalogueIsAReferenceDataError) {
    const korvel::test::TemporaryWorkingFolder working;
    EXPECT_THROW(SpecialSaoCatalogue::Load(schema::SpecialSaoRelativeName()), ReferenceDataError);
}

// ---- A broken catalogue source ----

const char* const kHeader = "Kind,ASFrom,ASTo,Key,Family,Panel,Seq,Text,Threshold,Value\n";

struct Refusal {
    const char* name;
    const char* rows;  // after the header
    const char* expected;
};

const Refusal kRefusals[] = {
    {"UnknownKind", "members,5,,D1,,,,,,\n", "γραμμή 2: άγνωστο είδος γραμμής «members»"},
    {"MemberWithoutAType", "member,5,,D0,,,,,,\n", "γραμμή 2: μια γραμμή member δίνει στο Key"},
    {"RangeTurnedRound", "member,9,5,D1,,,,,,\n", "γραμμή 2: το ASTo (5) είναι μικρότερο"},
    {"FamilyOutOfRange", "member,5,,D1,,,,,,\ncase,5,,D1,20,,,,,\n",
     "γραμμή 3: η τιμή 20 της στήλης Family είναι εκτός ορίων"},
    {"CaseWithoutFamily", "member,5,,D1,,,,,,\ncase,5,,D1,,,,,,\n",
     "γραμμή 3: μια γραμμή case χρειάζεται Family"},
    {"MemberWithoutCase", "member,5,7,D1,,,,,,\ncase,5,6,D1,4,,,,,\n",
     "γραμμή 2: ο τύπος D1 του κωδικού περιοχής 7 δεν έχει περίπτωση"},
    {"CaseOutsideItsType", "member,5,,D1,,,,,,\ncase,5,,D1,4,,,,,\ncase,6,,D2,4,,,,,\n",
     "γραμμή 4: ο κωδικός περιοχής 6 δεν ανήκει σε κανέναν τύπο D2"},
    {"RomanCaseNoBlockSelects", "case,188,,XXXV,9,,,,,\n",
     "γραμμή 2: κανένα Ο.Τ. του κωδικού περιοχής 188 δεν επιλέγει τον χαρακτηρισμό «XXXV»"},
    {"OverlappingCases", "case,16201,16300,XXXV,19,,,,,\ncase,16300,16400,XXXV,19,,,,,\n",
     "γραμμή 3: η περίπτωση 16300..16400 «XXXV» επικαλύπτει την περίπτωση 16201..16300 «XXXV» "
     "της γραμμής 2"},
    {"RowOfNoCase", "case,262,,*,1,,,,,\nchoice,263,,*,,pn2,1,Ναι,,1\n",
     "γραμμή 3: δεν υπάρχει γραμμή case για την περίπτωση 263 «*»"},
    {"BandsNotRising",
     "member,5,,D3,,,,,,\ncase,5,,D3,3,,,,,\nband,5,,D3,,,1,,200,1\nband,5,,D3,,,2,,200,0.8\n"
     "band,5,,D3,,,3,,,0.6\n",
     "γραμμή 5: τα όρια των ζωνών πρέπει να αυξάνουν: 200 τ.μ. μετά από 200 τ.μ."},
    {"LastBandWithAThreshold",
     "member,5,,D3,,,,,,\ncase,5,,D3,3,,,,,\nband,5,,D3,,,1,,200,1\nband,5,,D3,,,2,,300,0.8\n",
     "γραμμή 5: η τελευταία ζώνη (κατά Seq) δεν έχει όριο"},
    {"BandWithoutValue", "member,5,,D3,,,,,,\ncase,5,,D3,3,,,,,\nband,5,,D3,,,1,,200,\n",
     "γραμμή 4: μια γραμμή band χρειάζεται Value"},
    {"NegativeValue",
     "case,262,,*,1,,,,,\nchoice,262,,*,,pn2,1,Ναι,,-0.5\n",
     "γραμμή 3: το Value -0.5 δεν είναι ούτε μη αρνητικό ούτε -1"},
    {"ValueNotANumber", "case,262,,*,1,,,,,\nchoice,262,,*,,pn2,1,Ναι,,μισό\n",
     "γραμμή 3: η τιμή «μισό» της στήλης Value δεν είναι αριθμός"},
    {"UnknownPanel", "case,262,,*,1,,,,,\nchoice,262,,*,,gb3,1,Ναι,,1\n",
     "γραμμή 3: μια επιλογή ανήκει στο «gb1» ή στο «pn2», όχι στο «gb3»"},
    {"RepeatedSeq", "case,262,,*,1,,,,,\nchoice,262,,*,,pn2,1,Ναι,,1\nchoice,262,,*,,pn2,1,Όχι,,0\n",
     "γραμμή 4: το Seq 1 υπάρχει ήδη στη γραμμή 3"},
    {"SurfaceFamilyWithChoices",
     "member,5,,D2,,,,,,\ncase,5,,D2,2,,,,,\nband,5,,D2,,,1,,1000,0.6\nband,5,,D2,,,2,,,0.8\n"
     "choice,5,,D2,,pn2,1,Ναι,,1\n",
     "γραμμή 3: η οικογένεια 2 δίνει τιμή από το εμβαδό"},
    {"SurfaceFamilyWithoutBands", "member,5,,D2,,,,,,\ncase,5,,D2,2,,,,,\n",
     "γραμμή 3: η οικογένεια 2 χρειάζεται ζώνες"},
    {"SevenAreaChoices",
     "case,262,,*,1,,,Διάλεξε,,\nchoice,262,,*,,gb1,1,α,,1\nchoice,262,,*,,gb1,2,β,,1\n"
     "choice,262,,*,,gb1,3,γ,,1\nchoice,262,,*,,gb1,4,δ,,1\nchoice,262,,*,,gb1,5,ε,,1\n"
     "choice,262,,*,,gb1,6,ζ,,1\nchoice,262,,*,,gb1,7,η,,1\n",
     "γραμμή 9: το «gb1» χωρά το πολύ 6 επιλογές"},
    {"TextTooLong",
     "case,262,,*,1,,,,,\nline,262,,*,,pn2,1,"
     "ααααααααααααααααααααααααααααααααααααααααααααααααααααααααααααααααααααααααααααααααααααααααααα"
     "αααααααααααα,,\n",
     "γραμμή 3: η τιμή"},
};

class SpecialSaoRefusal : public ::testing::TestWithParam<Refusal> {};

// The fixture source tree is copied into a temporary folder so the test can write its own
// catalogue without touching the fixture.
TEST_P(SpecialSaoRefusal, StopsTheBuildWithFileLineAndReason) {
    QTemporaryDir folder;
    const QString source = folder.path() + QStringLiteral("/source");
    const QString fixture = QStringLiteral(KORVEL_TEST_DATA_DIR "/fixtures/source");
    QDirIterator files(fixture, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = source + u'/' + QDir(fixture).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        ASSERT_TRUE(QFile::copy(file, target));
    }
    // Opening WriteOnly creates the catalogue or truncates any copied one, so the source holds
    // exactly kHeader plus this case's rows.
    QFile catalogue(source + QStringLiteral("/Rules/SpecialSAO.csv"));
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
    catalogue.write(QByteArray(kHeader) + GetParam().rows);
    catalogue.close();

    // The build must fail with an error that names the file relative to the source, then the line
    // and reason, and must leave no output folder behind.
    const BuildResult result = BuildReferenceSets(source, folder.path() + QStringLiteral("/out"));
    EXPECT_FALSE(result.ok);
    const QString expected = QStringLiteral("«Rules/SpecialSAO.csv», ") +
                             QString::fromUtf8(GetParam().expected);
    EXPECT_TRUE(result.error.startsWith(expected)) << result.error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.path() + QStringLiteral("/out")));
}

// The name generator turns each entry's name into the test's suffix, so a failing case is reported
// as, for example, UnknownKind.
INSTANTIATE_TEST_SUITE_P(BrokenCatalogues, SpecialSaoRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Builds the shipped sets first, then rebuilds into the same output from the fixture source, which
// has no catalogue. The earlier catalogue must still be there, its unchanged size taken as the
// sign it was left alone.
TEST(SpecialSaoBuildTest, ASourceWithoutTheCatalogueKeepsTheBuiltOne) {
    QTemporaryDir folder;
    const QString output = folder.path() + QStringLiteral("/out");
    ASSERT_TRUE(BuildReferenceSets(QStringLiteral(KORVEL_TEST_DATA_DIR "/../../data/refdata"), output).ok);
    const QString built = output + u'/' + schema::SpecialSaoRelativeName();
    ASSERT_TRUE(QFileInfo::exists(built));
    const QFileInfo before(built);

    const BuildResult result =
        BuildReferenceSets(QStringLiteral(KORVEL_TEST_DATA_DIR "/fixtures/source"), output);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(QFileInfo::exists(built));
    EXPECT_EQ(QFileInfo(built).size(), before.size());
}

}  // namespace
}  // namespace korvel::refdata
