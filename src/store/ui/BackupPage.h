#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace korvel::store {

// The backup page of the settings window: "Δημιουργία αντιγράφου" writes the owners and the
// saved worksheets into a file the user chooses, "Επαναφορά αντιγράφου" reads such a file back
// (replacing, after a question, what the working folder holds). Both run the same library
// functions as korvel-calc export and import, with a progress bar on the page.
class BackupPage : public QWidget {
    Q_OBJECT

public:
    explicit BackupPage(QWidget* parent = nullptr);

    // The two actions after the file dialog; true when the copy was written (read back).
    bool exportTo(const QString& filePath);
    bool importFrom(const QString& filePath);

private:
    void btBackupExportClick();
    void btBackupImportClick();
    void showProgress(qint64 done, qint64 total);

    QPushButton* btBackupExport_;
    QPushButton* btBackupImport_;
    QProgressBar* pbBackup_;
    QLabel* lbBackupStatus_;
};

}  // namespace korvel::store
