/*
 * Converts DBSqr block rows between their plain values and the 16-bit forms stored in the table.
 * Fields before the road fields pass through plain. Road codes go through a fixed five-digit
 * permutation between two offsets. The remaining fields are shifted by the row's block code plus a
 * per-column constant, wrapping at 16 bits. ScrambleBlockRow reports the first field that cannot
 * be stored, while UnscrambleBlockRow never fails and reads an unmappable road code as 0.
 */
#include "refdata/Scrambling.h"

namespace korvel::refdata {
namespace {

constexpr int kRoadOffset = 7000;
constexpr int kRoadStoredOffset = -20000;
// Digit places of the five-digit form (0 = ten-thousands): stored place i takes plain place
// kRoadPermutation[i]. The first digit stays, so the scrambled numbers keep within 0..39999.
constexpr std::array<int, 5> kRoadPermutation{0, 3, 1, 4, 2};

constexpr int kZoneConstant = 8311;             // F9..F15
constexpr int kSideCoefficientConstant = 16411;  // F16..F21
constexpr int kSaoConstant = 5003;              // F22..F33

// Keeps the lowest five decimal digits, most significant first: 123 gives {0,0,1,2,3}. Callers
// keep the number within 0..99999.
std::array<int, 5> Digits(int number) {
    std::array<int, 5> digits{};
    for (int place = 4; place >= 0; --place) {
        digits[place] = number % 10;
        number /= 10;
    }
    return digits;
}

int Number(const std::array<int, 5>& digits) {
    int number = 0;
    for (const int digit : digits) {
        number = number * 10 + digit;
    }
    return number;
}

int ColumnConstant(int field) {
    if (field < kFirstSideCoefficientField) {
        return kZoneConstant;
    }
    if (field < kFirstSaoField) {
        return kSideCoefficientConstant;
    }
    return kSaoConstant;
}

bool IsSideCoefficient(int field) {
    return field >= kFirstSideCoefficientField && field < kFirstSaoField;
}

std::int16_t Wrap16(long long value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

bool Fits16(long long value) { return value >= -32768 && value <= 32767; }

}  // namespace

std::optional<std::int16_t> ScrambleRoadCode(int roadCode) {
    if (roadCode < kRoadCodeMinimum || roadCode > kRoadCodeMaximum) {
        return std::nullopt;
    }
    // Taking a road code of 1234, if in range: 1234 + 7000 is 8234, digits 0,8,2,3,4. Taking
    // places 0,3,1,4,2 gives 03842, and 3842 − 20000 stores −16158.
    const std::array<int, 5> plain = Digits(roadCode + kRoadOffset);
    std::array<int, 5> stored{};
    for (int place = 0; place < 5; ++place) {
        stored[place] = plain[kRoadPermutation[place]];
    }
    return static_cast<std::int16_t>(Number(stored) + kRoadStoredOffset);
}

std::optional<int> UnscrambleRoadCode(int stored) {
    const int scrambled = stored - kRoadStoredOffset;
    // Values beyond five digits, or that reverse to a code out of range below, are no stored road
    // code and give nullopt.
    if (scrambled < 0 || scrambled > 99999) {
        return std::nullopt;
    }
    const std::array<int, 5> digits = Digits(scrambled);
    std::array<int, 5> plain{};
    for (int place = 0; place < 5; ++place) {
        plain[kRoadPermutation[place]] = digits[place];
    }
    const int roadCode = Number(plain) - kRoadOffset;
    if (roadCode < kRoadCodeMinimum || roadCode > kRoadCodeMaximum) {
        return std::nullopt;
    }
    return roadCode;
}

std::optional<std::int16_t> ScrambleBlockValue(int field, int value, int blockCode) {
    if (!Fits16(value) || !Fits16(blockCode)) {
        return std::nullopt;
    }
    // A zero side coefficient is stored as 0 and read back as 0 without the key, so 0 cannot also
    // stand for a coded non-zero value; such values are refused below.
    if (IsSideCoefficient(field) && value == 0) {
        return std::int16_t{0};
    }
    const std::int16_t stored =
        Wrap16(static_cast<long long>(value) + blockCode + ColumnConstant(field));
    if (IsSideCoefficient(field) && stored == 0) {
        return std::nullopt;
    }
    return stored;
}

int UnscrambleBlockValue(int field, int stored, int blockCode) {
    if (IsSideCoefficient(field) && stored == 0) {
        return 0;
    }
    // Subtracting with the same wrap undoes the addition for any 16-bit value: 8319 − 5 − 8311
    // gives 3.
    return Wrap16(static_cast<long long>(stored) - blockCode - ColumnConstant(field));
}

std::optional<BlockFields> ScrambleBlockRow(const BlockFields& plain, int* badField) {
    BlockFields stored = plain;
    const int blockCode = plain[kBlockCodeField - 1];
    for (int field = 1; field <= 33; ++field) {
        const int value = plain[field - 1];
        std::optional<int> coded;
        if (field < kFirstRoadField) {
            coded = Fits16(value) ? std::optional<int>(value) : std::nullopt;
        } else if (field < kBlockZoneField) {
            coded = ScrambleRoadCode(value);
        } else {
            coded = ScrambleBlockValue(field, value, blockCode);
        }
        if (!coded) {
            // badField gets the 1-based number of the first field that cannot be stored, and the
            // row is rejected whole.
            if (badField != nullptr) {
                *badField = field;
            }
            return std::nullopt;
        }
        stored[field - 1] = *coded;
    }
    return stored;
}

BlockFields UnscrambleBlockRow(const BlockFields& stored) {
    BlockFields plain = stored;
    const int blockCode = stored[kBlockCodeField - 1];
    for (int field = kFirstRoadField; field < kBlockZoneField; ++field) {
        plain[field - 1] = UnscrambleRoadCode(stored[field - 1]).value_or(0);
    }
    for (int field = kBlockZoneField; field <= 33; ++field) {
        plain[field - 1] = UnscrambleBlockValue(field, stored[field - 1], blockCode);
    }
    return plain;
}

}  // namespace korvel::refdata
