#pragma once

#include "owners/OwnerRecord.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace korvel::owners::test {

// A throw-away working folder with the empty owner-register template in ClrData/ and no
// register yet, as on a fresh installation.
class OwnerFixture : public ::testing::Test {
protected:
    OwnerFixture();

    // Saves an owner through the register rules and returns its code (fails the test if refused).
    int store(const OwnerRecord& owner);
    static OwnerRecord naturalPerson(const QString& afm, const QString& bigName,
                                     const QString& name = QString());
    static OwnerRecord legalPerson(const QString& afm, const QString& companyName);

    // The row of the register file as stored, whether active or not.
    std::optional<OwnerRecord> stored(int code) const;
    int rowCount() const;

    korvel::test::TemporaryWorkingFolder folder_;
};

}  // namespace korvel::owners::test
