/*
 * Builds worksheet 3's window, for a plot, on SheetWindow. The constructor makes the model for
 * sheet type 3, names the window fiEntos3 and calls buildWindow, and buildCalculationStep fills
 * steps 3 to 5 with question groups and coefficient panels numbered 1 to 11. Some panels get more
 * decimal places through SetDecimals, and the plot-share step adds two hidden groups of building
 * areas made by buildingAreas. showSheetState reads the PlotSheet model and, according to its
 * upperFloorTotalReadOnly flag, makes the upper-floor total field either read-only and grey or
 * editable with a default palette.
 */
#include "sheets/ui/TfiEntos3.h"

#include "common/widgets/EditFields.h"
#include "sheets/PlotSheet.h"
#include "sheets/SheetModels.h"
#include "sheets/ui/SheetRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korvel::sheets {
namespace {

// The upper-floor total of all buildings is not asked while the measured building's share is:
// read-only on grey.
const QColor kNotAskedBackground(0x80, 0x80, 0x80);

// Sets the decimal digits of every TEditFloat found anywhere below a coefficient panel.
// coefficientPanel returns only the outer widget, so the fields must be found by searching; a
// panel with no such field is left unchanged. The callers run this straight after
// coefficientPanel, once the fields exist.
void SetDecimals(QWidget* coefficientSlot, int decimals) {
    for (auto* field : coefficientSlot->findChildren<ui::TEditFloat*>()) {
        field->setDecimalDigits(decimals);
    }
}

}  // namespace

// Sheet type 3 selects the model. showSheetState later casts that model to PlotSheet, so the two
// must stay paired.
TfiEntos3::TfiEntos3(QWidget* parent) : SheetWindow(CreateSheetModel(3, TodayCalcDate()), parent) {
    setObjectName(QStringLiteral("fiEntos3"));
    buildWindow();
}

// Only steps 3 to 5 have builders; any other step adds nothing here.
void TfiEntos3::buildCalculationStep(int step, QVBoxLayout* page) {
    switch (step) {
        case 3:
            buildPriceFrontageAndArea(page);
            break;
        case 4:
            buildSpecialStatusAndPlotShare(page);
            break;
        case 5:
            buildOwnershipAndFutureUse(page);
            break;
        default:
            break;
    }
}

