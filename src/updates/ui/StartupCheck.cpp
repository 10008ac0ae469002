#include "updates/ui/StartupCheck.h"

#include "updates/AutomaticCheckSetting.h"
#include "updates/ui/TfiNewVer.h"

namespace korvel::updates {

void RunStartupVersionCheck(QWidget* parent) {
    if (!AutomaticCheckEnabled()) {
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
