#include "KillRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvel::store::crash {
namespace {

// A short run of the crash-safety check; the 1,000-kill run is bench/store's bench_store_kill.
TEST(CrashSafety, KilledSavesLeaveWholeTablesAndEveryReportedRow) {
    QTemporaryDir folder;
    const KillRunResult result = RunKillTest(folder.path(), 12, 20261213u);
    EXPECT_EQ(result.kills, 12);
    EXPECT_GT(result.sheetsReported, 0);
    EXPECT_GT(result.ownersReported, 0);
    EXPECT_TRUE(result.failures.isEmpty()) << result.failures.join(u'\n').toStdString();
}

}  // namespace
}  // namespace korvel::store::crash
