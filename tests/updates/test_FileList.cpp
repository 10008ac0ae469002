#include "updates/FileList.h"

#include <gtest/gtest.h>

#include <optional>

namespace korvel::updates {
namespace {

struct FileListCase {
    const char* name;
    QByteArray body;
    std::optional<qint64> total;  // nullopt: unreadable
};

class FileListParsing : public ::testing::TestWithParam<FileListCase> {};

TEST_P(FileListParsing, AddsTheSizesOrRejectsTheList) {
    const std::optional<FileList> list = ParseFileList(GetParam().body);
    ASSERT_EQ(list.has_value(), GetParam().total.has_value());
    if (list) {
        EXPECT_EQ(list->totalSize, *GetParam().total);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, FileListParsing,
    ::testing::Values(
        FileListCase{"TwoFiles", "2<br/>a.txt<br/>100<br/>b.txt<br/>250<br/>", 350},
        FileListCase{"LineBreaksAroundTokens", "2<br/>\na.txt<br/>\n100<br/>\nb.txt<br/>\n250<br/>\n",
                     350},
        FileListCase{"NoFiles", "0<br/>", 0},
        FileListCase{"TokensBeyondTheCountIgnored", "1<br/>a.txt<br/>7<br/>b.txt<br/>9<br/>", 7},
        FileListCase{"Empty", "", std::nullopt},
        FileListCase{"CountNotANumber", "two<br/>a.txt<br/>100<br/>", std::nullopt},
        FileListCase{"NegativeCount", "-1<br/>", std::nullopt},
        FileListCase{"FewerPairsThanAnnounced", "2<br/>a.txt<br/>100<br/>", std::nullopt},
        FileListCase{"SizeWithoutSeparator", "1<br/>a.txt<br/>100", std::nullopt},
        FileListCase{"SizeNotANumber", "1<br/>a.txt<br/>big<br/>", std::nullopt},
        FileListCase{"ErrorPage", "<html>Server error</html>", std::nullopt}),
    [](const ::testing::TestParamInfo<FileListCase>& row) { return row.param.name; });

TEST(FileListParsing, KeepsTheNamesAndSizesInOrder) {
    const std::optional<FileList> list =
        ParseFileList("2<br/>Setup.txt<br/>100<br/>Notes.txt<br/>250<br/>");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->files.size(), 2);
    EXPECT_EQ(list->files[0].name, QStringLiteral("Setup.txt"));
    EXPECT_EQ(list->files[0].size, 100);
    EXPECT_EQ(list->files[1].name, QStringLiteral("Notes.txt"));
    EXPECT_EQ(list->files[1].size, 250);
}

}  // namespace
}  // namespace korvel::updates
