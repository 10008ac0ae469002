#pragma once

#include "refdata/LocationEngine.h"
#include "refdata/ui/LocationState.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace korvel::data {
class TfiDBFiles;
}

namespace korvel::refdata {

// The location step that every worksheet embeds: the chosen area, main street and other streets
// of the block, the working location coefficients the calculation reads, and their history over
// the four valuation periods, with the three actions that fill them ("Βρες τον Δήμο", "Βρες τον
// Δρόμο", "Βρες το Οικοδομικό Τετράγωνο").
class LocationPanel : public QWidget {
    Q_OBJECT
public:
    explicit LocationPanel(QWidget* parent = nullptr);

    // The worksheet's calculation date ("YYYY/MM/DD"): the date field edAxiesCalcDate of the
    // window when it has one, else the date given here.
    QString calculationDate() const;
    void setCalculationDate(const QString& date) { calculationDate_ = date; }
    int entType() const { return entType_; }
    void setEntType(int entType) { entType_ = entType; }

    // The reference data module of the run (the scratch block table); without one the actions
    // prepare their own.
    const data::TfiDBFiles* dataModule() const { return dataModule_; }
    void setDataModule(const data::TfiDBFiles* module) { dataModule_ = module; }

    LocationState& state() { return state_; }
    const LocationState& state() const { return state_; }

    // A component of the panel by name, the case of the name ignored; null when there is none.
    QWidget* component(const QString& name) const;
    QLineEdit* field(const QString& name) const;
    QGroupBox* group(const QString& name) const;
    QPushButton* button(const QString& name) const;

    // The eight working coefficient fields edZoni .. edK.
    void setWorkingCoefficients(const LocationTexts& texts);
    // Empties edZoni .. edK, with edTO reading 0.
    void clearWorkingCoefficients();
    // One column of the history (0: 2015, 1: 2016, 2: 2018, 3: 2022).
    void setYearColumn(int column, const LocationTexts& texts);
    LocationTexts yearColumn(int column) const;
    void clearYearColumns();

    // The field names of the history, in row order, without the year suffix.
    static QStringList YearFieldStems();

Q_SIGNALS:
    void areaChosen();
    void mainStreetChosen();
    void blockChosen();

private:
    QGroupBox* buildAreaGroup();
    QGroupBox* buildMainStreetGroup();
    QGroupBox* buildOtherStreetsGroup();
    QGroupBox* buildCoefficientsGroup();
    QGroupBox* buildHistoryGroup();
    QLineEdit* addField(const QString& name, bool readOnly = true);

    QString calculationDate_;
    int entType_ = kResidence;
    const data::TfiDBFiles* dataModule_ = nullptr;
    LocationState state_;
};

}  // namespace korvel::refdata
