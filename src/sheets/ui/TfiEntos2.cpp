/*
 * Builds worksheet 2's window on SheetWindow in the same way as worksheet 1. The constructor makes
 * the model for sheet type 2, dated by TodayCalcDate, names the window fiEntos2 and calls
 * buildWindow, and buildCalculationStep fills steps 3 to 5. Compared with worksheet 1, the
 * frontage question has six answers built from a table, the floor group holds two extra containers
 * that start hidden, and there are depth, mezzanine and escalator questions. Coefficient panels
 * run from 1 to 17 without gaps: 1 to 4 in step 3, 5 to 10 in step 4 and 11 to 17 in step 5. The
 * containers named pnProsopsi7, gbOrofi and pnEisodos are the names modelPanels returns, so their
 * object names here and in the header must agree.
 */
#include "sheets/ui/TfiEntos2.h"

#include "common/widgets/EditFields.h"
#include "sheets/SheetModels.h"
#include "sheets/ui/SheetRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korvel::sheets {

// Sheet type 2 selects the model handed to the base class. The name fiEntos2 is set before
// buildWindow builds the contents.
TfiEntos2::TfiEntos2(QWidget* parent) : SheetWindow(CreateSheetModel(2, TodayCalcDate()), parent) {
    setObjectName(QStringLiteral("fiEntos2"));
    buildWindow();
}

// Only steps 3, 4 and 5 have builders. Other step numbers fall to default and add nothing here.
void TfiEntos2::buildCalculationStep(int step, QVBoxLayout* page) {
    switch (step) {
        case 3:
            buildFrontageAndFloor(page);
            break;
        case 4:
            buildAreaAgeAndSpecialStatus(page);
            break;
        case 5:
            buildCompletionConstructionAndEquipment(page);
            break;
        default:
            break;
    }
}

