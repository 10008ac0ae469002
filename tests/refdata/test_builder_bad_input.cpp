// The reference-set builder against damaged and dangerous sources: an output that would swap
// away the source, a source whose damage would build sets in which every lookup fails, and
// files that are not plain files. Each is refused with the file, the line and the reason, and
// the output stays exactly as it was.

#include "refdata/ReferenceBuilder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>

namespace korvel::refdata {
namespace {

// KORVEL_TEST_DATA_DIR is a string-literal macro joined to the path at compile time.
QString FixtureSource() { return QStringLiteral(KORVEL_TEST_DATA_DIR "/fixtures/source"); }

// Only files are copied and their folders are recreated, so empty folders of the fixture do not
// appear in the copy. A failing ASSERT here returns from this helper only, not from the calling
// test.
void CopyTree(const QString& from, const QString& to) {
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        ASSERT_TRUE(QFile::copy(file, target)) << target.toStdString();
    }
}

// Every entry under a folder (hidden ones too) with a digest of its content.
std::map<QString, QByteArray> Snapshot(const QString& folder) {
    // Keys are paths relative to the folder and std::map keeps them sorted, so two snapshots of
    // the same folder compare entry by entry.
    std::map<QString, QByteArray> entries;
    // Hidden and system entries are included so that a leftover hidden staging folder or file
    // inside the output changes the snapshot.
    QDirIterator iterator(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
    while (iterator.hasNext()) {
        const QString path = iterator.next();
        // Folders get this fixed marker, so only their presence is compared; files get a SHA-1
        // digest of their content.
        QByteArray digest("folder");
        if (QFileInfo(path).isFile()) {
            QFile content(path);
            // If the open fails, readAll returns nothing and the entry gets the digest of empty
            // content.
            content.open(QIODevice::ReadOnly);
            digest = QCryptographicHash::hash(content.readAll(), QCryptographicHash::Sha1);
        }
        entries[QDir(folder).relativeFilePath(path)] = digest;
    }
    return entries;
}

// Parent folders are created first; Truncate replaces any content the file already had.
void Write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

class BuilderBadInput : public ::testing::Test {
protected:
    // The source is a private copy of the fixture so each case can damage it. The output folder is
    // not created here: the first build creates it. outside_ holds link targets that lie beyond
    // the source.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        source_ = folder_.path() + QStringLiteral("/source");
        output_ = folder_.path() + QStringLiteral("/out");
        outside_ = folder_.path() + QStringLiteral("/elsewhere");
        CopyTree(FixtureSource(), source_);
        QDir().mkpath(outside_);
    }

    QTemporaryDir folder_;
    QString source_;
    QString output_;
    QString outside_;
};

// ---- An output that is the source, lies inside it or holds it ----

TEST_F(BuilderBadInput, RefusesAnOutputThatIsInsideOrAroundTheSource) {
    // A link to the source names the source itself once links are followed.
    ASSERT_TRUE(QFile::link(source_, folder_.path() + QStringLiteral("/link-to-source")));
    // Each case pairs a name used in failure messages with the source and the output passed to the
    // builder.
    const struct {
        const char* name;
        QString source;
        QString output;
    } cases[] = {
        {"the source itself", source_, source_},
        {"the source with a trailing separator", source_, source_ + QStringLiteral("/")},
        {"a set folder of the source", source_, source_ + QStringLiteral("/DBCnst16")},
        {"a new folder inside the source", source_, source_ + QStringLiteral("/built/sets")},
        {"the source through a link", source_, folder_.path() + QStringLiteral("/link-to-source")},
        {"the folder holding the source", source_, folder_.path()},
        {"a source inside the output, named by a relative path", source_,
         folder_.path() + QStringLiteral("/elsewhere/..")},
    };
    // The source is snapshotted once; every refused case, the link case included, must leave it
    // unchanged.
    const std::map<QString, QByteArray> before = Snapshot(source_);
    for (const auto& testCase : cases) {
        const BuildResult result = BuildReferenceSets(testCase.source, testCase.output);
        EXPECT_FALSE(result.ok) << testCase.name;
        EXPECT_TRUE(result.error.contains(QStringLiteral("δεν μπορεί να είναι ο φάκελος πηγής")))
            << testCase.name << ": " << result.error.toStdString();
        EXPECT_EQ(Snapshot(source_), before) << testCase.name;
    }
    // A sibling whose name starts with the source's name is a folder of its own.
    const BuildResult sibling = BuildReferenceSets(source_, source_ + QStringLiteral("-built"));
    // This build must succeed, so the builder cannot treat a mere string prefix of the source path
    // as containment.
    EXPECT_TRUE(sibling.ok) << sibling.error.toStdString();
}

// ---- Damaged sources ----

struct Damage {
    // Captureless lambdas convert to this plain function pointer, which lets the table below be a
    // constant array.
    const char* name;
    void (*arrange)(const QString& source, const QString& outside);
    // Matched as a prefix of the error, so the link and pipe entries hold only the start of a
    // message whose tail names a temporary path.
    const char* expectedError;
};

void CsvWith(const QString& source, const char* relative, const QByteArray& content) {
    Write(source + u'/' + QString::fromUtf8(relative), content);
}

const QByteArray kZonesHeader = "DimCode,Zone,Code,Linear,ZonePrice,ZSE,ZSO,TSO\n";

const Damage kDamages[] = {
    {"HiddenMunicipalityFolder",
     [](const QString& source, const QString&) {
         // Renaming the folder to a hidden name must still be caught; the builder reports it as a
         // folder whose name is not a program code.
         QDir(source).rename(QStringLiteral("DBCnst16/0007"), QStringLiteral("DBCnst16/.0007"));
     },
     "«DBCnst16/.0007»: ο φάκελος δεν έχει για όνομα έναν κωδικό προγράμματος"},
    {"FolderNameEndingInALineBreak",
     [](const QString& source, const QString&) {
         QDir(source).rename(QStringLiteral("DBCnst16/0007"), QStringLiteral("DBCnst16/0007\n"));
     },
     "«DBCnst16/0007\n»: ο φάκελος δεν έχει για όνομα έναν κωδικό προγράμματος"},
    {"CharacterCutAtTheEndOfTheFile",
     [](const QString& source, const QString&) {
         // "ΚΑΒΑΛΑ" with the second byte of its last letter cut off.
         QByteArray content = "ASCode,Periferia,PerEnotita,Dimos,DimEnotita,ProgramCode,Oikismos\n"
                              "7,Α,Β,Γ,Δ,7,ΚΑΒΑΛΑ";
         // Dropping the last byte leaves an incomplete UTF-8 sequence at the very end of the file.
         content.chop(1);
         CsvWith(source, "DBCnst16/Dimoi.csv", content);
     },
     "«DBCnst16/Dimoi.csv», γραμμή 2: το αρχείο τελειώνει με κομμένο χαρακτήρα UTF-8"},
    {"BytesThatAreNotUtf8OnTheThirdLine",
     [](const QString& source, const QString&) {
         CsvWith(source, "DBCnst16/Zones.csv",
                 kZonesHeader + "7,Α,11,,1500,100,80,0\n7,\xC1\xC2,12,,1500,100,80,0\n");
     },
     "«DBCnst16/Zones.csv», γραμμή 3: η γραμμή δεν είναι κείμενο UTF-8"},
    {"NulCharacterInAName",
     [](const QString& source, const QString&) {
         CsvWith(source, "DBCnst16/Zones.csv",
                 kZonesHeader + "7,Α" + '\0' + "Β,11,,1500,100,80,0\n");
     },
     "«DBCnst16/Zones.csv», γραμμή 2: η τιμή της στήλης Zone περιέχει τον χαρακτήρα ελέγχου "
     "U+0000"},
    {"LineBreakInsideAQuotedStreetName",
     [](const QString& source, const QString&) {
         // The quoted field spans two physical lines; the builder reports the embedded line break
         // as control character U+000a in column F2, on the line where the field starts.
         CsvWith(source, "DBCnst16/0007/Dromoi.csv", "F1,F2,F3\n7,\"ΚΗΦΙΣΙΑΣ\nΑΘΗΝΩΝ\",1\n");
     },
     "«DBCnst16/0007/Dromoi.csv», γραμμή 2: η τιμή της στήλης F2 περιέχει τον χαρακτήρα ελέγχου "
     "U+000a"},
    {"ZonePriceBeyondThirtyTwoBits",
     [](const QString& source, const QString&) {
         // 3000000000 is larger than 2147483647, the largest signed 32-bit value, so the price
         // does not fit its column.
         CsvWith(source, "DBCnst16/Zones.csv", kZonesHeader + "7,Α,11,,3000000000,100,80,0\n");
     },
     "«DBCnst16/Zones.csv», γραμμή 2: η τιμή 3000000000 της στήλης ZonePrice είναι εκτός ορίων"},
    {"ZonePriceBeyondSixtyFourBits",
     [](const QString& source, const QString&) {
         // 9223372036854775808 is 2^63, one more than the largest signed 64-bit value.
         CsvWith(source, "DBCnst22/Zones.csv",
                 kZonesHeader + "7,Α,11,,9223372036854775808,100,80,0\n");
     },
     "«DBCnst22/Zones.csv», γραμμή 2: η τιμή 9223372036854775808 της στήλης ZonePrice είναι "
     "εκτός ορίων"},
    {"NegativeZonePrice",
     [](const QString& source, const QString&) {
         CsvWith(source, "DBCnst16/Zones_2018.csv", kZonesHeader + "7,Α,11,,-1500,100,80,0\n");
     },
     "«DBCnst16/Zones_2018.csv», γραμμή 2: η τιμή -1500 της στήλης ZonePrice είναι εκτός ορίων"},
    {"IntegerBeyondSixtyFourBits",
     [](const QString& source, const QString&) {
         CsvWith(source, "DBCnst16/TSAO.csv",
                 "DimCode,SAO,Code,SAOPrice\n9223372036854775808,XII,1,80\n");
     },
     "«DBCnst16/TSAO.csv», γραμμή 2: η τιμή 9223372036854775808 της στήλης DimCode είναι εκτός "
     "ορίων"},
    {"CoefficientSectionEndBeforeBegin",
     [](const QString& source, const QString&) {
         CsvWith(source, "DBCnst16/TOK2002.TXT",
                 "{END TO}\n   0.100\n{BEGIN TO}\n{BEGIN K}\n1.00 \n{END K}\n");
     },
     "«DBCnst16/TOK2002.TXT», γραμμή 1: η γραμμή «{END TO}» βρίσκεται πριν από τη γραμμή "
     "«{BEGIN TO}»"},
    {"EmptyCoefficientSection",
     [](const QString& source, const QString&) {
         CsvWith(source, "DBCnst16/TOK2002.TXT",
                 "{BEGIN TO}\n   0.100\n{END TO}\n{BEGIN K}\n{END K}\n");
     },
     "«DBCnst16/TOK2002.TXT», γραμμή 4: το τμήμα K δεν έχει καμία γραμμή τιμών"},
    {"CoefficientRowWithoutDigits",
     [](const QString& source, const QString&) {
         // The row has a sign, a point and letters but no digit, so no number can be read from it.
         CsvWith(source, "DBCnst16/TOK2002.TXT",
                 "{BEGIN TO}\n   0.100\n  -.    abc\n{END TO}\n{BEGIN K}\n1.00 \n{END K}\n");
     },
     "«DBCnst16/TOK2002.TXT», γραμμή 3: η γραμμή του τμήματος TO δεν έχει κανέναν αριθμό"},
    {"LinkToAFileOutsideTheSource",
     [](const QString& source, const QString& outside) {
         // The outside file has valid content, so only the link itself can cause the refusal.
         Write(outside + QStringLiteral("/Zones.csv"), kZonesHeader + "7,Α,11,,1500,100,80,0\n");
         QFile::remove(source + QStringLiteral("/DBCnst16/Zones.csv"));
         QFile::link(outside + QStringLiteral("/Zones.csv"),
                     source + QStringLiteral("/DBCnst16/Zones.csv"));
     },
     "«DBCnst16/Zones.csv»: είναι σύνδεσμος προς το"},
    {"LinkToAMunicipalityFolderOutsideTheSource",
     [](const QString& source, const QString& outside) {
         // The whole municipality folder is moved outside and linked back under its old name.
         QDir(source).rename(QStringLiteral("DBCnst16/0007"), outside + QStringLiteral("/0007"));
         QFile::link(outside + QStringLiteral("/0007"), source + QStringLiteral("/DBCnst16/0007"));
     },
     "«DBCnst16/0007»: είναι σύνδεσμος προς το"},
    {"NamedPipeInPlaceOfATable",
     [](const QString& source, const QString&) {
         // Opening a FIFO for reading blocks until a writer appears, so the builder must reject it
         // by its file type; the timer below checks that it does not wait.
         const QString table = source + QStringLiteral("/DBCnst16/TSAO.csv");
         QFile::remove(table);
         ::mkfifo(QFile::encodeName(table).constData(), 0600);
     },
     "«DBCnst16/TSAO.csv»: Το «"},
};

class DamagedSource : public BuilderBadInput, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSource, IsRefusedWithFileLineAndReasonAndTheOutputStaysAsItWas) {
    // A first good build produces an output that the damaged rebuild must leave exactly as it is.
    ASSERT_TRUE(BuildReferenceSets(source_, output_).ok);
    const std::map<QString, QByteArray> before = Snapshot(output_);

