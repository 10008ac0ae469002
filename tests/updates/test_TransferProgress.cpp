#include "updates/TransferProgress.h"

#include <gtest/gtest.h>

#include <optional>

namespace korvel::updates {
namespace {

struct StatusCase {
    const char* name;
    qint64 expected;
    qint64 received;
    const char* panel1;
    const char* panel2;
    std::optional<int> percent;
};

class ProgressStatusTexts : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ProgressStatusTexts, ShowCountersInTheNumberFormat) {
    TransferCounters counters;
    counters.expectedTotal = GetParam().expected;
    counters.receivedTotal = GetParam().received;
    const ProgressStatus status = StatusFor(counters);
    EXPECT_EQ(status.receivedText, QString::fromUtf8(GetParam().panel1));
    EXPECT_EQ(status.expectedText, QString::fromUtf8(GetParam().panel2));
    EXPECT_EQ(status.percent, GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(
    Counters, ProgressStatusTexts,
    ::testing::Values(
        StatusCase{"MoreReceivedThanExpectedClears", 350, 351, "", "", std::nullopt},
        StatusCase{"BeforeAnyFileList", 0, 8, "", "", std::nullopt},
        StatusCase{"NothingYet", 0, 0, "Παραλήφθησαν 0 Bytes", "από σύνολο 0 Bytes",
                   std::nullopt},
        StatusCase{"ThousandsPoints", 1234567, 2345, "Παραλήφθησαν 2.345 Bytes",
                   "από σύνολο 1.234.567 Bytes", 0},
        StatusCase{"HalfRoundsUp", 200, 1, "Παραλήφθησαν 1 Bytes", "από σύνολο 200 Bytes", 1},
        StatusCase{"Complete", 350, 350, "Παραλήφθησαν 350 Bytes", "από σύνολο 350 Bytes",
                   100}),
    [](const ::testing::TestParamInfo<StatusCase>& row) { return row.param.name; });

TEST(TransferCounters, AddTheLatestTransferWhenItEnds) {
    TransferCounters counters;
    counters.transferProgressed(40);
    counters.transferProgressed(90);
    EXPECT_EQ(counters.receivedTotal, 0);
    counters.transferEnded();
    EXPECT_EQ(counters.receivedTotal, 90);
}

}  // namespace
}  // namespace korvel::updates