// Step 3 builds group Β, frontage, and group Γ, floor, using coefficient panels 1 to 4.
void TfiEntos2::buildFrontageAndFloor(QVBoxLayout* page) {
    QGroupBox* frontage = headingGroup(QStringLiteral("Β.  Συντελεστής Πρόσοψης"));
    HeadingRows frontageRows(frontage);
    // Each pair is an object name and a caption given as a UTF-8 literal, which is why the loop
    // converts it with fromUtf8. The array's order is the order in which the answers appear on the
    // page, and each name's numeric suffix matches the number at the start of its caption.
    const std::pair<const char*, const char*> choices[6] = {
        {"rgProsopsi1", "1. Σε ένα μόνο δρόμο ή σε κοινόχρηστο γενικά χώρο"},
        {"rgProsopsi2",
         "2. Σε δύο ή περισσότερους δρόμους ή σε δρόμο και πλατεία ή αποκλειστικά σε πλατεία ή "
         "έχει περισσότερες της μιάς προσόψεις σε κοινόχρηστο χώρο"},
        {"rgProsopsi3",
         "3. Αποκλειστικά σε ακάλυπτο χώρο του οικοπέδου ή σε αίθριο ή σε στοά διαμπερή ή σε "
         "τυφλό οικόπεδο με πρόσβαση μόνο μέσω δουλείας διόδου, και βρίσκεται σε όροφο εκτός "
         "ισογείου ή υπογείου"},
        {"rgProsopsi4",
         "4. Αποκλειστικά σε ακάλυπτο χώρο του οικοπέδου ή σε αίθριο ή σε στοά διαμπερή ή σε "
         "τυφλό οικόπεδο με πρόσβαση μόνο μέσω δουλείας διόδου, και βρίσκεται στο ισόγειο ή "
         "υπόγειο"},
        {"rgProsopsi5",
         "5. Αποκλειστικά σε στοά τυφλή ή δεν έχει πρόσοψη σε εξωτερικό χώρο του κτιρίου και "
         "βρίσκεται στο ισόγειο ή υπόγειο"},
        {"rgProsopsi6",
         "6. Αποκλειστικά σε στοά τυφλή ή δεν έχει πρόσοψη σε εξωτερικό χώρο του κτιρίου και "
         "βρίσκεται σε όροφο"}};
    // Every answer is a wrapped radio button. The ternary evaluates coefficientPanel only for
    // rgProsopsi1, so panel 1 is created once, beside that answer, while rgProsopsi2 to
    // rgProsopsi6 are added with nullptr. The next panel made is therefore 2, for the narrow-road
    // row. Reordering the table moves panel 1 along with rgProsopsi1, not with whichever row comes
    // first.
    for (const auto& [name, caption] : choices) {
        QWidget* answer =
            wrappedBox(NamedBox<QRadioButton>(name, QString::fromUtf8(caption), this));
        frontageRows.add(answer, qstrcmp(name, "rgProsopsi1") == 0 ? coefficientPanel(1) : nullptr);
    }
    // The narrow road counts only for frontage on roads or common spaces.
    auto* narrowRoad = new QWidget(this);
    // The narrow-road check lives in its own zero-margin container named pnProsopsi7, one of the
    // names modelPanels returns. The check is parented to that container, so it goes with it when
    // the container is hidden or shown.
    narrowRoad->setObjectName(QStringLiteral("pnProsopsi7"));
    auto* narrowLayout = new QHBoxLayout(narrowRoad);
    narrowLayout->setContentsMargins(0, 0, 0, 0);
    narrowLayout->addWidget(
        wrappedBox(NamedBox<QCheckBox>("cbProsopsi7", NarrowRoadText(), narrowRoad)));
    frontageRows.add(narrowRoad, coefficientPanel(2));
    page->addWidget(frontage);

    QGroupBox* floor = headingGroup(QStringLiteral("Γ.  Συντελεστής Ορόφου"));
    HeadingRows floorRows(floor);
    // The floor text entry passes through MakeFloorEntry before it joins a row with the FloorHint
    // label and panel 3.
    QLineEdit* floorText = textEntry(QStringLiteral("edOrofos"), 60);
    MakeFloorEntry(floorText);
    floorRows.add(
        LabelledEntry(QStringLiteral("Όροφος :"), floorText, new QLabel(FloorHint(), this)),
        coefficientPanel(3));
    // A basement asks where its ceiling lies.
    auto* ceiling =
        new QGroupBox(QStringLiteral("Χαρακτηριστικό οροφής επαγγελματικής στέγης"), this);
    // The ceiling question is a group named gbOrofi, listed in modelPanels, with its two answers
    // parented to it. It is hidden when built and joins the floor rows without a panel.
    ceiling->setObjectName(QStringLiteral("gbOrofi"));
    auto* ceilingLayout = new QVBoxLayout(ceiling);
    ceilingLayout->addWidget(wrappedBox(NamedBox<QRadioButton>(
        "rgOrofiKato",
        QStringLiteral("Η οροφή της βρίσκεται χαμηλότερα ή μέχρι την οριστική στάθμη του "
                       "εδάφους (υπόγειο)"),
        ceiling)));
    ceilingLayout->addWidget(wrappedBox(NamedBox<QRadioButton>(
        "rgOrofiPano",
        QStringLiteral("Η οροφή της βρίσκεται ψηλότερα από την οριστική στάθμη του εδάφους "
                       "(ημιυπόγειο)"),
        ceiling)));
    ceiling->hide();
    floorRows.add(ceiling);
    // The basement and the ground floor ask whether the entrance is only from inside.
    auto* entrance = new QWidget(this);
    // The inside-entrance check gets its own container named pnEisodos, also listed in
    // modelPanels. The container starts hidden, yet it is still added together with panel 4.
    entrance->setObjectName(QStringLiteral("pnEisodos"));
    auto* entranceLayout = new QHBoxLayout(entrance);
    entranceLayout->setContentsMargins(0, 0, 0, 0);
    entranceLayout->addWidget(wrappedBox(NamedBox<QCheckBox>(
        "cbEisodos",
        QStringLiteral("Η είσοδος είναι αποκλειστικά από εσωτερικό χώρο του κτιρίου  "
                       "(κλιμακοστάσιο)"),
        entrance)));
    entrance->hide();
    floorRows.add(entrance, coefficientPanel(4));
    page->addWidget(floor);
}

