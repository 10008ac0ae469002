#pragma once

#include "refdata/ui/LocationState.h"
#include "refdata/ui/StreetListModel.h"

#include <QDialog>
#include <QSqlDatabase>

#include <optional>

class QLineEdit;
class QTableView;

namespace korvel::refdata {

// "Κατάλογος Δρόμων": the streets of a municipality; the typed first letters move to the nearest
// street, and the user chooses one.
class TfiDromList : public QDialog {
    Q_OBJECT
public:
    // Lists the streets of `municipalityCode` from the open street table and moves to the
    // nearest match of `startText` (in the stored form).
    TfiDromList(QSqlDatabase& streetTable, int municipalityCode, const QString& startText,
                QWidget* parent = nullptr);

    // The chosen street after OK (its stored road code is left for the caller).
    const std::optional<ChosenStreet>& chosenStreet() const { return chosen_; }
    const QString& quickSearchText() const { return quickText_; }
    int currentRow() const;
    StreetListModel* model() const { return model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool handleKey(QObject* watched, QKeyEvent* key);
    void setQuickText(const QString& text);
    void moveTo(int row);
    void choose();

    int municipalityCode_ = 0;
    QString quickText_;
    std::optional<ChosenStreet> chosen_;
    StreetListModel* model_ = nullptr;
    QTableView* grDromoi_ = nullptr;
    QLineEdit* edFastEdit_ = nullptr;
};

}  // namespace korvel::refdata
