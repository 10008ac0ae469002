/*
 * Checks the introductory note window. It loads an editorial page from the update server into a
 * rich-text browser, and stands in a short notice when the page cannot be had. It deletes
 * editorial.ini when the user asks not to see the note again. The fixture creates that marker,
 * points the update URL at a local test server, and waits for the page to finish before reading
 * the shown text.
 */
#include "updates/ui/TfiPro.h"

#include "ModalHelper.h"
#include "TestHttpServer.h"
#include "UpdateTestSupport.h"
#include "common/Codepage1253.h"
#include "support/TestSupport.h"
#include "updates/UpdateServer.h"
#include "updates/ui/IntroductoryNote.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <ostream>

namespace korvel::updates {
namespace {

class IntroductoryNote : public ::testing::Test {
protected:
    IntroductoryNote() : address_("KORVEL_UPDATE_URL", server_.address()) {
        // The marker must exist for ShowIntroductoryNoteIfWanted to open the note at all.
        folder_.touch(QStringLiteral("editorial.ini"));
    }

    static QString shownText(TfiPro& note) {
        // The page loads asynchronously. A page that is not finished within five seconds fails the
        // test, but the text shown so far is still returned for the next assertion.
        EXPECT_TRUE(test::WaitUntil([&] { return note.pageFinished(); }));
        return test::Child<QTextBrowser>(&note, "iwb")->toPlainText();
    }

    test::TemporaryWorkingFolder folder_;
    test::TestHttpServer server_;
    test::ScopedEnvironment address_;
};

TEST_F(IntroductoryNote, ShowsThePageOfTheUpdateServerAsRichText) {
    server_.serve(EditorialPath(),
                  "<html><head><meta charset=\"utf-8\"></head><body><h1>Καλώς ήλθατε</h1>"
                  "<p>Νέα της έκδοσης</p></body></html>");
    TfiPro note;
    EXPECT_EQ(note.windowTitle(), QStringLiteral("Korvel ΑΝΤΙΚΕΙΜΕΝΙΚΕΣ ΑΞΙΕΣ (Εισαγωγικό Σημείωμα)"));
    const QString text = shownText(note);
    EXPECT_TRUE(text.contains(QStringLiteral("Καλώς ήλθατε")));
    EXPECT_FALSE(text.contains(QStringLiteral("<h1>")));
    // A single request to this exact path shows the page is fetched once, from the editorial
    // location.
    EXPECT_EQ(server_.requestedTargets(), QStringList({"/versions/VELTARIS/editorial.html"}));
}

TEST_F(IntroductoryNote, ReadsAPageInTheGreekCodePage) {
    // The bytes are in code page 1253 and only the meta tag names that charset. Matching Greek
    // text proves the declared charset is used to decode the page.
    server_.serve(EditorialPath(),
                  "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                  "charset=windows-1253\"></head><body>" +
                      ToCp1253(QStringLiteral("Αντικειμενικές Αξίες")) + "</body></html>");
    TfiPro note;
    EXPECT_TRUE(shownText(note).contains(QStringLiteral("Αντικειμενικές Αξίες")));
}

struct UnavailableCase {
    const char* name;
    // Used only when serverRunning is true. It separates a server that hangs from one that answers
    // with an error status.
    bool serverRunning;
    bool answers;
};

// Test names and failure reports show the case's name, not its bytes.
void PrintTo(const UnavailableCase& c, std::ostream* os) { *os << c.name; }

class UnavailablePage : public IntroductoryNote,
                        public ::testing::WithParamInterface<UnavailableCase> {};

TEST_P(UnavailablePage, ShowsAShortNoticeInstead) {
    std::optional<test::ScopedEnvironment> refusing;
    if (!GetParam().serverRunning) {
        refusing.emplace("KORVEL_UPDATE_URL", test::RefusingAddress());
    } else if (!GetParam().answers) {
        server_.neverAnswer(EditorialPath());
    } else {
        server_.serve(EditorialPath(), "missing", 404);
    }
    TfiPro note(nullptr, 200);
    // All three faults, refused, hanging and 404, end in the same notice rather than partial
    // content.
    EXPECT_EQ(shownText(note), TfiPro::PageUnavailableNotice());
}

INSTANTIATE_TEST_SUITE_P(Faults, UnavailablePage,
                         ::testing::Values(UnavailableCase{"NoServer", false, false},
                                           UnavailableCase{"NeverAnswers", true, false},
                                           UnavailableCase{"NotFound", true, true}),
                         [](const ::testing::TestParamInfo<UnavailableCase>& row) {
                             return row.param.name;
                         });

struct ExitCase {
    const char* name;
    bool notAgain;
    bool byEscape;
};

// Test names and failure reports show the case's name, not its bytes.
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class LeavingTheNote : public IntroductoryNote, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(LeavingTheNote, DeletesTheMarkerOnlyWhenNotToBeShownAgain) {
    server_.serve(EditorialPath(), "<p>note</p>");
    TfiPro note;
    note.show();
    test::Child<QCheckBox>(&note, "cbNot")->setChecked(GetParam().notAgain);
    if (GetParam().byEscape) {
        // reject() takes the same path as pressing Escape.
        note.reject();
    } else {
        test::Child<QPushButton>(&note, "btExit")->click();
    }
    EXPECT_FALSE(note.isVisible());
    // The marker survives exactly when the box was left clear, by either exit.
    EXPECT_EQ(QFile::exists(folder_.file("editorial.ini")), !GetParam().notAgain);
}

INSTANTIATE_TEST_SUITE_P(Choices, LeavingTheNote,
                         ::testing::Values(ExitCase{"ExitNotAgain", true, false},
                                           ExitCase{"ExitKeepShowing", false, false},
                                           ExitCase{"EscapeNotAgain", true, true}),
                         [](const ::testing::TestParamInfo<ExitCase>& row) {
                             return row.param.name;
                         });

TEST_F(IntroductoryNote, AppearsOnlyWhileTheMarkerExists) {
    server_.serve(EditorialPath(), "<p>note</p>");
    bool shown = false;
    test::WhenModalShown([&](QWidget* modal) {
        auto* note = qobject_cast<TfiPro*>(modal);
        shown = note != nullptr;
        if (note != nullptr) {
            // The page is waited for inside the action, through a nested event loop, so the note
            // is closed only after loading ends. This is safe because the helper's timer has
            // already stopped.
            test::WaitUntil([note] { return note->pageFinished(); });
        }
        test::Child<QCheckBox>(modal, "cbNot")->setChecked(true);
        test::Child<QPushButton>(modal, "btExit")->click();
    });
    ShowIntroductoryNoteIfWanted(nullptr);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(QFile::exists(folder_.file("editorial.ini")));

    ShowIntroductoryNoteIfWanted(nullptr);  // no marker: no window, no request
    // The second call finds no marker, so it opens no window and makes no new request: the count
    // stays at the first call's one.
    EXPECT_EQ(server_.requests().size(), 1);
}

}  // namespace
}  // namespace korvel::updates
