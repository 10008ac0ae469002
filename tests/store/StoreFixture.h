#pragma once

#include "support/TestSupport.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

// What the store's tests share: a working folder ready for saving, the calculator served in
// process, one worksheet input per sheet type, and the rows of the user tables for comparing
// folders.
namespace korvel::store::test {

// Puts the empty templates of the sheet store and the owner register into ClrData/ of `folder`.
void PrepareTemplates(const QString& folder);

// Builds the reference sets of the small municipality 94 (sets 2016 and 2022, with a TO/K file)
// into `folder`, and the templates.
void PrepareLocationFolder(const QString& folder);

// One line of korvel-calc, served in process.
QJsonObject Serve(const QJsonObject& input);

// A worksheet of the type as the `sheet` operation takes it (entries, coefficients, share).
QJsonObject SheetInput(int entType);

// The same with the storeSheet extras: the operation, a description and a typed-in owner.
QJsonObject StoreInput(int entType, const QString& description);

// Every row of the sheet store (owner register) of the working folder, in key order, with
// every column; empty when the file is missing.
QList<QVariantList> SheetRows();
QList<QVariantList> OwnerRows();

// A working folder with the templates, for the test's lifetime.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { PrepareTemplates(folder.path()); }
    korvel::test::TemporaryWorkingFolder folder;
};

}  // namespace korvel::store::test
