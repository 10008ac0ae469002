/*
 * Builds the settings window as a category list driving a stacked widget, and stores two settings
 * as they change. The automatic-check box saves through the switch-on and switch-off helpers on
 * each click, and falls back to the stored state when a save fails. The update-source fields are
 * validated and saved when each field is left, when a key file is picked, and when the window
 * closes. done refuses to close while the typed source has a problem, and savingSource_ stops a
 * nested save. An event filter on the window's controls turns Enter and the arrow keys into focus
 * moves.
 */
#include "updates/ui/TfiSettings.h"

#include "common/widgets/Messages.h"
#include "store/ui/BackupPage.h"
#include "store/ui/StoreServerGroup.h"
#include "updates/AutomaticCheckSetting.h"
#include "updates/UpdateSource.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace korvel::updates {

TfiSettings::TfiSettings(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fiSettings"));
    setWindowTitle(QStringLiteral("Ρυθμίσεις"));

    auto* categoriesTitle = new QLabel(QStringLiteral("Κατηγορίες ρυθμίσεων"), this);
    lvCategories_ = new QListWidget(this);
    lvCategories_->setObjectName(QStringLiteral("lvCategories"));
    // Category rows and stack pages are added in the same order, so row n shows page n; a new
    // category needs both a row and a page.
    lvCategories_->addItem(QStringLiteral("Γενικές Ρυθμίσεις"));
    lvCategories_->setMaximumWidth(180);

    pcSettings_ = new QStackedWidget(this);
    pcSettings_->setObjectName(QStringLiteral("pcSettings"));
    auto* general = new QWidget(pcSettings_);
    general->setObjectName(QStringLiteral("tbSettings1"));
    cbAutoCheckUpdate_ = new QCheckBox(QStringLiteral("Αυτόματος έλεγχος νέας έκδοσης"), general);
    cbAutoCheckUpdate_->setObjectName(QStringLiteral("cbAutoCheckUpdate"));
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(cbAutoCheckUpdate_);
    generalLayout->addWidget(createUpdateSourceGroup(general));
    generalLayout->addWidget(new store::StoreServerGroup(general));
    generalLayout->addStretch();
    pcSettings_->addWidget(general);

    // The backup of owners and worksheets, a category of its own.
    lvCategories_->addItem(QStringLiteral("Αντίγραφα Ασφαλείας"));
    pcSettings_->addWidget(new store::BackupPage(pcSettings_));

    btClose_ = new QPushButton(QStringLiteral("Κλείσιμο"), this);
    btClose_->setObjectName(QStringLiteral("btClose"));
    // Without auto-default, the button never becomes the default that Enter would press.
    btClose_->setAutoDefault(false);

    auto* categories = new QVBoxLayout;
    categories->addWidget(categoriesTitle);
    categories->addWidget(lvCategories_);
    auto* body = new QHBoxLayout;
    body->addLayout(categories);
    body->addWidget(pcSettings_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);

    connect(lvCategories_, &QListWidget::currentRowChanged, this,
            &TfiSettings::lvCategoriesCurrentRowChanged);
    // The clicked signal fires only for the user's own clicks, so setAutoCheckUpdate and the
    // rollback in cbAutoCheckUpdateClick do not trigger another save.
    connect(cbAutoCheckUpdate_, &QCheckBox::clicked, this, &TfiSettings::cbAutoCheckUpdateClick);
    connect(btClose_, &QPushButton::clicked, this, &QDialog::close);

    // Filters are installed on these controls only; widgets inside BackupPage and StoreServerGroup
    // keep their normal key handling.
    for (QWidget* control : {static_cast<QWidget*>(lvCategories_),
                             static_cast<QWidget*>(cbAutoCheckUpdate_),
                             static_cast<QWidget*>(btClose_)}) {
        control->installEventFilter(this);
    }
    // Set after the connect: the row moves from -1 to 0, so the slot runs and the stack follows
    // the first row.
    lvCategories_->setCurrentRow(0);
    resize(480, 260);
}

