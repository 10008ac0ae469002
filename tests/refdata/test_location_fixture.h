#pragma once

#include "data/WorkingFolder.h"
#include "refdata/CoefficientFile.h"
#include "refdata/LocationEngine.h"
#include "refdata/ReferenceBuilder.h"
#include "refdata/SpecialSoRules.h"
#include "refdata/SyntheticSource.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace korvel::refdata::test {

// The small municipality of area code 94 (program code 94) built from the CSV source under
// fixtures/location into a throw-away working folder, with a smooth TO/K file. Blocks:
//  1: roads 300, 400, 100, 200; one candidate zone per side (the two-zone rules), a second
//     Σ.Α.Ο. on the side of road 100;
//  2: roads 100, 200, 300; designations 123Α#Β, Α$Γ$Ε, ——$Γ and a side coefficient −1512;
//  3: roads 100, 600 (600 has no street name); block zone with the special-ΣΟ marker −1;
//  4: road 100 on two sides, road 500 named "125".
class LocationFixture : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        source_ = std::make_unique<QTemporaryDir>();
        working_ = std::make_unique<korvel::test::TemporaryWorkingFolder>();
        const QString fixture =
            korvel::test::TestDataPath(QStringLiteral("refdata/fixtures/location"));
        QDirIterator files(fixture, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString target = source_->path() + u'/' + QDir(fixture).relativeFilePath(file);
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(file, target);
        }
        QFile grids(source_->path() + QStringLiteral("/DBCnst16/TOK2002.TXT"));
        ASSERT_TRUE(grids.open(QIODevice::WriteOnly));
        grids.write(SmoothCoefficientFileText());
        grids.close();
        const BuildResult built = BuildReferenceSets(source_->path(), working_->path());
        ASSERT_TRUE(built.ok) << built.error.toStdString();
        coefficients_ = std::make_unique<CoefficientFile>(
            *OpenCoefficientFile(working_->path() + QStringLiteral("/DBCnst16/")));
    }

    static void TearDownTestSuite() {
        coefficients_.reset();
        working_.reset();
        source_.reset();
    }

protected:
    static const CoefficientFile& coefficients() { return *coefficients_; }

    // The location of a block of area 94 on `date`, ticking `boxes` in order.
    LocationOutcome locate(const QString& date, int block, int entType, const QStringList& boxes,
                           std::map<int, int> answers = {}, int mainRoad = 100) {
        const LocationTables tables(date, 94);
        std::vector<TickId> ticks;
        for (const QString& box : boxes) {
            ticks.push_back(*ParseTick(box));
        }
        GivenPositionAnswers given(std::move(answers));
        const LocationRequest request{date, 94, 94, mainRoad, block, entType};
        selection_ = FrontageSelection{};
        return ComputeLocation(request, tables, selection_, given, context(), &ticks);
    }

    LocationContext context() { return LocationContext{94, 0, &rules_, coefficients_.get()}; }

    FrontageSelection selection_;
    SpecialSoRules rules_{QStringLiteral("Rules/SpecialSO.db")};

private:
    static inline std::unique_ptr<QTemporaryDir> source_;
    static inline std::unique_ptr<korvel::test::TemporaryWorkingFolder> working_;
    static inline std::unique_ptr<CoefficientFile> coefficients_;
};

}  // namespace korvel::refdata::test
