/*
 * Drives the store's JSON operations through Serve: a sheet is stored and read back, a description
 * already in use is refused or replaced, owners are registered and then pulled into sheets by
 * code, and sheets are listed and deleted by key. Each request is a JSON object whose "op" field
 * names the operation. Op adds that field, and Key builds the EntType/AA pair that readSheet and
 * deleteSheet take. Each test expects an empty store at its start: listSheets first returns
 * nothing and the first owner gets code 1.
 */
#include "StoreFixture.h"

#include <QJsonArray>

namespace korvel::store::test {
namespace {

// Exact error text expected when a description already used by another stored sheet is sent
// without "replace". It is compared whole, so any change of wording fails the test.
const QString kSaveAsRefused = QStringLiteral(
    "Για να κάνετε \"Αποθήκευση ως...\" θα πρέπει να πληκτρολογήσετε περιγραφή ιδιοκτησίας που "
    "να μην την έχετε χρησιμοποιήσει σε άλλη ιδιοκτησία");
// Exact error text expected for a blank description, including one made only of spaces.
const QString kNoDescription = QStringLiteral(
    "Δεν έχετε δώσει περιγραφή της ιδιοκτησίας. Μία σύντομη περιγραφή βοηθάει στην αναζήτηση και "
    "κατηγοριοποίηση των δηλώσεων");

// The input is taken by value, so the caller's object is left unchanged. "op" is inserted last and
// overrides any "op" the input already held.
QJsonObject Op(const char* op, QJsonObject input = {}) {
    input.insert(QStringLiteral("op"), QLatin1String(op));
    return Serve(input);
}

// Key of a stored sheet. Both parts must match: a sheet stored as type 1 is not found under type 4
// or 3.
QJsonObject Key(int entType, int aa) {
    return {{QStringLiteral("EntType"), entType}, {QStringLiteral("AA"), aa}};
}

using StoreOpsTest = StoreTest;

// Every stored value reads back under the name and with the value the `sheet` operation gave
// for the same input, and the entries read back form an input that computes the same again.
TEST_F(StoreOpsTest, StoredSheetReadsBackAsTheSheetAnswerItCameFrom) {
    // Covers sheet types 1 to 5. SCOPED_TRACE tags each failure with the type that produced it.
    for (int entType = 1; entType <= 5; ++entType) {
        SCOPED_TRACE(entType);
        QJsonObject sheetInput = SheetInput(entType);
        sheetInput.insert(QStringLiteral("op"), QStringLiteral("sheet"));
        const QJsonObject computed = Serve(sheetInput);
        ASSERT_FALSE(computed.contains(QStringLiteral("error"))) << computed.value("error").toString().toStdString();
        // No "ignored" means every field of SheetInput was taken, so the comparisons below cover
        // the whole input.
        ASSERT_FALSE(computed.contains(QStringLiteral("ignored")));

        // The description carries the type, so each pass stores a new description; otherwise the
        // second pass would be refused with kSaveAsRefused.
        const QJsonObject stored =
            Serve(StoreInput(entType, QStringLiteral("Ακίνητο %1").arg(entType)));
        ASSERT_TRUE(stored.contains(QStringLiteral("AA"))) << stored.value("error").toString().toStdString();
        const QJsonObject read = Op("readSheet", Key(entType, stored.value("AA").toInt()));
        ASSERT_FALSE(read.contains(QStringLiteral("error")));

        EXPECT_EQ(read.value("EntypoDescr").toString(), QStringLiteral("Ακίνητο %1").arg(entType));
        EXPECT_EQ(read.value("edBigName1").toString(), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"));
        EXPECT_EQ(read.value("edAFM1").toString(), QStringLiteral("090000045"));
        // The owner fields come with the sheet itself and no owner code is given, so edCustCode
        // reads back as 0.
        EXPECT_EQ(read.value("edCustCode").toInt(), 0);
        EXPECT_EQ(read.value("CalcDate"), sheetInput.value("CalcDate"));
        // Every field of the sheet answer must read back unchanged under the same name, except the
        // skipped ones.
        for (auto it = computed.begin(); it != computed.end(); ++it) {
            if (it.key() == QLatin1String("shown") || it.key().startsWith(QLatin1String("enfia"))) {
                continue;  // derived on the way, not stored
            }
            EXPECT_EQ(read.value(it.key()), it.value()) << it.key().toStdString();
        }

        // The readSheet answer is sent back as a sheet request. Matching results show the stored
        // entries form a complete input.
        QJsonObject again = read;
        again.insert(QStringLiteral("op"), QStringLiteral("sheet"));
        const QJsonObject recomputed = Serve(again);
        for (const char* key : {"edAxia", "edAxiameridioy", "lbAntikeimenikiAxia",
                                "lbForologiteaAxia", "lbKyriosForos"}) {
            EXPECT_EQ(recomputed.value(QLatin1String(key)), computed.value(QLatin1String(key)))
                << key;
        }
    }
}

TEST_F(StoreOpsTest, UsedDescriptionIsRefusedWithTheSaveAsMessageUnlessReplaced) {
    // A failed store has no "AA", and toInt then gives 0, so ASSERT_GT also checks that the store
    // succeeded.
    const int first = Serve(StoreInput(1, QStringLiteral("Σπίτι"))).value("AA").toInt();
    ASSERT_GT(first, 0);

    // A description in use by a sheet of another type is refused all the same.
    EXPECT_EQ(Serve(StoreInput(3, QStringLiteral("Σπίτι"))).value("error").toString(),
              kSaveAsRefused);
    EXPECT_EQ(Serve(StoreInput(3, QStringLiteral("   "))).value("error").toString(),
              kNoDescription);
    // Neither refused store added a row.
    EXPECT_EQ(SheetRows().size(), 1);

    // With "replace" the sheet holding the description is overwritten and keeps its AA, but it
    // takes the new type: afterwards it reads under type 3 and no longer under type 1.
    QJsonObject replacing = StoreInput(3, QStringLiteral("Σπίτι"));
    replacing.insert(QStringLiteral("replace"), true);
    const QJsonObject replaced = Serve(replacing);
    EXPECT_EQ(replaced.value("AA").toInt(), first);
    EXPECT_TRUE(replaced.value("replaced").toBool());
    ASSERT_EQ(SheetRows().size(), 1);
    EXPECT_FALSE(Op("readSheet", Key(3, first)).contains(QStringLiteral("error")));
    EXPECT_TRUE(Op("readSheet", Key(1, first)).contains(QStringLiteral("error")));

    // A new description gets a new, higher number. "replaced" is absent here and reads as false.
    const QJsonObject other = Serve(StoreInput(1, QStringLiteral("Σπίτι 2")));
    EXPECT_GT(other.value("AA").toInt(), first);
    EXPECT_FALSE(other.value("replaced").toBool());
}

TEST_F(StoreOpsTest, OwnersAreStoredByTheOwnerFormsRulesAndTakenIntoSheetsByCode) {
    const QJsonObject natural{{QStringLiteral("edAFM"), QStringLiteral("090000045")},
                              {QStringLiteral("edBigName"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ")},
                              {QStringLiteral("edName"), QStringLiteral("ΝΙΚΟΣ")},
                              {QStringLiteral("edHOdos"), QStringLiteral("ΣΤΑΔΙΟΥ")},
                              {QStringLiteral("edHNum"), QStringLiteral("10")},
                              {QStringLiteral("edHDimos"), QStringLiteral("ΑΘΗΝΑ")},
                              {QStringLiteral("edHDimDiam"), QStringLiteral("Α")},
                              {QStringLiteral("edHZip"), QStringLiteral("10559")}};
    // The first owner gets code 1. Storing the same AFM again is refused with the duplicate-AFM
    // message.
    EXPECT_EQ(Op("storeOwner", natural).value("code").toInt(), 1);
    EXPECT_EQ(Op("storeOwner", natural).value("error").toString(),
              QStringLiteral("Ο ΑΦΜ που δώσατε υπάρχει ήδη στο αρχείο και ανήκει σε άλλο "
                             "ιδιοκτήτη. Η Αποθήκευση δεν θα πραγματοποιηθεί"));
    // cbNomiko selects the legal-person fields (edN...). edName is not one of them, so it comes
    // back in "ignored" while the owner is still stored, with code 2.
    const QJsonObject legal{{QStringLiteral("cbNomiko"), true},
                            {QStringLiteral("edNAFM"), QStringLiteral("094019245")},
                            {QStringLiteral("edNBigName"), QStringLiteral("ΑΚΙΝΗΤΑ Α.Ε.")},
                            {QStringLiteral("edNDOY"), QStringLiteral("ΦΑΕ ΑΘΗΝΩΝ")},
                            {QStringLiteral("edName"), QStringLiteral("ΑΓΝΟΕΙΤΑΙ")}};
    const QJsonObject legalSaved = Op("storeOwner", legal);
    EXPECT_EQ(legalSaved.value("code").toInt(), 2);
    EXPECT_EQ(legalSaved.value("ignored").toArray(), QJsonArray{QStringLiteral("edName")});
    // A legal person with no AFM is refused.
    EXPECT_EQ(Op("storeOwner", {{QStringLiteral("cbNomiko"), true}}).value("error").toString(),
              QStringLiteral("Για να καταχωρίσετε νομικό πρόσωπο πρέπει να έχετε συμπληρώσει "
                             "τον Α.Φ.Μ."));
    // A fresh AFM keeps the duplicate check from firing, so only the 41-letter street can cause
    // the error.
    QJsonObject tooLong = natural;
    tooLong.insert(QStringLiteral("edAFM"), QStringLiteral("1"));
    tooLong.insert(QStringLiteral("edHOdos"), QString(41, u'Α'));
    EXPECT_TRUE(Op("storeOwner", tooLong).contains(QStringLiteral("error")));

    // Owners are listed in code order, and the three refused stores added no one.
    const QJsonArray owners = Op("listOwners").value("owners").toArray();
    ASSERT_EQ(owners.size(), 2);
    EXPECT_EQ(owners[0].toObject().value("BigName").toString(), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"));
    EXPECT_EQ(owners[1].toObject().value("CustType").toInt(), 2);
    EXPECT_EQ(owners[1].toObject().value("DOY").toString(), QStringLiteral("ΦΑΕ ΑΘΗΝΩΝ"));

    // An owner code takes the owner from the register, as the owner picker fills the fields.
    QJsonObject sheet = StoreInput(2, QStringLiteral("Κατάστημα"));
    // With owner code 1 the owner's fields are taken from the register. The address joins street
    // and number ("ΣΤΑΔΙΟΥ" + "10"), and the city line joins municipality, district and postcode.
    sheet.insert(QStringLiteral("edCustCode"), 1);
    const int aa = Serve(sheet).value("AA").toInt();
    const QJsonObject read = Op("readSheet", Key(2, aa));
    EXPECT_EQ(read.value("edCustCode").toInt(), 1);
    EXPECT_EQ(read.value("edAddress1").toString(), QStringLiteral("ΣΤΑΔΙΟΥ 10"));
    EXPECT_EQ(read.value("edZipCity1").toString(), QStringLiteral("ΑΘΗΝΑ Α 10559"));
    // Code 7 names no stored owner, so the store is refused. The description is changed so that
    // the refusal cannot come from reuse.
    sheet.insert(QStringLiteral("edCustCode"), 7);
    sheet.insert(QStringLiteral("EntypoDescr"), QStringLiteral("Άλλο"));
    EXPECT_TRUE(Serve(sheet).contains(QStringLiteral("error")));
}

TEST_F(StoreOpsTest, SheetsAreListedByTypeAndOwnerAndDeletedByKey) {
    EXPECT_EQ(Op("listSheets").value("sheets").toArray().size(), 0);
    const int a = Serve(StoreInput(1, QStringLiteral("Α"))).value("AA").toInt();
    // A different AFM1, so the owner filter below leaves this sheet out.
    QJsonObject otherOwner = StoreInput(1, QStringLiteral("Β"));
    otherOwner.insert(QStringLiteral("edAFM1"), QStringLiteral("094019245"));
    const int b = Serve(otherOwner).value("AA").toInt();
    const int c = Serve(StoreInput(4, QStringLiteral("Γ"))).value("AA").toInt();

    // Collects AA in the order listed, so comparing lists also checks the order.
    const auto numbers = [](const QJsonObject& answer) {
        QList<int> found;
        for (const QJsonValue& sheet : answer.value("sheets").toArray()) {
            found.append(sheet.toObject().value("AA").toInt());
        }
        return found;
    };
    EXPECT_EQ(numbers(Op("listSheets")), (QList<int>{a, b, c}));
    EXPECT_EQ(numbers(Op("listSheets", {{QStringLiteral("EntType"), 1}})), (QList<int>{a, b}));
    // Sheets a and c keep StoreInput's owner AFM, and b was given another one.
    EXPECT_EQ(numbers(Op("listSheets", {{QStringLiteral("afm"), QStringLiteral("090000045")}})),
              (QList<int>{a, c}));
    const QJsonObject listed = Op("listSheets", {{QStringLiteral("EntType"), 4}})
                                   .value("sheets").toArray()[0].toObject();
    EXPECT_EQ(listed.value("EntypoDescr").toString(), QStringLiteral("Γ"));
    // Listed values are display text: the date with slashes and the value ending in the euro sign.
    EXPECT_EQ(listed.value("CalcDate").toString(), QStringLiteral("01/03/2016"));
    EXPECT_TRUE(listed.value("AntikeimenikiAxia").toString().endsWith(QStringLiteral(" €")));

    // Deleting needs both parts of the key. After a real delete, a second delete and a read both
    // fail, and the sheet drops out of the list.
    EXPECT_TRUE(Op("deleteSheet", Key(4, a)).contains(QStringLiteral("error")));  // wrong type
    EXPECT_TRUE(Op("deleteSheet", Key(1, a)).value("deleted").toBool());
    EXPECT_TRUE(Op("deleteSheet", Key(1, a)).contains(QStringLiteral("error")));
    EXPECT_TRUE(Op("readSheet", Key(1, a)).contains(QStringLiteral("error")));
    EXPECT_EQ(numbers(Op("listSheets")), (QList<int>{b, c}));
}

}  // namespace
}  // namespace korvel::store::test