// Step 4 builds groups Δ to Η. The depth group has one entry and no panel, so the panel numbering
// resumes at 5 for the area. The mezzanine entry edPatari and the mixed-area check also have no
// panel, and the thick-walls check takes panel 6.
void TfiEntos2::buildAreaAgeAndSpecialStatus(QVBoxLayout* page) {
    QGroupBox* depth = headingGroup(QStringLiteral("Δ.  Κριτήριο Βάθους"));
    HeadingRows depthRows(depth);
    depthRows.add(LabelledEntry(QStringLiteral("Αναγράψτε το άθροισμα του μήκους των προσόψεων "
                                               "της επαγγελματικής στέγης"),
                                numberEntry(QStringLiteral("edMikosPros"), 3)));
    page->addWidget(depth);

    QGroupBox* area = headingGroup(QStringLiteral("Ε.  Επιφάνεια"));
    HeadingRows areaRows(area);
    areaRows.add(LabelledEntry(QStringLiteral("Επιφάνεια (τ.μ.) :"),
                               numberEntry(QStringLiteral("edEpifaneia"), 3)),
                 coefficientPanel(5, QStringLiteral("Επιφάνεια :")));
    areaRows.add(NamedBox<QCheckBox>(
        "cbMiktiEpifaneia",
        QStringLiteral("Στην επιφάνεια περιλαμβάνονται κοινόχρηστοι χώροι (μικτή Επιφάνεια)"),
        this));
    areaRows.add(LabelledEntry(QStringLiteral("Αναγράψτε την επιφάνεια του παταριού της "
                                              "επαγγελματικής στέγης"),
                               numberEntry(QStringLiteral("edPatari"), 3)));
    areaRows.add(wrappedBox(NamedBox<QCheckBox>(
                     "cbBigWalls",
                     QStringLiteral("Οι εξωτερικοί τοίχοι της επαγγελματικής στέγης έχουν πλάτος "
                                    "μεγαλύτερο ή ίσο με 0,50 μέτρα (π.χ. πέτρα)"),
                     this)),
                 coefficientPanel(6));
    page->addWidget(area);

    QGroupBox* areaCoefficient = headingGroup(QStringLiteral("ΣΤ.  Συντελεστής Επιφάνειας"));
    HeadingRows areaCoefficientRows(areaCoefficient);
    // The area of the whole self-contained property has panel 7. Its entry keeps the name
    // edEpifMezoneta, the same as on worksheet 1.
    areaCoefficientRows.add(
        LabelledEntry(QStringLiteral("Επιφάνεια όλης της λειτουργικά αυτοτελούς ιδιοκτησίας "
                                     "(τ.μ.) :"),
                      numberEntry(QStringLiteral("edEpifMezoneta"), 3)),
        coefficientPanel(7));
    page->addWidget(areaCoefficient);

    QGroupBox* age = headingGroup(QStringLiteral("Ζ.  Συντελεστής Παλαιότητας"));
    HeadingRows ageRows(age);
    // Positions 2 and 3 place the age label and the years field right after the row's first two
    // items, on the same line as the permit date. Here YearsField is created inline, whereas
    // worksheet 1 keeps it in a local first.
    auto* ageRow = LabelledEntry(QStringLiteral("Ημ/νία έκδοσης οικοδομικής άδειας :"),
                                 dateEntry(QStringLiteral("edAdeiaDate")));
    ageRow->insertWidget(2, new QLabel(QStringLiteral("   Παλαιότητα (έτη) :"), this));
    ageRow->insertWidget(3, YearsField(this));
    ageRows.add(ageRow, coefficientPanel(8));
    page->addWidget(age);

    QGroupBox* special = headingGroup(QStringLiteral("Η.  Συντελεστής Ειδικών Συνθηκών"));
    HeadingRows specialRows(special);
    // The special-status list is the same BuildingSpecialStatusTexts used on worksheet 1, here
    // with panel 9. The repair-cost entry beside panel 10 closes step 4.
    specialRows.add(choiceEntry(QStringLiteral("cbEidikes"), BuildingSpecialStatusTexts()),
                    coefficientPanel(9));
    specialRows.add(LabelledEntry(QStringLiteral("Γράψτε την δαπάνη αποκατάστασης αν το ακίνητο "
                                                 "έχει υποστεί ζημιές από σεισμό κλπ"),
                                  numberEntry(QStringLiteral("edDapani"), 3)),
                    coefficientPanel(10));
    page->addWidget(special);
}

