// The reference-set builder over a small source (fixtures/source): what it writes, and that a
// broken source stops it with the file, line and reason while the output stays as it was.

#include "data/SqlConnection.h"
#include "refdata/NameEncoding.h"
#include "refdata/ReferenceBuilder.h"
#include "refdata/ReferenceSchema.h"
#include "refdata/Scrambling.h"
#include "refdata/SyntheticSource.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace korvel::refdata {
namespace {

// KORVEL_TEST_DATA_DIR is a string literal joined to the suffix at compile time. The fixture tree
// is only read, because each test works on a copy.
QString FixtureSource() { return QStringLiteral(KORVEL_TEST_DATA_DIR "/fixtures/source"); }

void CopyTree(const QString& from, const QString& to) {
    // Copies regular files recursively and creates each target's parent folders. A failed ASSERT
    // leaves only this helper, so the calling test goes on and shows later mismatches too.
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        ASSERT_TRUE(QFile::copy(file, target)) << target.toStdString();
    }
}

// Every file under a folder with a digest of its content.
std::map<QString, QByteArray> Snapshot(const QString& folder) {
    std::map<QString, QByteArray> files;
    // Hidden files are included, so a leftover dot-file in the output counts as a change.
    QDirIterator iterator(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (iterator.hasNext()) {
        const QString file = iterator.next();
        QFile content(file);
        content.open(QIODevice::ReadOnly);
        // Keys are paths relative to the folder, so snapshots taken before and after a build
        // compare entry by entry, catching added, removed and altered files.
        files[QDir(folder).relativeFilePath(file)] =
            QCryptographicHash::hash(content.readAll(), QCryptographicHash::Sha1);
    }
    return files;
}

// Rows of a query over one built file, each row's values joined by "|".
QStringList Rows(const QString& file, const QString& sql) {
    // Opened read-only, so a query cannot alter the built set it inspects.
    data::SqlConnection connection(file, data::SqlConnection::Mode::ReadOnly);
    // EXPECT rather than ASSERT, because a gtest ASSERT needs a void function; a failed open shows
    // as a message and no rows.
    EXPECT_TRUE(connection.isOpen()) << file.toStdString();
    QSqlQuery query(connection.database());
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
    QStringList rows;
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i) {
            // SQL NULL is written as the text NULL so that it differs from an empty string, as in
            // the rule table's empty bounds against its empty prefix.
            values.append(query.value(i).isNull() ? QStringLiteral("NULL")
                                                  : query.value(i).toString());
        }
        rows.append(values.join(u'|'));
    }
    return rows;
}

