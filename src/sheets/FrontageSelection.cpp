/*
 * Maps the city-block dialog's side names to flag indices and turns the ticked flags into
 * property-tax marks and a frontage count. Names T1..T3 land on indices 1..3, D1..D7 on 4..10 and
 * O1..O7 on 11..17, so IndexOf never yields index 0. Indices outside 0..25 are ignored on write
 * and read as unticked.
 */
#include "sheets/FrontageSelection.h"

namespace korvel::sheets {

int FrontageSelection::IndexOf(const QString& name) {
    if (name.size() != 2 || name[1] < u'1' || name[1] > u'9') {
        return -1;
    }
    // The second character was checked above, so n is 1..9 here; for example "D3" gives n = 3 and
    // index 6.
    const int n = name[1].unicode() - u'0';
    if (name[0] == u'T' && n <= 3) {
        return n;
    }
    if (name[0] == u'D' && n <= 7) {
        return 3 + n;
    }
    if (name[0] == u'O' && n <= 7) {
        return 10 + n;
    }
    return -1;
}

bool FrontageSelection::isTicked(int index) const {
    return index >= 0 && index < kSize && flags_[static_cast<size_t>(index)];
}

void FrontageSelection::setTicked(int index, bool ticked) {
    if (index >= 0 && index < kSize) {
        flags_[static_cast<size_t>(index)] = ticked;
    }
}

bool FrontageSelection::tick(const QString& name) {
    const int index = IndexOf(name);
    if (index < 0) {
        return false;
    }
    setTicked(index, true);
    return true;
}

std::array<QString, 4> FrontageSelection::enfiaMarks() const {
    const QString mark = QStringLiteral("X");
    std::array<QString, 4> marks;
    for (int n = 1; n <= 3; ++n) {
        if (building(n)) {
            marks[static_cast<size_t>(n - 1)] = mark;
        }
    }
    // D4, D5 and D6 share the fourth mark; D7 is never consulted.
    if (building(4) || building(5) || building(6)) {
        marks[3] = mark;
    }
    return marks;
}

int FrontageSelection::buildingFrontageCount() const {
    int count = 0;
    // Only D1..D6 are counted; D7 does not add to the count.
    for (int n = 1; n <= 6; ++n) {
        count += building(n) ? 1 : 0;
    }
    return count;
}

}  // namespace korvel::sheets
