/*
 * Supports the sheet window tests. It sets up a suite-wide working folder holding built reference
 * sets and empty store and register templates, and removes the sheet store before each test. Small
 * helpers find widgets by object name and drive them by keyboard and mouse. Longer ones walk
 * through locating on block 17, choosing an owner, saving and save-as, and grabbing each step as
 * an image. Typing helpers first make the target window active, since focus and key input reach
 * only the active window.
 */
#include "SheetWindowFixture.h"

#include "common/widgets/EditFields.h"
#include "common/widgets/Messages.h"
#include "data/UserTables.h"
#include "data/WorkingFolder.h"
#include "owners/OwnerRegister.h"
#include "owners/ui/TfiCustList.h"
#include "refdata/ReferenceBuilder.h"
#include "refdata/ui/TfiDimoiList.h"
#include "refdata/ui/TfiDromList.h"
#include "refdata/ui/TfiSqr.h"
#include "support/SharedFixtures.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace korvel::sheets::test {

// Shared by every suite that uses the fixture, and released only through the ReleaseWhenTestsEnd
// callback set up below.
std::unique_ptr<korvel::test::TemporaryWorkingFolder> SheetWindowFixture::working_;
std::unique_ptr<QTemporaryDir> SheetWindowFixture::temporary_;

// Setup runs once per program: later suites find working_ already set and return. TMPDIR is
// pointed at a new temporary folder before the working folder is created. The release callback
// drops the working folder before that temporary folder.
void SheetWindowFixture::SetUpTestSuite() {
    if (working_) {
        return;
    }
    temporary_ = std::make_unique<QTemporaryDir>();
    qputenv("TMPDIR", temporary_->path().toUtf8());
    working_ = std::make_unique<korvel::test::TemporaryWorkingFolder>();
    korvel::test::ReleaseWhenTestsEnd([] {
        working_.reset();
        temporary_.reset();
    });
    // Reference sets are built from the fixture data into the working folder; a failure stops
    // setup with the builder's error.
    const refdata::BuildResult built = refdata::BuildReferenceSets(
        korvel::test::TestDataPath(QStringLiteral("sheets_ui/fixture")), working_->path());
    ASSERT_TRUE(built.ok) << built.error.toStdString();
    QString error;
    ASSERT_TRUE(data::CreateEmptySheetStore(working_->file(data::SheetStoreTemplateName()), &error))
        << error.toStdString();
    ASSERT_TRUE(
        data::CreateEmptyOwnerRegister(working_->file(data::OwnerRegisterTemplateName()), &error))
        << error.toStdString();
}

// Each test starts without a sheet store, so storedRows begins at 0.
void SheetWindowFixture::SetUp() {
    QFile::remove(working_->file(data::SheetStoreName()));
}

QString SheetWindowFixture::workingFile(const QString& name) {
    return working_->file(name);
}

// Opens a separate SQLite connection named rowcount for one count. Returns 0 when the store file
// does not exist and -1 when it cannot be opened or queried. The inner block ends the database
// handle and query before removeDatabase, which needs no live copies of the connection.
int SheetWindowFixture::storedRows() {
    const QString path = working_->file(data::SheetStoreName());
    if (!QFile::exists(path)) {
        return 0;
    }
    int rows = -1;
    {
        QSqlDatabase database =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rowcount"));
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM EntosAS")) && query.next()) {
                rows = query.value(0).toInt();
            }
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rowcount"));
    return rows;
}

// Works on the top-level window of the given widget and asks for activation only when it is not
// already active. It waits up to 2000 ms and returns whether the window became active.
bool ActivateWindow(QWidget* window) {
    window = window->window();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
    }
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
}

QString Text(const QWidget* window, const char* name) {
    return Find<QLineEdit>(window, name)->text();
}

QString Label(const QWidget* window, const char* name) {
    return Find<QLabel>(window, name)->text();
}