    GetParam().arrange(source_, outside_);
    QElapsedTimer timer;
    timer.start();
    const BuildResult result = BuildReferenceSets(source_, output_);
    EXPECT_LT(timer.elapsed(), 10000);  // a pipe is never waited on
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.startsWith(QString::fromUtf8(GetParam().expectedError)))
        << result.error.toStdString();
    EXPECT_EQ(Snapshot(output_), before);
}

// Test names come from Damage::name, so every name must be letters, digits and underscores only,
// as gtest requires.
INSTANTIATE_TEST_SUITE_P(Sources, DamagedSource, ::testing::ValuesIn(kDamages),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(BuilderBadInput, ASourceTableLargerThanTheLimitIsRefusedUnread) {
    // A sparse file: its size is what counts, no memory is spent on it.
    const QString table = source_ + QStringLiteral("/DBCnst16/TSAO.csv");
    QFile file(table);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Resizing a new file to 600 MiB extends it without writing any data, so the file is large on
    // disk but cheap to make.
    ASSERT_TRUE(file.resize(600LL * 1024 * 1024));
    file.close();
    const BuildResult result = BuildReferenceSets(source_, output_);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("«DBCnst16/TSAO.csv»: Το αρχείο")))
        << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(QStringLiteral("διαβάζονται το πολύ")));
}

// The two staging-like folders share the same prefix; only the one with the random-looking suffix
// may be removed, so the builder must recognise its own leftovers by more than the prefix.
TEST_F(BuilderBadInput, TheStagingFolderOfAStoppedBuildIsRemovedByTheNextBuild) {
    // What a build killed half-way leaves beside the output, and a folder of the user's that
    // only looks alike.
    const QString stale = folder_.path() + QStringLiteral("/.out-building-a1B2c3");
    Write(stale + QStringLiteral("/DBCnst16/Zones.DB"), "half written");
    const QString usersOwn = folder_.path() + QStringLiteral("/.out-building-notes");
    Write(usersOwn + QStringLiteral("/keep.txt"), "mine");

    const BuildResult result = BuildReferenceSets(source_, output_);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(usersOwn + QStringLiteral("/keep.txt")));
}

}  // namespace
}  // namespace korvel::refdata
