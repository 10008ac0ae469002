#include "updates/ui/IntroductoryNote.h"

#include "data/WorkingFolder.h"
#include "updates/UpdateSource.h"
#include "updates/ui/TfiPro.h"

namespace korvel::updates {

void ShowIntroductoryNoteIfWanted(QWidget* parent) {
    // The note is a page of the update server: without a source there is nothing to show.
    if (!data::WorkingFolder::Exists(data::WorkingFolder::EditorialMarker()) ||
        !UpdateSourceConfigured()) {
        return;
    }
    TfiPro note(parent);
    note.exec();
}

}  // namespace korvel::updates
