#include "SheetWindowFixture.h"

#include "common/widgets/EditFields.h"
#include "sheets/SheetRecord.h"
#include "sheets/SheetStore.h"
#include "sheets/ui/SheetWindows.h"

#include <QTest>

namespace korvel::sheets::test {
namespace {

class SheetWindowsTest : public SheetWindowFixture {};

// A stored sheet of every type opens in the window of its type, showing what was saved; a type
// without a window opens nothing.
TEST_F(SheetWindowsTest, StoredSheetsOpenInTheWindowOfTheirType) {
    const char* const classes[] = {"TfiEntos1", "TfiEntos2", "TfiEntos3", "TfiEntos4", "TfiEntos5"};
    for (int entType = 1; entType <= 5; ++entType) {
        int number = 0;
        {
            const std::unique_ptr<SheetWindow> window = CreateSheetWindow(entType, nullptr);
            ASSERT_NE(window, nullptr) << entType;
            EXPECT_STREQ(window->metaObject()->className(),
                         qPrintable(QStringLiteral("korvel::sheets::%1")
                                        .arg(QLatin1String(classes[entType - 1]))));
            window->show();
            TypeInto(Find<QLineEdit>(window.get(), "edEntypoDescr"),
                     QStringLiteral("Ακίνητο %1").arg(entType));
            ASSERT_TRUE(window->Save()) << entType;
            number = window->model().sheetNumber;
        }
        ASSERT_TRUE(LoadSheet(number, TheSheetRecord()));
        bool shown = false;
        WhenShown<SheetWindow>([&](SheetWindow* window) {
            EXPECT_EQ(window->model().entType(), entType);
            EXPECT_EQ(Text(window, "edEntypoDescr"), QStringLiteral("Ακίνητο %1").arg(entType));
            EXPECT_EQ(Find<ui::TEditInt>(window, "edFyaaCode")->Value(), number);
            shown = true;
            window->reject();
        });
        EXPECT_TRUE(OpenStoredSheet(nullptr));
        EXPECT_TRUE(shown) << entType;
    }
    EXPECT_EQ(CreateSheetWindow(6, nullptr), nullptr);
    EXPECT_EQ(CreateSheetWindow(0, nullptr), nullptr);
}

}  // namespace
}  // namespace korvel::sheets::test
