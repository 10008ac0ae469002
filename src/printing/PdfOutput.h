#pragma once

#include "sheets/SheetRecord.h"

#include <QList>
#include <QString>

#include <functional>

// Printing a worksheet: every page of its form filled from the worksheet and written in page
// order into one PDF file (A4, 10 mm margins, DejaVu fonts embedded), under a file name made safe
// from the worksheet's description. The windows, the lists and korvel-calc all print through here.
namespace korvel::printing {

// The message for a page that could not be printed; the other pages are still printed.
inline constexpr const char* kPageFailedMessage =
    "Κάποιο από τα πεδία της δήλωσης που προσπαθείτε να εκτυπώσετε είναι πολύ μεγάλο. Η "
    "εκτύπωση ακυρώνεται.";
// The message when the PDF file is held open by another program; nothing is printed.
inline constexpr const char* kFileInUseMessage =
    "Υπάρχει ανοιχτό το ίδιο έντυπο υπολογισμού αντικειμενικής αξίας.";

// The PDF file name of a description: the description + ".Pdf", made safe to use as one file
// name inside the output folder: path separators, characters that file systems refuse and control
// characters become "_", runs of dots shrink to one dot, leading dots and trailing dots and blanks
// go, and the name is cut to 100 characters (and 200 bytes in UTF-8). A description that leaves
// nothing gives the form's name, "Φ.Υ.Α.Α.(" + form + ")".
QString SafePdfFileName(const QString& description, int form);

// The path of the worksheet's PDF inside `folder`.
QString PdfFilePath(const QString& folder, const QString& description, int form);

// The output folder of the application: "PDFS" in the working folder.
QString DefaultPdfFolder();

// The gauge after page `page` (1..pageCount) of a form: 33, 66, 100 for three pages, 25, 50, 75,
// 100 for four, 50, 100 for two.
int PrintProgress(int page, int pageCount);

struct PrintCallbacks {
    // After each page, with the gauge.
    std::function<void(int percent)> progress;
    // A page that could not be printed (the reason, for the record).
    std::function<void(int page, const QString& reason)> pageFailed;
};

struct PrintResult {
    enum class Status {
        Written,  // the file was written (some pages may have failed: failedPages)
        InUse,    // the file is held open by another program; nothing was written
        Failed,   // nothing was written: error says why
    };
    Status status = Status::Failed;
    QString file;
    int pages = 0;  // pages in the file
    QList<int> failedPages;
    QString error;

    bool written() const { return status == Status::Written; }
};

// Prints the worksheet into `file`: refused when the file exists and is held open by another
// program; the file is replaced only once every page has been written.
PrintResult WriteSheetPdf(const sheets::SheetRecord& record, const QString& file,
                          const PrintCallbacks& callbacks = {});

// Prints the worksheet into its PDF in `folder` (created when missing) under the safe name of its
// description.
PrintResult PrintSheetToPdf(const sheets::SheetRecord& record, const QString& folder,
                            const PrintCallbacks& callbacks = {});

}  // namespace korvel::printing