// Step 3 builds groups Β to ΣΤ with panels 1 to 5. The plot coefficient row and the starting price
// row are plain labels set beside panels 1 and 2.
void TfiEntos3::buildPriceFrontageAndArea(QVBoxLayout* page) {
    QGroupBox* plotCoefficient = headingGroup(QStringLiteral("  Β.  Συντελεστής Οικοπέδου"));
    HeadingRows plotCoefficientRows(plotCoefficient);
    plotCoefficientRows.add(
        new QLabel(QStringLiteral("Αναγράψτε τον Συντελεστή Οικοπέδου (Σ.Ο.)"), this),
        coefficientPanel(1));
    page->addWidget(plotCoefficient);

    QGroupBox* price = headingGroup(QStringLiteral("  Γ.  Συνολική Τιμή Εκκίνησης Οικοπέδου"));
    HeadingRows priceRows(price);
    // Panel 2 has a caption and is switched to three decimals before it is added.
    QWidget* startingPrice = coefficientPanel(2, QStringLiteral("Σ.Τ.Ε.Ο. :"));
    SetDecimals(startingPrice, 3);
    priceRows.add(new QLabel(QStringLiteral("Αναγράψτε την συνολική τιμή εκκίνησης του οικοπέδου "
                                            "(Σ.Τ.Ε.Ο.)"),
                             this),
                  startingPrice);
    page->addWidget(price);

    QGroupBox* frontage = headingGroup(QStringLiteral("  Δ.  Συντελεστής Πρόσοψης"));
    HeadingRows frontageRows(frontage);
    // A leading label without a panel opens the frontage group. Of the three answers, only the
    // first carries panel 3, and the narrow-street check after them takes panel 4.
    frontageRows.add(new QLabel(QStringLiteral("Το οικόπεδο έχει πρόσοψη :"), this));
    frontageRows.add(
        wrappedBox(NamedBox<QRadioButton>(
            "rgProsopsi1", QStringLiteral("1. Σε ένα μόνο δρόμο ή σε κοινόχρηστο γενικά χώρο"),
            this)),
        coefficientPanel(3));
    frontageRows.add(wrappedBox(NamedBox<QRadioButton>(
        "rgProsopsi2",
        QStringLiteral("2. Σε δύο ή περισσότερους δρόμους ή σε δρόμο και πλατεία ή σε δρόμο και "
                       "κοινόχρηστο χώρο ή αποκλειστικά σε πλατεία ή έχει περισσότερες της μιάς "
                       "προσόψεις σε κοινόχρηστο χώρο "),
        this)));
    frontageRows.add(wrappedBox(NamedBox<QRadioButton>(
        "rgProsopsi3",
        QStringLiteral("3.Το οικόπεδο επικοινωνεί με δρόμο αποκλειστικά και μόνο με πραγματική "
                       "δουλεία διόδου και είναι οικοδομήσιμο"),
        this)));
    // The narrow-street check gets its own zero-margin container named pnProsopsi4, the same name
    // worksheet 1 gives its narrow-road row. The check is parented to the container, so it goes
    // wherever the container goes.
    auto* narrowStreet = new QWidget(this);
    narrowStreet->setObjectName(QStringLiteral("pnProsopsi4"));
    auto* narrowLayout = new QHBoxLayout(narrowStreet);
    narrowLayout->setContentsMargins(0, 0, 0, 0);
    narrowLayout->addWidget(
        wrappedBox(NamedBox<QCheckBox>("cbProsopsi4", NarrowRoadText(), narrowStreet)));
    frontageRows.add(narrowStreet, coefficientPanel(4));
    page->addWidget(frontage);

    // The depth group has only the frontage-length entry and no panel, so the area that follows
    // takes panel 5.
    QGroupBox* depth = headingGroup(QStringLiteral("  Ε.  Κριτήριο Βάθους"));
    HeadingRows depthRows(depth);
    depthRows.add(LabelledEntry(QStringLiteral("Αναγράψτε το άθροισμα του μήκους των προσόψεων "
                                               "του οικοπέδου"),
                                numberEntry(QStringLiteral("edMikosPros"), 3)));
    page->addWidget(depth);

    QGroupBox* area = headingGroup(QStringLiteral("  ΣΤ.  Επιφάνεια"));
    HeadingRows areaRows(area);
    areaRows.add(LabelledEntry(QStringLiteral("Αναγράψτε την επιφάνεια του οικοπέδου σε τετρ. "
                                              "μέτρα"),
                               numberEntry(QStringLiteral("edEpifaneia"), 3)),
                 coefficientPanel(5, QStringLiteral("Επιφάνεια :")));
    page->addWidget(area);
}

// Builds one hidden group of three labelled number entries in a grid. Row r holds labels[r] in
// column 0 and the entry named fields[r] in column 1, and the stretch on the empty column 2 keeps
// both pushed to the left. The labels are Greek, so they are read as UTF-8, while the ASCII field
// names go through QLatin1String.
QGroupBox* TfiEntos3::buildingAreas(const char* name, const QString& title,
                                    const std::array<const char*, 3>& fields,
                                    const std::array<const char*, 3>& labels) {
    auto* group = new QGroupBox(title, this);
    group->setObjectName(QLatin1String(name));
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(2);
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(new QLabel(QString::fromUtf8(labels[static_cast<size_t>(row)]), group), row,
                        0);
        grid->addWidget(numberEntry(QLatin1String(fields[static_cast<size_t>(row)]), 3), row, 1);
    }
    grid->setColumnStretch(2, 1);
    group->hide();
    return group;
}

