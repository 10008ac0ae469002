/*
 * Checks the fixed-size details image that worksheets of types 1 to 5 write on captureSheet and
 * read back on showSheet. FilledSheet fills every kind of field, then replays and recalculates;
 * the round trip rereads the captured bytes into a fresh sheet and compares both the bytes and the
 * shown values. Texts sit length-prefixed at fixed offsets, which the tests read straight from the
 * bytes. Other tests check that a parking sheet leaves bytes it doesn't use alone, that short,
 * long or damaged blobs are read within bounds, and that long texts are cut to their room.
 */
#include "SheetTestSupport.h"

#include "common/Codepage1253.h"
#include "sheets/DetailsImage.h"
#include "sheets/SheetRecord.h"

#include <gtest/gtest.h>

namespace korvel::sheets {
namespace {

// A worksheet of each type with every kind of field filled in.
std::unique_ptr<SheetModel> FilledSheet(int entType) {
    // The image stores this date as calcDate; the round trip reads it back into a sheet made with
    // an empty date.
    auto sheet = CreateSheetModel(entType, QStringLiteral("2023/04/05"));
    sheet->description = QStringLiteral("Διαμέρισμα Πατησίων");
    sheet->owner.code = 17;
    sheet->owner.surname = QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ");
    sheet->owner.afm = QStringLiteral("123456789");
    sheet->owner.city = QStringLiteral("ΑΘΗΝΑ 11111");
    sheet->owner.share = QStringLiteral("1/3");
    sheet->owner.kind = 1;
    sheet->owner.birthDate = QStringLiteral("1950/06/01");
    sheet->location.municipality = QStringLiteral("ΑΘΗΝΑΙΩΝ");
    // Values set here are looked for at fixed offsets in KnownOffsetsHoldTheirTexts, for example
    // ΟΔΟΣ 6 in slot 4 and Ζ12 in row 3.
    sheet->location.otherStreets[4] = QStringLiteral("ΟΔΟΣ 6");
    sheet->location.blockCode = QStringLiteral("1234");
    sheet->history[3].texts[CoefficientColumn::Zone] = QStringLiteral("Ζ12");
    sheet->history[0].texts[CoefficientColumn::K] = QStringLiteral("0,9");
    // 4711 is read back as an int32 at offset 46.
    sheet->locationState.setAreaCode(4711);
    sheet->locationState.setMunicipality(QStringLiteral("ΑΘΗΝΑΙΩΝ"));
    sheet->locationState.setStreetNumber(QStringLiteral("12"));
    sheet->frontage.tick(QStringLiteral("D2"));
    sheet->frontage.tick(QStringLiteral("O7"));
    sheet->working.zonePrice.set(2100);
    sheet->working.se.set(1.2);
    sheet->working.tsao.set(1.6);
    sheet->working.to.set(250);
    sheet->working.so.set(1);
    sheet->working.k.set(0.9);
    sheet->basikosEnfia = QStringLiteral("12,00");
    // Types 4 and 5 share the default branch; the loops in the tests cover 1 through 5.
    switch (entType) {
        case 1:
            test::Enter(*sheet, {{"rgProsopsi2", true},
                                 {"cbMonokatoikia", true},
                                 {"edOrofos", "3"},
                                 {"edEpifaneia", 95.5},
                                 {"edAdeiaDate", "2001/02/03"},
                                 {"cbApoperatosi", 4},
                                 {"edEpifTotalKtismata", 300.0}});
            break;
        case 2:
            test::Enter(*sheet, {{"rgProsopsi6", true},
                                 {"cbSinidioktisia", true},
                                 {"edOrofos", "0"},
                                 {"edMikosPros", 4.0},
                                 {"edEpifaneia", 120.0},
                                 {"edPatari", 10.0},
                                 {"cbEidikes", 2}});
            break;
        case 3:
            test::Enter(*sheet, {{"rgProsopsi1", true},
                                 {"cbProsopsi4", true},
                                 {"rgYpoloipo3", true},
                                 {"edEpifaneia", 400.0},
                                 {"edH2EpifIso", 50.0},
                                 {"edAeras", "250"},
                                 {"cbEidikes", 5}});
            break;
        default:
            test::Enter(*sheet, {{"rgThesi3", true},
                                 {"rgKataskevi3", true},
                                 {"cbSinidioktisia", true},
                                 {"edEpifaneia", 12.5},
                                 {"edAdeiaDate", "1999/09/09"},
                                 {"edDapani", 100.0}});
            break;
    }
    // Same order as Reopened: coefficients replayed before the sheet is recalculated.
    sheet->replayCoefficients();
    sheet->recalculateSheet();
    return sheet;
}

TEST(DetailsImageTest, EverySheetTypeRoundTrips) {
    for (int entType = 1; entType <= 5; ++entType) {
        const auto original = FilledSheet(entType);
        SheetRecord record;
        original->captureSheet(record);
        EXPECT_EQ(record.entType, entType);

        // Through the stored bytes, as a read row gives them.
        SheetRecord reread;
        // Only entType, the description and the raw bytes are carried over, and the bytes pass
        // through a QByteArray, so nothing but the stored image reaches the new sheet.
        reread.entType = record.entType;
        reread.entypoDescr = record.entypoDescr;
        reread.details.assign(record.details.toByteArray());
        // Made with no date, so the calcDate compared below can only have come from the image.
        auto shown = CreateSheetModel(entType, QString());
        shown->showSheet(reread);
        SheetRecord again;
        shown->captureSheet(again);
        // The image captured from the reopened sheet must equal the first one byte for byte.
        EXPECT_EQ(again.details, record.details) << "sheet " << entType;

        EXPECT_EQ(shown->description, original->description);
        EXPECT_EQ(shown->calcDate, original->calcDate);
        EXPECT_EQ(shown->owner.share, original->owner.share);
        EXPECT_EQ(shown->owner.kind, 1);
        EXPECT_EQ(shown->owner.age.value(), original->owner.age.value());
        EXPECT_EQ(shown->locationState, original->locationState);
        EXPECT_EQ(shown->frontage.flags(), original->frontage.flags());
        EXPECT_EQ(shown->working.se.value(), 1.2);
        EXPECT_EQ(shown->lbAntikeimenikiAxia, original->lbAntikeimenikiAxia);
        EXPECT_DOUBLE_EQ(shown->axia.value(), original->axia.value());
        // Coefficients are numbered from 1 up to coefficientCount, named edSynt1, edSynt2 and so
        // on in the failure text.
        for (int n = 1; n <= original->coefficientCount(); ++n) {
            EXPECT_EQ(shown->coefficient(n).field.text(), original->coefficient(n).field.text())
                << "sheet " << entType << " edSynt" << n;
        }
        // Replaying the reopened sheet gives the same results.
        shown->replayCoefficients();
        shown->recalculateSheet();
        EXPECT_EQ(shown->lbAntikeimenikiAxia, original->lbAntikeimenikiAxia) << entType;
        EXPECT_EQ(shown->lbKyriosForos, original->lbKyriosForos) << entType;
    }
}

// The text of a length-prefixed field straight from the bytes.
QString RawText(const SheetRecord& record, int offset) {
    const QByteArray bytes = record.details.toByteArray();
    // The length byte is read as unsigned, so a byte of 0xC8 gives 200 characters rather than −56.
    return FromCp1253(bytes.constData() + offset + 1, static_cast<unsigned char>(bytes[offset]));
}

TEST(DetailsImageTest, KnownOffsetsHoldTheirTexts) {
    const struct {
        int entType;
        int offset;
        const char* field;
    } cases[] = {
        {1, 2261, "edOrofos"},       {1, 2373, "cbApoperatosi"},
        {1, 2389, "edSynt1"},        {1, 2741, "edEpifTotalKtismata"},
        {2, 2261, "edOrofos"},       {2, 2421, "edSynt1"},
        {3, 2293, "cbEidikes"},      {3, 2421, "edAeras"},
        {3, 2597, "edSynt11"},       {3, 2613, "edAxia"},
        {4, 2357, "edSynt1"},        {4, 2501, "edSynt10"},
        {5, 2405, "edSynt4"},        {5, 2501, "edSynt10"},
        {5, 2533, "edAxiameridioy"},
    };
    for (const auto& c : cases) {
        const auto sheet = FilledSheet(c.entType);
        SheetRecord record;
        sheet->captureSheet(record);
        const QString name = QString::fromLatin1(c.field);
        QString expected;
        // The expected text comes from the field's kind: a number field's text, a list choice as
        // its decimal position, otherwise the text field.
        if (NumberField* number = sheet->numberField(name)) {
            expected = number->text();
        } else if (int* choice = sheet->choiceField(name)) {
            expected = QString::number(*choice);
        } else {
            expected = *sheet->textField(name);
        }
        EXPECT_EQ(RawText(record, c.offset), expected) << c.entType << " " << c.field;
    }
    const auto residence = FilledSheet(1);
    SheetRecord record;
    residence->captureSheet(record);
    // Fixed offsets of a residence sheet holding values set in FilledSheet, each a length byte
    // followed by Cp1253 text.
    EXPECT_EQ(RawText(record, 1722), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"));
    EXPECT_EQ(RawText(record, 1970), QStringLiteral("1/3"));
    EXPECT_EQ(RawText(record, 1982), QStringLiteral("1950/06/01"));
    EXPECT_EQ(RawText(record, 762 + 2 * 51), QStringLiteral("ΑΘΗΝΑΙΩΝ"));
    EXPECT_EQ(RawText(record, 1079 + 4 * 51), QStringLiteral("ΟΔΟΣ 6"));
    EXPECT_EQ(RawText(record, 3093), QStringLiteral("Ζ12"));
    EXPECT_EQ(RawText(record, 1334 + 7 * 16), QStringLiteral("0,9"));
    EXPECT_EQ(RawText(record, 3279 + 3 * 26), QStringLiteral("1234"));
    EXPECT_EQ(RawText(record, 3383), QStringLiteral("2023/04/05"));
    EXPECT_EQ(RawText(record, 3394), residence->lbAntikeimenikiAxia);
    EXPECT_EQ(RawText(record, 46 + 106), QStringLiteral("ΑΘΗΝΑΙΩΝ"));
    // Integers set in FilledSheet: area code 4711, owner code 17 and owner kind 1.
    EXPECT_EQ(record.details.int32(46), 4711);
    EXPECT_EQ(record.details.int32(1718), 17);
    EXPECT_EQ(record.details.int32(1978), 1);
    EXPECT_TRUE(record.details.flag(2034));       // rgProsopsi2
    EXPECT_TRUE(record.details.flag(2033 + 13));  // cbMonokatoikia
    EXPECT_TRUE(record.details.flag(3253 + 5));   // D2
    EXPECT_TRUE(record.details.flag(3253 + 17));  // O7
}

TEST(DetailsImageTest, ParkingLeavesItsUnusedPlacesAlone) {
    const auto sheet = FilledSheet(5);
    SheetRecord record;
    // Bytes are planted where a parking sheet stores nothing; 2389 is where a residence keeps
    // edSynt1. Capturing into the same record must leave them as they were.
    record.details.setBytes(2038, 2, QByteArray("\x07\x07", 2));
    record.details.setText(2389, 15, QStringLiteral("κράτησε"));
    sheet->captureSheet(record);
    EXPECT_EQ(record.details.bytes(2038, 2), QByteArray("\x07\x07", 2));
    EXPECT_EQ(record.details.text(2389, 15), QStringLiteral("κράτησε"));
    EXPECT_TRUE(record.details.flag(2035));  // rgThesi3
    EXPECT_TRUE(record.details.flag(2042));  // rgKataskevi3
}

TEST(DetailsImageTest, DamagedImagesAreReadSafely) {
    // A short blob clears the rest of the image: nothing of the sheet read before stays.
    DetailsImage image;
    // Set first so the test can show that assigning a new blob drops it.
    image.setText(3383, 10, QStringLiteral("2020/01/01"));
    image.assign(QByteArray(100, '\x01'));
    EXPECT_EQ(image.calcDate(), QString());
    // Four 0x01 bytes read as one int32 give 0x01010101; the image is zero-filled after the 100
    // given bytes.
    EXPECT_EQ(image.int32(0), 0x01010101);
    EXPECT_EQ(image.toByteArray(), QByteArray(100, '\x01') + QByteArray(kDetailsSize - 100, '\0'));

    // Length bytes beyond their room are cut to it; nothing past the image is touched.
    QByteArray damaged(kDetailsSize + 50, '\xFF');
    image.assign(damaged);
    EXPECT_EQ(image.toByteArray().size(), kDetailsSize);
    // A text whose length byte says 255 is cut to its room of 15.
    EXPECT_EQ(image.text(3394 + 32, 15).size(), 15);
    // A room that would run past the end of the image reads as empty, and an int32 crossing the
    // end reads as 0.
    EXPECT_TRUE(image.text(kDetailsSize - 5, 15).isEmpty());
    EXPECT_EQ(image.int32(kDetailsSize - 2), 0);
    // Writes that start before or run past the image carry no expectation; the test only needs
    // them to return.
    image.setText(kDetailsSize - 3, 15, QStringLiteral("έξω"));
    image.setInt32(-1, 5);

    for (int entType = 1; entType <= 5; ++entType) {
        SheetRecord record;
        record.details = image;
        auto sheet = CreateSheetModel(entType, QString());
        sheet->showSheet(record);
        sheet->replayCoefficients();
        sheet->recalculateSheet();
        // After showing the damaged image, each type keeps the owner kind at 4 or less and the
        // date at 10 characters or fewer.
        EXPECT_LE(sheet->owner.kind, 4);
        EXPECT_LE(sheet->calcDate.size(), 10);
    }
}

TEST(DetailsImageTest, TextsAreCutToTheirRoom) {
    auto sheet = CreateSheetModel(1, QStringLiteral("2023/01/01"));
    // 60 Ω for a 40-character room, 70 Α for a 50-character description.
    sheet->owner.surname = QString(60, u'Ω');
    sheet->description = QString(70, u'Α');
    sheet->lbAntikeimenikiAxia = QStringLiteral("123.456.789,00 €");
    SheetRecord record;
    sheet->captureSheet(record);
    EXPECT_EQ(record.details.ownerSurname(), QString(40, u'Ω'));
    EXPECT_EQ(record.entypoDescr.size(), 50);
    // The result room holds 15 characters, so of the 16 in 123.456.789,00 € the euro sign is
    // dropped and the space before it kept.
    EXPECT_EQ(record.details.result(0), QStringLiteral("123.456.789,00 "));
}

}  // namespace
}  // namespace korvel::sheets
