/*
 * Builds steps 3 and 4 of the storage-room and parking-space sheets with the SheetWindow helpers.
 * Each heading group holds rows that pair an entry or a group of boxes with a numbered coefficient
 * panel, from 1 to 10. The object names given here, such as "rgThesi1", "edEpifaneia" and
 * "cbLamarina", are what the window binds to the model, so renaming one cuts the widget off from
 * its calculation. Step 3 takes its sheet-specific captions from a SpaceQuestions, while the
 * captions of step 4 are fixed.
 */
#include "sheets/ui/SpaceSheetWindow.h"

#include "common/widgets/EditFields.h"
#include "sheets/SheetModels.h"
#include "sheets/ui/SheetRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korvel::sheets {

// The model is created for the sheet type with today's date as its calculation date, and the base
// window takes ownership of it.
SpaceSheetWindow::SpaceSheetWindow(int entType, QWidget* parent)
    : SheetWindow(CreateSheetModel(entType, TodayCalcDate()), parent) {}

void SpaceSheetWindow::buildPositionAreaAndAge(QVBoxLayout* page, const SpaceQuestions& questions) {
    QGroupBox* position = headingGroup(QStringLiteral("  Β.  Συντελεστής Θέσης"));
    HeadingRows positionRows(position);
    auto* places = new QGroupBox(questions.positionGroup, this);
    places->setObjectName(QStringLiteral("gbThesi"));
    auto* placesLayout = new QVBoxLayout(places);
    // Five radio buttons are named rgThesi1 to rgThesi5 from n + 1, and their captions come from
    // positions[0] to positions[4]. The array's fixed size of 5 matches the loop bound.
    for (int n = 0; n < 5; ++n) {
        const QByteArray name = QByteArrayLiteral("rgThesi") + QByteArray::number(n + 1);
        placesLayout->addWidget(wrappedBox(NamedBox<QRadioButton>(
            name.constData(), questions.positions[static_cast<size_t>(n)], places)));
    }
    // All five buttons have the same group box as parent, so Qt makes them mutually exclusive, and
    // a single panel, 1, covers the chosen position.
    positionRows.add(places, coefficientPanel(1));
    page->addWidget(position);

    QGroupBox* area = headingGroup(QStringLiteral("  Γ.  Επιφάνεια"));
    HeadingRows areaRows(area);
    areaRows.add(
        LabelledEntry(questions.areaCaption, numberEntry(QStringLiteral("edEpifaneia"), 3)),
        coefficientPanel(2, QStringLiteral("Επιφάνεια :")));
    // When thickWallsCaption is empty, the cbBigWalls row is left out, and coefficient panel 3
    // with it.
    if (!questions.thickWallsCaption.isEmpty()) {
        areaRows.add(
            wrappedBox(NamedBox<QCheckBox>("cbBigWalls", questions.thickWallsCaption, this)),
            coefficientPanel(3));
    }
    page->addWidget(area);

    QGroupBox* age = headingGroup(QStringLiteral("  Δ.  Συντελεστής Παλαιότητας"));
    HeadingRows ageRows(age);
    auto* ageRow = LabelledEntry(QStringLiteral("Ημερομηνία έκδοσης οικοδομικής άδειας"),
                                 dateEntry(QStringLiteral("edAdeiaDate")));
    // Positions 2 and 3 put the years label and field after the first two items of the row that
    // LabelledEntry built. This keeps them on the date's line and under coefficient panel 4.
    ageRow->insertWidget(2, new QLabel(QStringLiteral("   Χρόνια Παλλαιότητας "), this));
    ageRow->insertWidget(3, YearsField(this));
    ageRows.add(ageRow, coefficientPanel(4));
    page->addWidget(age);
}

