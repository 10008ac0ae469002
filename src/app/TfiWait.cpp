/*
 * Shows a progress bar from 0 to 100 with no text, in a window with a title bar but no title-bar
 * buttons, and holds the application's wait cursor while the window is visible.
 */
#include "app/TfiWait.h"

#include <QApplication>
#include <QProgressBar>
#include <QVBoxLayout>

TfiWait::TfiWait(QWidget* parent) : QDialog(parent), ProgressBar_(new QProgressBar(this)) {
    setObjectName(QStringLiteral("fiWait"));
    setWindowTitle(QStringLiteral("Παρακαλώ περιμένετε ...."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ProgressBar_->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar_->setRange(0, 100);
    ProgressBar_->setValue(0);
    ProgressBar_->setTextVisible(false);
    ProgressBar_->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid #9fb3c8; background: white; }"
        "QProgressBar::chunk { background: #87ceeb; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ProgressBar_);
    resize(360, 28);
}

// Restores the cursor if the window is destroyed while still shown, because no hide event would
// then balance the override.
TfiWait::~TfiWait() {
    if (cursorSet_) {
        QApplication::restoreOverrideCursor();
    }
}

void TfiWait::setProgress(int percent) { ProgressBar_->setValue(percent); }

int TfiWait::progress() const { return ProgressBar_->value(); }

// cursorSet_ pairs each override with exactly one restore, since Qt stacks override cursors;
// repeated show events push nothing more.
void TfiWait::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!cursorSet_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursorSet_ = true;
    }
}

void TfiWait::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (cursorSet_) {
        QApplication::restoreOverrideCursor();
        cursorSet_ = false;
    }
}
