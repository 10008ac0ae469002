#pragma once

#include <QDialog>
#include <QSqlDatabase>

class QLineEdit;
class QPushButton;

namespace korvel::refdata {

// "Καθορισμός επιπλέον δρόμου για αναζήτηση τετραγώνων": a second street of the wanted block,
// typed or picked from the street list, that narrows the list of blocks.
class TfiSecRoad : public QDialog {
    Q_OBJECT
public:
    TfiSecRoad(QSqlDatabase& streetTable, int municipalityCode, QWidget* parent = nullptr);

    // The plain street name after OK (trimmed; empty when none was given).
    QString streetName() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btDromListClick();

    QSqlDatabase& streetTable_;
    int municipalityCode_ = 0;
    QLineEdit* edDromos_ = nullptr;
    QPushButton* btDromList_ = nullptr;
    QPushButton* btOk_ = nullptr;
    QPushButton* btCancel_ = nullptr;
};

}  // namespace korvel::refdata
