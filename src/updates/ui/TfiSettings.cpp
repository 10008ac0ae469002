#include "updates/ui/TfiSettings.h"

#include "common/widgets/Messages.h"
#include "store/ui/BackupPage.h"
#include "store/ui/StoreServerGroup.h"
#include "updates/AutomaticCheckSetting.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace korvel::updates {

TfiSettings::TfiSettings(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fiSettings"));
    setWindowTitle(QStringLiteral("Ρυθμίσεις"));

    auto* categoriesTitle = new QLabel(QStringLiteral("Κατηγορίες ρυθμίσεων"), this);
    lvCategories_ = new QListWidget(this);
    lvCategories_->setObjectName(QStringLiteral("lvCategories"));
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
    generalLayout->addWidget(new store::StoreServerGroup(general));
    generalLayout->addStretch();
    pcSettings_->addWidget(general);

    // The backup of owners and worksheets, a category of its own.
    lvCategories_->addItem(QStringLiteral("Αντίγραφα Ασφαλείας"));
    pcSettings_->addWidget(new store::BackupPage(pcSettings_));

    btClose_ = new QPushButton(QStringLiteral("Κλείσιμο"), this);
    btClose_->setObjectName(QStringLiteral("btClose"));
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
    connect(cbAutoCheckUpdate_, &QCheckBox::clicked, this, &TfiSettings::cbAutoCheckUpdateClick);
    connect(btClose_, &QPushButton::clicked, this, &QDialog::close);

    for (QWidget* control : {static_cast<QWidget*>(lvCategories_),
                             static_cast<QWidget*>(cbAutoCheckUpdate_),
                             static_cast<QWidget*>(btClose_)}) {
        control->installEventFilter(this);
    }
    lvCategories_->setCurrentRow(0);
    resize(480, 260);
}

void TfiSettings::setAutoCheckUpdate(bool checked) { cbAutoCheckUpdate_->setChecked(checked); }

void TfiSettings::lvCategoriesCurrentRowChanged(int row) {
    if (row >= 0 && row < pcSettings_->count()) {
        pcSettings_->setCurrentIndex(row);
    }
}

void TfiSettings::cbAutoCheckUpdateClick(bool checked) {
    QString error;
    const bool saved = checked ? SwitchOnAutomaticCheck(&error)
                               : SwitchOffAutomaticCheck(SettingsMarkerLine(), &error);
    if (!saved) {
        ui::ShowError(this, SettingNotSavedMessage(error));
        cbAutoCheckUpdate_->setChecked(AutomaticCheckEnabled());
    }
}

// Enter and Down move to the next control, Up to the previous one; the Enter itself goes no
// further.
bool TfiSettings::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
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
    TfiSettings settings(parent);
    settings.setAutoCheckUpdate(AutomaticCheckEnabled());
    settings.exec();
}

}  // namespace korvel::updates
