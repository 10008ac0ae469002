// korvel: the desktop application. The start-up runs in a fixed order: application title and
// fonts, working folder, main window, data modules, the automatic new-version check unless
// "autocheck.ini" exists, then the message loop until the main window closes.

#include "app/Startup.h"
#include "app/TfiAAMain.h"
#include "common/widgets/Messages.h"
#include "data/DataModules.h"
#include "data/Installation.h"
#include "data/WorkingFolder.h"
#include "refdata/CoefficientFile.h"
#include "sheets/ui/SheetWindows.h"
#include "updates/ui/IntroductoryNote.h"
#include "updates/ui/StartupCheck.h"
#include "updates/ui/TfiSettings.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    korvel::app::PrepareApplication(application);

    // The working folder gets what it lacks from the shipped data (templates, reference sets).
    const QStringList problems = korvel::data::InstallWorkingFolder();
    if (application.arguments().contains(QStringLiteral("--prepare"))) {
        for (const QString& problem : problems) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
        }
        std::printf("%s\n", qPrintable(korvel::data::WorkingFolder::Path()));
        return problems.isEmpty() ? 0 : 1;
    }

    // The data modules live for the whole run; creating the reference module prepares the
    // temporary folder and the scratch block table.
    TfiAAMain fiAAMain;
    [[maybe_unused]] const korvel::data::TfiFiles fiFiles;
    [[maybe_unused]] const korvel::data::TfiDBFiles fiDBFiles;
    if (!problems.isEmpty()) {
        korvel::ui::ShowWarning(&fiAAMain, problems.join(u'\n'));
    }
    // The TO/K coefficient file is read once for the whole run. Without it every TO and K
    // lookup fails; the user is told why and start-up goes on.
    korvel::refdata::ApplicationCoefficients coefficients;
    QString coefficientError;
    if (!coefficients.load(&coefficientError)) {
        korvel::ui::ShowError(&fiAAMain, coefficientError);
    }

    fiAAMain.setTileAction(TfiAAMain::Tile::Entos1,
                           [&fiAAMain] { korvel::sheets::OpenNewSheet(1, &fiAAMain); });
    fiAAMain.setTileAction(TfiAAMain::Tile::NewVersion,
                           [&fiAAMain] { korvel::updates::ShowNewVersionWindow(&fiAAMain); });
    fiAAMain.setTileAction(TfiAAMain::Tile::Settings,
                           [&fiAAMain] { korvel::updates::ShowSettings(&fiAAMain); });
    fiAAMain.setIntroductoryNote(korvel::updates::ShowIntroductoryNoteIfWanted);

    fiAAMain.StartStep();
    korvel::updates::RunStartupVersionCheck(&fiAAMain);
    fiAAMain.show();
    return application.exec();
}
