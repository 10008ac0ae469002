#pragma once

#include "sheets/SheetRecord.h"

#include <QString>

// The official pages of the five worksheet forms Φ.Υ.Α.Α.(1) to Φ.Υ.Α.Α.(5) and what each page
// shows of a worksheet: page 1, the owner and location page, is alike on every form; the further
// pages follow the numbered rows of each form.
namespace korvel::printing {

class PrintPage;

// Pages of a form: 3, 4, 4, 2, 2 for forms 1 to 5; 0 for any other number.
int PageCount(int form);

// The page's title: "Φ.Υ.Α.Α.(" + form + ") Σελ." + page.
QString PageTitle(int form, int page);

// The name of the page's class and report object in the forms' catalogue (TfiPrintFYAA1_21,
// qrFYAA121, ...).
QString PageClassName(int form, int page);

// The layout file of a page (a resource of this library).
QString PageLayoutFile(int form, int page);

// The code printed at the top of every page: the description followed by "/" and the page
// number, or a single blank when the description is empty.
QString PageCode(const QString& description, int page);

// The line of the city block's streets on page 1: the main street and the 2nd to 6th streets,
// each cut before its first '*', joined with " - ", without trailing blanks and hyphens.
QString PerimeterText(const sheets::DetailsImage& image);

// Fills a fresh page from the worksheet: the code, the values and marks of its rows, the circles
// of its tables. The texts are fitted into their boxes afterwards (PrintPage::fitTexts).
void FillPage(PrintPage& page, const sheets::SheetRecord& record);

}  // namespace korvel::printing
