/*
 * Builds the progress foot shared by the check's windows and pushes ProgressStatus values into it;
 * CreateProgressFooter must run before ApplyStatus, so that the label and bar pointers it fills
 * are set.
 */
#include "updates/ui/StatusPanels.h"

#include "updates/TransferProgress.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

namespace korvel::updates {

void AddStatusPanels(QStatusBar* bar, QLabel** panel1, QLabel** panel2) {
    *panel1 = new QLabel(bar);
    (*panel1)->setObjectName(QStringLiteral("sbInfoPanel1"));
    *panel2 = new QLabel(bar);
    (*panel2)->setObjectName(QStringLiteral("sbInfoPanel2"));
    // Equal stretch factors of 1 give the two panels the same share of the bar's width.
    bar->addWidget(*panel1, 1);
    bar->addWidget(*panel2, 1);
}

void CreateProgressFooter(QWidget* window, QProgressBar** progress, QStatusBar** bar,
                          QLabel** panel1, QLabel** panel2) {
    *progress = new QProgressBar(window);
    (*progress)->setObjectName(QStringLiteral("pbInfo"));
    (*progress)->setRange(0, 100);
    (*progress)->setValue(0);

    *bar = new QStatusBar(window);
    (*bar)->setObjectName(QStringLiteral("sbInfo"));
    (*bar)->setSizeGripEnabled(false);
    AddStatusPanels(*bar, panel1, panel2);
}

void ApplyStatus(const ProgressStatus& status, QLabel* panel1, QLabel* panel2,
                 QProgressBar* progress) {
    panel1->setText(status.receivedText);
    panel2->setText(status.expectedText);
    // An empty percent leaves the bar where it was, while both panel texts are always replaced,
    // and cleared when the status is empty.
    if (status.percent) {
        progress->setValue(*status.percent);
    }
}

}  // namespace korvel::updates
