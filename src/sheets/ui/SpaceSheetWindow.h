#pragma once

#include "sheets/ui/SheetWindow.h"

#include <array>

// What the storage-room and parking-space windows share: four steps, the position question on
// step 3 with the area and the age, and on step 4 the special status, repair, completion,
// construction, roof and co-ownership with the same captions and lists. The completion panel
// always shows.
namespace korvel::sheets {

class SpaceSheetWindow : public SheetWindow {
    Q_OBJECT
protected:
    // How the sheet asks its own questions of step 3.
    struct SpaceQuestions {
        QString positionGroup;             // "Η Αποθήκη βρίσκεται : "
        std::array<QString, 5> positions;  // rgThesi1..rgThesi5
        QString areaCaption;               // beside edEpifaneia
        QString thickWallsCaption;         // cbBigWalls, empty when not asked
    };

    SpaceSheetWindow(int entType, QWidget* parent);

    void buildPositionAreaAndAge(QVBoxLayout* page, const SpaceQuestions& questions);
    void buildConditionsAndConstruction(QVBoxLayout* page);
};

}  // namespace korvel::sheets