class ReferenceBuilderTest : public ::testing::Test {
protected:
    // Each test gets a fresh temporary folder with a copy of the fixture source under source.
    // SetUp does not create out; a build does.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        source_ = folder_.path() + QStringLiteral("/source");
        output_ = folder_.path() + QStringLiteral("/out");
        CopyTree(FixtureSource(), source_);
    }

    QString out(const QString& relative) const { return output_ + u'/' + relative; }

    // Creates missing folders, then replaces the whole file, so a test can break or change one
    // source file before a build.
    void writeSource(const QString& relative, const QByteArray& content) const {
        QFile file(source_ + u'/' + relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QByteArray readSource(const QString& relative) const {
        QFile file(source_ + u'/' + relative);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Removed, with everything under it, when the test ends.
    QTemporaryDir folder_;
    QString source_;
    QString output_;
};

TEST_F(ReferenceBuilderTest, WritesEveryTableWithItsKeysAndNamedIndexes) {
    const BuildResult result = BuildReferenceSets(source_, output_);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // Twenty rows in all across the tables built from the fixture source.
    EXPECT_EQ(result.rowCount, 3 + 3 + 2 + 1 + 3 + 2 + 1 + 1 + 1 + 3);

    const struct {
        QString file;
        QStringList indexes;
    } expected[] = {
        {QStringLiteral("DBCnst16/Zones.DB"), {QStringLiteral("ZoneCodeIdx")}},
        {QStringLiteral("DBCnst16/Zones_2018.DB"), {QStringLiteral("ZoneCodeIdx")}},
        {QStringLiteral("DBCnst16/TSAO.DB"), {QStringLiteral("SAOCodeIdx")}},
        {QStringLiteral("DBCnst16/Dimoi.DB"), {}},
        {QStringLiteral("DBCnst16/0007/Dromoi.DB"),
         {QStringLiteral("DromCodeIdx"), QStringLiteral("F3")}},
        {QStringLiteral("DBCnst16/0007/DBSqr.DB"),
         {QStringLiteral("Dr1Idx"), QStringLiteral("Dr2Idx"), QStringLiteral("Dr3Idx"),
          QStringLiteral("Dr4Idx"), QStringLiteral("Dr5Idx"), QStringLiteral("Dr6Idx")}},
        {QStringLiteral("DBCnst22/Zones.DB"), {QStringLiteral("ZoneCodeIdx")}},
        {QStringLiteral("Rules/SpecialSO.db"), {}},
    };
    // Every built file must carry exactly its listed named indexes, leaving out the automatic
    // sqlite_ ones, and a user_version equal to the schema version. An empty list means no named
    // index at all.
    for (const auto& file : expected) {
        QStringList indexes = Rows(out(file.file),
                                   QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                                  "'index' AND name NOT LIKE 'sqlite_%' ORDER BY "
                                                  "name"));
        EXPECT_EQ(indexes, file.indexes) << file.file.toStdString();
        EXPECT_EQ(Rows(out(file.file), QStringLiteral("PRAGMA user_version")),
                  QStringList{QString::number(schema::kReferenceSchemaVersion)});
    }
    // No DBCnst11 folder is written from this source.
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("DBCnst11"))));
    // Key uniqueness is enforced by the file too.
    data::SqlConnection zones(out(QStringLiteral("DBCnst16/Zones.DB")));
    QSqlQuery duplicate(zones.database());
    // The key (7, Α) is already present, so this insert must fail.
    EXPECT_FALSE(duplicate.exec(QStringLiteral(
        "INSERT INTO Zones VALUES (7, 'Α', 99, '', 1, 100, 80, 0)")));
}

TEST_F(ReferenceBuilderTest, KeepsZoneAndAreaValuesAsWritten) {
    ASSERT_TRUE(BuildReferenceSets(source_, output_).ok);
    // Values come back as written: 1750.5 keeps its fraction, −1 keeps its sign, an empty Linear
    // cell stays an empty string and the zone name ——$Β passes through unchanged.
    EXPECT_EQ(Rows(out(QStringLiteral("DBCnst16/Zones.DB")),
                   QStringLiteral("SELECT * FROM Zones ORDER BY Code")),
              (QStringList{QStringLiteral("7|Α|11||1500|100|80|0"),
                           QStringLiteral("7|Β|12|Ν|1750.5|120|-1|3"),
                           QStringLiteral("7|——$Β|13||1500|100|80|0")}));
    EXPECT_EQ(Rows(out(QStringLiteral("DBCnst16/TSAO.DB")),
                   QStringLiteral("SELECT * FROM TSAO ORDER BY Code")),
              (QStringList{QStringLiteral("7|XII|1|80"), QStringLiteral("7|XXIIα|2|-5")}));
    // Quote marks inside a field are kept as part of its text.
    EXPECT_EQ(Rows(out(QStringLiteral("DBCnst16/Dimoi.DB")), QStringLiteral("SELECT * FROM Dimoi")),
              QStringList{QStringLiteral(
                  "7|ΑΤΤΙΚΗΣ|ΒΟΡΕΙΟΥ ΤΟΜΕΑ \"ΑΘΗΝΩΝ\"|ΑΜΑΡΟΥΣΙΟΥ|ΑΜΑΡΟΥΣΙΟΥ, ΚΕΝΤΡΟ|ΜΑΡΟΥΣΙ|7")});
    // The DBCnst22 table also holds the later-name columns, and three of them are checked here.
    EXPECT_EQ(Rows(out(QStringLiteral("DBCnst22/Dimoi.DB")),
                   QStringLiteral("SELECT KalDimos, KalKoinotita, ProgramCode FROM Dimoi")),
              QStringList{QStringLiteral("ΔΗΜΟΣ ΑΜΑΡΟΥΣΙΟΥ|ΔΗΜΟΤΙΚΗ ΚΟΙΝΟΤΗΤΑ ΑΜΑΡΟΥΣΙΟΥ|7")});
    // An empty bound reads back as NULL while an empty prefix reads back as an empty string.
    EXPECT_EQ(Rows(out(QStringLiteral("Rules/SpecialSO.db")),
                   QStringLiteral("SELECT * FROM SpecialSO ORDER BY Marker, ASCode, Seq")),
              (QStringList{QStringLiteral("1|7|1|Β|NULL|1.21|0.8"),
                           QStringLiteral("1|7|2|Β|0.79|0.81|0.9"),
                           QStringLiteral("2|7|1||NULL|NULL|0.55")}));
    // TOK2002.TXT is copied, not converted: the output bytes must equal the source bytes.
    QFile source(source_ + QStringLiteral("/DBCnst16/TOK2002.TXT"));
    QFile copy(out(QStringLiteral("DBCnst16/TOK2002.TXT")));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), source.readAll());
}

