/*
 * Builds worksheet 1's window on top of SheetWindow. The constructor makes the model for sheet
 * type 1, dated by TodayCalcDate, names the window fiEntos1 and calls buildWindow. The overrides
 * buildCalculationStep and buildBottomFields fill in the window: steps 3, 4 and 5 each get their
 * own builder, and the bottom column gets one extra group of plain entries. Every question group
 * comes from headingGroup and is filled through HeadingRows, which sets an answer beside an
 * optional coefficient panel. The panels are numbered 1 to 15 without gaps, in the order the
 * questions appear across the three steps. Widgets carry fixed object names such as rgProsopsi1 or
 * edEpifaneia, by which other code refers to them, so those names must stay stable.
 */
#include "sheets/ui/TfiEntos1.h"

#include "common/widgets/EditFields.h"
#include "sheets/SheetModels.h"
#include "sheets/ui/SheetRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korvel::sheets {

// Sheet type 1 and today's date choose the model handed to the base class. The object name is set
// before buildWindow, so it is already in place while the window is built.
TfiEntos1::TfiEntos1(QWidget* parent) : SheetWindow(CreateSheetModel(1, TodayCalcDate()), parent) {
    setObjectName(QStringLiteral("fiEntos1"));
    buildWindow();
}

// Steps 3 to 5 are the question steps of this worksheet. Any other step number reaches default and
// adds nothing to the page here.
void TfiEntos1::buildCalculationStep(int step, QVBoxLayout* page) {
    switch (step) {
        case 3:
            buildFrontageAndFloor(page);
            break;
        case 4:
            buildAreaAgeAndCompletion(page);
            break;
        case 5:
            buildConstructionAndEquipment(page);
            break;
        default:
            break;
    }
}

// Step 3 holds group B, frontage, and group C, floor. Only the first frontage answer gets a panel
// (number 1); answers 2 and 3 are added without one, so the three radio answers share a single
// panel. The narrow-road check follows with panel 2 and the floor entry with panel 3.
void TfiEntos1::buildFrontageAndFloor(QVBoxLayout* page) {
    QGroupBox* frontage = headingGroup(QStringLiteral("Β.  Συντελεστής Πρόσοψης"));
    HeadingRows frontageRows(frontage);
    // The frontage answers are long: their captions wrap with the window's width.
    frontageRows.add(
        wrappedBox(NamedBox<QRadioButton>(
            "rgProsopsi1", QStringLiteral("1. Σε ένα μόνο δρόμο ή σε κοινόχρηστο γενικά χώρο"),
            this)),
        coefficientPanel(1));
    frontageRows.add(wrappedBox(NamedBox<QRadioButton>(
        "rgProsopsi2",
        QStringLiteral("2. Σε δύο ή περισσότερους δρόμους, σε δρόμο και πλατεία, μόνο σε πλατεία "
                       "ή με περισσότερες της μίας προσόψεις σε κοινόχρηστο χώρο"),
        this)));
    frontageRows.add(wrappedBox(NamedBox<QRadioButton>(
        "rgProsopsi3",
        QStringLiteral("3. Μόνο σε ακάλυπτο χώρο του οικοπέδου, σε τυφλό οικόπεδο ή με πρόσβαση "
                       "μόνο μέσω δουλείας διόδου"),
        this)));
    // The narrow-road check is wrapped in its own container so that the whole row answers to the
    // name pnProsopsi4, the one name modelPanels returns for this sheet; the two strings must
    // match. Zero margins keep the check in line with the answers above it.
    auto* narrowRoad = new QWidget(this);
    narrowRoad->setObjectName(QStringLiteral("pnProsopsi4"));
    auto* narrowLayout = new QHBoxLayout(narrowRoad);
    narrowLayout->setContentsMargins(0, 0, 0, 0);
    // The check is parented to the container rather than to the window, so hiding or moving the
    // container takes the check with it.
    narrowLayout->addWidget(wrappedBox(NamedBox<QCheckBox>(
        "cbProsopsi4",
        NarrowRoadText(), narrowRoad)));
    frontageRows.add(narrowRoad, coefficientPanel(2));
    page->addWidget(frontage);

    QGroupBox* floor = headingGroup(QStringLiteral("Γ.  Συντελεστής Ορόφου"));
    HeadingRows floorRows(floor);
    // MakeFloorEntry is applied to the floor text entry before LabelledEntry puts it in a row
    // together with the FloorHint label.
    QLineEdit* floorText = textEntry(QStringLiteral("edOrofos"), 60);
    MakeFloorEntry(floorText);
    floorRows.add(
        LabelledEntry(QStringLiteral("Όροφος :"), floorText,
                      new QLabel(FloorHint(), this)),
        coefficientPanel(3));
    page->addWidget(floor);
}

