/*
 * Builds the data the list tests read. SetUp gives each test a new temporary working folder
 * holding an empty sheet store and an empty owner register made from their templates, before any
 * helper runs. addOwner writes register rows with a bound SQL insert. saveSheet fills a worksheet
 * model, recalculates and captures it, then saves the record. saveAmounts skips the model and
 * saves a hand-built record that holds only owner and result texts. populate combines these into
 * the standard data set, and storedRows counts the store's sheet rows.
 */
#include "ListsFixture.h"

#include "data/DataModules.h"
#include "data/SqlConnection.h"
#include "data/UserTables.h"
#include "sheets/SheetModels.h"
#include "sheets/SheetStore.h"

#include <QSqlQuery>

namespace korvel::lists::test {

// Fills a model of the given type with fixed zone coefficients and a fixed location, applies the
// entries, sets owner, share and description, and then replays and recalculates. The captured
// record therefore carries computed results as well as the inputs.
sheets::SheetRecord CapturedSheet(int entType, const QString& description,
                                  const PropertyOwner& owner, Entries entries,
                                  const QString& share) {
    auto sheet = sheets::CreateSheetModel(entType, QStringLiteral("2023/04/05"));
    // EXPECT rather than ASSERT, because gtest's ASSERT_* macros can only be used in functions
    // returning void.
    EXPECT_NE(sheet, nullptr);
    sheet->working.zone = QStringLiteral("Α");
    sheet->working.zonePrice.set(1500);
    sheet->working.se.set(1.2);
    sheet->working.so.set(1);
    sheet->working.to.set(250);
    sheet->working.tsao.set(1.6);
    sheet->working.k.set(1);
    sheet->location.region = QStringLiteral("ΑΤΤΙΚΗΣ");
    sheet->location.regionalUnit = QStringLiteral("ΒΟΡΕΙΟΥ ΤΟΜΕΑ ΑΘΗΝΩΝ");
    sheet->location.municipality = QStringLiteral("ΚΗΦΙΣΙΑΣ");
    sheet->location.municipalUnit = QStringLiteral("ΝΕΑΣ ΕΡΥΘΡΑΙΑΣ");
    sheet->location.settlement = QStringLiteral("ΚΗΦΙΣΙΑ");
    sheet->location.mainStreet = QStringLiteral("ΤΑΤΟΪΟΥ");
    sheet->location.streetNumber = QStringLiteral("12Α");
    sheets::test::Enter(*sheet, entries);
    sheet->owner.code = owner.code;
    sheet->owner.afm = owner.afm;
    sheet->owner.surname = owner.bigName;
    sheet->owner.firstName = owner.name;
    sheet->owner.share = share;
    sheet->description = description;
    // Runs after every field and entry is set, so the recalculation sees all of them; the capture
    // must come after it.
    sheet->replayCoefficients();
    sheet->recalculateSheet();
    sheets::SheetRecord record;
    sheet->captureSheet(record);
    return record;
}

void ListsFixture::SetUp() {
    // A fresh folder per test, so no test sees another test's owners or sheets.
    folder_ = std::make_unique<korvel::test::TemporaryWorkingFolder>();
    QString error;
    // ASSERT ends the test at once if a template file cannot be made, reporting the error text.
    ASSERT_TRUE(data::CreateEmptySheetStore(folder_->file(data::SheetStoreTemplateName()), &error))
        << error.toStdString();
    ASSERT_TRUE(
        data::CreateEmptyOwnerRegister(folder_->file(data::OwnerRegisterTemplateName()), &error))
        << error.toStdString();
}

// Only code, active flag, tax number and names vary; the address columns are fixed literals shared
// by every owner.
void ListsFixture::addOwner(const PropertyOwner& owner, int isActive) {
    const auto connection = data::TfiFiles().openOwnerRegisterForWriting();
    ASSERT_NE(connection, nullptr);
    QSqlQuery query(connection->database());
    query.prepare(QStringLiteral(
        "INSERT INTO Contacts (Code, IsActive, AFM, BigName, Name, HOdos, HNum, HDimos, HZip)"
        " VALUES (:code, :active, :afm, :bigName, :name, 'ΤΑΤΟΪΟΥ', '12', 'ΚΗΦΙΣΙΑ', '14561')"));
    // Values are bound, not pasted into the SQL text, so owner3's tax number, which holds quotes,
    // is stored exactly as written.
    query.bindValue(QStringLiteral(":code"), owner.code);
    query.bindValue(QStringLiteral(":active"), isActive);
    query.bindValue(QStringLiteral(":afm"), owner.afm);
    query.bindValue(QStringLiteral(":bigName"), owner.bigName);
    query.bindValue(QStringLiteral(":name"), owner.name);
    ASSERT_TRUE(query.exec());
}

int ListsFixture::saveSheet(int entType, const QString& description, const PropertyOwner& owner,
                            Entries entries, const QString& share) {
    const sheets::SheetRecord record =
        CapturedSheet(entType, description, owner, entries, share);
    // Starts at 0 and is returned as whatever SaveSheet writes into it.
    int aa = 0;
    QString error;
    EXPECT_EQ(sheets::SaveSheet(record, entType, &aa, &error), sheets::SheetWrite::Written)
        << error.toStdString();
    return aa;
}

int ListsFixture::saveAmounts(int entType, const QString& description,
                              const PropertyOwner& owner, const QString& value,
                              const QString& taxable, const QString& mainTax) {
    sheets::SheetRecord record;
    record.entType = entType;
    record.entypoDescr = description;
    // Fixed-width text fields written straight into the details: tax number 12 wide, surname 40
    // wide.
    record.details.setText(sheets::details::kOwnerAfm, 12, owner.afm);
    record.details.setText(sheets::details::kOwnerSurname, 40, owner.bigName);
    const QString results[3] = {value, taxable, mainTax};
    for (int n = 0; n < 3; ++n) {
        // The three results sit kField15 apart: the value at kResults, the taxable value at
        // kResults + kField15, and the main tax at kResults + 2 * kField15, each 15 wide.
        record.details.setText(sheets::details::kResults + sheets::details::kField15 * n, 15,
                               results[n]);
    }
    record.details.setText(sheets::details::kCalcDate, 10, QStringLiteral("2024/01/01"));
    int aa = 0;
    QString error;
    EXPECT_EQ(sheets::SaveSheet(record, entType, &aa, &error), sheets::SheetWrite::Written)
        << error.toStdString();
    return aa;
}

// owner2 is registered but gets no sheets. owner1 gets one sheet of each type 1 to 5, in that
// order, and owner3 gets one type-1 sheet. Only the first sheet passes a share of 50; the rest use
// the default of 100.
void ListsFixture::populate() {
    addOwner(owner1);
    addOwner(owner2);
    addOwner(owner3);
    saveSheet(1, QStringLiteral("Διαμέρισμα Κηφισιάς"), owner1,
              {{"rgProsopsi1", true}, {"edOrofos", "99"}, {"cbEidikes", 1}, {"edEpifaneia", 85.5}},
              QStringLiteral("50"));
    saveSheet(2, QStringLiteral("Κατάστημα Ερμού"), owner1,
              {{"rgProsopsi1", true}, {"edOrofos", "3"}, {"cbEidikes", 2}, {"edEpifaneia", 120.0}});
    saveSheet(3, QStringLiteral("Οικόπεδο Μαραθώνα"), owner1,
              {{"rgProsopsi1", true}, {"edEpifaneia", 500.0}, {"cbEidikes", 4}});
    saveSheet(4, QStringLiteral("Αποθήκη Κηφισιάς"), owner1,
              {{"rgThesi1", true}, {"edEpifaneia", 12.0}});
    saveSheet(5, QStringLiteral("Θέση στάθμευσης Κηφισιάς"), owner1,
              {{"rgThesi4", true}, {"edEpifaneia", 14.0}, {"cbEidikes", 2}});
    saveSheet(1, QStringLiteral("άλλο διαμέρισμα"), owner3,
              {{"rgProsopsi1", true}, {"edOrofos", "0"}, {"edEpifaneia", 60.0}});
}

// Returns 0 when the store cannot be opened, -1 when the count query fails, and otherwise the
// number of EntosAS rows.
int ListsFixture::storedRows() const {
    const auto store = data::TfiFiles().openSheetStoreForReading();
    if (!store) {
        return 0;
    }
    QSqlQuery query(store->database());
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM EntosAS")) && query.next()
               ? query.value(0).toInt()
               : -1;
}

}  // namespace korvel::lists::test
