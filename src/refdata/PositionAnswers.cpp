/*
 * Turns a position answer for a frontage side into the zone entries it names, then picks one of
 * them. Answers come from a PositionQuestion; GivenPositionAnswers reads them from a prepared map
 * by side. ChooseEntryByPosition calls CandidateEntries and walks the candidates in rising entry
 * order, keeping a leader.
 */
#include "refdata/PositionAnswers.h"

namespace korvel::refdata {

int PositionAnswerCount(PositionMode mode) {
    return mode == PositionMode::SixPositions ? 6 : 3;
}

int GivenPositionAnswers::AskPosition(int side, PositionMode mode) {
    const auto found = answers_.find(side);
    // A stored answer outside 1..count also reads as the default. For example, 5 kept for a side
    // asked in three-position mode gives 1.
    if (found == answers_.end() || found->second < 1 || found->second > PositionAnswerCount(mode)) {
        return kDefaultPositionAnswer;
    }
    return found->second;
}

std::vector<int> CandidateEntries(PositionMode mode, int answer) {
    // The same clamping is applied again here, so a caller passing a raw answer cannot index
    // outside the tables below.
    if (answer < 1 || answer > PositionAnswerCount(mode)) {
        answer = kDefaultPositionAnswer;
    }
    if (mode == PositionMode::ThreePositions) {
        // left of the axis, right of the axis, on the axis
        switch (answer) {
            case 2:
                return {1, 3};
            case 3:
                return {1, 2, 3};
            default:
                // Answer 1, and any clamped answer, names entries 1 and 2.
                return {1, 2};
        }
    }
    // left, middle and right part; on the left axis, on the right axis, on both axes
    switch (answer) {
        case 2:
            return {1, 3};
        case 3:
            return {1, 4};
        case 4:
            return {1, 2, 3};
        case 5:
            return {1, 3, 4};
        case 6:
            return {1, 2, 3, 4};
        default:
            return {1, 2};
    }
}

int ChooseEntryByPosition(PositionMode mode, int answer,
                          const std::array<CandidateZone, 4>& entries) {
    int best = 0;
    for (const int entry : CandidateEntries(mode, answer)) {
        const CandidateZone& candidate = entries[static_cast<std::size_t>(entry - 1)];
        if (!candidate.present) {
            continue;
        }
        if (best == 0) {
            best = entry;
            continue;
        }
        const CandidateZone& leader = entries[static_cast<std::size_t>(best - 1)];
        const bool higherPrice = candidate.zonePrice > leader.zonePrice;
        // ΣΕ breaks a price tie only in three-position mode. In six-position mode, equal prices
        // keep the earlier entry.
        const bool higherSe = mode == PositionMode::ThreePositions &&
                              candidate.zonePrice == leader.zonePrice && candidate.se > leader.se;
        if (higherPrice || higherSe) {
            best = entry;
        }
    }
    // When no candidate is present, the answer falls back to entry 1. Example: six positions,
    // answer 4 gives {1,2,3}; with only entry 2 absent and prices 100 and 120, entry 3 is chosen.
    return best == 0 ? 1 : best;
}

}  // namespace korvel::refdata
