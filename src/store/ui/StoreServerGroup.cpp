/*
 * Chooses where owners and sheets are kept, either the working folder's files or a PostgreSQL
 * server, and keeps that choice. The constructor builds the fields and calls showChoice, which
 * loads the saved setting and then calls enableFields so the server fields follow the check box.
 * Both testConnection and saveChoice read the typed fields through TypedAddress and refuse an
 * empty database name. testConnection passes the typed password straight to the connection check.
 * saveChoice writes the setting first and then hands a non-empty password to the secret store,
 * after which the password field is emptied.
 */
#include "store/ui/StoreServerGroup.h"

#include "common/widgets/Messages.h"
#include "data/DataModules.h"
#include "data/SecretStore.h"
#include "data/UserStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace korvel::store {
namespace {

// Builds a line edit with the given object name and a cap on the number of characters that can be
// typed.
QLineEdit* Field(QWidget* parent, const char* name, int maxLength) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setMaxLength(maxLength);
    return field;
}

}  // namespace

StoreServerGroup::StoreServerGroup(QWidget* parent)
    : QGroupBox(QStringLiteral("Κοινή βάση δεδομένων γραφείου"), parent) {
    setObjectName(QStringLiteral("gbStoreServer"));
    cbStoreServer_ = new QCheckBox(
        QStringLiteral("Ιδιοκτήτες και έντυπα σε διακομιστή PostgreSQL"), this);
    cbStoreServer_->setObjectName(QStringLiteral("cbStoreServer"));
    edStoreHost_ = Field(this, "edStoreHost", 255);
    edStoreHost_->setPlaceholderText(QStringLiteral("π.χ. server.grafeio.lan"));
    edStoreHost_->setMinimumWidth(240);
    edStorePort_ = new QSpinBox(this);
    edStorePort_->setObjectName(QStringLiteral("edStorePort"));
    // The range covers every valid TCP port; the default 5432 is PostgreSQL's usual port.
    edStorePort_->setRange(1, 65535);
    edStorePort_->setValue(5432);
    edStoreDatabase_ = Field(this, "edStoreDatabase", 63);
    edStoreUser_ = Field(this, "edStoreUser", 63);
    edStorePassword_ = Field(this, "edStorePassword", 255);
    edStorePassword_->setEchoMode(QLineEdit::Password);
    // showChoice never fills this field, so an empty password field does not mean no password is
    // stored.
    edStorePassword_->setPlaceholderText(QStringLiteral("φυλάσσεται στην κλειδοθήκη"));
    btStoreTest_ = new QPushButton(QStringLiteral("Δοκιμή σύνδεσης"), this);
    btStoreTest_->setObjectName(QStringLiteral("btStoreTest"));
    btStoreTest_->setAutoDefault(false);
    btStoreSave_ = new QPushButton(QStringLiteral("Αποθήκευση"), this);
    btStoreSave_->setObjectName(QStringLiteral("btStoreSave"));
    btStoreSave_->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Διακομιστής :"), edStoreHost_);
    form->addRow(QStringLiteral("Θύρα :"), edStorePort_);
    form->addRow(QStringLiteral("Βάση δεδομένων :"), edStoreDatabase_);
    form->addRow(QStringLiteral("Χρήστης :"), edStoreUser_);
    form->addRow(QStringLiteral("Κωδικός πρόσβασης :"), edStorePassword_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btStoreTest_);
    buttons->addWidget(btStoreSave_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cbStoreServer_);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(cbStoreServer_, &QCheckBox::toggled, this, &StoreServerGroup::enableFields);
    connect(btStoreTest_, &QPushButton::clicked, this, [this] { testConnection(); });
    connect(btStoreSave_, &QPushButton::clicked, this, [this] { saveChoice(); });
    // Called last, after the signals are connected, so the saved state and the enabled fields
    // agree from the start.
    showChoice();
}

