#include "updates/ui/StartupCheck.h"

#include "updates/AutomaticCheckSetting.h"
#include "updates/UpdateSource.h"
#include "updates/ui/TfiNewVer.h"

namespace korvel::updates {

void RunStartupVersionCheck(QWidget* parent) {
    // Without an update source there is nothing to ask; a fresh installation starts quietly.
    if (!AutomaticCheckEnabled() || !UpdateSourceConfigured()) {
        return;
    }
    TfiNewVer newVersion(parent);
    newVersion.CheckForNewVersion(false);
}

void ShowNewVersionWindow(QWidget* parent) {
    TfiNewVer newVersion(parent);
    newVersion.exec();
}

}  // namespace korvel::updates
