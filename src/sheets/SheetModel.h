#pragma once

#include "sheets/CoefficientHistory.h"
#include "sheets/FrontageSelection.h"
#include "sheets/LocationState.h"
#include "sheets/SheetField.h"
#include "sheets/SheetRecord.h"
#include "tax/Enfia.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <variant>
#include <vector>

// What every worksheet holds and does: the owner and the ownership share, the location and its
// coefficients by period, the calculation date, the coefficient panels, the results, the ENFIA
// input, and the copy to and from the Details image. Each worksheet adds its own questions and
// coefficient rules; the windows bind to the fields by their names.
namespace korvel::sheets {

// The owner step: the owner's data, the ownership kind and share, and the usufructuary.
struct OwnerEntries {
    int code = 0;        // edCustCode: owner code in the register, 0 typed by hand
    QString surname;     // edBigName1
    QString firstName;   // edName1
    QString fatherName;  // edFName1
    QString afm;         // edAFM1
    QString address;     // edAddress1
    QString city;        // edZipCity1
    QString share = QStringLiteral("100");  // edPososto1, as typed
    int kind = 0;                           // cbKyriotita1, position in the ownership-kind list
    QString birthDate;                      // edEpikDate1, "YYYY/MM/DD" or empty
    NumberField age{0, NumberField::Kind::Whole};     // edAge1
    NumberField tenths{0, NumberField::Kind::Whole};  // edDekata1
    bool birthDateShown = false;
    bool ageShown = false;
    bool tenthsShown = false;

    // The owner fields are locked while they come from the register.
    bool isLocked() const { return code != 0; }
};

// The location step's fields.
struct LocationEntries {
    QString region;                       // edPeriferia
    QString regionalUnit;                 // edPerEnotita
    QString municipality;                 // edDimos
    QString municipalUnit;                // edDimEnotita
    QString settlement;                   // edOikismos
    QString mainStreet;                   // edOdos1
    QString streetNumber;                 // edNumber
    std::array<QString, 5> otherStreets;  // edOdos2..edOdos6
    QString areaCode;                     // edDimosCode
    QString programCode;                  // edProgramCode
    QString streetCode;                   // edDromosCode
    QString blockCode;                    // edOTCode
};

// The working location coefficients that the calculation reads.
struct WorkingCoefficients {
    QString zone;              // edZoni
    NumberField zonePrice{0};  // edTZ
    NumberField se{3};         // edSE
    QString saoCode;           // edSAO
    NumberField tsao{4};       // edTSAO
    NumberField so{3};         // edSO
    NumberField to{3};         // edTO
    NumberField k{2};          // edK
};

class SheetModel {
public:
    using FieldRef = std::variant<bool*, int*, NumberField*, QString*>;

    virtual ~SheetModel() = default;
    SheetModel(const SheetModel&) = delete;
    SheetModel& operator=(const SheetModel&) = delete;

    int entType() const { return entType_; }
    // The window caption and the number of wizard steps.
    virtual QString caption() const = 0;
    virtual int stepCount() const = 0;

    // Coefficients edSynt1..edSyntN of the sheet; a number the sheet does not have is absent.
    int coefficientCount() const { return static_cast<int>(coefficients_.size()) - 1; }
    bool hasCoefficient(int n) const;
    Coefficient& coefficient(int n) { return coefficients_.at(static_cast<size_t>(n)); }
    const Coefficient& coefficient(int n) const { return coefficients_.at(static_cast<size_t>(n)); }
    // Names of the coefficient panels shown, "pnSynt1" ...
    QStringList shownPanels() const;
    // Whether a panel or group other than a coefficient's is shown ("pnProsopsi4", "gbH1" ...).
    bool isShown(const QString& panel) const { return panels_.value(panel, false); }

    // The fields by their window names: check boxes and radio buttons (bool), combo boxes
    // (position), number fields, texts. Null when the sheet has no such field.
    FieldRef field(const QString& name);
    bool* flagField(const QString& name);
    int* choiceField(const QString& name);
    NumberField* numberField(const QString& name);
    QString* textField(const QString& name);
    // Ticks a check box or radio button; ticking a radio button unticks the rest of its group.
    bool setFlag(const QString& name, bool ticked);

    // The handler of an entry, run after its field changed (left, clicked or chosen): sets the
    // coefficients that the entry governs and recalculates. False for a name without handler.
    bool entryChanged(const QString& name);

