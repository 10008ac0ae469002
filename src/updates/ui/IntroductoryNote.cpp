#include "updates/ui/IntroductoryNote.h"

#include "data/WorkingFolder.h"
#include "updates/ui/TfiPro.h"

namespace korvel::updates {

void ShowIntroductoryNoteIfWanted(QWidget* parent) {
    if (!data::WorkingFolder::Exists(data::WorkingFolder::EditorialMarker())) {
        return;
    }
    TfiPro note(parent);
    note.exec();
}

}  // namespace korvel::updates
