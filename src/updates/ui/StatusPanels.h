#pragma once

class QLabel;
class QProgressBar;
class QStatusBar;

namespace korvel::updates {

struct ProgressStatus;

// The two status-bar panels of equal width that both windows of the check carry.
void AddStatusPanels(QStatusBar* bar, QLabel** panel1, QLabel** panel2);

// Shows a progress status in one window's panels and progress bar.
void ApplyStatus(const ProgressStatus& status, QLabel* panel1, QLabel* panel2,
                 QProgressBar* progress);

}  // namespace korvel::updates