// Visibility is judged relative to the given window rather than to the screen.
bool Shown(const QWidget* window, const char* name) {
    return Find<QWidget>(window, name)->isVisibleTo(window);
}

void Click(const QWidget* window, const char* name) {
    QTest::mouseClick(Find<QWidget>(window, name), Qt::LeftButton);
}

// Ticks through focus and the Space key, so the button's own key handling and signals run as they
// do for a user.
void Tick(const QWidget* window, const char* name) {
    auto* box = Find<QAbstractButton>(window, name);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Space);
}

// setCurrentIndex alone does not emit activated, so the signal is emitted by hand with the same
// position.
void ChooseFromList(const QWidget* window, const char* name, int position) {
    auto* list = Find<QComboBox>(window, name);
    list->setCurrentIndex(position);
    Q_EMIT list->activated(position);
}

// Looks the owner up by tax number first and returns the stored code when found. Otherwise it
// saves a new natural person, expects the save to succeed and returns its code.
int StoreOwner() {
    // The register lives as long as the test program; the owner is stored once.
    if (const int stored = owners::FindOwnerCodeByAFM(QStringLiteral("094014201")); stored > 0) {
        return stored;
    }
    owners::OwnerRecord owner;
    owner.custType = owners::kNaturalPerson;
    owner.afm = QStringLiteral("094014201");
    owner.bigName = QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ");
    owner.name = QStringLiteral("ΓΙΑΝΝΗΣ");
    owner.hOdos = QStringLiteral("ΕΡΜΟΥ");
    owner.hNum = QStringLiteral("25");
    const owners::OwnerSaveOutcome outcome = owners::SaveOwner(owner);
    EXPECT_EQ(outcome.result, owners::OwnerSaveResult::Saved);
    return outcome.code;
}

// Same walk as WalkToBlock with a street starting "ΓΚ" and block row 2. It also sends an empty key
// sequence to the area search field before typing.
void LocateOnBlock17(sheets::SheetWindow* window) {
    Click(window, "imgStep2");
    WhenShown<refdata::TfiDimoiList>([](refdata::TfiDimoiList* list) {
        EXPECT_TRUE(ActivateWindow(list));
        auto* search = Find<QLineEdit>(list, "edSearchStr");
        QTest::keyClicks(search, QString());
        TypeText(search, QStringLiteral("ΑΘΗΝ"));
        QTest::keyClick(search, Qt::Key_Return);
    });
    Click(window, "btGetDimos");
    WhenShown<refdata::TfiDromList>([](refdata::TfiDromList* list) {
        EXPECT_TRUE(ActivateWindow(list));
        auto* grid = Find<QTableView>(list, "grDromoi");
        TypeText(grid, QStringLiteral("ΓΚ"));
        QTest::keyClick(grid, Qt::Key_Return);
    });
    Click(window, "btGetMainOdo");
    WhenShown<refdata::TfiSqr>([](refdata::TfiSqr* dialog) {
        EXPECT_TRUE(ActivateWindow(dialog));
        auto* grid = Find<QTableView>(dialog, "grSqr");
        grid->setCurrentIndex(grid->model()->index(2, 1));  // block 17
        QTest::mouseClick(Find<QPushButton>(dialog, "btSelectSynts"), Qt::LeftButton);
    });
    Click(window, "btGetOT");
}

// Moves to step 1, then answers the owner list opened by btFindCust. It types "094", the start of
// the tax number StoreOwner uses, into the list's grid and presses Return, then types the
// description.
void PickOwnerAndDescribe(sheets::SheetWindow* window, const QString& description) {
    window->StepTo(1);
    WhenShown<owners::TfiCustList>([](owners::TfiCustList* list) {
        EXPECT_TRUE(ActivateWindow(list));
        TypeText(list->grid(), QStringLiteral("094"));
        QTest::keyClick(list->grid(), Qt::Key_Return);
    });
    Click(window, "btFindCust");
    TypeInto(Find<QLineEdit>(window, "edEntypoDescr"), description);
}

