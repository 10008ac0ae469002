/*
 * Sets up and inspects the owner register for tests. The constructor puts an empty register
 * template into the temporary folder. The helpers build owner records, save them through
 * SaveOwner, read them back by code and count the Contacts rows over a read connection. No
 * register file exists until the first store.
 */
#include "OwnerFixture.h"

#include "data/DataModules.h"
#include "data/UserTables.h"
#include "owners/OwnerRegister.h"

#include <QSqlQuery>

namespace korvel::owners::test {

OwnerFixture::OwnerFixture() {
    QString error;
    EXPECT_TRUE(data::CreateEmptyOwnerRegister(folder_.file(data::OwnerRegisterTemplateName()),
                                               &error))
        << error.toStdString();
}

int OwnerFixture::store(const OwnerRecord& owner) {
    const OwnerSaveOutcome outcome = SaveOwner(owner);
    EXPECT_EQ(outcome.result, OwnerSaveResult::Saved) << outcome.storageError.toStdString();
    // The code is returned even after a refused save, so the failed expectation is what reports
    // the refusal.
    return outcome.code;
}

OwnerRecord OwnerFixture::naturalPerson(const QString& afm, const QString& bigName,
                                        const QString& name) {
    OwnerRecord owner;
    owner.custType = kNaturalPerson;
    owner.afm = afm;
    owner.bigName = bigName;
    owner.name = name;
    return owner;
}

OwnerRecord OwnerFixture::legalPerson(const QString& afm, const QString& companyName) {
    OwnerRecord owner;
    owner.custType = kLegalPerson;
    owner.afm = afm;
    owner.bigName = companyName;
    return owner;
}

std::optional<OwnerRecord> OwnerFixture::stored(int code) const {
    return ReadOwner(code, OwnerFilter::AnyOwner);
}

int OwnerFixture::rowCount() const {
    auto connection = data::TfiFiles().openOwnerRegisterForReading();
    // Without a register file the count is 0; a failed query gives -1, so it is not mistaken for
    // an empty register.
    if (!connection) {
        return 0;
    }
    QSqlQuery query(connection->database());
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM Contacts")) && query.next()
               ? query.value(0).toInt()
               : -1;
}

}  // namespace korvel::owners::test
