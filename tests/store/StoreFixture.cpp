/*
 * Helpers shared by the store tests. They put the empty store and register templates into a
 * folder, and build reference sets from copied fixtures plus a generated coefficient file. They
 * pass a request through the calculator's line protocol in process as one compact JSON line. They
 * also give a fixed worksheet input for each EntType and read back every row of the sheet store
 * and owner register. PrepareLocationFolder ends by calling PrepareTemplates, so a folder built by
 * it is also ready for saving. SheetRows and OwnerRows read the paths data::TfiFiles gives, so
 * they read whichever folder those paths point at.
 */
#include "StoreFixture.h"

#include "CalcProtocol.h"
#include "data/DataModules.h"
#include "data/SqlConnection.h"
#include "data/UserTables.h"
#include "refdata/ReferenceBuilder.h"
#include "refdata/SyntheticSource.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace korvel::store::test {
namespace {

// Returns each row as its columns in query order, and an empty list when the file does not exist.
// If the statement fails to run, a failure is recorded and no rows come back.
QList<QVariantList> Rows(const QString& path, const QString& statement) {
    QList<QVariantList> rows;
    if (!QFile::exists(path)) {
        return rows;
    }
    data::SqlConnection connection(path, data::SqlConnection::Mode::ReadOnly);
    QSqlQuery query(connection.database());
    EXPECT_TRUE(query.exec(statement));
    while (query.next()) {
        QVariantList row;
        // The column count is read from each row's record, so any SELECT works, including SELECT
        // *.
        for (int field = 0; field < query.record().count(); ++field) {
            row.append(query.value(field));
        }
        rows.append(row);
    }
    return rows;
}

}  // namespace

void PrepareTemplates(const QString& folder) {
    // An ASSERT in this void helper only leaves the helper; the calling test continues.
    ASSERT_TRUE(data::CreateEmptySheetStore(folder + u'/' + data::SheetStoreTemplateName()));
    ASSERT_TRUE(data::CreateEmptyOwnerRegister(folder + u'/' + data::OwnerRegisterTemplateName()));
}

void PrepareLocationFolder(const QString& folder) {
    // A temporary copy of the fixture tree, removed when the function returns.
    QTemporaryDir source;
    const QString fixture = korvel::test::TestDataPath(QStringLiteral("refdata/fixtures/location"));
    QDirIterator files(fixture, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // Keeps each file's path relative to the fixture root, so the subfolders are mirrored;
        // mkpath creates the parent folders first.
        const QString target = source.path() + u'/' + QDir(fixture).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        ASSERT_TRUE(QFile::copy(file, target));
    }
    // Written after the copy, with WriteOnly truncating, so the generated coefficient text
    // replaces any copied file of that name.
    QFile grids(source.path() + QStringLiteral("/DBCnst16/TOK2002.TXT"));
    ASSERT_TRUE(grids.open(QIODevice::WriteOnly));
    grids.write(refdata::SmoothCoefficientFileText());
    grids.close();
    // Reads the copied source and writes the reference sets into folder; on failure the builder's
    // error is shown.
    const refdata::BuildResult built = refdata::BuildReferenceSets(source.path(), folder);
    ASSERT_TRUE(built.ok) << built.error.toStdString();
    PrepareTemplates(folder);
}

// Sends the input as one compact JSON line and parses the reply line. A reply that is not a JSON
// object comes back as an empty object.
QJsonObject Serve(const QJsonObject& input) {
    return QJsonDocument::fromJson(
               calc::ServeLine(QJsonDocument(input).toJson(QJsonDocument::Compact)))
        .object();
}

