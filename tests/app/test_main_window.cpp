// The main window as a user meets it: caption, tiles and tools, the information icons that
// follow the pointer, the information window's page, the messages tool and the first activation.

#include "app/TfiAAMain.h"
#include "app/TfiInfoEntos.h"
#include "app/TfiWait.h"
#include "common/widgets/Messages.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace test = korvel::test;

// The enter event is sent straight to the widget, so hover handling runs without the real pointer
// moving.
void Enter(QWidget* widget) {
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(widget, &event);
}

// Sending enter and leave by hand lets a test order them freely, e.g. enter the icon before
// leaving the picture.
void Leave(QWidget* widget) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

// This uses EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that
// returns a value; the message names the label that was not found.
QLabel* Child(QWidget& parent, const QString& name) {
    auto* child = parent.findChild<QLabel*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

// Runs `check` on the modal dialog of type T that the next call opens, then closes it.
template <typename T, typename Check>
void WhenModalOpens(Check check) {
    // A zero-delay timer fires once the event loop turns, which is inside the modal dialog's own
    // exec loop, so the dialog is the active modal widget by then.
    QTimer::singleShot(0, [check] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        // A failing ASSERT here leaves only the lambda; the failure is still recorded for the
        // test.
        ASSERT_NE(dialog, nullptr);
        check(*dialog);
        // reject ends the dialog's exec, so the call that opened it returns to the test.
        dialog->reject();
    });
}

TEST(MainWindow, ShowsTheCaptionAndEveryTileCaption) {
    test::TemporaryWorkingFolder folder;
    TfiAAMain window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Korvel Αντικειμενικές Αξίες Ακινήτων ver 2.00"));
    const std::pair<const char*, const char*> captions[] = {
        {"lbEntos1", "ΚΑΤΟΙΚΙΑ - ΔΙΑΜΕΡΙΣΜΑ"}, {"lbEntos2", "ΕΠΑΓΓΕΛΜΑΤΙΚΗ ΣΤΕΓΗ"},
        {"lbEntos3", "ΟΙΚΟΠΕΔΟ"},              {"lbEntos4", "ΑΠΟΘΗΚΗ"},
        {"lbEntos5", "ΘΕΣΗ ΣΤΑΘΜΕΥΣΗΣ"},       {"Label7", "ΙΔΙΟΚΤΗΤΕΣ"},
        {"Label6", "ΑΚΙΝΗΤΑ ανά ΙΔΙΟΚΤΗΤΗ"},   {"lbMainTitle", "Αντικειμενικές Αξίες Ακινήτων"},
    };
    for (const auto& [name, caption] : captions) {
        // fromUtf8 decodes the Greek captions in the narrow literals; fromLatin1 is enough for the
        // ASCII object names.
        EXPECT_EQ(Child(window, QString::fromLatin1(name))->text(), QString::fromUtf8(caption));
    }
    const std::pair<const char*, const char*> hints[] = {
        {"imNewVer", "Έλεγχος νέας έκδοσης"},
        {"imExit", "Έξοδος από την εφαρμογή"},
        {"imMessages", "Μηνύματα"},
        {"imSettings", "Ρυθμίσεις"},
    };
    for (const auto& [name, hint] : hints) {
        EXPECT_EQ(Child(window, QString::fromLatin1(name))->toolTip(), QString::fromUtf8(hint));
    }
}

TEST(MainWindow, TileWithoutItsWindowIsDisabledAndAnActionEnablesIt) {
    test::TemporaryWorkingFolder folder;
    TfiAAMain window;
    QLabel* picture = Child(window, QStringLiteral("imgEntos3"));
    // A tile without an action starts disabled, both in tileEnabled and on its picture.
    EXPECT_FALSE(window.tileEnabled(TfiAAMain::Tile::Entos3));
    EXPECT_FALSE(picture->isEnabled());

    int opened = 0;
    window.setTileAction(TfiAAMain::Tile::Entos3, [&opened] { ++opened; });
    EXPECT_TRUE(picture->isEnabled());
    // The picture and the caption both run the same action once each, so the two clicks give 2.
    QTest::mouseClick(picture, Qt::LeftButton);
    QTest::mouseClick(Child(window, QStringLiteral("lbEntos3")), Qt::LeftButton);
    EXPECT_EQ(opened, 2);
}

