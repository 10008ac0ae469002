#pragma once

#include "data/SqlConnection.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace korvel::refdata::test {

// A working folder holding the reference sets built from fixture/ (areas 1..6 and 769; the
// municipality of area 1, program code 7, with the streets ΑΘΗΝΑΣ 101, ΒΥΡΩΝΟΣ 102, ΓΚΥΖΗ 103,
// ΔΡΑΚΟΥ 104, 125 105, ΕΡΜΟΥ 106, ΖΑΙΜΗ 107 and the blocks 17, 18, 20; area 769, program code
// 13, with block 5 in a zone of the special-ΣΟ marker −2), built once for the test program.
// Scratch tables go to a temporary folder of its own.
class UiFixture : public ::testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    static QString workingPath();
    // A fresh scratch block table in the fixture's folder.
    static std::unique_ptr<data::SqlConnection> OpenScratch();

private:
    static std::unique_ptr<korvel::test::TemporaryWorkingFolder> working_;
    static std::unique_ptr<QTemporaryDir> temporary_;
};

}  // namespace korvel::refdata::test