TEST_F(ReferenceBuilderTest, StoresStreetNamesEncodedAndBlockRowsScrambled) {
    ASSERT_TRUE(BuildReferenceSets(source_, output_).ok);
    // Ordered by road code, the rows line up with plainNames.
    const QStringList streets = Rows(out(QStringLiteral("DBCnst16/0007/Dromoi.DB")),
                                     QStringLiteral("SELECT F1, F2, F3 FROM Dromoi ORDER BY F3"));
    ASSERT_EQ(streets.size(), 3);
    const QString plainNames[] = {QStringLiteral("ΚΗΦΙΣΙΑΣ"),
                                  QStringLiteral("Κ' ΠΑΡΟΔΟΣ ΑΓ. ΚΩΝΣΤΑΝΤΙΝΟΥ"),
                                  QStringLiteral("125")};
    for (int i = 0; i < 3; ++i) {
        const QStringList values = streets[i].split(u'|');
        // The stored name must be the encoding of the source name, so a plain copy fails the next
        // check.
        EXPECT_EQ(values[1], EncodeName(plainNames[i]));
        EXPECT_NE(values[1], plainNames[i]);
        EXPECT_EQ(values[2].toInt(), i + 1);  // road codes of the street table stay plain
    }

    const QStringList stored = Rows(out(QStringLiteral("DBCnst16/0007/DBSqr.DB")),
                                    QStringLiteral("SELECT * FROM DBSqr ORDER BY F2"));
    ASSERT_EQ(stored.size(), 2);
    // The source CSV starts with a header and lists its rows in F2 order, so query row r matches
    // source line r + 1.
    const QList<QByteArray> sourceLines = readSource(QStringLiteral("DBCnst16/0007/DBSqr.csv")).split('\n');
    for (int row = 0; row < 2; ++row) {
        BlockFields storedFields{};
        BlockFields plainFields{};
        const QStringList storedValues = stored[row].split(u'|');
        const QList<QByteArray> plainValues = sourceLines[row + 1].split(',');
        for (int field = 0; field < 33; ++field) {
            storedFields[field] = storedValues[field].toInt();
            plainFields[field] = plainValues[field].toInt();
        }
        // A stored row must differ from its source row yet unscramble to it exactly.
        EXPECT_NE(storedFields, plainFields);
        EXPECT_EQ(UnscrambleBlockRow(storedFields), plainFields);
    }
    // The side index finds the block by the stored road code of its street.
    const QString bySide = QStringLiteral("SELECT F2 FROM DBSqr INDEXED BY Dr4Idx WHERE F1 = 7 AND "
                                          "F6 = %1")
                               .arg(*ScrambleRoadCode(1));
    // INDEXED BY makes SQLite fail the query when Dr4Idx is missing, instead of quietly scanning,
    // so the index itself is tested. The scrambled code of road 1 must lead to block 17.
    EXPECT_EQ(Rows(out(QStringLiteral("DBCnst16/0007/DBSqr.DB")), bySide),
              QStringList{QStringLiteral("17")});
}

