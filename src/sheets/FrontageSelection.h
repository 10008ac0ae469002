#pragma once

#include <QString>

#include <array>

// The sides of the city block on which the property has frontage, as the city-block dialog
// ticks them: position T1..T3, building frontages D1..D7 and plot frontages O1..O7.
namespace korvel::sheets {

class FrontageSelection {
public:
    static constexpr int kSize = 26;

    // The flag index of a name "T1".."T3", "D1".."D7", "O1".."O7"; -1 for any other name.
    static int IndexOf(const QString& name);

    bool isTicked(int index) const;
    void setTicked(int index, bool ticked);
    // Ticks a named side; false when the name is not one of the block's sides.
    bool tick(const QString& name);
    void clear() { flags_.fill(false); }

    // Building frontage D1..D7 (n = 1..7).
    bool building(int n) const { return isTicked(3 + n); }
    // The property-tax marks: D1, D2 and D3 each to its mark, any of D4..D6 to the fourth.
    std::array<QString, 4> enfiaMarks() const;
    // The number of ticked building frontages D1..D6.
    int buildingFrontageCount() const;

    const std::array<bool, kSize>& flags() const { return flags_; }

private:
    std::array<bool, kSize> flags_{};
};

}  // namespace korvel::sheets