// Step 4 builds group Ζ, special status, with panel 6, and group H, plot share, with panel 7 set
// to four decimals.
void TfiEntos3::buildSpecialStatusAndPlotShare(QVBoxLayout* page) {
    QGroupBox* special = headingGroup(QStringLiteral("  Ζ.  Συντελεστής Ειδικών Συνθηκών"));
    HeadingRows specialRows(special);
    specialRows.add(new QLabel(QStringLiteral("Επιλέξτε ειδικό χαρακτηρισμό οικοπέδου"), this));
    // The special-status entries for a plot are listed inline instead of coming from the building
    // lists, with the no-special-status entry first.
    specialRows.add(
        choiceEntry(QStringLiteral("cbEidikes"),
                    {QStringLiteral("--- Το οικόπεδο δεν έχει ειδικό χαρακτηρισμό ---"),
                     QStringLiteral("To οικόπεδο δεν είναι οικοδομήσιμο και δεν μπορεί να "
                                    "τακτοποιηθεί "),
                     QStringLiteral("To οικόπεδο δεν είναι  οικοδομήσιμο αλλά μπορεί να "
                                    "τακτοποιηθεί "),
                     QStringLiteral("To οικόπεδο έχει κηρυχθεί απαλλοτριωτέο "),
                     QStringLiteral("To οικόπεδο τελεί υπό αναστολή οικοδομικών αδειών "),
                     QStringLiteral("To οικόπεδο είναι δεσμευμένο λόγω αρχαιολογικής έρευνας")}),
        coefficientPanel(6));
    page->addWidget(special);

    QGroupBox* share = headingGroup(QStringLiteral("  H.  Συντελεστής Ποσοστού Αξίας Οικοπέδου"));
    HeadingRows shareRows(share);
    shareRows.add(new QLabel(QStringLiteral("Στο οικόπεδο υπάρχουν κτίσματα και  θέλω να "
                                            "υπολογίσω : "),
                             this));
    // Panel 7 is set to four decimals before it goes beside the bare-plot answer. The other two
    // answers, rgYpoloipo2 and rgYpoloipo3, are added without a panel.
    QWidget* shareCoefficient = coefficientPanel(7);
    SetDecimals(shareCoefficient, 4);
    shareRows.add(
        NamedBox<QRadioButton>("rgYpoloipo1",
                               QStringLiteral("Το οικόπεδο είναι ακάλυπτο (χωρίς κτίσματα)"), this),
        shareCoefficient);
    shareRows.add(NamedBox<QRadioButton>(
        "rgYpoloipo2",
        QStringLiteral("πόσα χιλιοστά οικοπέδου καταλαμβάνει κάποιο ή όλα  τα κτίσματα"), this));
    shareRows.add(NamedBox<QRadioButton>(
        "rgYpoloipo3",
        QStringLiteral("πόσα χιλιοστά οικοπέδου  είναι αδόμητα (υπόλοιπο οικοπέδου)"), this));
    // gbH1 asks for the areas of the building being measured, and gbH2 asks for the totals of all
    // buildings on the plot. Both groups start hidden, and gbH2's edH2EpifOrof is the field that
    // showSheetState toggles.
    shareRows.add(buildingAreas(
        "gbH1",
        QStringLiteral("Συμπληρώστε MONO τις επιφάνειες του κτίσματος για τις οποίες θα "
                       "υπολογίσετε τα χιλιοστά"),
        {"edH1EpifOrof", "edH1EpifIso", "edH1EpifYpo"},
        {"Επιφάνεια κτίσματος αν αυτό βρίσκεται σε όροφο "
         "......................................................:",
         "Επιφάνεια κτίσματος αν αυτό βρίσκεται στο ισόγειο "
         "...................................................: ",
         "Επιφάνεια κτίσματος αν αυτό δεν έχει προσμετρηθεί στο Συντ. Δόμησης "
         "................: "}));
    shareRows.add(buildingAreas(
        "gbH2", QStringLiteral("Συμπληρώστε ΟΛΕΣ τo επιφάνειες των κτισμάτων του οικοπέδου "),
        {"edH2EpifOrof", "edH2EpifIso", "edH2EpifYpo"},
        {"Σύνολο επιφάνειας κτισμάτων που βρίσκονται σε όροφο "
         "...........................................:",
         "Σύνολο επιφάνειας κτισμάτων που βρίσκονται στο "
         "ισόγειο.........................................:",
         "Σύνολο επιφάνειας κτισμάτων που δεν έχουν προσμετρηθεί στο Συντ. Δόμησης  ...: "}));
    page->addWidget(share);
}

