#pragma once

#include <array>
#include <cstdint>
#include <optional>

// The reversible coding under which the city-block table (DBSqr) stores its rows, so that the
// file does not show road, zone and ΣΑΟ codes plainly. The builder scrambles, the readers of a
// block unscramble; both go through these functions only.
//
// Road codes (F3..F8): the code plus 7000, written as five digits with leading zeros, the last
// four digits permuted (the first stays in place), read back as a number minus 20000. Every road
// code 0..32767 has its own stored value in -20000..19999; 0 (no side) is coded like any other.
//
// Block values (F9..F33): the value plus the row's block code F2 plus a constant of the column
// group, in 16-bit arithmetic that wraps round. A side coefficient of 0 (no coefficient) is
// stored as 0 and not coded.
namespace korvel::refdata {

inline constexpr int kRoadCodeMinimum = 0;
inline constexpr int kRoadCodeMaximum = 32767;

// The stored form of a road code; nullopt for a code outside 0..32767.
std::optional<std::int16_t> ScrambleRoadCode(int roadCode);
// The road code of a stored value; nullopt for a value no road code is stored as.
std::optional<int> UnscrambleRoadCode(int stored);

// Columns of a block row by their one-based field number (F1..F33).
inline constexpr int kBlockMunicipalityField = 1;
inline constexpr int kBlockCodeField = 2;
inline constexpr int kFirstRoadField = 3;   // F3..F8
inline constexpr int kBlockZoneField = 9;   // F9, then F10..F15 side zones
inline constexpr int kFirstSideCoefficientField = 16;  // F16..F21
inline constexpr int kFirstSaoField = 22;   // F22..F33

// The stored form of the value of field `field` (9..33) of a block whose code is `blockCode`.
// The value must fit in 16 bits; nullopt when it does not, or when a side coefficient other than
// 0 would be stored as 0 and so read back as none.
std::optional<std::int16_t> ScrambleBlockValue(int field, int value, int blockCode);
// The value of field `field` (9..33) stored as `stored` in the block `blockCode`.
int UnscrambleBlockValue(int field, int stored, int blockCode);

using BlockFields = std::array<int, 33>;  // F1..F33 at [0]..[32]

// A whole block row: plain to stored (nullopt when a value cannot be stored, `badField` then
// names the one-based field) and stored to plain.
std::optional<BlockFields> ScrambleBlockRow(const BlockFields& plain, int* badField = nullptr);
BlockFields UnscrambleBlockRow(const BlockFields& stored);

}  // namespace korvel::refdata