void SpaceSheetWindow::buildConditionsAndConstruction(QVBoxLayout* page) {
    QGroupBox* special = headingGroup(QStringLiteral("  Ε.  Συντελεστής Ειδικών Συνθηκών"));
    HeadingRows specialRows(special);
    // The special-status list comes from BuildingSpecialStatusTexts, and its chosen position
    // reaches the model through choiceMade.
    specialRows.add(
        LabelledEntry(QStringLiteral("Επιλέξτε ειδικό χαρακτηρισμό ακινήτου"),
                      choiceEntry(QStringLiteral("cbEidikes"), BuildingSpecialStatusTexts())),
        coefficientPanel(5));
    // The repair cost takes three decimals, like the area, and has its own panel, 6.
    specialRows.add(LabelledEntry(QStringLiteral("Γράψτε την δαπάνη αποκατάστασης αν το ακίνητο "
                                                 "έχει υποστεί ζημιές από σεισμό κλπ"),
                                  numberEntry(QStringLiteral("edDapani"), 3)),
                    coefficientPanel(6));
    page->addWidget(special);

    QGroupBox* completion = headingGroup(QStringLiteral("  ΣΤ.  Συντελεστής Αποπεράτωσης"));
    HeadingRows completionRows(completion);
    // The four completion stages are fixed here in this order, so list positions 0 to 3 are what
    // choiceMade receives. Reordering them changes which stage each position stands for.
    completionRows.add(
        LabelledEntry(
            QStringLiteral("Επιλέξτε στάδιο αποπεράτωσης"),
            choiceEntry(QStringLiteral("cbApoperatosi"),
                        {QStringLiteral("Το ακίνητο είναι αποπερατωμένο"),
                         QStringLiteral("Το ακίνητο βρίσκεται στο στάδιο αποπεράτωσης του "
                                        "σκετελού"),
                         QStringLiteral("Το ακίνητο βρίσκεται στο στάδιο αποπεράτωσης των "
                                        "τοίχων"),
                         QStringLiteral("Το ακίνητο βρίσκεται στο στάδιο αποπεράτωσης των "
                                        "επιχρισμάτων")})),
        coefficientPanel(7));
    page->addWidget(completion);

    QGroupBox* construction =
        headingGroup(QStringLiteral("  Ζ.  Συντελεστής με βάση τον τρόπο κατασκευής"));
    HeadingRows constructionRows(construction);
    auto* built = new QGroupBox(QStringLiteral("Το ακίνητο έχει κατασκευαστεί"), this);
    built->setObjectName(QStringLiteral("gbKataskevi"));
    auto* builtLayout = new QVBoxLayout(built);
    // Names and captions are plain UTF-8 literals, which the loop converts with QString::fromUtf8.
    // Their order gives rgKataskevi1 to rgKataskevi3.
    const std::pair<const char*, const char*> kinds[3] = {
        {"rgKataskevi1",
         "1. Με σκελετό (υποστυλώματα και πλάκες) από οπλισμένο σκυρόδεμα ή από άλλο υλικό "
         "(ξύλο, μέτταλλο)  ή είναι προκατασκευασμένη"},
        {"rgKataskevi2",
         "2. Χωρίς σκελετό από οπλισμένο σκυρόδεμα, αλλά έχει τοίχους από πέτρα, απτοπλίνθους "
         "(τούβλα) ή τσιμεντόλιθους"},
        {"rgKataskevi3",
         "3. Είναι πρόχειρο κτίσμα, δηλ οι τοίχοι είναι κατασκευασμένοι από ευτελή υλικά "
         "(ωμόπλινθους, πλίθρες, καλάμια)"}};
    for (const auto& [name, caption] : kinds) {
        builtLayout->addWidget(
            wrappedBox(NamedBox<QRadioButton>(name, QString::fromUtf8(caption), built)));
    }
    // The three mutually exclusive construction buttons share panel 8, while the roof box gets
    // panel 9.
    constructionRows.add(built, coefficientPanel(8));
    constructionRows.add(
        wrappedBox(NamedBox<QCheckBox>(
            "cbLamarina",
            QStringLiteral("Η στέγη του ακινήτου είναι κατασκευασμένη από αμιαντοτσιμέντο ή "
                           "λαμαρίνα"),
            this)),
        coefficientPanel(9));
    page->addWidget(construction);

    QGroupBox* coOwnership = headingGroup(QStringLiteral("  Η.  Συντελεστής Συνιδιοκτησίας"));
    HeadingRows coOwnershipRows(coOwnership);
    // The co-ownership box is the last row of step 4 and feeds panel 10.
    coOwnershipRows.add(wrappedBox(NamedBox<QCheckBox>(
                            "cbSinidioktisia",
                            QStringLiteral("Το ακίνητο ανήκει κατά πλήρη κυριότητα σε περισσότερα "
                                           "από ένα πρόσωπα (συνιδιοκτησσία)"),
                            this)),
                        coefficientPanel(10));
    page->addWidget(coOwnership);
}

}  // namespace korvel::sheets