void StoreServerGroup::showChoice() {
    const data::UserStoreConfig config = data::ReadUserStoreSetting();
    cbStoreServer_->setChecked(config.engine == data::StoreEngine::PostgreSQL);
    // When the engine is not PostgreSQL, the fields keep their empty defaults and port 5432.
    if (config.engine == data::StoreEngine::PostgreSQL) {
        edStoreHost_->setText(config.server.host);
        edStorePort_->setValue(config.server.port);
        edStoreDatabase_->setText(config.server.database);
        edStoreUser_->setText(config.server.user);
    }
    // The explicit call is needed because setChecked emits toggled only on a change. With an
    // unchecked box that stays unchecked, no signal fires and the fields would otherwise stay
    // enabled.
    enableFields();
}

void StoreServerGroup::enableFields() {
    const bool server = cbStoreServer_->isChecked();
    // The Save button is left out of this list, so a switch back to the folder's files can still
    // be saved.
    for (QWidget* field : {static_cast<QWidget*>(edStoreHost_), static_cast<QWidget*>(edStorePort_),
                           static_cast<QWidget*>(edStoreDatabase_),
                           static_cast<QWidget*>(edStoreUser_),
                           static_cast<QWidget*>(edStorePassword_),
                           static_cast<QWidget*>(btStoreTest_)}) {
        field->setEnabled(server);
    }
}

namespace {

data::ServerAddress TypedAddress(const QLineEdit* host, const QSpinBox* port,
                                 const QLineEdit* database, const QLineEdit* user) {
    // Text fields are trimmed, so " db " becomes "db" and a database name of only spaces counts as
    // empty. The password is read separately and is not trimmed.
    return {host->text().trimmed(), port->value(), database->text().trimmed(),
            user->text().trimmed()};
}

}  // namespace

bool StoreServerGroup::testConnection() {
    const data::ServerAddress server =
        TypedAddress(edStoreHost_, edStorePort_, edStoreDatabase_, edStoreUser_);
    if (server.database.isEmpty()) {
        ui::ShowWarning(this, QStringLiteral("Δώστε το όνομα της βάσης δεδομένων του "
                                             "διακομιστή."));
        return false;
    }
    QString error;
    bool connected = false;
    {
        // CheckServerConnection blocks the thread, so the wait cursor is shown for exactly that
        // call.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        connected = data::CheckServerConnection(server, edStorePassword_->text(), &error);
        QApplication::restoreOverrideCursor();
    }
    if (!connected) {
        ui::ShowError(this, error);
        return false;
    }
    ui::ShowInformation(this, QStringLiteral("Η σύνδεση με τον διακομιστή πέτυχε."));
    return true;
}

bool StoreServerGroup::saveChoice() {
    // With the box unchecked, the default-constructed config is what gets written.
    data::UserStoreConfig config;
    if (cbStoreServer_->isChecked()) {
        config.engine = data::StoreEngine::PostgreSQL;
        config.server = TypedAddress(edStoreHost_, edStorePort_, edStoreDatabase_, edStoreUser_);
        if (config.server.database.isEmpty()) {
            ui::ShowWarning(this, QStringLiteral("Δώστε το όνομα της βάσης δεδομένων του "
                                                 "διακομιστή."));
            return false;
        }
    }
    QString error;
    // The setting is written before the password, so a failure in the secret store below leaves
    // the new setting already kept.
    if (!data::WriteUserStoreSetting(config, &error)) {
        ui::ShowError(this, error);
        return false;
    }
    // The password goes to the secret store only, and leaves the window once kept.
    if (config.engine == data::StoreEngine::PostgreSQL && !edStorePassword_->text().isEmpty()) {
        const bool kept =
            data::StoreServerPassword(config.server, edStorePassword_->text(), &error);
        // The field is cleared whether or not storing succeeded.
        edStorePassword_->clear();
        if (!kept) {
            ui::ShowError(this, error);
            return false;
        }
    }
    // The message names the server in the form ServerAddressText gives it.
    ui::ShowInformation(
        this, config.engine == data::StoreEngine::PostgreSQL
                  ? QStringLiteral("Οι ιδιοκτήτες και τα έντυπα θα διαβάζονται και θα "
                                   "αποθηκεύονται στον διακομιστή %1.")
                        .arg(data::ServerAddressText(config.server))
                  : QStringLiteral("Οι ιδιοκτήτες και τα έντυπα θα διαβάζονται και θα "
                                   "αποθηκεύονται στα αρχεία του φακέλου εργασίας."));
    return true;
}

}  // namespace korvel::store
