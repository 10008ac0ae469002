/*
 * Runs the three panel actions that lead from area to main street to city block. Each reads codes
 * from hidden panel fields, opens the calculation date's reference tables, runs a chooser dialog
 * and writes the choice into the panel's LocationState and fields. A ReferenceDataError from
 * opening a table is caught and shown as an error, and the action returns. Each action empties
 * what depended on the earlier choice and enables the next button, so the buttons keep the order
 * area, street, block. ChooseBlock then recomputes the block for the other valuation periods to
 * fill the history columns.
 */
#include "refdata/ui/LocationActions.h"

#include "common/widgets/Messages.h"
#include "data/DataModules.h"
#include "data/WorkingFolder.h"
#include "refdata/CoefficientFile.h"
#include "refdata/NameEncoding.h"
#include "refdata/ReferenceSchema.h"
#include "refdata/ReferenceSets.h"
#include "refdata/Scrambling.h"
#include "refdata/SpecialSoRules.h"
#include "refdata/ui/LocationPanel.h"
#include "refdata/ui/StreetListModel.h"
#include "refdata/ui/TfiDimoiList.h"
#include "refdata/ui/TfiDromList.h"
#include "refdata/ui/TfiSqr.h"
#include "special/DialogPositionQuestion.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>

namespace korvel::refdata {
namespace {

const QString kNoArea = QStringLiteral(" Δεν έχετε δηλώσει το Δήμο που βρίσκεται το ακίνητο");
const QString kNoStreet = QStringLiteral(" Δεν έχετε δηλώσει το Δρόμο που βρίσκεται το ακίνητο");
// Area names are cut to this many characters before they are shown.
constexpr int kAreaNameLength = 50;

// Empty or non-numeric text gives 0, which the actions treat as nothing chosen.
int IntegerOf(const LocationPanel& panel, const char* name) {
    return panel.field(QLatin1String(name))->text().trimmed().toInt();
}

void SetText(LocationPanel& panel, const QString& name, const QString& text) {
    panel.field(name)->setText(text);
}

void ShowGroup(LocationPanel& panel, const char* name, bool shown) {
    panel.group(QLatin1String(name))->setVisible(shown);
}

// Empties edOdos<from> through edOdos<kSideCount>; ChooseArea passes 1 to clear the main street
// too, ChooseMainStreet passes 2 to keep it.
void ClearStreets(LocationPanel& panel, int from) {
    for (int street = from; street <= kSideCount; ++street) {
        SetText(panel, QStringLiteral("edOdos%1").arg(street), QString());
    }
}

// Repeats the block computation for the other three valuation periods, with the tables of each
// period's fixed date, while a progress window shows how far it went.
void FillYearColumns(LocationPanel& panel, const SqrResult& result,
                     const LocationContext& services) {
    const QString date = panel.calculationDate();
    const LocationState& state = panel.state();
    // The period of the calculation date reuses the texts the block dialog already computed
    // instead of computing them again.
    const int own = YearColumnFor(date);
    // No cancel button (empty cancel text), so the loop always runs to the end; a minimum duration
    // of 0 shows the window at once.
    QProgressDialog progress(QStringLiteral("Παρακαλώ περιμένετε ...."), QString(), 0, 100,
                             panel.window());
    progress.setWindowTitle(QStringLiteral("Παρακαλώ περιμένετε ...."));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    // Answers position questions with the street name of side 1 to kSideCount from the result,
    // side 1 reading streets[0]; any other side gets an empty name.
    special::DialogPositionQuestion question(&panel, [&result](int side) {
        return side >= 1 && side <= kSideCount ? result.streets[static_cast<std::size_t>(side - 1)]
                                               : QString();
    });
    for (int column = 0; column < kYearColumnCount; ++column) {
        LocationTexts texts;
        if (column == own) {
            texts = result.texts;
        } else {
            LocationRequest request;
            request.date = YearColumnDate(column);
            request.asCode = state.area.asCode;
            request.programCode = state.area.programCode;
            request.mainRoadCode = result.mainRoadCode;
            request.blockCode = result.blockCode;
            request.entType = panel.entType();
            // A period whose set or block table is not installed keeps an empty column.
            if (data::WorkingFolder::Exists(SetFolderFor(request.date)) &&
                data::WorkingFolder::Exists(BlocksTableFor(request.programCode, request.date))) {
                try {
                    const LocationTables tables(request.date, request.programCode);
                    // A fresh copy of the user's frontage selection for each period, so one
                    // period's computation cannot change what the next one starts from.
                    FrontageSelection selection = result.selection;
                    const LocationOutcome outcome =
                        ComputeLocation(request, tables, selection, question, services);
                    // A block that is not found in this period leaves the column empty.
                    if (outcome.found) {
                        texts = outcome.texts;
                    }
                } catch (const ReferenceDataError& error) {
                    ui::ShowError(panel.window(), QString::fromStdString(error.what()));
                }
            }
        }
        panel.setYearColumn(column, texts);
        // With four columns the bar moves 25, 50, 75, 100.
        progress.setValue((column + 1) * 100 / kYearColumnCount);
    }
}

}  // namespace

void ChooseArea(LocationPanel& panel) {
    const QString date = panel.calculationDate();
    std::unique_ptr<data::SqlConnection> table;
    try {
        // The table is opened before the dialog; if it is missing, the error is shown and the
        // panel stays unchanged.
        table = OpenReferenceSetTable(DimoiTableFor(date));
    } catch (const ReferenceDataError& error) {
        ui::ShowError(panel.window(), QString::fromStdString(error.what()));
        return;
    }
    const bool later = UsesLaterAreaNames(date);
    TfiDimoiList list(table->database(), later, panel.window());
    // Cancelling, or accepting with no area chosen, leaves the panel untouched.
    if (list.exec() != QDialog::Accepted || !list.chosenArea()) {
        return;
    }
    const AreaRecord& area = *list.chosenArea();
    LocationState& state = panel.state();
    // The whole state is reset, so the street, block and frontage ticks of the earlier area are
    // dropped.
    state = LocationState{};
    state.area = SelectionOf(area, date);

    // The community field shows KalKoinotita in the later set; the record keeps KalDimEnotita.
    const std::array<QString, 5> shown =
        later ? std::array<QString, 5>{area.laterNames[0], area.laterNames[1], area.laterNames[2],
                                       area.laterNames[3], area.laterNames[5]}
              : area.names;
    const char* const names[5] = {"edPeriferia", "edPerEnotita", "edDimos", "edDimEnotita",
                                  "edOikismos"};
    for (std::size_t name = 0; name < shown.size(); ++name) {
        SetText(panel, QLatin1String(names[name]), shown[name].left(kAreaNameLength));
    }
    SetText(panel, QStringLiteral("edDimosCode"), QString::number(area.asCode));
    SetText(panel, QStringLiteral("edProgramCode"), QString::number(area.programCode));
    // Emptying the street and block codes makes ChooseBlock refuse, with a warning, until a new
    // street is chosen.
    SetText(panel, QStringLiteral("edDromosCode"), QString());
    SetText(panel, QStringLiteral("edOTCode"), QString());
    ShowGroup(panel, "gbDimos", true);
    ShowGroup(panel, "gbMainOdos", false);
    ShowGroup(panel, "gbLoipesOdoi", false);
    ShowGroup(panel, "gbSyntAPAA", false);
    ClearStreets(panel, 1);
    SetText(panel, QStringLiteral("edNumber"), QString());
    panel.clearYearColumns();
    panel.clearWorkingCoefficients();
    // The street button is enabled and the block button disabled until a street is chosen.
    panel.button(QStringLiteral("btGetMainOdo"))->setEnabled(true);
    panel.button(QStringLiteral("btGetOT"))->setEnabled(false);
    Q_EMIT panel.areaChosen();
}

void ChooseMainStreet(LocationPanel& panel) {
    // The codes come from the hidden fields, not the state, and are copied into the state once a
    // street is chosen; a program code of 0 is not checked.
    const int asCode = IntegerOf(panel, "edDimosCode");
    const int programCode = IntegerOf(panel, "edProgramCode");
    if (asCode == 0) {
        ui::ShowWarning(panel.window(), kNoArea);
        return;
    }
    const QString date = panel.calculationDate();
    std::unique_ptr<data::SqlConnection> streets;
    try {
        streets = OpenReferenceSetTable(StreetsTableFor(programCode, date));
    } catch (const ReferenceDataError& error) {
        ui::ShowError(panel.window(), QString::fromStdString(error.what()));
        return;
    }
    // The current main street text, without its block mark and encoded, is given to the list as
    // its starting text.
    const QString start =
        EncodeName(WithoutBlockMark(panel.field(QStringLiteral("edOdos1"))->text()));
    TfiDromList list(streets->database(), asCode, start, panel.window());
    if (list.exec() != QDialog::Accepted || !list.chosenStreet()) {
        return;
    }
    LocationState& state = panel.state();
    state.area.asCode = asCode;
    state.area.programCode = programCode;
    state.street = *list.chosenStreet();
    // The stored road code is the scrambled road code, or 0 when ScrambleRoadCode yields nothing.
    state.street.storedRoadCode = ScrambleRoadCode(state.street.roadCode).value_or(0);
    // Block and frontage ticks belonged to the earlier street, so they are reset.
    state.blockCode = 0;
    state.block = BlockRecord{};
    state.ticks = FrontageTicks{};

    SetText(panel, QStringLiteral("edDromosCode"), QString::number(state.street.roadCode));
    SetText(panel, QStringLiteral("edOTCode"), QString());
    ShowGroup(panel, "gbMainOdos", true);
    ShowGroup(panel, "gbLoipesOdoi", false);
    ShowGroup(panel, "gbSyntAPAA", false);
    // The field is rewritten from the stored name, so it shows the name as DisplayedStreetName
    // gives it.
    SetText(panel, QStringLiteral("edOdos1"), DisplayedStreetName(state.street.storedName));
    ClearStreets(panel, 2);
    panel.clearYearColumns();
    panel.clearWorkingCoefficients();
    panel.button(QStringLiteral("btGetOT"))->setEnabled(true);
    Q_EMIT panel.mainStreetChosen();
}

void ChooseBlock(LocationPanel& panel) {
    LocationState& state = panel.state();
    const int asCode = IntegerOf(panel, "edDimosCode");
    const int roadCode = IntegerOf(panel, "edDromosCode");
    if (asCode == 0) {
        ui::ShowWarning(panel.window(), kNoArea);
        return;
    }
    if (roadCode == 0) {
        ui::ShowWarning(panel.window(), kNoStreet);
        return;
    }
    // The state's codes are taken again from the fields before the tables are opened.
    state.area.asCode = asCode;
    state.area.programCode = IntegerOf(panel, "edProgramCode");
    state.street.roadCode = roadCode;

    const QString date = panel.calculationDate();
    // Uses the panel's data module when it has one; otherwise one is built in ownModule, which
    // lives until this function returns, so module stays valid for the whole call.
    std::optional<data::TfiDBFiles> ownModule;
    const data::TfiDBFiles* module = panel.dataModule();
    if (module == nullptr) {
        module = &ownModule.emplace();
    }
    try {
        // The tables, the street table and the scratch table are opened inside the try, so any
        // missing one ends the action with an error message.
        const LocationTables tables(date, state.area.programCode);
        const std::unique_ptr<data::SqlConnection> streets =
            OpenReferenceSetTable(StreetsTableFor(state.area.programCode, date));
        QString error;
        // A scratch table failure comes back as an error string rather than an exception.
        const std::unique_ptr<data::SqlConnection> scratch = module->openScratchBlockTable(&error);
        if (!scratch) {
            ui::ShowError(panel.window(), error);
            return;
        }
        // services holds a pointer to rules, so both stay in this block, which outlives the dialog
        // and FillYearColumns.
        SpecialSoRules rules(schema::SpecialSoRelativeName());
        LocationContext services;
        services.asCode = asCode;
        services.rules = &rules;
        services.coefficients = ApplicationCoefficientFile();

        SqrRequest request;
        request.date = date;
        request.entType = panel.entType();
        request.area = state.area;
        request.mainRoadCode = roadCode;
        // The block code from the field, 0 when no block has been chosen yet; the saved ticks let
        // the dialog restore the earlier frontage choice.
        request.blockCode = IntegerOf(panel, "edOTCode");
        request.savedTicks = state.ticks;
        TfiSqr dialog(request, tables, scratch->database(), streets->database(), services,
                      panel.window());
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
        // The result is a reference into the dialog, which stays alive through FillYearColumns
        // below.
        const SqrResult& result = dialog.choice();
        state.blockCode = result.blockCode;
        state.block = result.block;
        state.ticks = result.selection.ticks;
        SetText(panel, QStringLiteral("edOTCode"), QString::number(result.blockCode));
        // Street k goes to edOdos<k> from streets[k-1]; street 1 is the main street and is left as
        // it is.
        for (int street = 2; street <= kSideCount; ++street) {
            SetText(panel, QStringLiteral("edOdos%1").arg(street),
                    result.streets[static_cast<std::size_t>(street - 1)]);
        }
        panel.setWorkingCoefficients(result.texts);
        ShowGroup(panel, "gbLoipesOdoi", true);
        FillYearColumns(panel, result, services);
        ShowGroup(panel, "gbSyntAPAA", true);
    } catch (const ReferenceDataError& error) {
        ui::ShowError(panel.window(), QString::fromStdString(error.what()));
        return;
    }
    // Emitted only after the block was taken; cancelling or an error returns without it.
    Q_EMIT panel.blockChosen();
}

}  // namespace korvel::refdata
