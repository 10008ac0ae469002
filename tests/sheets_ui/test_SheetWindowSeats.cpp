// A worksheet open on one seat while another seat of the office saves the same sheet: the save
// asks before it writes over the other seat's work, and No keeps that work.
#include "SheetWindowFixture.h"

#include "common/widgets/Messages.h"
#include "sheets/SheetRecord.h"
#include "sheets/SheetStore.h"
#include "sheets/ui/TfiEntos1.h"

namespace korvel::sheets::test {
namespace {

const QString kChangedElsewhere = QStringLiteral(
    "Το φύλλο υπολογισμού αποθηκεύτηκε από άλλο σταθμό εργασίας αφού το ανοίξατε. Να "
    "αντικατασταθούν οι αλλαγές εκείνου με τις δικές σας;");

using SheetWindowSeatsTest = SheetWindowFixture;

QString StoredDescription(int aa) {
    SheetRecord stored;
    return LoadSheet(aa, stored) ? stored.entypoDescr : QString();
}

// The other seat: opens the stored sheet, renames it and saves it.
void SaveFromAnotherSeat(int aa, const QString& description) {
    SheetRecord other;
    ASSERT_TRUE(LoadSheet(aa, other));
    other.entypoDescr = description;
    int number = aa;
    ASSERT_EQ(SaveSheetChecked(other, other.entType, {false, other.rowStamp}, &number),
              SheetSave::Written);
}

void Describe(QWidget* window, const QString& description) {
    auto* field = Find<QLineEdit>(window, "edEntypoDescr");
    field->setText(description);
}

TEST_F(SheetWindowSeatsTest, SavingOverAnotherSeatsSaveAsksFirst) {
    ui::RecordingMessageSink messages;
    TfiEntos1 window;
    window.show();
    Describe(&window, QStringLiteral("Διαμέρισμα"));
    ASSERT_TRUE(window.Save());
    const int aa = window.model().sheetNumber;
    ASSERT_GT(aa, 0);

    // Saved again with nobody else in between: no question.
    messages.clear();
    Describe(&window, QStringLiteral("Διαμέρισμα 1"));
    ASSERT_TRUE(window.Save());
    EXPECT_TRUE(messages.messages().isEmpty());

    SaveFromAnotherSeat(aa, QStringLiteral("Από άλλη θέση"));
    Describe(&window, QStringLiteral("Διαμέρισμα 2"));
    EXPECT_FALSE(window.Save());  // No
    EXPECT_EQ(messages.last(), kChangedElsewhere);
    EXPECT_EQ(StoredDescription(aa), QStringLiteral("Από άλλη θέση"));

    messages.clear();
    messages.answerNext(true);
    ASSERT_TRUE(window.Save());
    EXPECT_EQ(messages.messages(), QStringList{kChangedElsewhere});
    EXPECT_EQ(StoredDescription(aa), QStringLiteral("Διαμέρισμα 2"));
    EXPECT_EQ(window.model().sheetNumber, aa);
    EXPECT_EQ(storedRows(), 1);

    // A sheet reopened from the list is checked against the row as it was read then.
    ASSERT_TRUE(LoadSheet(aa, TheSheetRecord()));
    TfiEntos1 reopened;
    reopened.ShowStoredSheet();
    reopened.show();
    SaveFromAnotherSeat(aa, QStringLiteral("Ξανά από άλλη θέση"));
    messages.clear();
    Describe(&reopened, QStringLiteral("Διαμέρισμα 3"));
    EXPECT_FALSE(reopened.Save());
    EXPECT_EQ(messages.messages(), QStringList{kChangedElsewhere});
    EXPECT_EQ(StoredDescription(aa), QStringLiteral("Ξανά από άλλη θέση"));

    // Save as makes a new row and asks nothing.
    messages.clear();
    Describe(&reopened, QStringLiteral("Αντίγραφο"));
    ASSERT_TRUE(reopened.SaveAs());
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(storedRows(), 2);
}

}  // namespace
}  // namespace korvel::sheets::test
