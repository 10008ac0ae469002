#pragma once

#include "refdata/ui/AreaListModel.h"
#include "refdata/ui/LocationState.h"

#include <QDialog>
#include <QSqlDatabase>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace korvel::refdata {

// "Κατάλογος γεωγραφικών περιοχών ενταγμένων στο Αντικειμενικό Σύστημα": the areas of the
// valuation system in a grid that sorts by the column whose header is released, with a search
// over the chosen columns and a preview of the clicked area; the user chooses the property's
// area.
class TfiDimoiList : public QDialog {
    Q_OBJECT
public:
    // Lists the areas of the open area table, with the later set's names when `laterNames`;
    // sizes the columns and sorts by municipality.
    TfiDimoiList(QSqlDatabase& areaTable, bool laterNames, QWidget* parent = nullptr);
    ~TfiDimoiList() override;

    // The chosen area, read again from the area table, after the dialog closed with OK.
    const std::optional<AreaRecord>& chosenArea() const { return chosen_; }

    AreaListModel* model() const { return model_; }
    int currentRow() const;
    int sortColumn() const { return sortColumn_; }

    // Sorts the rows by a grid column and moves the sort image onto its header.
    void sortByColumn(int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void loadRows(bool laterNames);
    void sizeColumns();
    void placeSortImage();
    QList<int> searchColumns() const;
    void runSearch(int startRow, bool forward);
    void edSearchStrChange();
    void btNextClick();
    void btPrevClick();
    void sgDimoiClick(const QModelIndex& index);
    void chooseCurrentRow();
    void setCurrentRow(int row);

    QSqlDatabase& areaTable_;
    bool laterNames_ = false;
    std::optional<AreaRecord> chosen_;
    int sortColumn_ = -1;

    AreaListModel* model_ = nullptr;
    QTableView* sgDimoi_ = nullptr;
    QLabel* imSort_ = nullptr;
    QLineEdit* edSearchStr_ = nullptr;
    QCheckBox* cbDimos_ = nullptr;
    QCheckBox* cbDimEnotita_ = nullptr;
    QCheckBox* cbOikismos_ = nullptr;
    QCheckBox* cbPerifereia_ = nullptr;
    QCheckBox* cbPerEnotita_ = nullptr;
    QPushButton* btPrev_ = nullptr;
    QPushButton* btNext_ = nullptr;
    QPushButton* btSelect_ = nullptr;
    std::array<QLineEdit*, 5> preview_{};
};

}  // namespace korvel::refdata
