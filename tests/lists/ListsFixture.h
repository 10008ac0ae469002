#pragma once

#include "lists/OwnerProperties.h"
#include "sheets/SheetTestSupport.h"
#include "support/TestSupport.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

// A working folder with an owner register and a sheet store filled through the worksheets' own
// models and save function, as a user's saves would fill them.
namespace korvel::lists::test {

using sheets::test::Entries;

class ListsFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // Adds an owner to the register (IsActive 0 for a deleted one).
    void addOwner(const PropertyOwner& owner, int isActive = 1);
    // Saves a worksheet of the type with the entries, the owner and the location names; returns
    // its AA.
    int saveSheet(int entType, const QString& description, const PropertyOwner& owner,
                  Entries entries, const QString& share = QStringLiteral("100"));
    // Saves a sheet row with these three result texts (objective value, taxable value, main tax).
    int saveAmounts(int entType, const QString& description, const PropertyOwner& owner,
                    const QString& value, const QString& taxable, const QString& mainTax);

    // The standard store: owner 1 with one sheet of each of the five types, owner 2 without
    // sheets, owner 3 (whose tax number holds quotes) with one residence.
    void populate();

    int storedRows() const;
    QString workingFile(const QString& name) const { return folder_->file(name); }

    const PropertyOwner owner1{1, QStringLiteral("123456789"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"),
                               QStringLiteral("ΓΙΩΡΓΟΣ")};
    const PropertyOwner owner2{2, QStringLiteral("987654321"), QStringLiteral("ΑΛΕΞΙΟΥ"),
                               QStringLiteral("ΜΑΡΙΑ")};
    const PropertyOwner owner3{3, QStringLiteral("1' OR '1'='1"), QStringLiteral("ΒΑΣΙΛΕΙΟΥ"),
                               QStringLiteral("ΝΙΚΟΣ")};

private:
    std::unique_ptr<korvel::test::TemporaryWorkingFolder> folder_;
};

// Builds the captured record of a worksheet (nothing is stored).
sheets::SheetRecord CapturedSheet(int entType, const QString& description,
                                  const PropertyOwner& owner, Entries entries,
                                  const QString& share = QStringLiteral("100"));

}  // namespace korvel::lists::test
