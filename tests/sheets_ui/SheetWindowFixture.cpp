#include "SheetWindowFixture.h"

#include "data/UserTables.h"
#include "data/WorkingFolder.h"
#include "refdata/ReferenceBuilder.h"
#include "support/SharedFixtures.h"

#include <QDialog>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

namespace korvel::sheets::test {

std::unique_ptr<korvel::test::TemporaryWorkingFolder> SheetWindowFixture::working_;
std::unique_ptr<QTemporaryDir> SheetWindowFixture::temporary_;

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

void SheetWindowFixture::SetUp() {
    QFile::remove(working_->file(data::SheetStoreName()));
}

QString SheetWindowFixture::workingFile(const QString& name) {
    return working_->file(name);
}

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

bool ActivateWindow(QWidget* window) {
    window = window->window();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
    }
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
}

void TypeInto(QLineEdit* field, const QString& text) {
    // Focus moves, and fields are left, only in the active window.
    EXPECT_TRUE(ActivateWindow(field));
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    field->home(false);
    TypeText(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

}  // namespace korvel::sheets::test
