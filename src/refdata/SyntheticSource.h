#pragma once

#include <QString>

// A made-up reference source of the size of the whole country, for measuring the builder and
// the lookups on realistic volumes: about 15,000 areas, 1,000 municipality folders and one large
// city of 30,000 blocks and 8,000 streets. Its values are invented and follow no official table.
namespace korvel::refdata {

struct SyntheticSize {
    int areaCount = 15000;
    int municipalityCount = 1000;
    int cityBlockCount = 30000;
    int cityStreetCount = 8000;
    int townBlockCount = 60;   // each of the other municipalities
    int townStreetCount = 24;
};

// Program code and area code of the large city.
inline constexpr int kSyntheticCityProgramCode = 1;
inline constexpr int kSyntheticCityAreaCode = 1;

// Writes the source (the layout BuildReferenceSets reads) into `folder`, which is created.
// False with the reason when a file cannot be written.
bool WriteSyntheticSource(const QString& folder, const SyntheticSize& size = SyntheticSize(),
                          QString* error = nullptr);

// A TO/K coefficient file with smooth made-up grids: ΤΟ rising with Τ.Ζ. and Τ.Σ.Α.Ο., Κ rising
// with ΣΕ and Τ.Σ.Α.Ο.
QByteArray SmoothCoefficientFileText();

}  // namespace korvel::refdata