QJsonObject SheetInput(int entType) {
    // Types 1, 2, 4 and 5 share these building coefficients; type 3 carries its own set.
    const QJsonObject building{{QStringLiteral("edTZ"), 1000}, {QStringLiteral("edSE"), 1.2}};
    switch (entType) {
        case 1:
            return {{QStringLiteral("EntType"), 1},
                    {QStringLiteral("CalcDate"), QStringLiteral("2023/04/05")},
                    {QStringLiteral("coefficients"), building},
                    {QStringLiteral("owner"),
                     QJsonObject{{QStringLiteral("cbKyriotita1"), 2},
                                 {QStringLiteral("edPososto1"), QStringLiteral("1/3")},
                                 {QStringLiteral("edEpikDate1"), QStringLiteral("1950/06/01")}}},
                    {QStringLiteral("fields"),
                     QJsonObject{{QStringLiteral("rgProsopsi1"), true},
                                 {QStringLiteral("edOrofos"), QStringLiteral("2")},
                                 {QStringLiteral("edEpifaneia"), 95.5},
                                 {QStringLiteral("edAdeiaDate"), QStringLiteral("1990/03/01")},
                                 {QStringLiteral("cbExoplismos1"), true}}}};
        case 2:
            return {{QStringLiteral("EntType"), 2},
                    {QStringLiteral("CalcDate"), QStringLiteral("2020/01/01")},
                    {QStringLiteral("coefficients"), building},
                    {QStringLiteral("fields"),
                     QJsonObject{{QStringLiteral("edOrofos"), QStringLiteral("0")},
                                 {QStringLiteral("edMikosPros"), 5},
                                 {QStringLiteral("edEpifaneia"), 80},
                                 {QStringLiteral("cbMiktiEpifaneia"), true}}}};
        case 3:
            return {{QStringLiteral("EntType"), 3},
                    {QStringLiteral("CalcDate"), QStringLiteral("2020/01/01")},
                    {QStringLiteral("coefficients"),
                     QJsonObject{{QStringLiteral("edTO"), 250},
                                 {QStringLiteral("edSE"), 1.2},
                                 {QStringLiteral("edTSAO"), 1.6},
                                 {QStringLiteral("edK"), 0.9},
                                 {QStringLiteral("edSO"), 1}}},
                    {QStringLiteral("owner"),
                     QJsonObject{{QStringLiteral("edPososto1"), QStringLiteral("50")}}},
                    {QStringLiteral("fields"),
                     QJsonObject{{QStringLiteral("rgProsopsi2"), true},
                                 {QStringLiteral("edEpifaneia"), 500},
                                 {QStringLiteral("edMikosPros"), 12},
                                 {QStringLiteral("rgYpoloipo1"), true}}}};
        case 4:
            return {{QStringLiteral("EntType"), 4},
                    {QStringLiteral("CalcDate"), QStringLiteral("2016/03/01")},
                    {QStringLiteral("coefficients"), building},
                    {QStringLiteral("fields"),
                     QJsonObject{{QStringLiteral("rgThesi2"), true},
                                 {QStringLiteral("edEpifaneia"), 12.5},
                                 {QStringLiteral("edAdeiaDate"), QStringLiteral("2001/05/20")}}}};
        // Any type other than 1 to 4 falls here, and the input always says EntType 5.
        default:
            return {{QStringLiteral("EntType"), 5},
                    {QStringLiteral("CalcDate"), QStringLiteral("2024/01/01")},
                    {QStringLiteral("coefficients"), building},
                    {QStringLiteral("fields"),
                     QJsonObject{{QStringLiteral("rgThesi1"), true},
                                 {QStringLiteral("edEpifaneia"), 11}}}};
    }
}

QJsonObject StoreInput(int entType, const QString& description) {
    // insert replaces keys of the same name, so the extras win over anything SheetInput already
    // set.
    QJsonObject input = SheetInput(entType);
    input.insert(QStringLiteral("op"), QStringLiteral("storeSheet"));
    input.insert(QStringLiteral("EntypoDescr"), description);
    input.insert(QStringLiteral("edBigName1"), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ"));
    input.insert(QStringLiteral("edName1"), QStringLiteral("ΝΙΚΟΣ"));
    input.insert(QStringLiteral("edAFM1"), QStringLiteral("090000045"));
    return input;
}

QList<QVariantList> SheetRows() {
    // Ordered by key, so that comparing two folders does not depend on the order rows are stored
    // in.
    return Rows(data::TfiFiles::SheetStorePath(),
                QStringLiteral("SELECT * FROM EntosAS ORDER BY AA"));
}

QList<QVariantList> OwnerRows() {
    return Rows(data::TfiFiles::OwnerRegisterPath(),
                QStringLiteral("SELECT * FROM Contacts ORDER BY Code"));
}

}  // namespace korvel::store::test
