#pragma once

#include <QString>

#include <array>
#include <map>
#include <vector>

// The position of a property relative to the axis of a street that ends on a block side whose
// zone designation is split ("Θέση του ακινήτου στο Οικ. Τετράγωνο"): how an answer names the
// candidate zones of the side and which candidate wins.
namespace korvel::refdata {

// Three positions for a side with three zone entries (or a side coefficient that holds two ΣΕ
// values), six for a side with four entries.
enum class PositionMode { ThreePositions, SixPositions };

// The answer taken when the question is closed without a press.
inline constexpr int kDefaultPositionAnswer = 1;

// The number of answers a mode offers (3 or 6).
int PositionAnswerCount(PositionMode mode);

// Asks where the property lies on a frontage side (1..6) and returns the answer, 1 to the
// mode's count. The city-block dialog asks the user; a caller without a dialog supplies the
// answers.
class PositionQuestion {
public:
    virtual ~PositionQuestion() = default;
    virtual int AskPosition(int side, PositionMode mode) = 0;
};

// Answers given in advance, by side; a side without an answer takes 1, as when the dialog is
// closed without a press.
class GivenPositionAnswers : public PositionQuestion {
public:
    GivenPositionAnswers() = default;
    explicit GivenPositionAnswers(std::map<int, int> answers) : answers_(std::move(answers)) {}
    int AskPosition(int side, PositionMode mode) override;

private:
    std::map<int, int> answers_;
};

// What a candidate zone entry offers to the choice.
struct CandidateZone {
    bool present = false;
    int zonePrice = 0;
    double se = 0.0;
};

// The entries (1..4) that an answer names as candidates; an answer outside the mode's range
// reads as 1.
std::vector<int> CandidateEntries(PositionMode mode, int answer);

// The winning entry (1..4) among the candidates of an answer. Three positions: the higher zone
// price, then the higher ΣΕ, then the lower entry; six positions: the higher zone price, then
// the lower entry. Absent entries take no part; with none present, entry 1.
int ChooseEntryByPosition(PositionMode mode, int answer,
                          const std::array<CandidateZone, 4>& entries);

}  // namespace korvel::refdata
