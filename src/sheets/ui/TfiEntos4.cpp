/*
 * Builds worksheet 4, the storage room, on the shared space-sheet base. The constructor names the
 * window and builds it. buildCalculationStep fills only steps 3 and 4, and any other step number
 * adds nothing here. Step 3 holds the position, area and thick-walls questions, worded for a
 * storage room. Step 4 holds the base's condition and construction questions.
 */
#include "sheets/ui/TfiEntos4.h"

namespace korvel::sheets {

TfiEntos4::TfiEntos4(QWidget* parent) : SpaceSheetWindow(4, parent) {
    setObjectName(QStringLiteral("fiEntos4"));
    buildWindow();
}

void TfiEntos4::buildCalculationStep(int step, QVBoxLayout* page) {
    if (step == 3) {
        // There are five positions, in the order the buttons list them. The thick-walls caption is
        // not empty, so this sheet asks the thick-walls question that the parking-space sheet
        // leaves out.
        buildPositionAreaAndAge(
            page,
            {.positionGroup = QStringLiteral("Η Αποθήκη βρίσκεται : "),
             .positions = {QStringLiteral("Στο ισόγειο"),
                           QStringLiteral("Στο υπόγειο με είσοδο από δρόμο"),
                           QStringLiteral("Στο υπόγειο με είσοδο από ακάλυπτο χώρο του οικοπέδου "
                                          "ή αίθριο ή στοά "),
                           QStringLiteral("Στο υπόγειο με είσοδο από ισόγεια επαγγελματική στέγη "),
                           QStringLiteral("Στο υπόγειο με είσοδο από εσωτερικό χώρο του κτιρίου ( "
                                          "κοινόχρηστο κλιμακοστάσιο, ισόγεια κατοικία)")},
             .areaCaption = QStringLiteral("Αναγράψτε την επιφάνεια της αποθήκης σε τετρ. μέτρα"),
             .thickWallsCaption = QStringLiteral(
                 "Οι εξωτερικοί τοίχοι της αποθήκης έχουν πλάτος μεγαλύτερο ή ίσο με 0,50 μέτρα "
                 "(π.χ. πέτρα)")});
    } else if (step == 4) {
        // Step 4 is the same for both auxiliary spaces; only step 3's wording differs between
        // them.
        buildConditionsAndConstruction(page);
    }
}

}  // namespace korvel::sheets
