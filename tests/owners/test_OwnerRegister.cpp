/*
 * Tests the owner register's rules through SaveOwner, DeactivateOwner, ReadOwner and
 * FindOwnerCodeByAFM. They cover code numbering, creating the register on the first save, and
 * refusals that must leave the file as it was. They also cover updating a stored owner, what a
 * legal person keeps, deletion by marking a row inactive, and lookups by AFM. The refusal cases
 * run as a parameterised suite over three stored owners.
 */
#include "OwnerFixture.h"

#include "data/DataModules.h"
#include "data/UserTables.h"
#include "owners/OwnerRegister.h"

#include <QFile>

namespace korvel::owners::test {
namespace {

using RegisterRules = OwnerFixture;

TEST_F(RegisterRules, FirstSaveCreatesTheRegisterAndGivesCodeOne) {
    // The fixture leaves only the template, so the register file appears with the first save.
    ASSERT_FALSE(data::TfiFiles::OwnerRegisterExists());
    EXPECT_EQ(store(naturalPerson(QStringLiteral("094014201"), QStringLiteral("ΠΑΠΑΣ"))), 1);
    EXPECT_TRUE(data::TfiFiles::OwnerRegisterExists());
    EXPECT_EQ(store(naturalPerson(QStringLiteral("094014202"), QStringLiteral("ΒΕΗΣ"))), 2);
}

// Codes 1 and 2 are given and 2 is deactivated, but its row stays, so the next code is 3, not 2.
TEST_F(RegisterRules, NextCodeFollowsTheLastCodeEvenAfterDeletionAndGaps) {
    const int first = store(naturalPerson(QStringLiteral("100"), QStringLiteral("Α")));
    const int second = store(naturalPerson(QStringLiteral("200"), QStringLiteral("Β")));
    ASSERT_TRUE(DeactivateOwner(second));
    EXPECT_EQ(first, 1);
    // The deleted owner's code is not given again.
    EXPECT_EQ(store(naturalPerson(QStringLiteral("300"), QStringLiteral("Γ"))), 3);
}

// With the template gone, the first save must still create a register holding exactly the one row.
TEST_F(RegisterRules, SaveWorksWithoutATemplateInTheWorkingFolder) {
    QFile::remove(folder_.file(data::OwnerRegisterTemplateName()));
    EXPECT_EQ(store(naturalPerson(QStringLiteral("094014201"), QStringLiteral("ΠΑΠΑΣ"))), 1);
    EXPECT_EQ(rowCount(), 1);
}

// A save that the register refuses, with the stored owners it meets and the message it gives.
struct RefusalCase {
    const char* name;
    OwnerRecord owner;  // code 1..3 refer to the owners stored by the fixture
    OwnerSaveResult expected;
    const char* messagePart;
};

// Test names and failure reports show the case's name, not its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class SaveRefusals : public OwnerFixture, public ::testing::WithParamInterface<RefusalCase> {
protected:
    // Codes 1 (natural, ΑΛΦΑ), 2 (legal, ΒΗΤΑ Α.Ε.) and a deactivated 3 are the owners the cases
    // meet.
    void SetUp() override {
        store(naturalPerson(QStringLiteral("111111111"), QStringLiteral("ΑΛΦΑ")));
        store(legalPerson(QStringLiteral("222222222"), QStringLiteral("ΒΗΤΑ Α.Ε.")));
        const int deleted = store(naturalPerson(QStringLiteral("333333333"), QStringLiteral("Γ")));
        ASSERT_TRUE(DeactivateOwner(deleted));
    }
};

OwnerRecord WithCode(OwnerRecord owner, int code) {
    owner.code = code;
    return owner;
}

// Builds an owner without a code, with the given AFM and a fixed surname; Legal only changes the
// type.
OwnerRecord Natural(const char* afm) {
    OwnerRecord owner;
    owner.afm = QString::fromUtf8(afm);
    owner.bigName = QStringLiteral("ΝΕΟΣ");
    return owner;
}

OwnerRecord Legal(const char* afm) {
    OwnerRecord owner = Natural(afm);
    owner.custType = kLegalPerson;
    return owner;
}

TEST_P(SaveRefusals, NothingIsWrittenAndTheMessageSaysWhy) {
    const RefusalCase& refusal = GetParam();
    // A new owner has no positive code, so the row of code 1 is compared instead; for code 9 both
    // reads are empty.
    const std::optional<OwnerRecord> before =
        stored(refusal.owner.code > 0 ? refusal.owner.code : 1);

    const OwnerSaveOutcome outcome = SaveOwner(refusal.owner);

    EXPECT_EQ(outcome.result, refusal.expected);
    // The message depends on the result and on the owner type; MissingAFM, for example, names a
    // legal person differently.
    EXPECT_TRUE(OwnerSaveMessage(outcome.result, refusal.owner.custType)
                    .contains(QString::fromUtf8(refusal.messagePart)));
    // All three rows, the deactivated one included, must remain, so no refused save may add a row.
    EXPECT_EQ(rowCount(), 3);
    const std::optional<OwnerRecord> after =
        stored(refusal.owner.code > 0 ? refusal.owner.code : 1);
    ASSERT_EQ(before.has_value(), after.has_value());
    if (before) {
        EXPECT_EQ(after->afm, before->afm);
        EXPECT_EQ(after->bigName, before->bigName);
    }
}

// A deactivated owner's AFM still counts as taken, for new and changed owners alike, and an AFM of
// blanks counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Owners, SaveRefusals,
    ::testing::Values(
        RefusalCase{"NewWithActiveOwnersNumber", Natural("111111111"), OwnerSaveResult::AFMGiven,
                    "Ο ΑΦΜ που δώσατε υπάρχει ήδη στο αρχείο και ανήκει σε άλλο ιδιοκτήτη. Η "
                    "Αποθήκευση δεν θα πραγματοποιηθεί"},
        RefusalCase{"NewWithDeletedOwnersNumber", Legal("333333333"), OwnerSaveResult::AFMGiven,
                    "δώσατε"},
        RefusalCase{"StoredChangedToAnothersNumber", WithCode(Natural("222222222"), 1),
                    OwnerSaveResult::AFMChanged,
                    "Ο ΑΦΜ που τροποποιήσατε υπάρχει ήδη στο αρχείο και ανήκει σε άλλο "
                    "ιδιοκτήτη. Η Αποθήκευση δεν θα πραγματοποιηθεί"},
        RefusalCase{"StoredChangedToDeletedOwnersNumber", WithCode(Legal("333333333"), 2),
                    OwnerSaveResult::AFMChanged, "τροποποιήσατε"},
        RefusalCase{"StoredOwnerMissingFromRegister", WithCode(Natural("444444444"), 9),
                    OwnerSaveResult::OwnerNotFound,
                    "Δημιουργήθηκε κάποιο πρόβλημα με το αρχείο των ιδιοκτητών. Η Αποθήκευση "
                    "δεν θα πραγματοποιηθεί"},
        RefusalCase{"NaturalPersonWithoutNumber", Natural(""), OwnerSaveResult::MissingAFM,
                    "Για να καταχωρίσετε Ιδιοκτήτη πρέπει να έχετε συμπληρώσει τον Α.Φ.Μ. "},
        RefusalCase{"LegalPersonWithBlankNumber", Legal("   "), OwnerSaveResult::MissingAFM,
                    "Για να καταχωρίσετε νομικό πρόσωπο πρέπει να έχετε συμπληρώσει τον "
                    "Α.Φ.Μ."}),
    [](const ::testing::TestParamInfo<RefusalCase>& row) { return row.param.name; });

