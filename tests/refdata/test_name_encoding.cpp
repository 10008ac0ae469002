// The stored form of street names and of block rows: both codings must read back exactly what
// was written, and the stored alphabet must keep the order of the plain one.

#include "refdata/NameEncoding.h"
#include "refdata/Scrambling.h"

#include <gtest/gtest.h>

#include <set>

namespace korvel::refdata {
namespace {

// Equal lengths let each plain character map to the stored character at the same index, and
// distinct stored characters keep that mapping reversible. The apostrophe lies outside both
// alphabets and has its own pair of constants.
TEST(NameEncoding, AlphabetsAreEqualLengthDistinctAndFreeOfLatinC) {
    const QString plain = PlainNameAlphabet();
    const QString stored = StoredNameAlphabet();
    ASSERT_EQ(plain.size(), stored.size());
    EXPECT_FALSE(stored.contains(u'C'));
    EXPECT_EQ(std::set<QChar>(stored.begin(), stored.end()).size(),
              static_cast<size_t>(stored.size()));
    EXPECT_FALSE(stored.contains(kStoredApostrophe));
    EXPECT_FALSE(plain.contains(kPlainApostrophe));
    // Only this minimum is required; the plain alphabet may hold further characters.
    for (const QChar required : QStringLiteral(" 0123456789.-ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ")) {
        EXPECT_TRUE(plain.contains(required)) << QString(required).toStdString();
    }
}

TEST(NameEncoding, StreetNamesReadBackUnchangedAndKeepTheirLength) {
    // The names cover abbreviations, an apostrophe, digits only, quotes, brackets and punctuation,
    // and the empty string, which must encode to an empty string.
    const QString names[] = {
        QStringLiteral("ΕΘΝΙΚΗΣ ΑΝΤΙΣΤΑΣΕΩΣ"),  QStringLiteral("28ΗΣ ΟΚΤΩΒΡΙΟΥ"),
        QStringLiteral("Λ. ΒΑΣ. ΣΟΦΙΑΣ"),       QStringLiteral("Κ' ΠΑΡΟΔΟΣ ΑΓ. ΝΙΚΟΛΑΟΥ"),
        QStringLiteral("ΠΛ. ΚΟΡΑΗ (ΠΕΖΟΔΡΟΜΟΣ)"), QStringLiteral("125"),
        QStringLiteral("\"ΑΡΓΩ\" & ΨΥΧΗ/ΩΡΑ, 3-5"), QString()};
    for (const QString& name : names) {
        const QString stored = EncodeName(name);
        EXPECT_EQ(stored.size(), name.size());
        EXPECT_FALSE(stored.contains(u'C'));
        EXPECT_EQ(DecodeName(stored), name) << name.toStdString();
        EXPECT_TRUE(IsEncodableName(name));
    }
    // The apostrophe maps to its own stored constant rather than through the alphabets.
    EXPECT_EQ(EncodeName(QStringLiteral("'")), QString(kStoredApostrophe));
    // Without this check an identity coding would pass every round trip above.
    EXPECT_NE(EncodeName(QStringLiteral("ΟΔΟΣ")), QStringLiteral("ΟΔΟΣ"));
}

TEST(NameEncoding, StoredNamesSortLikeThePlainNames) {
    const QString plain = PlainNameAlphabet();
    // Each adjacent pair of the plain alphabet must stay in order once encoded, so the plain
    // alphabet is listed in sort order and stored names compare like plain ones. The street pair
    // below first differs at Ο against Ω.
    for (qsizetype i = 0; i + 1 < plain.size(); ++i) {
        EXPECT_LT(EncodeName(plain.mid(i, 1)), EncodeName(plain.mid(i + 1, 1)));
    }
    EXPECT_LT(EncodeName(QStringLiteral("ΑΓΙΟΥ ΙΩΑΝΝΟΥ")), EncodeName(QStringLiteral("ΑΓΙΩΝ ΠΑΝΤΩΝ")));
}

TEST(NameEncoding, CharactersOutsideTheAlphabetAreNamed) {
    QChar offending;
    // The out-parameter receives the first character outside the alphabet: the lower-case δ here,
    // and the Latin M, which comes before the Latin A, below.
    EXPECT_FALSE(IsEncodableName(QStringLiteral("Οδός"), &offending));
    EXPECT_EQ(offending, u'δ');
    EXPECT_FALSE(IsEncodableName(QStringLiteral("MAIN ST"), &offending));
    EXPECT_EQ(offending, u'M');
}

TEST(RoadCodeScrambling, EveryRoadCodeHasItsOwnStoredValue) {
    std::set<int> seen;
    // Every code in the closed range must scramble to an int16 that no other code uses and
    // unscramble back, so the mapping is one-to-one over the whole range.
    for (int code = kRoadCodeMinimum; code <= kRoadCodeMaximum; ++code) {
        const std::optional<std::int16_t> stored = ScrambleRoadCode(code);
        ASSERT_TRUE(stored) << code;
        ASSERT_TRUE(seen.insert(*stored).second) << "two codes stored as " << *stored;
        ASSERT_EQ(UnscrambleRoadCode(*stored), code);
    }
    EXPECT_NE(*ScrambleRoadCode(1234), 1234);
}

TEST(RoadCodeScrambling, CodesOutsideTheRangeAreRefused) {
    // Refusal is an empty optional in both directions.
    EXPECT_FALSE(ScrambleRoadCode(-1));
    EXPECT_FALSE(ScrambleRoadCode(32768));
    EXPECT_FALSE(UnscrambleRoadCode(-30000));
}

TEST(BlockValueScrambling, ValuesReadBackForEveryColumnGroupAndBlockCode) {
    const int blockCodes[] = {0, 1, 17, 2941, 16000, 30000, 32767};
    const int values[] = {-9999, -1512, -1, 0, 1, 100, 135, 4711, 32767, -32768};
    // The coding depends on both field and block, so every field from kBlockZoneField to 33 is
    // tried against block codes and values up to the 16-bit limits.
    for (int field = kBlockZoneField; field <= 33; ++field) {
        for (const int block : blockCodes) {
            for (const int value : values) {
                const std::optional<std::int16_t> stored = ScrambleBlockValue(field, value, block);
                if (!stored) {
                    // Only a side coefficient that would read back as "none" may be refused.
                    EXPECT_TRUE(field >= kFirstSideCoefficientField && field < kFirstSaoField);
                    continue;
                }
                EXPECT_EQ(UnscrambleBlockValue(field, *stored, block), value)
                    << "F" << field << " block " << block << " value " << value;
            }
        }
    }
}

TEST(BlockValueScrambling, NoSideCoefficientIsStoredAsZeroAndOthersNeverAre) {
    // For every seventh block code, 0 in field 16 is stored as 0 and no other value ever is, so a
    // stored 0 there can only mean no coefficient.
    for (int block = 0; block <= 32767; block += 7) {
        EXPECT_EQ(ScrambleBlockValue(16, 0, block), std::int16_t{0});
        for (const int value : {-9999, -1512, 1, 100, 9999}) {
            const std::optional<std::int16_t> stored = ScrambleBlockValue(16, value, block);
            ASSERT_TRUE(stored);
            EXPECT_NE(*stored, 0);
        }
    }
    // Field 21 reads a stored 0 back as 0.
    EXPECT_EQ(UnscrambleBlockValue(21, 0, 500), 0);
    EXPECT_NE(UnscrambleBlockValue(22, 0, 500), 0);  // a stored 0 is a real ΣΑΟ code there
}

TEST(BlockValueScrambling, WholeRowsReadBackAndValuesOutside16BitsAreRefused) {
    BlockFields plain{};
    for (int field = 1; field <= 33; ++field) {
        // Each field gets three times its number before three are overridden, so every column
        // carries a distinct plain value.
        plain[field - 1] = field * 3;
    }
    plain[1] = 2941;   // block code
    plain[15] = -1512;  // F16: two ΣΕ values on an axis
    plain[16] = 0;      // F17: no side coefficient
    int badField = 0;
    const std::optional<BlockFields> stored = ScrambleBlockRow(plain, &badField);
    ASSERT_TRUE(stored);
    // The first two fields are stored plain, while the third is not.
    EXPECT_EQ((*stored)[0], plain[0]);
    EXPECT_EQ((*stored)[1], plain[1]);
    EXPECT_NE((*stored)[2], plain[2]);
    EXPECT_EQ(UnscrambleBlockRow(*stored), plain);

    BlockFields tooLarge = plain;
    // badField is 1-based: index 24 is reported as 25, and index 4 below as 5.
    tooLarge[24] = 40000;
    EXPECT_FALSE(ScrambleBlockRow(tooLarge, &badField));
    EXPECT_EQ(badField, 25);
    BlockFields negativeRoad = plain;
    negativeRoad[4] = -3;
    EXPECT_FALSE(ScrambleBlockRow(negativeRoad, &badField));
    EXPECT_EQ(badField, 5);
}

}  // namespace
}  // namespace korvel::refdata