    // Copies the column of the calculation date into the working coefficients.
    void selectZoneColumn();
    // Runs every coefficient handler once, in the sheet's fixed order.
    virtual void replayCoefficients() = 0;
    // The objective value of the whole property.
    virtual double computeSheetValue() = 0;
    // Objective value, value of the owner's share, ENFIA, and the three result labels.
    void recalculateSheet();
    // The ENFIA input record as this sheet fills it.
    virtual tax::EnfiaInput prepareEnfiaInput() const = 0;

    // Storage order of the sheet's flag area and value area; empty names are unused places.
    virtual QStringList flagLayout() const = 0;
    virtual QStringList valueLayout() const = 0;

    // Window to record and back.
    void captureSheet(SheetRecord& record) const;
    void showSheet(const SheetRecord& record);

    // The usufructuary's birth date, age and tenths by the ownership kind.
    void deriveUsufruct();

    // Common state.
    QString description;  // the property's description, at most 50 characters
    int sheetNumber = 0;  // edFyaaCode: AA of the saved row, 0 until the first save
    QString calcDate;     // edAxiesCalcDate, "YYYY/MM/DD"
    OwnerEntries owner;
    LocationEntries location;
    WorkingCoefficients working;
    CoefficientHistory history;
    FrontageSelection frontage;
    LocationState locationState;
    // Header fields carried in the Details image, never computed here.
    QString basikosEnfia;  // edbasikosEnfia
    QString axiaEnfia;     // edAxiaEnfia
    QString symplEnfia;    // edSymplEnfia
    // Results.
    NumberField axia{2};          // edAxia: objective value of the whole property
    NumberField axiaMeridioy{2};  // edAxiameridioy: value of the owner's share
    QString lbAntikeimenikiAxia = QStringLiteral("0,00 €");
    QString lbForologiteaAxia = QStringLiteral("0,00 €");
    QString lbKyriosForos = QStringLiteral("0,00 €");
    tax::EnfiaInput enfiaInput;
    tax::EnfiaResult enfiaResult;

protected:
    SheetModel(int entType, int coefficientCount);

    void bind(const QString& name, FieldRef ref) { fields_.insert(name, ref); }
    void bindRadioGroup(const QStringList& names);
    // Takes back a field and its handler that a more general sheet bound.
    void unbind(const QString& name);
    void on(const QStringList& names, std::function<void()> derive);
    void setShown(const QString& panel, bool shown) { panels_.insert(panel, shown); }
    // A coefficient number the sheet leaves out (its place stays unused).
    void removeCoefficient(int n);

    // The ENFIA fields every sheet fills alike: date, sheet number, frontage marks, group,
    // category, municipality, and the location coefficients of the ENFIA period.
    tax::EnfiaInput enfiaBase(int category) const;
    // Ownership code, share and usufructuary's birth year of the owner's right.
    void fillEnfiaOwnership(tax::EnfiaInput& input) const;
    // The plot part of a building's ENFIA input, filled when a plot area is given.
    void fillEnfiaPlot(tax::EnfiaInput& input, double plotArea, double totalBuiltArea) const;
    // The repair step of a building's value: with a repair cost above 0 the repair coefficient
    // becomes 1 − cost / value (0 when negative, rounded by its field) and multiplies the value.
    static double ApplyRepairCost(double value, double repairCost, Coefficient& repair);
    // The ENFIA special-status code of a building: "3" listed, "1" expropriation, and "99" for
    // an unfinished building, which overrides.
    static QString BuildingSpecialCode(int specialStatus, int completionStage);
    // The ENFIA floor of an entered floor text: "99" is the basement (−1, "Υ"), an empty or
    // unreadable text floor 0.
    static void SetEnfiaFloor(tax::EnfiaInput& input, const QString& floorText);
    // The year of a stored date, 0 when none is set.
    static int YearOf(const QString& storedDate);
    // The building age in years from the permit date (stored "YYYY/MM/DD").
    int permitAge(const QString& permitDate) const;

private:
    void bindCommonFields();
    QString storedText(const QString& name) const;
    void showStoredText(const QString& name, const QString& text);

    int entType_;
    std::vector<Coefficient> coefficients_;
    std::vector<int> missing_;
    QHash<QString, FieldRef> fields_;
    QHash<QString, QStringList> radioGroups_;
    QHash<QString, std::function<void()>> handlers_;
    QHash<QString, bool> panels_;
};

}  // namespace korvel::sheets