// A broken source: one file replaced, the error that must name it.
struct Refusal {
    const char* name;
    const char* file;
    const char* content;
    const char* expectedError;
};

const Refusal kRefusals[] = {
    {"MissingColumn", "DBCnst16/Zones.csv", "DimCode,Zone,Code,Linear,ZonePrice,ZSE,ZSO\n7,Α,11,,1500,100,80\n",
     "«DBCnst16/Zones.csv», γραμμή 1: λείπει η στήλη «TSO»"},
    {"NonNumber", "DBCnst16/TSAO.csv", "DimCode,SAO,Code,SAOPrice\n7,XII,1,80\n7,XV,2,πολύ\n",
     "«DBCnst16/TSAO.csv», γραμμή 3: η τιμή «πολύ» της στήλης SAOPrice δεν είναι ακέραιος"},
    {"NonNumberPrice", "DBCnst22/Zones.csv",
     "DimCode,Zone,Code,Linear,ZonePrice,ZSE,ZSO,TSO\n7,Α,11,,1.800.000,100,80,0\n",
     "«DBCnst22/Zones.csv», γραμμή 2: η τιμή «1.800.000» της στήλης ZonePrice δεν είναι αριθμός"},
    {"ValueOutside16Bits", "DBCnst16/0007/DBSqr.csv",
     "F1,F2,F3,F4,F5,F6,F7,F8,F9,F10,F11,F12,F13,F14,F15,F16,F17,F18,F19,F20,F21,F22,F23,F24,F25,"
     "F26,F27,F28,F29,F30,F31,F32,F33\n"
     "7,17,1,2,0,0,0,0,11,12,0,0,0,0,0,0,0,0,0,0,0,1,40000,0,0,0,0,0,0,0,0,0,0\n",
     "«DBCnst16/0007/DBSqr.csv», γραμμή 2: η τιμή 40000 της στήλης F23 είναι εκτός ορίων"},
    {"NegativeRoadCode", "DBCnst16/0007/DBSqr.csv",
     "F1,F2,F3,F4,F5,F6,F7,F8,F9,F10,F11,F12,F13,F14,F15,F16,F17,F18,F19,F20,F21,F22,F23,F24,F25,"
     "F26,F27,F28,F29,F30,F31,F32,F33\n"
     "7,17,1,-2,0,0,0,0,11,12,0,0,0,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,0,0,0,0,0\n",
     "«DBCnst16/0007/DBSqr.csv», γραμμή 2: η τιμή -2 της στήλης F4 είναι εκτός ορίων"},
    {"DuplicateZone", "DBCnst16/Zones_2018.csv",
     "DimCode,Zone,Code,Linear,ZonePrice,ZSE,ZSO,TSO\n7,Α,11,,1600,100,80,0\n7,Β,12,,1,1,1,1\n"
     "7,Α,14,,1700,100,80,0\n",
     "«DBCnst16/Zones_2018.csv», γραμμή 4: το κλειδί (DimCode, Zone) = (7,Α) υπάρχει ήδη στη "
     "γραμμή 2"},
    {"ZoneCodeNamingTwoZones", "DBCnst16/Zones.csv",
     "DimCode,Zone,Code,Linear,ZonePrice,ZSE,ZSO,TSO\n7,Α,11,,1500,100,80,0\n8,Β,11,,1,1,1,1\n",
     "«DBCnst16/Zones.csv», γραμμή 3: ο κωδικός 11"},
    {"DuplicateBlock", "DBCnst16/0007/DBSqr.csv",
     "F1,F2,F3,F4,F5,F6,F7,F8,F9,F10,F11,F12,F13,F14,F15,F16,F17,F18,F19,F20,F21,F22,F23,F24,F25,"
     "F26,F27,F28,F29,F30,F31,F32,F33\n"
     "7,17,1,2,0,0,0,0,11,12,0,0,0,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,0,0,0,0,0\n"
     "7,17,3,0,0,0,0,0,11,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0\n",
     "«DBCnst16/0007/DBSqr.csv», γραμμή 3: το κλειδί (F1, F2) = (7,17) υπάρχει ήδη στη γραμμή 2"},
    {"DuplicateStreet", "DBCnst16/0007/Dromoi.csv", "F1,F2,F3\n7,ΚΗΦΙΣΙΑΣ,1\n7,ΚΗΦΙΣΙΑΣ,4\n",
     "«DBCnst16/0007/Dromoi.csv», γραμμή 3: το κλειδί (F1, F2) = (7,ΚΗΦΙΣΙΑΣ) υπάρχει ήδη"},
    {"DuplicateArea", "DBCnst22/Dimoi.csv",
     "ASCode,Periferia,PerEnotita,Dimos,DimEnotita,Oikismos,ProgramCode,KalPeriferia,"
     "KalPerEnotita,KalDimos,KalKoinotita,KalDimEnotita,KalOikismos\n"
     "7,Α,Β,Γ,Δ,Ε,7,Α,Β,Γ,Δ,Ε,Ζ\n7,Α,Β,Γ,Δ,Ε,7,Α,Β,Γ,Δ,Ε,Ζ\n",
     "«DBCnst22/Dimoi.csv», γραμμή 3: το κλειδί (ASCode) = (7) υπάρχει ήδη στη γραμμή 2"},
    {"LaterNamesMissing", "DBCnst22/Dimoi.csv",
     "ASCode,Periferia,PerEnotita,Dimos,DimEnotita,Oikismos,ProgramCode\n7,Α,Β,Γ,Δ,Ε,7\n",
     "«DBCnst22/Dimoi.csv», γραμμή 1: λείπει η στήλη «KalPeriferia»"},
    {"DuplicateRule", "Rules/SpecialSO.csv",
     "Marker,ASCode,Seq,Prefix,TsaoMin,TsaoMax,Value\n1,7,1,Β,,1.21,0.80\n1,7,1,Γ,,,0.70\n",
     "«Rules/SpecialSO.csv», γραμμή 3: το κλειδί (Marker, ASCode, Seq) = (1,7,1)"},
    {"UnknownMarker", "Rules/SpecialSO.csv",
     "Marker,ASCode,Seq,Prefix,TsaoMin,TsaoMax,Value\n3,7,1,Β,,1.21,0.80\n",
     "«Rules/SpecialSO.csv», γραμμή 2: η τιμή 3 της στήλης Marker είναι εκτός ορίων"},
    {"StreetNameNotEncodable", "DBCnst16/0007/Dromoi.csv", "F1,F2,F3\n7,Κηφισίας,1\n",
     "«DBCnst16/0007/Dromoi.csv», γραμμή 2: το όνομα της οδού «Κηφισίας» περιέχει τον χαρακτήρα «η»"},
    {"ZoneNameTooLong", "DBCnst16/Zones.csv",
     "DimCode,Zone,Code,Linear,ZonePrice,ZSE,ZSO,TSO\n7,ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠ,11,,1500,100,80,0\n",
     "«DBCnst16/Zones.csv», γραμμή 2: η τιμή «ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠ» της στήλης Zone έχει 16"},
    {"UnclosedQuote", "DBCnst16/Dimoi.csv",
     "ASCode,Periferia,PerEnotita,Dimos,DimEnotita,Oikismos,ProgramCode\n7,Α,\"Β,Γ,Δ,Ε,7\n",
     "«DBCnst16/Dimoi.csv», γραμμή 2: τα εισαγωγικά ενός πεδίου δεν κλείνουν"},
    {"WrongFieldCount", "DBCnst16/TSAO.csv", "DimCode,SAO,Code,SAOPrice\n7,XII,1\n",
     "«DBCnst16/TSAO.csv», γραμμή 2: η γραμμή έχει 3 πεδία, ενώ η επικεφαλίδα έχει 4"},
    {"CoefficientSectionWithTrailingBlank", "DBCnst16/TOK2002.TXT",
     "{BEGIN TO}\n   0.100\n{END TO}\n{BEGIN K}\n1.00 \n{END K} \n",
     "«DBCnst16/TOK2002.TXT»: δεν βρέθηκαν οι γραμμές «{BEGIN K}» και «{END K}»"},
    {"FolderWithoutProgramCode", "DBCnst16/Marousi/Dromoi.csv", "F1,F2,F3\n",
     "«DBCnst16/Marousi»: ο φάκελος δεν έχει για όνομα έναν κωδικό προγράμματος"},
};

