/*
 * Turns the run's byte counters into the texts and percentage that the check's status panels and
 * progress bars show.
 */
#include "updates/TransferProgress.h"

#include "common/NumberFormat.h"

#include <cmath>

namespace korvel::updates {

TransferCounters& TransferCounters::OfThisRun() {
    static TransferCounters counters;
    return counters;
}

ProgressStatus StatusFor(const TransferCounters& counters) {
    ProgressStatus status;
    // This also applies while nothing is expected yet: with expectedTotal 0, any received bytes
    // give an empty status.
    if (counters.receivedTotal > counters.expectedTotal) {
        return status;
    }
    status.receivedText = QStringLiteral("Παραλήφθησαν ") +
                          FormatNumber(static_cast<double>(counters.receivedTotal), 0) +
                          QStringLiteral(" Bytes");
    status.expectedText = QStringLiteral("από σύνολο ") +
                          FormatNumber(static_cast<double>(counters.expectedTotal), 0) +
                          QStringLiteral(" Bytes");
    if (counters.expectedTotal > 0) {
        const double share = static_cast<double>(counters.receivedTotal) /
                             static_cast<double>(counters.expectedTotal) * 100.0;
        // Example: 1234 of 5678 bytes is 21.73 percent, shown as 22; with expectedTotal 0 the
        // percent stays empty and no division happens.
        status.percent = static_cast<int>(std::lround(share));
    }
    return status;
}

}  // namespace korvel::updates