// Saving with its own AFM under its own code is an update; the row count staying at 1 shows no new
// row was added.
TEST_F(RegisterRules, StoredOwnerSavedWithItsOwnNumberIsChanged) {
    const int code = store(naturalPerson(QStringLiteral("111111111"), QStringLiteral("ΑΛΦΑ")));
    OwnerRecord changed = naturalPerson(QStringLiteral("111111111"), QStringLiteral("ΑΛΦΑΣ"),
                                        QStringLiteral("ΝΙΚΟΣ"));
    changed.code = code;
    EXPECT_EQ(store(changed), code);
    EXPECT_EQ(stored(code)->bigName, QStringLiteral("ΑΛΦΑΣ"));
    EXPECT_EQ(stored(code)->name, QStringLiteral("ΝΙΚΟΣ"));
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(RegisterRules, LegalPersonKeepsItsSeatAddressAndActivity) {
    OwnerRecord company = legalPerson(QStringLiteral("099999999"), QStringLiteral("ΟΜΕΓΑ Ο.Ε."));
    company.drast = QStringLiteral("ΕΜΠΟΡΙΟ");
    company.doy = QStringLiteral("Α' ΑΘΗΝΩΝ");
    company.hNomos = QStringLiteral("ΑΤΤΙΚΗΣ");
    company.hDimos = QStringLiteral("ΑΘΗΝΑΙΩΝ");
    company.hDimDiam = QStringLiteral("ΚΥΨΕΛΗ");
    company.hOdos = QStringLiteral("ΦΩΚΙΩΝΟΣ ΝΕΓΡΗ");
    company.hNum = QStringLiteral("12");
    company.hZip = QStringLiteral("11361");
    company.email = QStringLiteral("info@omega.gr");
    // A legal person has no first or father's name; the form never writes them.
    company.name = QStringLiteral("ΠΑΡΑΛΕΙΠΕΤΑΙ");

    // The code returned by store is read straight back, with no filter on activity.
    const std::optional<OwnerRecord> back = stored(store(company));

    ASSERT_TRUE(back);
    EXPECT_EQ(back->custType, kLegalPerson);
    EXPECT_EQ(back->isActive, 1);
    EXPECT_EQ(back->nomikiMorfi, 0);
    EXPECT_EQ(back->bigName, company.bigName);
    EXPECT_EQ(back->drast, company.drast);
    EXPECT_EQ(back->doy, company.doy);
    EXPECT_EQ(back->hNomos, company.hNomos);
    EXPECT_EQ(back->hDimos, company.hDimos);
    EXPECT_EQ(back->hDimDiam, company.hDimDiam);
    EXPECT_EQ(back->hOdos, company.hOdos);
    EXPECT_EQ(back->hNum, company.hNum);
    EXPECT_EQ(back->hZip, company.hZip);
    EXPECT_EQ(back->email, company.email);
    // The first name set above is dropped for a legal person and reads back empty.
    EXPECT_EQ(back->name, QString());
}

// A deleted owner's row is still read by AnyOwner and found by AFM, but not by ActiveOnly.
TEST_F(RegisterRules, DeletionKeepsTheRowMarkedInactive) {
    const int code = store(naturalPerson(QStringLiteral("111111111"), QStringLiteral("ΑΛΦΑ")));
    ASSERT_TRUE(DeactivateOwner(code));

    ASSERT_TRUE(stored(code));
    EXPECT_EQ(stored(code)->isActive, 0);
    EXPECT_EQ(stored(code)->bigName, QStringLiteral("ΑΛΦΑ"));
    EXPECT_FALSE(ReadOwner(code, OwnerFilter::ActiveOnly));
    EXPECT_EQ(FindOwnerCodeByAFM(QStringLiteral("111111111")), code);
}

TEST_F(RegisterRules, DeletingAnOwnerThatIsNotThereFails) {
    const int code = store(naturalPerson(QStringLiteral("111111111"), QStringLiteral("ΑΛΦΑ")));
    QString error;
    // Code + 1 was never stored; the refusal names that code and leaves the stored owner active.
    EXPECT_FALSE(DeactivateOwner(code + 1, &error));
    EXPECT_TRUE(error.contains(QString::number(code + 1))) << error.toStdString();
    EXPECT_EQ(stored(code)->isActive, 1);
}

// The quotes are stored and matched exactly as typed. The text shaped like a query condition
// matches no owner. Two rows at the end show nothing was added or removed.
TEST_F(RegisterRules, TaxNumberWithQuotesIsStoredAndFoundAsTyped) {
    const QString quoted = QStringLiteral("12'34\"5");
    const int code = store(naturalPerson(quoted, QStringLiteral("ΑΛΦΑ")));
    store(naturalPerson(QStringLiteral("999999999"), QStringLiteral("ΒΗΤΑ")));

    EXPECT_EQ(stored(code)->afm, quoted);
    EXPECT_EQ(FindOwnerCodeByAFM(quoted), code);
    EXPECT_EQ(SaveOwner(naturalPerson(quoted, QStringLiteral("ΑΛΛΟΣ"))).result,
              OwnerSaveResult::AFMGiven);
    // Text that would change the meaning of a query built by joining strings finds nothing.
    EXPECT_EQ(FindOwnerCodeByAFM(QStringLiteral("x' OR '1'='1")), 0);
    EXPECT_EQ(rowCount(), 2);
}

TEST_F(RegisterRules, LookupByTaxNumberOnEmptyOrMissingRegister) {
    // Before any save there is no register, and the lookup gives 0.
    EXPECT_EQ(FindOwnerCodeByAFM(QStringLiteral("111111111")), 0);
    store(naturalPerson(QStringLiteral("111111111"), QStringLiteral("ΑΛΦΑ")));
    EXPECT_EQ(FindOwnerCodeByAFM(QString()), 0);
    // An eight-digit prefix of a stored AFM finds nothing, so the match is exact.
    EXPECT_EQ(FindOwnerCodeByAFM(QStringLiteral("11111111")), 0);
}

}  // namespace
}  // namespace korvel::owners::test