// Reuses the fixture setup, with one Refusal per test instance.
class BuilderRefusal : public ReferenceBuilderTest,
                       public ::testing::WithParamInterface<Refusal> {};

TEST_P(BuilderRefusal, StopsWithFileLineAndReasonAndLeavesTheOutputAsItWas) {
    // An earlier good build and a file of the user's in the output.
    ASSERT_TRUE(BuildReferenceSets(source_, output_).ok);
    // A file that no build writes, which must survive the refused build untouched.
    QFile userFile(out(QStringLiteral("DBCnst16/TempSqr.db")));
    ASSERT_TRUE(userFile.open(QIODevice::WriteOnly));
    userFile.write("scratch");
    userFile.close();
    // Taken after the good build, so any change by the refused build, even a partial write, shows
    // up in the comparison.
    const std::map<QString, QByteArray> before = Snapshot(output_);

    // Replaces one source file with this case's broken content.
    writeSource(QString::fromUtf8(GetParam().file), QByteArray(GetParam().content));
    const BuildResult result = BuildReferenceSets(source_, output_);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.startsWith(QString::fromUtf8(GetParam().expectedError)))
        << result.error.toStdString();
    // The whole output, user file included, must be exactly as it was before.
    EXPECT_EQ(Snapshot(output_), before);
    // No temporary folder is left beside the output.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("out"), QStringLiteral("source")}));
}

