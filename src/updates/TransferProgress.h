#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace korvel::updates {

// The byte counters of the version check. They live for the whole run: the expected total is
// replaced whenever a check reads a file list, and the received total only grows, so transfers
// of an earlier check in the same run still count.
struct TransferCounters {
    qint64 expectedTotal = 0;
    qint64 receivedTotal = 0;
    qint64 latestTransfer = 0;

    // The counters of this run.
    static TransferCounters& OfThisRun();

    // A transfer reports how many bytes it has received so far.
    void transferProgressed(qint64 bytes) { latestTransfer = bytes; }
    // A transfer ended: its bytes join the received total.
    void transferEnded() { receivedTotal += latestTransfer; }
};

// What the two status-bar panels and the progress bars show after a transfer.
struct ProgressStatus {
    QString receivedText;  // panel 1
    QString expectedText;  // panel 2
    // The progress bars' new position; empty when they keep their position.
    std::optional<int> percent;
};

// More received than expected clears both panels; otherwise panel 1 reads
// "Παραλήφθησαν 1.234 Bytes" and panel 2 "από σύνολο 5.678 Bytes", and with an expected
// total the bars show the rounded percentage received.
ProgressStatus StatusFor(const TransferCounters& counters);

}  // namespace korvel::updates
