/*
 * Turns a calculation sheet into a PDF file. The name comes from the sheet's description through
 * SafePdfFileName, the folder is created if needed, and WriteSheetPdf draws each page of the
 * sheet's form onto an A4 QPdfWriter inside a QSaveFile. Pages that fail are reported through the
 * callbacks and skipped. The file is committed only when at least one page was drawn, so a run
 * with no page drawn leaves any earlier file of that name in place.
 */
#include "printing/PdfOutput.h"

#include "common/FileLock.h"
#include "data/WorkingFolder.h"
#include "printing/PrintPage.h"
#include "printing/SheetPages.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace korvel::printing {
namespace {

constexpr int kMaxNameCharacters = 100;
constexpr int kMaxNameBytes = 200;
// Matches the page units of the layouts, so layout coordinates come out at their intended size on
// A4.
constexpr int kPageResolution = 96;  // page units are 1/96 inch

// Refuses the characters file systems reject in names, plus control, format and line or paragraph
// separator characters.
bool IsRefused(QChar c) {
    switch (c.unicode()) {
    case u'/':
    case u'\\':
    case u':':
    case u'*':
    case u'?':
    case u'"':
    case u'<':
    case u'>':
    case u'|':
        return true;
    default:
        break;
    }
    const QChar::Category category = c.category();
    return c.unicode() < 0x20 || category == QChar::Other_Control ||
           category == QChar::Other_Format || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

// The printing fonts are those of the system; when the font configuration does not list them,
// they are taken from the usual font folder.
void EnsurePrintFonts() {
    if (QFontDatabase::families().contains(PrintFontFamily())) {
        return;
    }
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/") +
                                          QLatin1String(file));
    }
}

PrintResult Failure(const QString& file, const QString& error) {
    PrintResult result;
    result.status = PrintResult::Status::Failed;
    result.file = file;
    result.error = error;
    return result;
}

}  // namespace

// Example: "a/b..c" becomes "a_b..c", then "a_b.c", then "a_b.c.Pdf". The name is cut to 100
// UTF-16 units, then shortened one unit at a time until its UTF-8 form fits in 200 bytes, never
// ending on half a surrogate pair. The extension is added after these limits.
QString SafePdfFileName(const QString& description, int form) {
    QString name;
    name.reserve(description.size());
    for (const QChar c : description) {
        name.append(IsRefused(c) ? QChar(u'_') : c);
    }
    // No "..": every run of dots becomes a single dot.
    while (name.contains(QStringLiteral(".."))) {
        name.replace(QStringLiteral(".."), QStringLiteral("."));
    }
    name = name.trimmed();
    while (name.startsWith(u'.')) {
        name.remove(0, 1);
    }
    const auto cut = [&name](int characters) {
        name.truncate(characters);
        if (!name.isEmpty() && name.back().isHighSurrogate()) {
            name.chop(1);
        }
    };
    cut(kMaxNameCharacters);
    while (name.toUtf8().size() > kMaxNameBytes) {
        cut(static_cast<int>(name.size()) - 1);
    }
    // Trailing dots and blanks are dropped after cutting, because the cut can leave them at the
    // end.
    while (!name.isEmpty() && (name.back() == u'.' || name.back().isSpace())) {
        name.chop(1);
    }
    // A name left empty falls back to one built from the form number, e.g. form 3 gives
    // "Φ.Υ.Α.Α.(3)".
    if (name.isEmpty()) {
        name = QStringLiteral("Φ.Υ.Α.Α.(%1)").arg(form);
    }
    return name + QStringLiteral(".Pdf");
}

QString PdfFilePath(const QString& folder, const QString& description, int form) {
    return QDir(folder).filePath(SafePdfFileName(description, form));
}

QString DefaultPdfFolder() { return data::WorkingFolder::Resolve(QStringLiteral("PDFS")); }

// The percentage done after a page: page 1 of 3 gives 33, while the last page, or a count of 0 or
// less, gives 100.
int PrintProgress(int page, int pageCount) {
    if (pageCount <= 0 || page >= pageCount) {
        return 100;
    }
    return 100 * page / pageCount;
}

