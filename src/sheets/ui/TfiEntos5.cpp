/*
 * Builds worksheet 5, the parking space, on the shared space-sheet base. The constructor names the
 * window and builds it. Only steps 3 and 4 are filled here. Step 3 asks position and area, but not
 * thick walls. Step 4 uses the base's condition and construction questions unchanged.
 */
#include "sheets/ui/TfiEntos5.h"

namespace korvel::sheets {

TfiEntos5::TfiEntos5(QWidget* parent) : SpaceSheetWindow(5, parent) {
    setObjectName(QStringLiteral("fiEntos5"));
    buildWindow();
}

void TfiEntos5::buildCalculationStep(int step, QVBoxLayout* page) {
    // Any step number other than 3 or 4 adds nothing to the page.
    if (step == 3) {
        // A parking space has no thick-walls question (no coefficient 3).
        buildPositionAreaAndAge(
            page, {.positionGroup = QStringLiteral("Η θέση στάθμευσης βρίσκεται : "),
                   .positions = {QStringLiteral("Σε κλειστό υπόγειο"),
                                 QStringLiteral("Στο ισόγειο"), QStringLiteral("Σε όροφο"),
                                 QStringLiteral("Στον ακάλυπτο χώρο του οικοπέδου ή σε δώμα "
                                                "(ασκεπές)"),
                                 QStringLiteral("Στην πυλωτή")},
                   .areaCaption = QStringLiteral("Αναγράψτε την επιφάνεια της θέσης στάθμευσης "
                                                 "σε τετρ. μέτρα"),
                   .thickWallsCaption = QString()});
    } else if (step == 4) {
        // The step 4 questions are identical to worksheet 4's.
        buildConditionsAndConstruction(page);
    }
}

}  // namespace korvel::sheets
