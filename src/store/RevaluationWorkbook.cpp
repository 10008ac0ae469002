/*
 * Writes the re-evaluation as an .xlsx workbook with a single sheet. It holds a title row, a
 * heading row, and then one row per worksheet with its identity columns, the stored and new
 * amounts with their difference for each of the three results, and a location column. Cells are
 * filled through two lambdas: one converts text to UTF-8 and the other applies the money format.
 * libxlsxwriter writes the file only when the workbook is closed, so write failures are reported
 * from workbook_close.
 */
#include "store/Revaluation.h"

#include "common/Dates.h"

#include <QFile>

#include <xlsxwriter.h>

#include <memory>

namespace korvel::store {
namespace {

// Lets unique_ptr close the workbook if the function is left before the explicit close.
struct WorkbookCloser {
    void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};

QByteArray Utf8(const QString& text) { return text.toUtf8(); }

const char* const kResultTitles[kResultCount] = {"Αντικειμενική Αξία", "Φορολογητέα Αξία",
                                                 "Κύριος Φόρος ΕΝΦΙΑ"};

// NotFound rows show the note, which says why the block was not found or carries the
// reference-data error; any other value also falls through to the note.
QString LocationText(const RevaluedSheet& sheet) {
    switch (sheet.location) {
        case Relocation::Recomputed:
            return QStringLiteral("Νέος υπολογισμός θέσης");
        case Relocation::NoBlock:
            return QStringLiteral("Συντελεστές θέσης ως είχαν");
        case Relocation::NotFound:
            break;
    }
    return sheet.note;
}

}  // namespace

bool WriteRevaluationWorkbook(const QString& filePath, const QString& date,
                              const std::vector<RevaluedSheet>& sheets, QString* error) {
    const QByteArray path = QFile::encodeName(filePath);
    std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(workbook_new(path.constData()));
    if (!workbook) {
        if (error != nullptr) {
            *error = QStringLiteral("Δεν ήταν δυνατή η δημιουργία του αρχείου %1").arg(filePath);
        }
        return false;
    }
    const QByteArray sheetName = Utf8(QStringLiteral("Επανεκτίμηση"));
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook.get(), sheetName.constData());
    lxw_format* bold = workbook_add_format(workbook.get());
    format_set_bold(bold);
    lxw_format* heading = workbook_add_format(workbook.get());
    format_set_bold(heading);
    format_set_text_wrap(heading);
    format_set_align(heading, LXW_ALIGN_CENTER);
    lxw_format* money = workbook_add_format(workbook.get());
    format_set_num_format(money, "#,##0.00 \"€\"");

    // The UTF-8 buffer is a temporary that lives until the end of the write call.
    const auto text = [worksheet](int row, int column, const QString& value,
                                  lxw_format* format = nullptr) {
        worksheet_write_string(worksheet, static_cast<lxw_row_t>(row),
                               static_cast<lxw_col_t>(column), Utf8(value).constData(), format);
    };
    const auto number = [worksheet, money](int row, int column, double value) {
        worksheet_write_number(worksheet, static_cast<lxw_row_t>(row),
                               static_cast<lxw_col_t>(column), value, money);
    };

    // The title goes in row 0, row 1 stays empty, the headings go in row 2 and the data starts at
    // row 3.
    text(0, 0,
         QStringLiteral("Επανεκτίμηση με ημερομηνία υπολογισμού %1").arg(SwapDateOrder(date)),
         bold);
    QStringList titles = {QStringLiteral("Α/Α"), QStringLiteral("Έντυπο"),
                          QStringLiteral("Περιγραφή"), QStringLiteral("Α.Φ.Μ."),
                          QStringLiteral("Ιδιοκτήτης"), QStringLiteral("Ημ/νία υπολογισμού")};
    // Each result adds three headings in the order of its data columns, so 6 identity headings
    // plus 3 × 3 result headings put "Θέση" at column 15.
    for (const char* title : kResultTitles) {
        const QString name = QString::fromUtf8(title);
        titles << name + QStringLiteral(" (αποθηκευμένη)") << name + QStringLiteral(" (νέα)")
               << QStringLiteral("Διαφορά");
    }
    titles << QStringLiteral("Θέση");
    for (int column = 0; column < titles.size(); ++column) {
        text(2, column, titles[column], heading);
    }
    // Widths match the heading layout: description at 2, owner at 4, the nine amount columns
    // 6..14, and location at 15.
    worksheet_set_column(worksheet, 2, 2, 30, nullptr);
    worksheet_set_column(worksheet, 4, 4, 25, nullptr);
    worksheet_set_column(worksheet, 6, 14, 16, nullptr);
    worksheet_set_column(worksheet, 15, 15, 30, nullptr);

    int row = 3;
    for (const RevaluedSheet& sheet : sheets) {
        // AA and type are written as plain numbers, without the money format.
        worksheet_write_number(worksheet, static_cast<lxw_row_t>(row), 0, sheet.aa, nullptr);
        worksheet_write_number(worksheet, static_cast<lxw_row_t>(row), 1, sheet.entType, nullptr);
        text(row, 2, sheet.description);
        text(row, 3, sheet.ownerAfm);
        text(row, 4, sheet.ownerName);
        text(row, 5, SwapDateOrder(sheet.storedCalcDate));
        // Result n fills columns 6+3n..8+3n; e.g. the main tax (n = 2) fills columns 12, 13 and
        // 14.
        for (int n = 0; n < kResultCount; ++n) {
            const auto index = static_cast<std::size_t>(n);
            number(row, 6 + 3 * n, sheet.storedValues[index]);
            number(row, 7 + 3 * n, sheet.newValues[index]);
            // The difference is new minus stored, so it is positive when the value rose.
            number(row, 8 + 3 * n, sheet.newValues[index] - sheet.storedValues[index]);
        }
        text(row, 15, LocationText(sheet));
        ++row;
    }
    // release hands the pointer over so the closer does not close it a second time; the returned
    // code is where write errors show.
    const lxw_error closed = workbook_close(workbook.release());
    if (closed != LXW_NO_ERROR) {
        if (error != nullptr) {
            *error = QStringLiteral("Δεν ήταν δυνατή η εγγραφή του αρχείου %1: %2")
                         .arg(filePath, QString::fromUtf8(lxw_strerror(closed)));
        }
        return false;
    }
    return true;
}

}  // namespace korvel::store