// The lambda names each instance after its case, so case names must be unique and use only
// characters gtest allows in test names.
INSTANTIATE_TEST_SUITE_P(BrokenSources, BuilderRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ReferenceBuilderTest, RefusesMissingFilesAndAnEmptySource) {
    // With Zones_2018.csv gone the first build fails, and since no earlier build ran, the output
    // folder must not exist at all.
    QFile::remove(source_ + QStringLiteral("/DBCnst16/Zones_2018.csv"));
    BuildResult result = BuildReferenceSets(source_, output_);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error,
              QStringLiteral("«DBCnst16/Zones_2018.csv»: το αρχείο λείπει από την πηγή."));
    EXPECT_FALSE(QFileInfo::exists(output_));

    QFile::remove(source_ + QStringLiteral("/DBCnst16/0007/DBSqr.csv"));
    // Restores Zones_2018 from the Zones content, so the only remaining failure is the removed
    // DBSqr.csv of the 0007 set.
    writeSource(QStringLiteral("DBCnst16/Zones_2018.csv"), readSource(QStringLiteral("DBCnst16/Zones.csv")));
    result = BuildReferenceSets(source_, output_);
    EXPECT_EQ(result.error, QStringLiteral("«DBCnst16/0007/DBSqr.csv»: το αρχείο λείπει από την πηγή."));

    QTemporaryDir empty;
    // An empty source gets an error naming all three dated set folders.
    result = BuildReferenceSets(empty.path(), output_);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QStringLiteral("DBCnst11, DBCnst16, DBCnst22")));
}

