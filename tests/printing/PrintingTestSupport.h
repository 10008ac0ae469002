#pragma once

#include "sheets/SheetRecord.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <ostream>

// Worksheets for the printing tests, and the PDF files read back with poppler's tools.
namespace korvel::printing::test {

// A worksheet record written field by field into its Details image, as a saved worksheet would
// hold it.
class RecordBuilder {
public:
    explicit RecordBuilder(int form, const QString& description = QStringLiteral("Σπίτι"));

    RecordBuilder& slot(int k, const QString& text);
    RecordBuilder& flag(int k, bool set = true);
    // Working coefficients: zone price, ΣΕ, Τιμή ΣΑΟ, ΣΟ, ΤΟ, Κ.
    RecordBuilder& zonePrice(const QString& text);
    RecordBuilder& se(const QString& text);
    RecordBuilder& tsao(const QString& text);
    RecordBuilder& so(const QString& text);
    RecordBuilder& to(const QString& text);
    RecordBuilder& k(const QString& text);

    const sheets::SheetRecord& record() const { return record_; }
    sheets::SheetRecord& record() { return record_; }

private:
    sheets::SheetRecord record_;
};

// What pdfinfo says about a file: its page count and title (-1 / empty when it cannot be read).
struct PdfInfo {
    int pages = -1;
    QString title;
    QString pageSize;
    QString raw;
};
PdfInfo ReadPdfInfo(const QString& file);

// The text of one page (1-based), in reading order with its layout kept.
QString PdfPageText(const QString& file, int page);

// The text printed inside a box of a page, the box in page units (1/96 inch from the corner of
// the printable area inside the 10 mm margins).
QString PdfTextInBox(const QString& file, int page, const QRectF& box);

// The fonts pdffonts lists for the file.
QString PdfFonts(const QString& file);

// How many times a word occurs in a text.
int Occurrences(const QString& text, const QString& word);

}  // namespace korvel::printing::test
