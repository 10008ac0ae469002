#pragma once

#include "sheets/FixedBlock.h"

// The Details image: the fixed 3442-byte record of a saved worksheet that the sheet store keeps
// in its Details column and that the lists and printouts read. Numbers are kept as the texts the
// worksheet shows.
namespace korvel::sheets {

inline constexpr int kDetailsSize = 3442;

// Where each part of the image lies.
namespace details {
inline constexpr int kTaxOffice = 0;       // text 40, not written by the worksheets
inline constexpr int kYear = 41;           // text 4, not written by the worksheets
inline constexpr int kLocationState = 46;  // 716 bytes
inline constexpr int kLocationStateSize = 716;
inline constexpr int kAreaNames = 762;      // 5 × text 50: region .. settlement
inline constexpr int kMainStreet = 1017;    // text 50
inline constexpr int kStreetNumber = 1068;  // text 10
inline constexpr int kOtherStreets = 1079;  // 5 × text 50: 2nd to 6th street of the block
inline constexpr int kHistory2015 = 1334;   // 8 × text 15 per period
inline constexpr int kHistory2016 = 1462;
inline constexpr int kHistory2018 = 1590;
inline constexpr int kHistory2022 = 3093;
inline constexpr int kOwnerCode = 1718;        // 32-bit
inline constexpr int kOwnerSurname = 1722;     // text 40
inline constexpr int kOwnerFirstName = 1763;   // text 15
inline constexpr int kOwnerFatherName = 1779;  // text 15
inline constexpr int kOwnerAfm = 1795;         // text 12
inline constexpr int kOwnerAddress = 1808;     // text 40
inline constexpr int kOwnerCity = 1849;        // text 40
inline constexpr int kShareText = 1970;        // text 7
inline constexpr int kOwnershipKind = 1978;    // 32-bit
inline constexpr int kBirthDate = 1982;        // text 10, "YYYY/MM/DD"
inline constexpr int kUsufructAge = 1993;      // 32-bit
inline constexpr int kTenths = 1997;           // 32-bit
inline constexpr int kOwnerValue = 2001;       // text 15, value of the whole property
inline constexpr int kOwnerShareValue = 2017;  // text 15, value of the owner's share
inline constexpr int kFlagArea = 2033;         // 20 flags
inline constexpr int kFlagAreaSize = 20;
inline constexpr int kWorkingCoefficients = 2133;  // 8 × text 15
inline constexpr int kValueArea = 2261;            // 43 × text 15
inline constexpr int kValueAreaFields = 43;
inline constexpr int kFrontage = 3253;  // 26 flags
inline constexpr int kCodes = 3279;     // 4 × text 25: area, program, street, block codes
inline constexpr int kCalcDate = 3383;  // text 10, "YYYY/MM/DD"
inline constexpr int kResults = 3394;   // 3 × text 15: value, taxable value, main tax
inline constexpr int kField15 = 16;     // size of a text-15 field
}  // namespace details

class DetailsImage : public FixedBlock<kDetailsSize> {
public:
    int ownerCode() const { return int32(details::kOwnerCode); }
    QString ownerSurname() const { return text(details::kOwnerSurname, 40); }
    QString ownerAfm() const { return text(details::kOwnerAfm, 12); }
    QString calcDate() const { return text(details::kCalcDate, 10); }
    // The three result texts: the objective value of the owner's share, the taxable value and
    // the main tax (n = 0..2).
    QString result(int n) const { return text(details::kResults + details::kField15 * n, 15); }
};

}  // namespace korvel::sheets