// Step 5 builds groups Θ, Ι and ΙΑ with panels 8 to 11, ending the count at 11.
void TfiEntos3::buildOwnershipAndFutureUse(QVBoxLayout* page) {
    QGroupBox* coOwnership = headingGroup(QStringLiteral("  Θ.  Συντελεστής Συνιδιοκτησίας"));
    HeadingRows coOwnershipRows(coOwnership);
    coOwnershipRows.add(wrappedBox(NamedBox<QCheckBox>(
                            "cbSinidioktisia",
                            QStringLiteral("Το ακίνητο ανήκει κατά πλήρη κυριότητα σε περισσότερα "
                                           "από ένα πρόσωπα (συνιδιοκτησία)"),
                            this)),
                        coefficientPanel(8));
    page->addWidget(coOwnership);

    QGroupBox* vertical = headingGroup(QStringLiteral("  Ι. Συντελεστής Καθέτου Ιδιοκτησίας"));
    HeadingRows verticalRows(vertical);
    verticalRows.add(LabelledEntry(QStringLiteral("Αναγράψτε την επιφάνεια της καθέτου "
                                                  "ιδιοκτησίας (αν υπάρχει)"),
                                   numberEntry(QStringLiteral("edEpifKath"), 3)),
                     coefficientPanel(9));
    page->addWidget(vertical);

    QGroupBox* future = headingGroup(
        QStringLiteral("  ΙΑ. Συντελεστής Αξίας Μελλοντικής Αβέβαιης Οικοδομικής Αξιοποίησης"));
    HeadingRows futureRows(future);
    // The thousandths entry is a TEditInt made directly rather than through numberEntry, with a
    // fixed width of 110 and right alignment. Its panel 10 is set to three decimals.
    auto* thousandths = new ui::TEditInt(this);
    thousandths->setObjectName(QStringLiteral("edAeras"));
    thousandths->setFixedWidth(110);
    thousandths->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QWidget* airShare = coefficientPanel(10);
    SetDecimals(airShare, 3);
    futureRows.add(LabelledEntry(QStringLiteral("Αναγράψτε τα χιλιοστά στον αέρα του οικοπέδου "
                                                "(αβέβαιη μελλοντική δόμηση)"),
                                 thousandths),
                   airShare);
    // An empty widget fills the left side so that panel 11 gets a row of its own below panel 10.
    futureRows.add(new QWidget(this), coefficientPanel(11));
    page->addWidget(future);
}

// Casts the model built for sheet 3 to PlotSheet and looks up edH2EpifOrof by name. It therefore
// expects step 4's gbH2 group to exist already.
void TfiEntos3::showSheetState() {
    const auto& plot = static_cast<const PlotSheet&>(model());
    auto* upperFloorTotal = qobject_cast<QLineEdit*>(component(QStringLiteral("edH2EpifOrof")));
    upperFloorTotal->setReadOnly(plot.upperFloorTotalReadOnly);
    // In the read-only case, the field gets a copy of its own palette with only Base changed to
    // the grey. In the editable case, it is reset to a default QPalette rather than to its earlier
    // palette, so any other palette change made to the field is dropped as well.
    if (plot.upperFloorTotalReadOnly) {
        QPalette grey = upperFloorTotal->palette();
        grey.setColor(QPalette::Base, kNotAskedBackground);
        upperFloorTotal->setPalette(grey);
    } else {
        upperFloorTotal->setPalette(QPalette());
    }
}

}  // namespace korvel::sheets
