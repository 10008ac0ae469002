#pragma once

class QLabel;
class QProgressBar;
class QStatusBar;
class QWidget;

namespace korvel::updates {

struct ProgressStatus;

// The two status-bar panels of equal width that both windows of the check carry.
void AddStatusPanels(QStatusBar* bar, QLabel** panel1, QLabel** panel2);

// The foot that both windows of the check carry: the progress bar (pbInfo, 0 to 100, at 0) and
// the status bar (sbInfo, without size grip) with its two panels, created on `window`.
void CreateProgressFooter(QWidget* window, QProgressBar** progress, QStatusBar** bar,
                          QLabel** panel1, QLabel** panel2);

// Shows a progress status in one window's panels and progress bar.
void ApplyStatus(const ProgressStatus& status, QLabel* panel1, QLabel* panel2,
                 QProgressBar* progress);

}  // namespace korvel::updates