QGroupBox* TfiSettings::createUpdateSourceGroup(QWidget* page) {
    auto* group = new QGroupBox(QStringLiteral("Πηγή ενημερώσεων"), page);
    group->setObjectName(QStringLiteral("gbUpdateSource"));
    // Room for a whole address and key path, and for the reason of a refusal under them; the
    // window grows to it when shown.
    group->setMinimumSize(460, 190);
    // The fields start from the stored source, so an untouched window finds nothing to write when
    // saveUpdateSource compares against it.
    const UpdateSource saved = SavedUpdateSource();

    edUpdateAddress_ = new QLineEdit(saved.address, group);
    edUpdateAddress_->setObjectName(QStringLiteral("edUpdateAddress"));
    edUpdateAddress_->setPlaceholderText(QStringLiteral("http://διακομιστής"));
    edSigningKey_ = new QLineEdit(saved.signingKeyPath, group);
    edSigningKey_->setObjectName(QStringLiteral("edSigningKey"));
    edSigningKey_->setPlaceholderText(QStringLiteral("το κλειδί της εγκατάστασης"));
    edSigningKey_->setMinimumWidth(200);
    btSigningKey_ = new QPushButton(QStringLiteral("Αναζήτηση..."), group);
    btSigningKey_->setObjectName(QStringLiteral("btSigningKey"));
    // Not auto-default, for the same reason as Κλείσιμο.
    btSigningKey_->setAutoDefault(false);
    auto* note = new QLabel(
        QStringLiteral("Χωρίς διεύθυνση δεν γίνεται έλεγχος νέων εκδόσεων. Το κλειδί υπογραφής "
                       "(αρχείο PEM) επαληθεύει κάθε πρόγραμμα ενημέρωσης πριν εκτελεστεί."),
        group);
    note->setObjectName(QStringLiteral("lbUpdateSourceNote"));
    note->setWordWrap(true);
    // Empty and hidden until saveUpdateSource finds a problem.
    lbUpdateSourceProblem_ = new QLabel(group);
    lbUpdateSourceProblem_->setObjectName(QStringLiteral("lbUpdateSourceProblem"));
    lbUpdateSourceProblem_->setWordWrap(true);
    lbUpdateSourceProblem_->setStyleSheet(QStringLiteral("color: #c00000;"));
    lbUpdateSourceProblem_->hide();

    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(edSigningKey_, 1);
    keyRow->addWidget(btSigningKey_);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Διεύθυνση διακομιστή:"), edUpdateAddress_);
    form->addRow(QStringLiteral("Κλειδί υπογραφής:"), keyRow);
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(form);
    layout->addWidget(lbUpdateSourceProblem_);
    layout->addWidget(note);

    // Leaving a field saves it, or shows beside it why it cannot be saved.
    connect(edUpdateAddress_, &QLineEdit::editingFinished, this, [this] { saveUpdateSource(false); });
    connect(edSigningKey_, &QLineEdit::editingFinished, this, [this] { saveUpdateSource(false); });
    connect(btSigningKey_, &QPushButton::clicked, this, &TfiSettings::btSigningKeyClick);
    // These controls get the same Enter and arrow filter as the window's own controls.
    for (QWidget* control : {static_cast<QWidget*>(edUpdateAddress_),
                             static_cast<QWidget*>(edSigningKey_),
                             static_cast<QWidget*>(btSigningKey_)}) {
        control->installEventFilter(this);
    }
    return group;
}

std::optional<QString> TfiSettings::updateSourceProblem() const {
    // The address is checked first, so when both fields are wrong only the address's problem is
    // reported.
    const QString address = edUpdateAddress_->text().trimmed();
    if (const std::optional<QString> problem = UpdateAddressProblem(address)) {
        return problem;
    }
    const QString key = edSigningKey_->text().trimmed();
    // An empty key path is accepted, but a non-empty one must name an existing file; for example,
    // a typed "key.pem" that does not exist gives the "not found" message with that name.
    if (!key.isEmpty() && !QFileInfo(key).isFile()) {
        return QStringLiteral("Το αρχείο κλειδιού «%1» δεν βρέθηκε.").arg(key);
    }
    return std::nullopt;
}

