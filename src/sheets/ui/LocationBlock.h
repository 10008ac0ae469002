#pragma once

#include "refdata/ui/LocationState.h"
#include "sheets/FrontageSelection.h"
#include "sheets/LocationState.h"

// The worksheet keeps the location state as the 716-byte block of its Details image; the
// location dialogs work on the structured state. These copy one into the other.
//
// Layout inside the block, after the area selection (0..262), the road code (263) and the
// stored main-street name (265): the street's F3 value at 296, its stored road code at 300, the
// block code at 304, the 33 block fields F1..F33 from 308, then the frontage ticks from 440
// (T1..T3, D1..D7, O1..O7, one flag byte each). The street number stays at 550.
namespace korvel::sheets {

void StoreLocation(const refdata::LocationState& state, LocationState& block);
refdata::LocationState RestoreLocation(const LocationState& block);

// The worksheet's frontage flags from the block dialog's ticks.
FrontageSelection FrontageOf(const refdata::FrontageTicks& ticks);

}  // namespace korvel::sheets
