/*
 * Tests the conversion between QString and the single-byte code page 1253 through ToCp1253 and
 * FromCp1253. Greek text round-trips at one byte per character, chosen characters map to fixed
 * bytes, and every defined byte encodes back to itself. A character the page lacks becomes '?',
 * and an undefined byte decodes to the replacement character.
 */
#include "common/Codepage1253.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(Codepage1253Test, GreekTextRoundTrips) {
    const QString text = QStringLiteral("Αθήνα, Πειραιάς ΐΰ ΆΈΉΊΌΎΏ ϊϋ 1.234,50 € «Οδός»");
    const QByteArray bytes = ToCp1253(text);
    // Every character in the literal lies in the Basic Multilingual Plane, so the QString size
    // equals the character count and must equal the byte count.
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(FromCp1253(bytes), text);
}

TEST(Codepage1253Test, UsesTheCodePagesBytes) {
    EXPECT_EQ(ToCp1253(QStringLiteral("€")), QByteArray("\x80"));
    EXPECT_EQ(ToCp1253(QStringLiteral("Ά")), QByteArray("\xA2"));
    EXPECT_EQ(ToCp1253(QStringLiteral("Α")), QByteArray("\xC1"));
    EXPECT_EQ(ToCp1253(QStringLiteral("ά")), QByteArray("\xDC"));
    EXPECT_EQ(ToCp1253(QStringLiteral("ς")), QByteArray("\xF2"));
    EXPECT_EQ(ToCp1253(QStringLiteral("ώ")), QByteArray("\xFE"));
    EXPECT_EQ(ToCp1253(QStringLiteral("Az 09")), QByteArray("Az 09"));
}

TEST(Codepage1253Test, EveryDefinedByteRoundTrips) {
    // Each byte is decoded alone, so a decode that depended on a neighbouring byte would show up
    // here as a size other than one.
    for (int byte = 0; byte < 256; ++byte) {
        const char raw = static_cast<char>(byte);
        const QString decoded = FromCp1253(&raw, 1);
        ASSERT_EQ(decoded.size(), 1);
        // A byte that decodes to the replacement character has no character of its own to encode
        // back, so it is left out of the round trip.
        if (decoded[0] == QChar(QChar::ReplacementCharacter)) {
            continue;
        }
        EXPECT_EQ(ToCp1253(decoded), QByteArray(1, raw)) << "byte " << byte;
    }
}

TEST(Codepage1253Test, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(ToCp1253(QStringLiteral("a中b")), QByteArray("a?b"));
    EXPECT_EQ(ToCp1253(QString(QChar(0x03A2))), QByteArray("?"));
    EXPECT_EQ(FromCp1253(QByteArray("\xAA")), QString(QChar(QChar::ReplacementCharacter)));
}

}  // namespace
}  // namespace korvel
