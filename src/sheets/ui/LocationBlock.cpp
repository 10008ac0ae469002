/*
 * Copies the location state between its structured form and fixed byte offsets of the worksheet's
 * location block. StoreLocation and RestoreLocation walk the same offsets in the same order, so a
 * stored and restored state comes back field for field, within each field's room. FrontageOf turns
 * the block dialog's ticks into the worksheet's frontage flags, looked up by name.
 */
#include "sheets/ui/LocationBlock.h"

namespace korvel::sheets {
namespace {

constexpr int kAreaCode = 0;
constexpr int kAreaNames = 4;
// Each area name takes its room plus one byte, so name k starts at 4 + 51·k. Name 4 starts at 208,
// and the five names end at 259, where the program code begins.
constexpr int kAreaNameRoom = 50;
constexpr int kProgramCode = 259;
constexpr int kRoadCode = 263;
constexpr int kStoredStreetName = 265;
constexpr int kStreetNameRoom = 30;
constexpr int kStreetF3 = 296;
constexpr int kStoredRoadCode = 300;
constexpr int kBlockCode = 304;
// Four bytes per block field; the state's array size sets the count. 33 fields end at 308 + 4·33 =
// 440, where the ticks begin.
constexpr int kBlockFields = 308;
// One flag byte per tick: position ticks at 440–442, building side ticks at 443–449, plot side
// ticks at 450–456.
constexpr int kTicks = 440;

constexpr int kPositionTicks = 3;
constexpr int kSideTicks = 7;

}  // namespace

void StoreLocation(const refdata::LocationState& state, LocationState& block) {
    block.setInt32(kAreaCode, state.area.asCode);
    for (int name = 0; name < 5; ++name) {
        block.setText(kAreaNames + (kAreaNameRoom + 1) * name, kAreaNameRoom,
                      state.area.names[static_cast<std::size_t>(name)]);
    }
    block.setInt32(kProgramCode, state.area.programCode);
    // Stored in two bytes, so only a road code within the 16-bit range comes back unchanged.
    block.setInt16(kRoadCode, static_cast<std::int16_t>(state.street.roadCode));
    block.setText(kStoredStreetName, kStreetNameRoom, state.street.storedName);
    block.setInt32(kStreetF3, state.street.f3);
    block.setInt32(kStoredRoadCode, state.street.storedRoadCode);
    block.setInt32(kBlockCode, state.blockCode);
    for (std::size_t field = 0; field < state.block.fields.size(); ++field) {
        block.setInt32(kBlockFields + 4 * static_cast<int>(field), state.block.fields[field]);
    }
    for (int tick = 0; tick < kPositionTicks; ++tick) {
        block.setFlag(kTicks + tick, state.ticks.position[static_cast<std::size_t>(tick)]);
    }
    for (int tick = 0; tick < kSideTicks; ++tick) {
        block.setFlag(kTicks + kPositionTicks + tick,
                      state.ticks.building[static_cast<std::size_t>(tick)]);
        block.setFlag(kTicks + kPositionTicks + kSideTicks + tick,
                      state.ticks.plot[static_cast<std::size_t>(tick)]);
    }
}

// Reads back exactly the offsets StoreLocation writes. Nothing else in the block, such as the
// street number, is read here.
refdata::LocationState RestoreLocation(const LocationState& block) {
    refdata::LocationState state;
    state.area.asCode = block.int32(kAreaCode);
    for (int name = 0; name < 5; ++name) {
        state.area.names[static_cast<std::size_t>(name)] =
            block.text(kAreaNames + (kAreaNameRoom + 1) * name, kAreaNameRoom);
    }
    state.area.programCode = block.int32(kProgramCode);
    state.street.roadCode = block.int16(kRoadCode);
    state.street.storedName = block.text(kStoredStreetName, kStreetNameRoom);
    state.street.f3 = block.int32(kStreetF3);
    state.street.storedRoadCode = block.int32(kStoredRoadCode);
    state.blockCode = block.int32(kBlockCode);
    for (std::size_t field = 0; field < state.block.fields.size(); ++field) {
        state.block.fields[field] = block.int32(kBlockFields + 4 * static_cast<int>(field));
    }
    for (int tick = 0; tick < kPositionTicks; ++tick) {
        state.ticks.position[static_cast<std::size_t>(tick)] = block.flag(kTicks + tick);
    }
    for (int tick = 0; tick < kSideTicks; ++tick) {
        state.ticks.building[static_cast<std::size_t>(tick)] =
            block.flag(kTicks + kPositionTicks + tick);
        state.ticks.plot[static_cast<std::size_t>(tick)] =
            block.flag(kTicks + kPositionTicks + kSideTicks + tick);
    }
    return state;
}

// Tick n (counted from 1) maps to the flag named Tn, Dn or On; for example, building side 3 maps
// to "D3".
FrontageSelection FrontageOf(const refdata::FrontageTicks& ticks) {
    FrontageSelection selection;
    for (int n = 1; n <= kPositionTicks; ++n) {
        selection.setTicked(FrontageSelection::IndexOf(QStringLiteral("T%1").arg(n)), ticks.t(n));
    }
    for (int n = 1; n <= kSideTicks; ++n) {
        selection.setTicked(FrontageSelection::IndexOf(QStringLiteral("D%1").arg(n)), ticks.d(n));
        selection.setTicked(FrontageSelection::IndexOf(QStringLiteral("O%1").arg(n)), ticks.o(n));
    }
    return selection;
}

}  // namespace korvel::sheets
