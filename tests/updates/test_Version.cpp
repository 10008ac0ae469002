#include "updates/Version.h"

#include <gtest/gtest.h>

namespace korvel::updates {
namespace {

struct VersionCase {
    const char* name;
    const char* server;
    bool newer;
};

class VersionComparison : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionComparison, ComparesCharacterByCharacterWithTheBuild) {
    EXPECT_EQ(IsNewerVersion(QString::fromUtf8(GetParam().server)), GetParam().newer);
}

INSTANTIATE_TEST_SUITE_P(
    ServerAnswers, VersionComparison,
    ::testing::Values(VersionCase{"Equal", "ver 2.00", false},
                      VersionCase{"Older", "ver 1.99", false},
                      VersionCase{"Newer", "ver 2.01", true},
                      // By characters "1" sorts before "2", so two-digit majors look older.
                      VersionCase{"TwoDigitMajor", "ver 10.00", false},
                      VersionCase{"ProperPrefixIsSmaller", "ver 2.0", false},
                      VersionCase{"LongerWithSamePrefixIsGreater", "ver 2.001", true},
                      VersionCase{"Empty", "", false},
                      VersionCase{"CaseCounts", "Ver 3.00", false}),
    [](const ::testing::TestParamInfo<VersionCase>& row) { return row.param.name; });

TEST(BuildVersion, IsTheTextTheServerIsComparedWith) {
    EXPECT_EQ(BuildVersion(), QStringLiteral("ver 2.00"));
}

}  // namespace
}  // namespace korvel::updates