// Step 5 builds groups Θ to ΙΒ with panels 11 to 17: completion 11, construction 12 and 13,
// equipment 14 to 16, and co-ownership 17. Only the first construction answer carries a panel;
// answers 2 and 3 are added without one.
void TfiEntos2::buildCompletionConstructionAndEquipment(QVBoxLayout* page) {
    QGroupBox* completion = headingGroup(QStringLiteral("Θ.  Συντελεστής Αποπεράτωσης"));
    HeadingRows completionRows(completion);
    completionRows.add(choiceEntry(QStringLiteral("cbApoperatosi"), BuildingCompletionTexts()),
                       coefficientPanel(11));
    page->addWidget(completion);

    QGroupBox* construction =
        headingGroup(QStringLiteral("Ι.  Συντελεστής με βάση τον τρόπο κατασκευής"));
    HeadingRows constructionRows(construction);
    constructionRows.add(
        NamedBox<QRadioButton>("rgKataskevi1",
                               QStringLiteral("1. Με φέροντα οργανισμό από οπλισμένο σκυρόδεμα ή "
                                              "άλλο υλικό, ή προκατασκευασμένο"),
                               this),
        coefficientPanel(12));
    constructionRows.add(NamedBox<QRadioButton>(
        "rgKataskevi2",
        QStringLiteral("2. Χωρίς φέροντα οργανισμό, με τοίχους από πέτρα, τούβλα ή τσιμεντόλιθους"),
        this));
    constructionRows.add(NamedBox<QRadioButton>(
        "rgKataskevi3", QStringLiteral("3. Πρόχειρη κατασκευή, με τοίχους από φθηνά υλικά"), this));
    constructionRows.add(
        NamedBox<QCheckBox>("cbLamarina",
                            QStringLiteral("Η στέγη είναι από αμιαντοτσιμέντο ή λαμαρίνα"), this),
        coefficientPanel(13));
    page->addWidget(construction);

    QGroupBox* equipment = headingGroup(QStringLiteral("ΙΑ.  Συντελεστής με βάση τον εξοπλισμό"));
    HeadingRows equipmentRows(equipment);
    equipmentRows.add(
        NamedBox<QCheckBox>("cbExoplismos1",
                            QStringLiteral("1. Το ακίνητο δεν διαθέτει κεντρική θέρμανση"), this),
        coefficientPanel(14));
    equipmentRows.add(NamedBox<QCheckBox>("cbExoplismos2",
                                          QStringLiteral("2. Το ακίνητο βρίσκεται πάνω από τον "
                                                         "δεύτερο όροφο και το κτίριο δεν διαθέτει "
                                                         "ανελκυστήρα"),
                                          this),
                      coefficientPanel(15));
    // The escalator check is a third equipment question that worksheet 1 lacks. Together with the
    // entrance panel 4, it is why this sheet's panels run to 17 rather than 15.
    equipmentRows.add(
        NamedBox<QCheckBox>(
            "cbExoplismos3",
            QStringLiteral("3. Το ακίνητο βρίσκεται σε κτίριο που έχει κυλιόμενες σκάλες"), this),
        coefficientPanel(16));
    page->addWidget(equipment);

    QGroupBox* coOwnership = headingGroup(QStringLiteral("ΙΒ.  Συντελεστής Συνιδιοκτησίας"));
    HeadingRows coOwnershipRows(coOwnership);
    coOwnershipRows.add(
        NamedBox<QCheckBox>("cbSinidioktisia",
                            QStringLiteral("Πλήρης κυριότητα από περισσότερους του ενός "
                                           "ιδιοκτήτες (συνιδιοκτησία)"),
                            this),
        coefficientPanel(17));
    page->addWidget(coOwnership);
}

// The bottom gbEnfia group has the same three area entries as worksheet 1 but no
// single-family-house check.
void TfiEntos2::buildBottomFields(QVBoxLayout* column) {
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
    column->addWidget(group);
}

}  // namespace korvel::sheets
