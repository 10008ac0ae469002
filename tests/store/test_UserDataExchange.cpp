/*
 * Tests that the owners and sheets of a working folder go out as a copy with one record per line
 * and come back unchanged. FillStore builds a known store through Serve. Exported writes the copy
 * into a memory buffer, and Imported reads it back in a chosen mode. OtherFolder switches the
 * process to a fresh working folder while it lives, so an import lands in an empty store. The
 * tests check three things: rows match before and after, each damaged line is refused with its
 * number and nothing written, and a folder with data is overwritten only in Replace mode.
 */
#include "StoreFixture.h"

#include "data/WorkingFolder.h"
#include "owners/OwnerRegister.h"
#include "store/UserDataExchange.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace korvel::store::test {
namespace {

// Owners of both kinds, a deleted owner, and a sheet of every type with a gap in the numbers.
void FillStore() {
    // The street field holds a quote and a newline, so the copy must escape both to keep each
    // record on one line; the line count checked later depends on it.
    for (const auto& [afm, name] : {std::pair{"090000045", "ΠΑΠΑΔΟΠΟΥΛΟΣ"},
                                    std::pair{"094019245", "ΑΚΙΝΗΤΑ Α.Ε."},
                                    std::pair{"123456789", "ΔΙΑΓΡΑΜΜΕΝΟΣ"}}) {
        const QJsonObject saved =
            Serve({{QStringLiteral("op"), QStringLiteral("storeOwner")},
                   {QStringLiteral("edAFM"), QLatin1String(afm)},
                   {QStringLiteral("edBigName"), QString::fromUtf8(name)},
                   {QStringLiteral("edHOdos"), QStringLiteral("ΟΔΟΣ \"1\"\n")}});
        ASSERT_TRUE(saved.contains(QStringLiteral("code")));
    }
    // The third owner saved here is the one deactivated; it still counts in OwnerRows and in the
    // copy, which holds three owner lines.
    ASSERT_TRUE(owners::DeactivateOwner(3));
    for (int entType = 1; entType <= 5; ++entType) {
        QJsonObject input = StoreInput(entType, QStringLiteral("Έντυπο %1 'ά'").arg(entType));
        // Odd types 1, 3 and 5 go to owner 2, and types 2 and 4 to owner 1, so both active owners
        // are referenced and the deactivated one is not.
        input.insert(QStringLiteral("edCustCode"), entType % 2 + 1);
        ASSERT_TRUE(Serve(input).contains(QStringLiteral("AA")));
    }
    // Sheet numbers run 1 to 5 across all types, so deleting type 2's sheet number 2 leaves 1, 3,
    // 4 and 5 with a gap.
    ASSERT_TRUE(Serve({{QStringLiteral("op"), QStringLiteral("deleteSheet")},
                       {QStringLiteral("EntType"), 2},
                       {QStringLiteral("AA"), 2}})
                    .value("deleted")
                    .toBool());
}

// A failed export is only a non-fatal expectation, so the caller still gets the buffer and its own
// comparison shows what differs.
QByteArray Exported() {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const ExportOutcome outcome = ExportUserData(buffer);
    EXPECT_TRUE(outcome.ok) << outcome.error.toStdString();
    return buffer.data();
}

// Defaults to IntoEmpty, which refuses a folder that already holds data.
ImportOutcome Imported(const QByteArray& copy, ImportMode mode = ImportMode::IntoEmpty) {
    QBuffer buffer;
    buffer.setData(copy);
    buffer.open(QIODevice::ReadOnly);
    return ImportUserData(buffer, mode);
}

// A second working folder with the templates, used from creation until the object goes.
class OtherFolder {
public:
    // Switches the folder first and then prepares its templates there; previous_ was already read
    // by its initialiser before this body runs.
    OtherFolder() {
        data::WorkingFolder::Use(dir_.path());
        PrepareTemplates(dir_.path());
    }
    // The destructor body restores the old folder before dir_ is destroyed, so the temporary
    // folder is no longer in use when it is removed.
    ~OtherFolder() { data::WorkingFolder::Use(previous_); }
    OtherFolder(const OtherFolder&) = delete;
    OtherFolder& operator=(const OtherFolder&) = delete;

private:
    // Declared before dir_, so it is initialised first and holds the folder in use before this
    // object switched it.
    QString previous_ = data::WorkingFolder::Path();
    QTemporaryDir dir_;
};

using UserDataExchangeTest = StoreTest;

TEST_F(UserDataExchangeTest, CopyRestoresIntoAnEmptyFolderRowForRow) {
    FillStore();
    const QList<QVariantList> sheets = SheetRows();
    const QList<QVariantList> owners = OwnerRows();
    // Five sheets were saved and one deleted, leaving four; all three owners remain.
    ASSERT_EQ(sheets.size(), 4);
    ASSERT_EQ(owners.size(), 3);
    const QByteArray copy = Exported();
    // One header line plus one line per owner and per sheet, each ending in a newline: 1 + 3 + 4 =
    // 8.
    EXPECT_EQ(copy.count('\n'), 1 + 3 + 4);

    OtherFolder other;
    const ImportOutcome outcome = Imported(copy);
    ASSERT_TRUE(outcome.ok) << outcome.error.toStdString();
    EXPECT_EQ(outcome.owners, 3);
    EXPECT_EQ(outcome.sheets, 4);
    // Every column of every row, the Details images byte for byte, the numbers kept.
    EXPECT_EQ(SheetRows(), sheets);
    EXPECT_EQ(OwnerRows(), owners);
    // Exporting the restored folder gives the same bytes, so the round trip loses and reorders
    // nothing.
    EXPECT_EQ(Exported(), copy);
    // A sheet saved after the restore gets a number after the restored ones.
    EXPECT_EQ(Serve(StoreInput(1, QStringLiteral("Νέο"))).value("AA").toInt(), 6);
}

TEST_F(UserDataExchangeTest, EmptyFolderGivesACopyThatRestoresNothing) {
    const QByteArray copy = Exported();
    // An empty store still writes the header line.
    EXPECT_EQ(copy.count('\n'), 1);
    const ImportOutcome outcome = Imported(copy);
    EXPECT_TRUE(outcome.ok) << outcome.error.toStdString();
    EXPECT_EQ(outcome.owners + outcome.sheets, 0);
}

struct Damage {
    const char* name;
    int line;  // the line changed (1 the header); 0 when lines are dropped at the end
    std::function<QByteArray(QByteArray)> change;
    // The line number the import is expected to report.
    qint64 refusedLine;
};

TEST_F(UserDataExchangeTest, DamagedLineIsRefusedWithItsNumberAndNothingIsWritten) {
    FillStore();
    QList<QByteArray> lines = Exported().split('\n');
    // The copy ends in a newline, so split leaves an empty last element.
    lines.removeLast();
    ASSERT_EQ(lines.size(), 8);  // header, 3 owners, 4 sheets
    // Builds a line changer that replaces one piece of text; QByteArray::replace works on the
    // by-value copy it receives.
    const auto replaceIn = [](const char* from, const char* to) {
        return [from, to](QByteArray line) { return line.replace(from, to); };
    };
    const std::vector<Damage> cases = {
        {"CutShort", 6, [](QByteArray line) { return line.left(line.size() / 2); }, 6},
        {"NotAnObject", 3, [](QByteArray) { return QByteArray("[1,2]"); }, 3},
        {"EmptyLine", 4, [](QByteArray) { return QByteArray(); }, 4},
        {"UnknownColumn", 2, replaceIn("\"BigName\"", "\"Surname\""), 2},
        {"TextAsNumber", 3, replaceIn("\"CustType\":1", "\"CustType\":\"1\""), 3},
        {"DetailsCut", 7, replaceIn("\"Details\":\"", "\"Details\":\"AAAA"), 7},
        {"DetailsNotBase64", 8, replaceIn("\"Details\":\"", "\"Details\":\"*"), 8},
        {"SheetTypeOutOfRange", 5, replaceIn("\"EntType\":1", "\"EntType\":6"), 5},
        {"SameSheetTwice", 6, replaceIn("\"AA\":3", "\"AA\":1"), 6},
        {"SameOwnerTwice", 3, replaceIn("\"Code\":2", "\"Code\":1"), 3},
        {"SameTaxNumberTwice", 4, replaceIn("123456789", "094019245"), 4},
        {"NotACopy", 1, replaceIn("korvel-userdata", "something-else"), 1},
        {"LastLinesMissing", 0, nullptr, 8},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.name);
        QList<QByteArray> changed = lines;
        if (damage.line == 0) {
            changed.removeLast();
        } else {
            changed[damage.line - 1] = damage.change(changed[damage.line - 1]);
            // Makes sure the change actually altered the line, so a case whose search text no
            // longer occurs fails instead of passing without testing anything.
            ASSERT_NE(changed[damage.line - 1], lines[damage.line - 1]);
        }
        // Created inside the loop, so every case imports into a new, empty folder.
        OtherFolder other;
        // Rejoined with the closing newline the export writes, so only the chosen damage differs.
        const ImportOutcome outcome = Imported(changed.join('\n') + '\n');
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.line, damage.refusedLine);
        EXPECT_TRUE(outcome.error.startsWith(
            QStringLiteral("Η γραμμή %1 του αντιγράφου είναι κατεστραμμένη").arg(damage.refusedLine)))
            << outcome.error.toStdString();
        // Both tables stay empty, so a refused import writes none of the lines before the damaged
        // one.
        EXPECT_TRUE(SheetRows().isEmpty());
        EXPECT_TRUE(OwnerRows().isEmpty());
    }
}

TEST_F(UserDataExchangeTest, FolderWithDataIsReplacedOnlyWhenAsked) {
    FillStore();
    const QByteArray copy = Exported();
    const QList<QVariantList> sheets = SheetRows();
    // The store is changed after the copy was taken: sheet 1 is deleted and a new sheet is added.
    ASSERT_TRUE(Serve({{QStringLiteral("op"), QStringLiteral("deleteSheet")},
                       {QStringLiteral("EntType"), 1},
                       {QStringLiteral("AA"), 1}})
                    .value("deleted")
                    .toBool());
    ASSERT_TRUE(Serve(StoreInput(5, QStringLiteral("Μετά το αντίγραφο"))).contains("AA"));
    const QList<QVariantList> changed = SheetRows();

    const ImportOutcome refused = Imported(copy);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.line, 0);
    EXPECT_EQ(SheetRows(), changed);

    // Replace gives back exactly the exported rows: the deleted sheet returns and the later one is
    // gone.
    const ImportOutcome replaced = Imported(copy, ImportMode::Replace);
    ASSERT_TRUE(replaced.ok) << replaced.error.toStdString();
    EXPECT_EQ(SheetRows(), sheets);
}

}  // namespace
}  // namespace korvel::store::test