// Step 4 holds five groups, Δ to Η: area with panels 4 and 5, area coefficient with 6, age with 7,
// special status with 8 and 9, and completion with 10. The mixed-area check has no panel of its
// own.
void TfiEntos1::buildAreaAgeAndCompletion(QVBoxLayout* page) {
    QGroupBox* area = headingGroup(QStringLiteral("Δ.  Επιφάνεια"));
    HeadingRows areaRows(area);
    areaRows.add(LabelledEntry(QStringLiteral("Επιφάνεια (τ.μ.) :"),
                               numberEntry(QStringLiteral("edEpifaneia"), 3)),
                 coefficientPanel(4, QStringLiteral("Επιφάνεια :")));
    areaRows.add(NamedBox<QCheckBox>(
        "cbMiktiEpifaneia",
        QStringLiteral("Στην επιφάνεια περιλαμβάνονται κοινόχρηστοι χώροι (μικτή Επιφάνεια)"),
        this));
    areaRows.add(NamedBox<QCheckBox>("cbBigWalls",
                                     QStringLiteral("Οι εξωτερικοί τοίχοι της κατοικίας έχουν "
                                                    "πλάτος μεγαλύτερο ή ίσο με 0,50 μέτρα (π.χ. "
                                                    "πέτρα)"),
                                     this),
                 coefficientPanel(5));
    page->addWidget(area);

    QGroupBox* areaCoefficient = headingGroup(QStringLiteral("Ε.  Συντελεστής Επιφάνειας"));
    HeadingRows areaCoefficientRows(areaCoefficient);
    areaCoefficientRows.add(
        LabelledEntry(QStringLiteral("Επιφάνεια όλης της λειτουργικά αυτοτελούς ιδιοκτησίας "
                                     "(τ.μ.) :"),
                      numberEntry(QStringLiteral("edEpifMezoneta"), 3)),
        coefficientPanel(6));
    page->addWidget(areaCoefficient);

    QGroupBox* age = headingGroup(QStringLiteral("ΣΤ.  Συντελεστής Παλαιότητας"));
    HeadingRows ageRows(age);
    // The years field is kept in a local because it joins the row only after LabelledEntry has
    // built it. The label and the field are inserted at positions 2 and 3, right after the row's
    // first two items.
    ui::TEditInt* years = YearsField(this);
    auto* ageRow = LabelledEntry(QStringLiteral("Ημ/νία έκδοσης οικοδομικής άδειας :"),
                                 dateEntry(QStringLiteral("edAdeiaDate")));
    ageRow->insertWidget(2, new QLabel(QStringLiteral("   Παλαιότητα (έτη) :"), this));
    ageRow->insertWidget(3, years);
    ageRows.add(ageRow, coefficientPanel(7));
    page->addWidget(age);

    QGroupBox* special = headingGroup(QStringLiteral("Ζ.  Συντελεστής Ειδικών Συνθηκών"));
    HeadingRows specialRows(special);
    // The special-status list comes from BuildingSpecialStatusTexts, which worksheet 2 also uses.
    // The repair-cost entry below it has its own panel 9.
    specialRows.add(choiceEntry(QStringLiteral("cbEidikes"), BuildingSpecialStatusTexts()), coefficientPanel(8));
    specialRows.add(LabelledEntry(QStringLiteral("Γράψτε την δαπάνη αποκατάστασης αν το ακίνητο "
                                                 "έχει υποστεί ζημιές από σεισμό κλπ"),
                                  numberEntry(QStringLiteral("edDapani"), 3)),
                    coefficientPanel(9));
    page->addWidget(special);

    QGroupBox* completion = headingGroup(QStringLiteral("Η.  Συντελεστής Αποπεράτωσης"));
    HeadingRows completionRows(completion);
    completionRows.add(choiceEntry(QStringLiteral("cbApoperatosi"), BuildingCompletionTexts()),
                       coefficientPanel(10));
    page->addWidget(completion);
}