PrintResult WriteSheetPdf(const sheets::SheetRecord& record, const QString& file,
                          const PrintCallbacks& callbacks) {
    const int form = record.entType;
    const int pageCount = PageCount(form);
    if (pageCount == 0) {
        return Failure(file, QStringLiteral("Το φύλλο υπολογισμού είδους %1 δεν έχει έντυπο για "
                                            "εκτύπωση.")
                                 .arg(form));
    }
    // A file held open elsewhere gets status InUse rather than Failed, so the caller can tell the
    // two apart.
    if (IsFileLocked(file)) {
        PrintResult result = Failure(file, QString::fromUtf8(kFileInUseMessage));
        result.status = PrintResult::Status::InUse;
        return result;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit.
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly)) {
        return Failure(file, QStringLiteral("Το αρχείο %1 δεν μπορεί να γραφτεί (%2). Ελέγξτε ότι "
                                            "ο φάκελος υπάρχει και επιτρέπει την εγγραφή.")
                                 .arg(QDir::toNativeSeparators(file), output.errorString()));
    }
    EnsurePrintFonts();

    PrintResult result;
    result.file = file;
    {
        // The painter is ended inside this block, so the PDF is complete before the output is
        // cancelled or committed below.
        QPdfWriter writer(&output);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(10.0, 10.0, 10.0, 10.0), QPageLayout::Millimeter);
        writer.setResolution(kPageResolution);
        writer.setTitle(PageTitle(form, 1));
        writer.setCreator(QStringLiteral("Korvel"));
        QPainter painter;
        const TextMeasure measure;
        for (int number = 1; number <= pageCount; ++number) {
            PrintPage page(form, number);
            if (page.isValid()) {
                FillPage(page, record);
            }
            QString reason = page.error();
            if (reason.isEmpty()) {
                // The painter begins on the first page that can be drawn, and later pages call
                // newPage, so a failed page leaves no blank page in the file.
                const PageBackground background(page.layout().background);
                if (!background.isValid()) {
                    reason = QStringLiteral("The background %1 cannot be drawn")
                                 .arg(page.layout().background);
                } else if (painter.isActive() ? writer.newPage() : painter.begin(&writer)) {
                    page.fitTexts(measure);
                    page.draw(painter, background);
                } else {
                    reason = QStringLiteral("The PDF page cannot be started");
                }
            }
            if (reason.isEmpty()) {
                ++result.pages;
            } else {
                // A failed page does not stop the run: its number is kept and reported, and the
                // remaining pages are still tried.
                result.failedPages.append(number);
                if (callbacks.pageFailed) {
                    callbacks.pageFailed(number, reason);
                }
            }
            if (callbacks.progress) {
                callbacks.progress(PrintProgress(number, pageCount));
            }
        }
        if (painter.isActive()) {
            painter.end();
        }
    }
    if (result.pages == 0) {
        // With no page drawn, the temporary file is dropped and the target keeps whatever it held.
        output.cancelWriting();
        return Failure(file, QStringLiteral("Καμία σελίδα του εντύπου δεν μπόρεσε να εκτυπωθεί."));
    }
    if (!output.commit()) {
        return Failure(file, QStringLiteral("Το αρχείο %1 δεν μπορεί να γραφτεί (%2).")
                                 .arg(QDir::toNativeSeparators(file), output.errorString()));
    }
    result.status = PrintResult::Status::Written;
    return result;
}

PrintResult PrintSheetToPdf(const sheets::SheetRecord& record, const QString& folder,
                            const PrintCallbacks& callbacks) {
    const QString file = PdfFilePath(folder, record.entypoDescr, record.entType);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        return Failure(file, QStringLiteral("Ο φάκελος %1 δεν μπορεί να δημιουργηθεί.")
                                 .arg(QDir::toNativeSeparators(folder)));
    }
    return WriteSheetPdf(record, file, callbacks);
}

}  // namespace korvel::printing
