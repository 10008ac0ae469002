#pragma once

#include "refdata/BlockData.h"
#include "refdata/LocationEngine.h"

#include <QString>

#include <array>

// What a worksheet knows of the location of its property: the chosen area, main street and city
// block with its frontage ticks. The worksheet keeps it with its saved data and the location
// dialogs read and write it.
namespace korvel::refdata {

// One row of the area table (Dimoi): the code, the plain names (region, regional unit,
// municipality, municipal unit, settlement), the names of the later set (KalPeriferia,
// KalPerEnotita, KalDimos, KalKoinotita, KalDimEnotita, KalOikismos; empty in the earlier
// sets) and the program code that names the municipality's folder.
struct AreaRecord {
    int asCode = 0;
    std::array<QString, 5> names{};
    std::array<QString, 6> laterNames{};
    int programCode = 0;
};

// The selected area: the code, five names of at most 50 characters and the program code.
struct AreaSelection {
    int asCode = 0;
    std::array<QString, 5> names{};
    int programCode = 0;
};

// The chosen main street: its road code, its name as stored (encoded, at most 30 characters),
// the street's F3 value, and the stored (scrambled) road code the block search matched.
struct ChosenStreet {
    int roadCode = 0;
    QString storedName;
    int f3 = 0;
    int storedRoadCode = 0;
};

struct LocationState {
    AreaSelection area;
    ChosenStreet street;
    int blockCode = 0;
    BlockRecord block;
    FrontageTicks ticks;
};

// The later set's names are used for calculation dates after "2021/12/31".
bool UsesLaterAreaNames(const QString& calculationDate);

// The selection a chosen area row gives for a calculation date (names cut to 50 characters).
AreaSelection SelectionOf(const AreaRecord& area, const QString& calculationDate);

}  // namespace korvel::refdata