// Step 5 holds groups Θ, Ι and ΙΑ. As in step 3, only the first construction answer carries a
// panel (11); answers 2 and 3 are added without one, and the roof check follows with panel 12.
// Equipment uses panels 13 and 14, and co-ownership ends the count at 15.
void TfiEntos1::buildConstructionAndEquipment(QVBoxLayout* page) {
    QGroupBox* construction =
        headingGroup(QStringLiteral("Θ.  Συντελεστής με βάση τον τρόπο κατασκευής"));
    HeadingRows constructionRows(construction);
    constructionRows.add(
        NamedBox<QRadioButton>("rgKataskevi1",
                               QStringLiteral("1. Με φέροντα οργανισμό από οπλισμένο σκυρόδεμα ή "
                                              "άλλο υλικό, ή προκατασκευασμένο"),
                               this),
        coefficientPanel(11));
    constructionRows.add(NamedBox<QRadioButton>(
        "rgKataskevi2",
        QStringLiteral("2. Χωρίς φέροντα οργανισμό, με τοίχους από πέτρα, τούβλα ή τσιμεντόλιθους"),
        this));
    constructionRows.add(NamedBox<QRadioButton>(
        "rgKataskevi3", QStringLiteral("3. Πρόχειρη κατασκευή, με τοίχους από φθηνά υλικά"), this));
    constructionRows.add(
        NamedBox<QCheckBox>("cbLamarina",
                            QStringLiteral("Η στέγη είναι από αμιαντοτσιμέντο ή λαμαρίνα"), this),
        coefficientPanel(12));
    page->addWidget(construction);

    QGroupBox* equipment = headingGroup(QStringLiteral("Ι.  Συντελεστής με βάση τον εξοπλισμό"));
    HeadingRows equipmentRows(equipment);
    equipmentRows.add(
        NamedBox<QCheckBox>("cbExoplismos1",
                            QStringLiteral("Το ακίνητο δεν διαθέτει κεντρική θέρμανση"), this),
        coefficientPanel(13));
    equipmentRows.add(NamedBox<QCheckBox>("cbExoplismos2",
                                          QStringLiteral("Το ακίνητο βρίσκεται πάνω από τον "
                                                         "δεύτερο όροφο και το κτίριο δεν διαθέτει "
                                                         "ανελκυστήρα"),
                                          this),
                      coefficientPanel(14));
    page->addWidget(equipment);

    QGroupBox* coOwnership = headingGroup(QStringLiteral("ΙΑ.  Συντελεστής Συνιδιοκτησίας"));
    HeadingRows coOwnershipRows(coOwnership);
    coOwnershipRows.add(
        NamedBox<QCheckBox>("cbSinidioktisia",
                            QStringLiteral("Πλήρης κυριότητα από περισσότερους του ενός "
                                           "ιδιοκτήτες (συνιδιοκτησία)"),
                            this),
        coefficientPanel(15));
    page->addWidget(coOwnership);
}

// The bottom column gets the gbEnfia group: three number entries for auxiliary, plot and total
// building areas. It also has the single-family-house check cbMonokatoikia, which worksheet 2's
// version of this group lacks.
void TfiEntos1::buildBottomFields(QVBoxLayout* column) {
    auto* group =
        new QGroupBox(QStringLiteral("Λοιπά χαρακτηριστικά ακινήτου (μόνο για ΕΝΦΙΑ)"), this);
    group->setObjectName(QStringLiteral("gbEnfia"));
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("Επιφάνεια βοηθητικών χώρων (τ.μ.) :"),
                 numberEntry(QStringLiteral("edEpifBX"), 3));
    form->addRow(QStringLiteral("Επιφάνεια οικοπέδου (τ.μ.) :"),
                 numberEntry(QStringLiteral("edEpifOiko"), 3));
    form->addRow(QStringLiteral("Συνολική επιφάνεια κτισμάτων στο οικόπεδο (τ.μ.) :"),
                 numberEntry(QStringLiteral("edEpifTotalKtismata"), 3));
    form->addRow(NamedBox<QCheckBox>("cbMonokatoikia",
                                     QStringLiteral("Το ακίνητο είναι μονοκατοικία"), this));
    column->addWidget(group);
}

}  // namespace korvel::sheets
