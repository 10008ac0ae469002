// Number and date parsing: the texts a user types into number, date and tax-number fields, and
// the calculator's text fields, read and shown back in the system's formats.

#include "FuzzSupport.h"

#include "common/Codepage1253.h"
#include "common/Dates.h"
#include "common/NumberField.h"
#include "common/NumberFormat.h"
#include "common/TaxNumber.h"
#include "common/TextRoutines.h"

#include <cmath>

using namespace korvel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    // The same bytes as typed text (UTF-8, damaged sequences included) and as a stored
    // code page 1253 text.
    const QString text = QString::fromUtf8(bytes);
    const QString stored = FromCp1253(bytes);
    KORVEL_FUZZ_CHECK(stored.size() == bytes.size());
    // Every byte the code page defines comes back as it was stored (an undefined byte reads as
    // U+FFFD, which has no byte of its own).
    if (!stored.contains(QChar(0xFFFD))) {
        KORVEL_FUZZ_CHECK(FromCp1253(ToCp1253(stored)) == stored);
    }

    for (const QString& input : {text, stored}) {
        if (const std::optional<double> number = ParseNumber(input)) {
            for (int decimals = 0; decimals <= 4; ++decimals) {
                const QString shown = FormatNumber(*number, decimals);
                if (std::isfinite(*number)) {
                    KORVEL_FUZZ_CHECK(!shown.isEmpty());
                }
                RoundToField(*number, decimals);
                TrimTrailingZeros(shown, decimals);
            }
            FormatMoney(*number);
        }
        ParseInteger(input);
        FloatFieldValue(input);
        for (int decimals = 0; decimals <= 4; ++decimals) {
            const std::optional<NumberFieldState> left = LeaveFloatField(input, decimals);
            if (left && !left->text.isEmpty()) {
                // What a field shows after it is left can be read again.
                KORVEL_FUZZ_CHECK(LeaveFloatField(left->text, decimals).has_value());
            }
            TypeAndLeaveFloatField(input, decimals);
        }
        QString typed;
        for (const QChar key : input) {
            if (const std::optional<QChar> accepted = FloatFieldKey(key, typed)) {
                typed.append(*accepted);
            }
        }
        SwapDateOrder(input);
        NormaliseDate(input);
        const qsizetype half = input.size() / 2;
        BuildingAge(input.left(half), input.mid(half));
        BuildingAge(NormaliseDate(input.left(half)), NormaliseDate(input.mid(half)));
        IsValidAFM(input);
        GroupThousands(input);
        RemoveDots(input);
        GreekUpperText(input);
        TextBeforeStar(input);
    }
    return 0;
}
