#pragma once

#include "printing/PdfOutput.h"

class QWidget;

// The PDF output as the user sees it from a worksheet window or the lists: the in-use test, the
// please-wait window with its gauge while the pages are written, a message for every page that
// could not be printed, and the finished file opened with the desktop's PDF viewer (or, where no
// program can open it, a message saying where the file is).
namespace korvel::printing {

// The text shown when no program opens the finished file; %1 is the file's path.
inline constexpr const char* kNoViewerMessage =
    "Το αρχείο PDF δημιουργήθηκε, αλλά δεν βρέθηκε πρόγραμμα για να το ανοίξει.\n"
    "Το αρχείο βρίσκεται στο:\n%1";

// Prints the worksheet held in `record` into its PDF in `folder` ("PDFS" of the working folder
// unless told otherwise) and opens it. The record must have been captured from the worksheet
// just before (recalculated). Returns what was written.
PrintResult PrintSheetPdf(QWidget* parent, const sheets::SheetRecord& record,
                          const QString& folder = DefaultPdfFolder());

}  // namespace korvel::printing
