/*
 * Runs the PDF printout of a worksheet for the user. It refuses at once when the target file is
 * locked, then calls PrintSheetToPdf behind a please-wait window whose gauge the progress callback
 * moves, with an error message for each page reported as failed. It then reports an in-use or
 * failed result, or opens the written file in the desktop's viewer. When no program opens it, a
 * message shows where the file is.
 */
#include "printing/ui/PrintSheetWindow.h"

#include "app/TfiWait.h"
#include "common/FileLock.h"
#include "common/widgets/Messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace korvel::printing {

PrintResult PrintSheetPdf(QWidget* parent, const sheets::SheetRecord& record,
                          const QString& folder) {
    const QString file = PdfFilePath(folder, record.entypoDescr, record.entType);
    // A printout still open in a viewer that locks it is left alone.
    if (IsFileLocked(file)) {
        ui::ShowWarning(parent, QString::fromUtf8(kFileInUseMessage));
        PrintResult refused;
        refused.status = PrintResult::Status::InUse;
        refused.file = file;
        refused.error = QString::fromUtf8(kFileInUseMessage);
        return refused;
    }

    PrintResult result;
    {
        // The enclosing block ends the wait window's life before any result message or viewer
        // appears.
        TfiWait wait(parent);
        wait.setProgress(0);
        wait.show();
        // Lets the window paint before the work starts; user input stays queued, so clicks cannot
        // act on the window mid-print.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        PrintCallbacks callbacks;
        callbacks.progress = [&wait](int percent) {
            wait.setProgress(percent);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        callbacks.pageFailed = [parent](int, const QString&) {
            ui::ShowError(parent, QString::fromUtf8(kPageFailedMessage));
        };
        result = PrintSheetToPdf(record, folder, callbacks);
    }

    switch (result.status) {
    case PrintResult::Status::InUse:
        ui::ShowWarning(parent, result.error);
        return result;
    case PrintResult::Status::Failed:
        ui::ShowError(parent, result.error);
        return result;
    case PrintResult::Status::Written:
        break;
    }
    // Only a Written result reaches here; the path is made absolute before it is turned into a
    // file URL.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(result.file).absoluteFilePath()))) {
        ui::ShowInformation(parent, QString::fromUtf8(kNoViewerMessage)
                                        .arg(QDir::toNativeSeparators(result.file)));
    }
    return result;
}

}  // namespace korvel::printing
