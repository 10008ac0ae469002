// korvel: the desktop application. The start-up runs in a fixed order: application title and
// fonts, working folder, main window, data modules, the automatic new-version check unless
// "autocheck.ini" exists, then the message loop until the main window closes.

#include "app/Startup.h"
#include "app/TfiAAMain.h"
#include "common/widgets/Messages.h"
#include "data/DataModules.h"
#include "data/Installation.h"
#include "data/WorkingFolder.h"
#include "lists/ui/SavedSheetServices.h"
#include "lists/ui/TfiEntosListByCust.h"
#include "refdata/CoefficientFile.h"
#include "sheets/ui/SheetWindows.h"
#include "updates/ui/IntroductoryNote.h"
#include "updates/ui/StartupCheck.h"
#include "updates/ui/TfiSettings.h"

#include <QApplication>

#include <cstdio>
#include <string_view>
#include <utility>

namespace {

// --version and --help answer before any window system is needed, so they work on a terminal
// without a display.
bool AnswerInformationOption(int argc, char** argv, int* exitStatus) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version") {
            std::printf("korvel %s\n", KORVEL_VERSION);
            *exitStatus = 0;
            return true;
        }
        if (argument == "--help") {
            std::printf(
                "Usage: korvel [--prepare]\n"
                "Objective values of real property on the five official worksheets, and ENFIA.\n"
                "\n"
                "  --prepare   prepare the working folder from the shipped data, print its path\n"
                "              and exit without opening a window\n"
                "  --version   print the version and exit\n"
                "  --help      print this help and exit\n"
                "\n"
                "The working folder is $KORVEL_HOME, else ~/.local/share/korvel.\n");
            *exitStatus = 0;
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (int exitStatus = 0; AnswerInformationOption(argc, argv, &exitStatus)) {
        return exitStatus;
    }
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

    // Each worksheet tile opens a new, empty worksheet of its type.
    const std::pair<TfiAAMain::Tile, int> worksheetTiles[] = {
        {TfiAAMain::Tile::Entos1, 1}, {TfiAAMain::Tile::Entos2, 2}, {TfiAAMain::Tile::Entos3, 3},
        {TfiAAMain::Tile::Entos4, 4}, {TfiAAMain::Tile::Entos5, 5}};
    for (const auto& tile : worksheetTiles) {
        const int entType = tile.second;
        fiAAMain.setTileAction(tile.first, [&fiAAMain, entType] {
            korvel::sheets::OpenNewSheet(entType, &fiAAMain);
        });
    }
    fiAAMain.setTileAction(TfiAAMain::Tile::OwnerProperties,
                           [&fiAAMain] { korvel::lists::OpenPropertiesByOwner(&fiAAMain); });
    korvel::lists::InstallSavedSheetFinder();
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