// Copies the same eight texts into every history column of the window's model.
void SetCoefficientHistory(sheets::SheetWindow* window, const std::array<QString, 8>& texts) {
    for (sheets::CoefficientColumn& column : window->model().history) {
        std::copy(texts.begin(), texts.end(), column.texts.begin());
    }
}

// Saving twice must keep the number in edFyaaCode and the row count at one more than before.
// Save-as with a new description adds a second row with a higher number. Save-as again with the
// first description is refused with a message, moves the window to step 1 and writes nothing.
// Returns the number of the first row.
int SaveTwiceAndSaveAs(sheets::SheetWindow* window, const QString& otherDescription) {
    ui::RecordingMessageSink messages;
    const auto number = [window] { return Find<ui::TEditInt>(window, "edFyaaCode")->Value(); };
    const int rowsBefore = SheetWindowFixture::storedRows();
    const QString description = Text(window, "edEntypoDescr");
    Click(window, "btSave");
    const int first = number();
    EXPECT_GT(first, 0);
    EXPECT_EQ(SheetWindowFixture::storedRows(), rowsBefore + 1);
    Click(window, "btSave");
    EXPECT_EQ(number(), first);
    EXPECT_EQ(SheetWindowFixture::storedRows(), rowsBefore + 1);

    Click(window, "imgStep1");
    TypeInto(Find<QLineEdit>(window, "edEntypoDescr"), otherDescription);
    Click(window, "btSaveAs");
    const int second = number();
    EXPECT_GT(second, first);
    EXPECT_EQ(SheetWindowFixture::storedRows(), rowsBefore + 2);

    messages.clear();
    TypeInto(Find<QLineEdit>(window, "edEntypoDescr"), description);
    // Save-as is tried from the last step, 5 or 4 depending on the window. The currentStep check
    // then shows that the refusal moved the window back to step 1.
    Click(window, window->stepCount() == 5 ? "imgStep5" : "imgStep4");
    Click(window, "btSaveAs");
    EXPECT_EQ(messages.last(),
              QStringLiteral("Για να κάνετε \"Αποθήκευση ως...\" θα πρέπει να πληκτρολογήσετε "
                             "περιγραφή ιδιοκτησίας που να μην την έχετε χρησιμοποιήσει σε άλλη "
                             "ιδιοκτησία"));
    EXPECT_EQ(window->currentStep(), 1);
    EXPECT_EQ(number(), second);
    EXPECT_EQ(SheetWindowFixture::storedRows(), rowsBefore + 2);
    // The description saved last, typed back: the sheet is as saved and closes without a question.
    TypeInto(Find<QLineEdit>(window, "edEntypoDescr"), otherDescription);
    EXPECT_FALSE(window->hasUnsavedChanges());
    return first;
}

// Returns false and grabs nothing unless KORVEL_GRAB_FOLDER is set. Otherwise it shows each step
// in turn, processes events so it is painted, and saves it as prefix_stepN.png in that folder.
bool GrabSteps(sheets::SheetWindow* window, const QString& prefix) {
    const QByteArray folder = qgetenv("KORVEL_GRAB_FOLDER");
    if (folder.isEmpty()) {
        return false;
    }
    for (int step = 1; step <= window->stepCount(); ++step) {
        window->StepTo(step);
        QApplication::processEvents();
        window->grab().save(QDir(QString::fromLocal8Bit(folder))
                                .filePath(QStringLiteral("%1_step%2.png").arg(prefix).arg(step)));
    }
    return true;
}

// Select-all and Backspace empty the field. home(false) puts the cursor at the start with no
// selection before the new text is typed.
void TypeInto(QLineEdit* field, const QString& text) {
    // Focus moves, and fields are left, only in the active window.
    EXPECT_TRUE(ActivateWindow(field));
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    field->home(false);
    TypeText(field, text);
    // Left with Tab: Enter after a step's last entry would also move on to the next step.
    QTest::keyClick(field, Qt::Key_Tab);
}

}  // namespace korvel::sheets::test
