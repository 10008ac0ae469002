/*
 * Checks the no-connection dialog on its own. It first shows a wait text, then switches to a
 * failure view with a checkbox and a continue button. Continuing with the box ticked records one
 * warning and writes NOT OK to autocheck.ini in the working folder. Leaving it clear does neither.
 */
#include "updates/ui/TfiNoConnection.h"

#include "ModalHelper.h"
#include "common/widgets/Messages.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <ostream>

namespace korvel::updates {
namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A missing file reads as empty, so the NOT OK comparison fails instead of throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(TfiNoConnection, ShowsThePleaseWaitTextWhileTheCheckRuns) {
    TfiNoConnection window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ελεγχος νέων εκδόσεων "));
    // On construction only the wait label is visible; every control for the failure view is
    // hidden.
    EXPECT_FALSE(test::Child<QLabel>(&window, "lbWait")->isHidden());
    EXPECT_TRUE(test::Child<QLabel>(&window, "lbNotCheck")->isHidden());
    EXPECT_TRUE(test::Child<QCheckBox>(&window, "cbNotCheck")->isHidden());
    EXPECT_TRUE(test::Child<QPushButton>(&window, "btContinue")->isHidden());
}

struct ContinueCase {
    const char* name;
    bool notCheck;
};

// Test names and failure reports show the case's name, not its bytes.
void PrintTo(const ContinueCase& c, std::ostream* os) { *os << c.name; }

class ContinueAfterFailure : public ::testing::TestWithParam<ContinueCase> {};

TEST_P(ContinueAfterFailure, SwitchesOffTheStartupCheckOnlyWhenAsked) {
    test::TemporaryWorkingFolder folder;
    ui::RecordingMessageSink messages;
    TfiNoConnection window;
    window.show();

    bool failureShown = false;
    // The modal must be this very window, which proves showConnectionFailure runs the window
    // itself modally. It must already show the failure view when it appears.
    test::WhenModalShown([&](QWidget* modal) {
        failureShown = modal == &window && test::Child<QLabel>(modal, "lbWait")->isHidden() &&
                       !test::Child<QLabel>(modal, "lbNotCheck")->isHidden() &&
                       !test::Child<QCheckBox>(modal, "cbNotCheck")->isHidden();
        test::Child<QCheckBox>(modal, "cbNotCheck")->setChecked(GetParam().notCheck);
        test::Child<QPushButton>(modal, "btContinue")->click();
    });
    // Clicking continue accepts the dialog, whichever way the box was set.
    EXPECT_EQ(window.showConnectionFailure(), QDialog::Accepted);
    EXPECT_TRUE(failureShown);

    if (GetParam().notCheck) {
        EXPECT_EQ(messages.messages(), QStringList({TfiNoConnection::SwitchedOffMessage()}));
        // The marker is trimmed because it may end with a line break.
        EXPECT_EQ(ReadFile(folder.file("autocheck.ini")).trimmed(), QByteArray("NOT OK"));
    } else {
        EXPECT_TRUE(messages.messages().isEmpty());
        EXPECT_FALSE(QFile::exists(folder.file("autocheck.ini")));
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, ContinueAfterFailure,
                         ::testing::Values(ContinueCase{"NotCheckTicked", true},
                                           ContinueCase{"NotCheckLeftClear", false}),
                         [](const ::testing::TestParamInfo<ContinueCase>& row) {
                             // Each test is named by its case instead of by an index.
                             return row.param.name;
                         });

TEST(TfiNoConnection, WarningTellsWhereTheSettingIsChangedBack) {
    // The exact text, including the leading space and the CRLF breaks, is fixed so changes show up
    // here.
    EXPECT_EQ(TfiNoConnection::SwitchedOffMessage(),
              QString::fromUtf8(
                  " ΠΡΟΣΟΧΗ!!! Επιλέξατε να μην γίνεται αυτόματος έλεγχος νέων εκδόσεων κατά "
                  "την εκκίνηση της εφαρμογής\r\nΑν επιθυμείτε να αλλάξετε αυτή τη ρύθμιση "
                  "μπορείτε να το κάνετε από το κεντρικό μενου και από την επιλογή "
                  "\r\nΒοηθητικά/Αυτόματος έλεγχος νέων εκδόσεων.\r\nΛόγω των πολλών αλλαγών "
                  "στη φορολογία παρακαλούμε να ελέγχετε από μόνοι σας την ενημέρωση της "
                  "εφαρμογής με τις νέες \r\nεκδόσεις, από το κεντρικό μενου και από την επιλογή "
                  "Βοηθητικά/Έλεγχος Νέας Έκδοσης."));
}

}  // namespace
}  // namespace korvel::updates