bool TfiSettings::saveUpdateSource(bool tellUser) {
    // A nested call returns false and touches nothing. This happens when a message box from an
    // earlier save takes the focus and fires editingFinished. A done arriving in that moment is
    // refused as well.
    if (savingSource_) {
        return false;
    }
    // The rollback restores false on every return path below.
    const QScopedValueRollback<bool> saving(savingSource_, true);
    const std::optional<QString> problem = updateSourceProblem();
    // The label is refreshed on every call, so correcting a field clears an earlier reason.
    lbUpdateSourceProblem_->setText(problem.value_or(QString()));
    lbUpdateSourceProblem_->setVisible(problem.has_value());
    if (problem) {
        if (tellUser) {
            ui::ShowError(this, *problem);
        }
        return false;
    }
    const UpdateSource typed{edUpdateAddress_->text().trimmed(), edSigningKey_->text().trimmed()};
    const UpdateSource saved = SavedUpdateSource();
    // Unchanged input is not written again, so an untouched window closes without a write.
    if (typed.address == saved.address && typed.signingKeyPath == saved.signingKeyPath) {
        return true;
    }
    QString error;
    // A failed write returns false, which keeps the window open through done, and the message
    // shows the error text from SaveUpdateSource.
    if (!SaveUpdateSource(typed, &error)) {
        ui::ShowError(this, QStringLiteral("Η πηγή ενημερώσεων δεν αποθηκεύτηκε: %1.").arg(error));
        return false;
    }
    return true;
}

void TfiSettings::btSigningKeyClick() {
    const QString chosen = QFileDialog::getOpenFileName(
        this, QStringLiteral("Κλειδί υπογραφής ενημερώσεων"), edSigningKey_->text(),
        QStringLiteral("Κλειδιά PEM (*.pem);;Όλα τα αρχεία (*)"));
    // A cancelled file dialog returns an empty name and changes nothing.
    if (!chosen.isEmpty()) {
        edSigningKey_->setText(chosen);
        // The key is saved at once, because setText does not emit editingFinished.
        saveUpdateSource(false);
    }
}

// Closing saves what was typed last; an address or key that cannot serve keeps the window open
// with the reason, so nothing typed is lost unseen.
void TfiSettings::done(int result) {
    // Κλείσιμο (through close), Escape and the close box all end here. When there is a problem the
    // function returns without calling QDialog::done, so the dialog stays open.
    if (!saveUpdateSource(true)) {
        return;
    }
    QDialog::done(result);
}

void TfiSettings::setAutoCheckUpdate(bool checked) { cbAutoCheckUpdate_->setChecked(checked); }

void TfiSettings::lvCategoriesCurrentRowChanged(int row) {
    // Guards against the -1 the list reports when it has no current row.
    if (row >= 0 && row < pcSettings_->count()) {
        pcSettings_->setCurrentIndex(row);
    }
}

void TfiSettings::cbAutoCheckUpdateClick(bool checked) {
    QString error;
    // Switching off records SettingsMarkerLine; switching on passes no marker line.
    const bool saved = checked ? SwitchOnAutomaticCheck(&error)
                               : SwitchOffAutomaticCheck(SettingsMarkerLine(), &error);
    if (!saved) {
        ui::ShowError(this, SettingNotSavedMessage(error));
        // After a failed save the box is reset from the stored state read by
        // AutomaticCheckEnabled, not simply set back to !checked.
        cbAutoCheckUpdate_->setChecked(AutomaticCheckEnabled());
    }
}

// Enter and Down move to the next control, Up to the previous one; the Enter itself goes no
// further.
bool TfiSettings::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true consumes the key. In a line edit, editingFinished then fires from the
        // focus loss rather than from Return. In lvCategories_, Down and Up leave the list instead
        // of changing rows.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
        if (key == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowSettings(QWidget* parent) {
    // Built on the stack and run modally, so the window is gone when this returns.
    TfiSettings settings(parent);
    settings.setAutoCheckUpdate(AutomaticCheckEnabled());
    settings.exec();
}

}  // namespace korvel::updates
