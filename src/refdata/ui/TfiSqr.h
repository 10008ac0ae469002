#pragma once

#include "refdata/LocationEngine.h"
#include "refdata/ui/LocationState.h"

#include <QDialog>
#include <QSqlDatabase>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSqlQueryModel;
class QTableView;
class QToolButton;

namespace korvel::refdata {

// What the worksheet gives the city-block dialog.
struct SqrRequest {
    QString date;
    int entType = kResidence;
    AreaSelection area;
    int mainRoadCode = 0;  // plain road code of the main street
    int blockCode = 0;     // the block already on the worksheet, 0 when none
    FrontageTicks savedTicks;
};

// What the worksheet takes over after OK.
struct SqrResult {
    BlockRecord block;
    FrontageSelection selection;
    int blockCode = 0;
    int mainRoadCode = 0;
    std::array<QString, kSideCount> streets{};  // Dromos1..Dromos6 of the chosen row
    LocationCoefficients coefficients;
    LocationTexts texts;  // the eight coefficient texts, decimal points written as ","
    std::optional<double> worksheetSo;  // the special-ΣΟ value the worksheet keeps, if any
};

// Supplies the special Σ.Α.Ο. of a block: area code, municipality name and designation in, the
// final Τ.Σ.Α.Ο. out (nothing when the user leaves without one).
using SpecialSaoProvider = std::function<std::optional<double>(
    int asCode, const QString& municipality, const QString& designation, QWidget* parent)>;

// "Εύρεση του Οικοδομικού Τετραγώνου και προσδιορισμός των Προσόψεων του Ακινήτου": the city blocks
// that touch the main street, each with the streets around it; the user picks the block, ticks
// the frontages of the property and sees the location coefficients computed from them.
class TfiSqr : public QDialog {
    Q_OBJECT
public:
    // `tables` are the zone, Σ.Α.Ο., block and street tables of the calculation date, `scratch`
    // the open scratch block table and `streets` the open street table of the municipality.
    TfiSqr(const SqrRequest& request, const LocationTables& tables, QSqlDatabase& scratch,
           QSqlDatabase& streets, const LocationContext& services, QWidget* parent = nullptr);
    ~TfiSqr() override;

    // What the special-Σ.Α.Ο. button asks; by default the special-Σ.Α.Ο. dialog over the
    // working folder's catalogue.
    void setSpecialSaoProvider(SpecialSaoProvider provider);

    const SqrResult& choice() const { return result_; }
    const LocationCoefficients& coefficients() const { return coefficients_; }
    const FrontageSelection& selection() const { return selection_; }
    int currentBlockCode() const { return blockCode_; }

    // The scratch rows listed and the second-street filter (tests and the worksheet read them).
    int listedRowCount() const;
    void applySecondStreetFilter(const QString& name);
    void removeSecondStreetFilter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void applyCaptions();
    void listBlocks();
    void reloadRows(int preferredBlock);
    void currentRowChanged();
    void edSQRTetraCodeChange();
    void loadCurrentBlock(bool restoreSaved);
    void tickClick(QCheckBox* box);
    void showTicks();
    void recompute();
    void showCoefficients();
    void typedCoefficientExit();
    void edTZChange();
    void edSAOChange();
    void btEidikoSAOClick();
    void btEidikoSOClick();
    void secondStreetSearch();
    void imgSelectSecRoadClick();
    void btSelectSyntsClick();
    QString streetOfRow(int column) const;
    QString streetOfPosition(int position) const;

    SqrRequest request_;
    const LocationTables& tables_;
    QSqlDatabase& scratch_;
    QSqlDatabase& streets_;
    LocationContext services_;
    std::unique_ptr<PositionQuestion> question_;
    SpecialSaoProvider specialSao_;

    int blockCode_ = 0;
    int mainRoadCode_ = 0;
    bool blockLoaded_ = false;
    bool restoring_ = false;
    bool reloading_ = false;
    FrontageZones zones_;
    FrontageSelection selection_;
    LocationCoefficients coefficients_;
    SqrResult result_;
    std::optional<double> worksheetSo_;
    QString filterName_;

    QSqlQueryModel* rows_ = nullptr;
    QTableView* grSqr_ = nullptr;
    QLineEdit* edSQRDimCode_ = nullptr;
    QLineEdit* edSQRTetraCode_ = nullptr;
    QLineEdit* edSecRoad_ = nullptr;
    QToolButton* imgSelectSecRoad_ = nullptr;
    QGroupBox* gbProsop_ = nullptr;
    QGroupBox* gbProsopOikop_ = nullptr;
    QGroupBox* gbThesi_ = nullptr;
    QGroupBox* gbSynt_ = nullptr;
    std::array<QCheckBox*, 7> cbD_{};
    std::array<QCheckBox*, 7> cbO_{};
    std::array<QCheckBox*, 3> cbT_{};
    std::array<QLabel*, 7> lbD_{};
    std::array<QLabel*, 7> lbO_{};
    QLineEdit* edZoni_ = nullptr;
    QLineEdit* edTZ_ = nullptr;
    QLineEdit* edSE_ = nullptr;
    QLineEdit* edSAO_ = nullptr;
    QLineEdit* edTSAO_ = nullptr;
    QLineEdit* edSO_ = nullptr;
    QLineEdit* edTO_ = nullptr;
    QLineEdit* edK_ = nullptr;
    QPushButton* btEidikoSAO_ = nullptr;
    QPushButton* btEidikoSO_ = nullptr;
    QPushButton* btSelectSynts_ = nullptr;
    QPushButton* btCancelSynts_ = nullptr;
    QMenu* menu_ = nullptr;
};

// True when a block side's Σ.Α.Ο. calls for the special-Σ.Α.Ο. dialog: a designation beginning
// with "D", or one of the listed (area code, designation) pairs.
bool ShowsSpecialSaoButton(int asCode, const QString& designation);

}  // namespace korvel::refdata
