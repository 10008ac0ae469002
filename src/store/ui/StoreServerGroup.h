#pragma once

#include <QGroupBox>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace korvel::store {

// The group of the settings page that puts the owners and worksheets on the office's PostgreSQL
// server: server, port, database, user, and a password that goes to the desktop's secret store
// only. "Δοκιμή σύνδεσης" connects with what is typed; "Αποθήκευση" keeps the choice in the
// working folder (never the password).
class StoreServerGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit StoreServerGroup(QWidget* parent = nullptr);

    // The two buttons' work; true when the connection worked (the choice was kept).
    bool testConnection();
    bool saveChoice();

private:
    void showChoice();
    void enableFields();

    QCheckBox* cbStoreServer_;
    QLineEdit* edStoreHost_;
    QSpinBox* edStorePort_;
    QLineEdit* edStoreDatabase_;
    QLineEdit* edStoreUser_;
    QLineEdit* edStorePassword_;
    QPushButton* btStoreTest_;
    QPushButton* btStoreSave_;
};

}  // namespace korvel::store
