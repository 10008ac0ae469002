/*
 * Asks for a second street of the wanted block. The user types it, with the same letter filtering
 * as the street list, or picks it through TfiDromList for the same municipality. The street table
 * is held by reference, so it must outlive the dialog. After exec, the caller reads the result
 * through streetName(). Arrow keys, and Enter in the field, move focus between the controls.
 */
#include "refdata/ui/TfiSecRoad.h"

#include "common/TextRoutines.h"
#include "refdata/NameEncoding.h"
#include "refdata/ui/StreetListModel.h"
#include "refdata/ui/TfiDromList.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvel::refdata {

TfiSecRoad::TfiSecRoad(QSqlDatabase& streetTable, int municipalityCode, QWidget* parent)
    : QDialog(parent), streetTable_(streetTable), municipalityCode_(municipalityCode) {
    setObjectName(QStringLiteral("fiSecRoad"));
    setWindowTitle(QStringLiteral("Καθορισμός επιπλέον δρόμου για αναζήτηση τετραγώνων"));

    auto* label = new QLabel(QStringLiteral("2η οδός του Οικοδομικού Τετραγώνου :"), this);
    edDromos_ = new QLineEdit(this);
    edDromos_->setObjectName(QStringLiteral("edDromos"));
    // The same 30-character limit applies to the second-street field of the block dialog.
    edDromos_->setMaxLength(30);
    edDromos_->installEventFilter(this);
    label->setBuddy(edDromos_);
    btDromList_ = new QPushButton(QStringLiteral("Κατάλογος Δρόμων..."), this);
    btDromList_->setObjectName(QStringLiteral("btDromList"));
    btOk_ = new QPushButton(QStringLiteral("Αποδοχή"), this);
    btOk_->setObjectName(QStringLiteral("btOk"));
    btCancel_ = new QPushButton(QStringLiteral("Έξοδος"), this);
    btCancel_->setObjectName(QStringLiteral("btCancel"));
    // The buttons are filtered too, so Up and Down move focus from them just as from the field.
    for (QPushButton* button : {btDromList_, btOk_, btCancel_}) {
        button->installEventFilter(this);
    }
    connect(btDromList_, &QPushButton::clicked, this, &TfiSecRoad::btDromListClick);
    connect(btOk_, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(edDromos_, 1);
    row->addWidget(btDromList_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOk_);
    buttons->addWidget(btCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    setTabOrder(edDromos_, btDromList_);
    setTabOrder(btDromList_, btOk_);
    setTabOrder(btOk_, btCancel_);
    // The width is fixed; the height comes from the layout's size hint, so the single row and the
    // buttons fit.
    resize(620, sizeHint().height());
}

QString TfiSecRoad::streetName() const {
    return edDromos_->text().trimmed();
}

void TfiSecRoad::btDromListClick() {
    // The current text goes in encoded form, so the list opens at the nearest stored name. A
    // chosen name is decoded and has its block mark removed before it is put into the field. Focus
    // returns to the field whether or not a street was chosen.
    TfiDromList list(streetTable_, municipalityCode_, EncodeName(streetName()), this);
    if (list.exec() == QDialog::Accepted && list.chosenStreet()) {
        edDromos_->setText(WithoutBlockMark(DecodeName(list.chosenStreet()->storedName)));
    }
    edDromos_->setFocus();
}

bool TfiSecRoad::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter and Down move to the next control, Up to the previous one.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter moves on only from the field, so on a button it is left to the normal handling. Down
    // moves on from any of the filtered controls.
    if ((enter && watched == edDromos_) || key->key() == Qt::Key_Down) {
        focusNextChild();
        return true;
    }
    if (key->key() == Qt::Key_Up) {
        focusPreviousChild();
        return true;
    }
    // Printable characters in the field are turned into Greek capitals and inserted only when
    // IsStreetSearchCharacter accepts them. Every other printable character is swallowed, so
    // typing can only add searchable letters.
    if (watched == edDromos_ && key->text().size() == 1 && key->text()[0].isPrint()) {
        const QChar typed = GreekUpperChar(key->text()[0]);
        if (IsStreetSearchCharacter(typed)) {
            edDromos_->insert(QString(typed));
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace korvel::refdata
