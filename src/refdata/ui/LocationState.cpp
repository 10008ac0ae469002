/*
 * Turns a chosen area row into the worksheet's area selection: it takes the plain names or, when
 * the calculation date is late enough, five of the six later names, and cuts each name to 50
 * characters.
 */
#include "refdata/ui/LocationState.h"

#include "refdata/ReferenceSets.h"

namespace korvel::refdata {
namespace {

constexpr int kAreaNameLength = 50;
// KalPeriferia, KalPerEnotita, KalDimos, KalDimEnotita, KalOikismos of the later names.
constexpr std::array<int, 5> kRecordedLaterNames = {0, 1, 2, 4, 5};

}  // namespace

bool UsesLaterAreaNames(const QString& calculationDate) {
    // This is a plain string comparison, so it orders dates correctly only when both use the
    // fixed-width YYYY/MM/DD form.
    return calculationDate > QLatin1String(kEndOf2018Period);
}

AreaSelection SelectionOf(const AreaRecord& area, const QString& calculationDate) {
    AreaSelection selection;
    selection.asCode = area.asCode;
    selection.programCode = area.programCode;
    const bool later = UsesLaterAreaNames(calculationDate);
    for (std::size_t name = 0; name < selection.names.size(); ++name) {
        selection.names[name] =
            later ? area.laterNames[static_cast<std::size_t>(kRecordedLaterNames[name])].left(
                        kAreaNameLength)
                  : area.names[name].left(kAreaNameLength);
    }
    return selection;
}

}  // namespace korvel::refdata