TEST_F(ReferenceBuilderTest, ARebuiltSetReplacesTheOldOneWholeAndLeavesTheRestAlone) {
    ASSERT_TRUE(BuildReferenceSets(source_, output_).ok);
    // Something of an older build, something of the user's, and a set the new source lacks.
    QDir().mkpath(out(QStringLiteral("DBCnst16/0099")));
    QFile(out(QStringLiteral("DBCnst16/0099/DBSqr.DB"))).open(QIODevice::WriteOnly);
    QFile(out(QStringLiteral("DBCnst16/TempSqr.db"))).open(QIODevice::WriteOnly);
    QDir().mkpath(out(QStringLiteral("DBCnst11")));
    QFile(out(QStringLiteral("DBCnst11/Zones.DB"))).open(QIODevice::WriteOnly);
    // DBCnst22 is removed from the source, so its earlier output must stay. TSAO is cut to one row
    // at 95 to show that DBCnst16 was rebuilt.
    QDir(source_ + QStringLiteral("/DBCnst22")).removeRecursively();
    writeSource(QStringLiteral("DBCnst16/TSAO.csv"), "DimCode,SAO,Code,SAOPrice\n7,XII,1,95\n");

    ASSERT_TRUE(BuildReferenceSets(source_, output_).ok);
    // The whole DBCnst16 set is replaced, so the stale 0099 folder goes, yet TempSqr.db at its top
    // level is kept. DBCnst11 and DBCnst22, both absent from the new source, remain as they were.
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("DBCnst16/0099"))));
    EXPECT_TRUE(QFileInfo::exists(out(QStringLiteral("DBCnst16/TempSqr.db"))));
    EXPECT_TRUE(QFileInfo::exists(out(QStringLiteral("DBCnst11/Zones.DB"))));
    EXPECT_TRUE(QFileInfo::exists(out(QStringLiteral("DBCnst22/Zones.DB"))));
    EXPECT_EQ(Rows(out(QStringLiteral("DBCnst16/TSAO.DB")), QStringLiteral("SELECT SAOPrice FROM TSAO")),
              QStringList{QStringLiteral("95")});
}

TEST(ShippedReferenceSources, TheDemonstrationAndTheSyntheticSourcesBuild) {
    QTemporaryDir folder;
    // The shipped demonstration data lies two levels above the test data folder, and every dated
    // set folder built from it must contain a Zones.DB.
    const BuildResult demo = BuildReferenceSets(
        QStringLiteral(KORVEL_TEST_DATA_DIR "/../../data/refdata"), folder.path() + QStringLiteral("/demo"));
    ASSERT_TRUE(demo.ok) << demo.error.toStdString();
    for (const QString& set : schema::DatedSetFolders()) {
        EXPECT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("/demo/") + set +
                                      QStringLiteral("/Zones.DB")));
    }

    // A small synthetic source keeps the build quick, and its block and area counts are checked
    // after the build.
    SyntheticSize small;
    small.areaCount = 300;
    small.municipalityCount = 6;
    small.cityBlockCount = 400;
    small.cityStreetCount = 90;
    QString error;
    ASSERT_TRUE(WriteSyntheticSource(folder.path() + QStringLiteral("/synth"), small, &error))
        << error.toStdString();
    const BuildResult synthetic =
        BuildReferenceSets(folder.path() + QStringLiteral("/synth"), folder.path() + QStringLiteral("/built"));
    ASSERT_TRUE(synthetic.ok) << synthetic.error.toStdString();
    // All 400 generated blocks land in the 0001 set, and all 300 areas land in Dimoi.
    EXPECT_EQ(Rows(folder.path() + QStringLiteral("/built/DBCnst16/0001/DBSqr.DB"),
                   QStringLiteral("SELECT COUNT(*) FROM DBSqr")),
              QStringList{QStringLiteral("400")});
    EXPECT_EQ(Rows(folder.path() + QStringLiteral("/built/DBCnst16/Dimoi.DB"),
                   QStringLiteral("SELECT COUNT(*) FROM Dimoi")),
              QStringList{QStringLiteral("300")});
}

}  // namespace
}  // namespace korvel::refdata