// The owner tiles work from a click anywhere on their panel, margins included, once per click;
// a tile without its window says in its tooltip what it waits for.
TEST(MainWindow, OwnerTilesReactToAClickAnywhereOnTheirPanel) {
    test::TemporaryWorkingFolder folder;
    TfiAAMain window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* properties = window.findChild<QWidget*>(QStringLiteral("pnImage10"));
    ASSERT_NE(properties, nullptr);
    EXPECT_FALSE(window.tileEnabled(TfiAAMain::Tile::OwnerProperties));
    EXPECT_EQ(properties->toolTip(),
              QStringLiteral("Ο κατάλογος ακινήτων ανά ιδιοκτήτη δεν είναι διαθέσιμος σε αυτή "
                             "την έκδοση"));
    int opened = 0;
    window.setTileAction(TfiAAMain::Tile::OwnerProperties, [&opened] { ++opened; });
    EXPECT_TRUE(properties->toolTip().isEmpty());
    // The click lands at (4, 4), in the panel's margin, away from its label and image.
    QTest::mouseClick(properties, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QTest::mouseClick(Child(window, QStringLiteral("Label6")), Qt::LeftButton);
    QTest::mouseClick(Child(window, QStringLiteral("Image10")), Qt::LeftButton);
    // Panel, caption and image give three clicks and three calls, none counted twice.
    EXPECT_EQ(opened, 3);

    int owners = 0;
    window.setTileAction(TfiAAMain::Tile::Owners, [&owners] { ++owners; });
    auto* ownersPanel = window.findChild<QWidget*>(QStringLiteral("pnEntypaList"));
    ASSERT_NE(ownersPanel, nullptr);
    // The bottom-right corner, 3 pixels in, shows that the whole owners panel reacts.
    QTest::mouseClick(ownersPanel, Qt::LeftButton, Qt::NoModifier,
                      QPoint(ownersPanel->width() - 3, ownersPanel->height() - 3));
    EXPECT_EQ(owners, 1);
}

TEST(MainWindow, InformationIconFollowsThePointerOverTileCaptionAndIcon) {
    test::TemporaryWorkingFolder folder;
    TfiAAMain window;
    window.show();
    for (int tag = 1; tag <= 5; ++tag) {
        QLabel* picture = Child(window, QStringLiteral("imgEntos%1").arg(tag));
        QLabel* caption = Child(window, QStringLiteral("lbEntos%1").arg(tag));
        QLabel* icon = Child(window, QStringLiteral("imInfoEntos%1").arg(tag));
        EXPECT_FALSE(icon->isVisible());
        Enter(picture);
        EXPECT_TRUE(icon->isVisible());
        // Moving from the picture onto the icon keeps it; the tile's leave no longer hides it.
        Enter(icon);
        // Entering the icon clears the tile's hover flag, so the picture's leave that follows does
        // not hide the icon.
        EXPECT_FALSE(window.hoverFlag(tag));
        Leave(picture);
        EXPECT_TRUE(icon->isVisible());
        Leave(icon);
        // Leaving the icon sets the flag again and hides the icon.
        EXPECT_TRUE(window.hoverFlag(tag));
        EXPECT_FALSE(icon->isVisible());
        // The caption shows and hides the icon just as the picture does.
        Enter(caption);
        EXPECT_TRUE(icon->isVisible());
        Leave(caption);
        EXPECT_FALSE(icon->isVisible());
    }
}

TEST(MainWindow, InformationIconOfTileNOpensPageNMinusOne) {
    test::TemporaryWorkingFolder folder;
    TfiAAMain window;
    window.show();
    for (int tag = 1; tag <= 5; ++tag) {
        QLabel* icon = Child(window, QStringLiteral("imInfoEntos%1").arg(tag));
        // Entering the picture first shows the icon, as a user's pointer would.
        Enter(Child(window, QStringLiteral("imgEntos%1").arg(tag)));
        int page = -1;
        QString caption;
        // The check is registered before the click, because the click's exec blocks until the
        // timer closes the dialog.
        WhenModalOpens<TfiInfoEntos>([&](TfiInfoEntos& dialog) {
            page = dialog.currentPage();
            caption = dialog.windowTitle();
        });
        QTest::mouseClick(icon, Qt::LeftButton);
        // Tile n opens page n - 1, e.g. tile 3 opens page 2.
        EXPECT_EQ(page, tag - 1);
        EXPECT_EQ(caption, TfiInfoEntos::Caption());
    }
}

TEST(MainWindow, MessagesToolAlwaysShowsTheSameMessage) {
    test::TemporaryWorkingFolder folder;
    TfiAAMain window;
    korvel::ui::RecordingMessageSink messages;
    QTest::mouseClick(Child(window, QStringLiteral("imMessages")), Qt::LeftButton);
    QTest::mouseClick(Child(window, QStringLiteral("imMessages")), Qt::LeftButton);
    // Two clicks give two identical entries, so the text does not depend on how often the tool is
    // used.
    EXPECT_EQ(messages.messages(),
              QStringList({QStringLiteral("Δεν υπάρχει κανένα εισερχόμενο μήνυμα"),
                           QStringLiteral("Δεν υπάρχει κανένα εισερχόμενο μήνυμα")}));
}

TEST(MainWindow, IntroductoryNoteOnlyOnFirstActivationAndOnlyWithItsMarker) {
    struct Case {
        const char* name;
        bool marker;
        int expectedShows;
    };
    // With editorial.ini present the note shows exactly once; without it, the note never shows.
    for (const Case& c : {Case{"with marker", true, 1}, Case{"without marker", false, 0}}) {
        test::TemporaryWorkingFolder folder;
        if (c.marker) {
            folder.touch(QStringLiteral("editorial.ini"));
        }
        TfiAAMain window;
        int shown = 0;
        window.setIntroductoryNote([&shown](QWidget*) { ++shown; });
        window.StartStep();
        // Three activations check that only the first one counts.
        for (int activation = 0; activation < 3; ++activation) {
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(&window, &activate);
        }
        EXPECT_EQ(shown, c.expectedShows) << c.name;
        // In both cases the first activation is used up.
        EXPECT_FALSE(window.firstActivationPending()) << c.name;
    }
}

TEST(MainWindow, ExitToolClosesTheWindow) {
    test::TemporaryWorkingFolder folder;
    TfiAAMain window;
    window.show();
    QTest::mouseClick(Child(window, QStringLiteral("imExit")), Qt::LeftButton);
    // Clicking the exit tool leaves the window no longer visible.
    EXPECT_FALSE(window.isVisible());
}

TEST(PleaseWait, ShowsHourglassWhileVisibleAndKeepsProgress) {
    TfiWait wait;
    EXPECT_EQ(wait.windowTitle(), QStringLiteral("Παρακαλώ περιμένετε ...."));
    wait.show();
    // Showing the wait window sets a wait override cursor, and hiding it must leave no override
    // cursor at all.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    wait.setProgress(40);
    EXPECT_EQ(wait.progress(), 40);
    wait.hide();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Writes a picture of the main window next to the test binary, for a person to look at.
TEST(MainWindow, GrabsToPicture) {
    test::TemporaryWorkingFolder folder;
    TfiAAMain window;
    // One tile gets an action, so the picture shows an enabled tile beside disabled ones.
    window.setTileAction(TfiAAMain::Tile::Entos1, [] {});
    window.show();
    // Events are processed once, so the window is laid out and painted before the grab.
    QApplication::processEvents();
    const QPixmap picture = window.grab();
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QDir::currentPath() + QStringLiteral("/main-window.png")));
}

}  // namespace
