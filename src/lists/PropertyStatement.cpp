/*
 * Writes one owner's property statement as an xlsx workbook with libxlsxwriter.
 * ExportOwnerStatement reads the owner's sheets and picks the target path. WriteStatementWorkbook
 * builds the workbook under a temporary name in the target's folder, fills it with FillStatement,
 * closes it and renames it over the target. The Workbook wrapper closes the library handle on
 * every path, and the temporary file is removed unless the rename succeeds. StatementAmount turns
 * the stored amount texts into numbers, so the spreadsheet can sum and format them.
 */
#include "lists/PropertyStatement.h"

#include "common/NumberFormat.h"
#include "data/WorkingFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace korvel::lists {
namespace {

void SetError(QString* error, const QString& text) {
    if (error != nullptr) {
        *error = text;
    }
}

// The workbook for as long as it is being filled; closing it writes the file. A workbook left
// unclosed on a failure path is closed (and its file discarded by the caller) all the same, so
// its memory is always released.
class Workbook {
public:
    // workbook_new may return null, which the caller checks through get(); the destructor then
    // does nothing.
    explicit Workbook(const QByteArray& path) : workbook_(workbook_new(path.constData())) {}
    ~Workbook() {
        if (workbook_ != nullptr) {
            workbook_close(workbook_);
        }
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() const { return workbook_; }
    // Nulls the pointer so the destructor does not close the same workbook twice; the outcome is
    // the result of writing the file.
    lxw_error close() {
        const lxw_error outcome = workbook_close(workbook_);
        workbook_ = nullptr;
        return outcome;
    }

private:
    lxw_workbook* workbook_;
};

struct CellStyle {
    bool bold = false;
    double size = 0;  // 0: the workbook's default size
    std::uint8_t align = LXW_ALIGN_NONE;
    const char* numberFormat = nullptr;
};

// Only fields that differ from CellStyle's defaults are applied, so a zero size or LXW_ALIGN_NONE
// keeps the workbook's own setting.
lxw_format* AddFormat(lxw_workbook* workbook, const CellStyle& style) {
    lxw_format* format = workbook_add_format(workbook);
    if (style.bold) {
        format_set_bold(format);
    }
    if (style.size > 0) {
        format_set_font_size(format, style.size);
    }
    if (style.align != LXW_ALIGN_NONE) {
        format_set_align(format, style.align);
    }
    if (style.numberFormat != nullptr) {
        format_set_num_format(format, style.numberFormat);
    }
    return format;
}

// The spreadsheet text format, so owner data such as a tax number with leading zeros stays as
// typed instead of being read as a number.
constexpr const char* kText = "@";
// Thousands separator and two decimals; a Greek spreadsheet shows it as 1.234,56.
constexpr const char* kAmount = "#,##0.00";

// Rows and columns as the statement numbers them from 1 (C is column 3).
constexpr lxw_col_t Column(int n) { return static_cast<lxw_col_t>(n - 1); }
constexpr lxw_row_t Row(int n) { return static_cast<lxw_row_t>(n - 1); }

// Fills the worksheet; the first failing call's error, LXW_NO_ERROR when every call succeeded.
lxw_error FillStatement(lxw_workbook* workbook, const PropertyOwner& owner,
                        const std::vector<OwnerSheet>& sheets) {
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    if (sheet == nullptr) {
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    }
    lxw_error outcome = LXW_NO_ERROR;
    // check keeps the first failure and lets later calls run anyway, so the result reports where
    // filling first went wrong.
    const auto check = [&outcome](lxw_error step) {
        if (outcome == LXW_NO_ERROR) {
            outcome = step;
        }
    };
    // The returned QByteArray lives to the end of the full expression, so its constData stays
    // valid during the write call that uses it.
    const auto utf8 = [](const QString& text) { return text.toUtf8(); };

    lxw_format* textColumn = AddFormat(workbook, {false, 0, LXW_ALIGN_NONE, kText});
    lxw_format* amountColumn = AddFormat(workbook, {false, 0, LXW_ALIGN_NONE, kAmount});
    lxw_format* title = AddFormat(workbook, {true, 12, LXW_ALIGN_CENTER, kText});
    lxw_format* heading = AddFormat(workbook, {true, 11, LXW_ALIGN_CENTER, kText});
    lxw_format* ownerText = AddFormat(workbook, {false, 0, LXW_ALIGN_CENTER, kText});
    lxw_format* description = AddFormat(workbook, {false, 9, LXW_ALIGN_LEFT, kText});
    lxw_format* amount = AddFormat(workbook, {false, 10, LXW_ALIGN_RIGHT, kAmount});
    lxw_format* totalsCaption = AddFormat(workbook, {true, 11, LXW_ALIGN_RIGHT, kText});
    lxw_format* total = AddFormat(workbook, {false, 11, LXW_ALIGN_RIGHT, kAmount});

    // Columns A and B are narrow margins, C holds descriptions and D to F hold amounts; the column
    // formats match, text for A to C and amounts for D to F.
    const double widths[6] = {1, 1, 25, 18, 18, 18};
    for (int column = 1; column <= 6; ++column) {
        check(worksheet_set_column(sheet, Column(column), Column(column), widths[column - 1],
                                   column <= 3 ? textColumn : amountColumn));
    }

    // Owner block.
    check(worksheet_merge_range(sheet, Row(2), Column(3), Row(2), Column(5),
                                "Στοιχεία Ιδιοκτήτη", title));
    // Headings go on row 3 and the owner's values on row 4, in columns C to E under the title
    // merged across row 2.
    const char* const ownerHeadings[3] = {"Α.Φ.Μ.", "Επώνυμο/ία", "Όνομα"};
    const QString ownerValues[3] = {owner.afm, owner.bigName, owner.name};
    for (int n = 0; n < 3; ++n) {
        check(worksheet_write_string(sheet, Row(3), Column(3 + n), ownerHeadings[n], heading));
        check(worksheet_write_string(sheet, Row(4), Column(3 + n), utf8(ownerValues[n]).constData(),
                                     ownerText));
    }

    // Property list.
    check(worksheet_merge_range(sheet, Row(7), Column(3), Row(7), Column(6),
                                "Κατάλογος Αξιών Ακινήτων", title));
    const char* const listHeadings[4] = {"Περιγραφή", "Αντικειμενική Αξία", "Κύριος Φόρος",
                                         "Φορολογητέα Αξία"};
    for (int n = 0; n < 4; ++n) {
        check(worksheet_write_string(sheet, Row(8), Column(3 + n), listHeadings[n], heading));
    }

    double totals[3] = {0, 0, 0};
    int row = 9;
    // Sheet rows start at row 9, under the list headings of row 8, one row per sheet in the order
    // given.
    for (const OwnerSheet& entry : sheets) {
        check(worksheet_write_string(sheet, Row(row), Column(3),
                                     utf8(entry.entypoDescr).constData(), description));
        const QString* amounts[3] = {&entry.antikeimenikiAxia, &entry.kyriosForosEnfia,
                                     &entry.forologiteaAxiaEnfia};
        for (int n = 0; n < 3; ++n) {
            // An amount with no value gives a blank cell and adds nothing to its column's total.
            if (const std::optional<double> value = StatementAmount(*amounts[n])) {
                check(worksheet_write_number(sheet, Row(row), Column(4 + n), *value, amount));
                totals[n] += *value;
            } else {
                check(worksheet_write_blank(sheet, Row(row), Column(4 + n), amount));
            }
        }
        ++row;
    }

    // Totals, two rows below the last sheet row (row 10 when there is none).
    const int totalsRow = row + 1;
    // row ends one past the last sheet row, and the totals go one further, leaving a blank row:
    // two sheets fill rows 9 and 10, row becomes 11, and the totals land on 12.
    check(worksheet_write_string(sheet, Row(totalsRow), Column(3), "Σ Υ Ν Ο Λ Α : ",
                                 totalsCaption));
    for (int n = 0; n < 3; ++n) {
        check(worksheet_write_number(sheet, Row(totalsRow), Column(4 + n),
                                     RoundToField(totals[n], 2), total));
    }
    return outcome;
}

// Moves the finished file over the target in one step, replacing an older statement.
bool MoveIntoPlace(const QString& from, const QString& to, QString* error) {
    // std::filesystem::rename replaces an existing target file; going through UTF-16 keeps
    // non-ASCII path characters intact.
    std::error_code failure;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), failure);
    if (failure) {
        SetError(error, QString::fromStdString(failure.message()));
        return false;
    }
    return true;
}

}  // namespace

std::optional<double> StatementAmount(const QString& text) {
    QString number = text;
    // Removes the euro sign and every kThousandSeparator, then trims; text left empty, such as a
    // lone "€" or an empty field, gives no value rather than zero.
    number.remove(u'€').remove(kThousandSeparator);
    number = number.trimmed();
    if (number.isEmpty()) {
        return std::nullopt;
    }
    return ParseNumber(number);
}

QString StatementFileName(const QString& afm, const QDate& date) {
    QString safe = afm;
    // Every character that is not a letter or digit becomes "_", so the tax number cannot bring a
    // slash into the path: "12/34" gives Katastasi_12_34_ followed by the date.
    for (QChar& c : safe) {
        if (!c.isLetterOrNumber()) {
            c = u'_';
        }
    }
    return QStringLiteral("Exports/Katastasi_%1_%2.xlsx")
        .arg(safe, date.toString(QStringLiteral("yyyy-MM-dd")));
}

bool WriteStatementWorkbook(const QString& path, const PropertyOwner& owner,
                            const std::vector<OwnerSheet>& sheets, QString* error) {
    const QFileInfo target(path);
    // The temporary file lies in the target's own folder so the final rename stays on one file
    // system; the leading dot hides it while it is built.
    QTemporaryFile building(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                            QStringLiteral(".XXXXXX"));
    if (!building.open()) {
        SetError(error, building.errorString());
        return false;
    }
    // Opening creates the file and reserves its name; it is closed so libxlsxwriter can write that
    // path itself, while building still deletes it when it goes out of scope.
    building.close();

    // Declared after building, so on an early return the workbook is closed before the temporary
    // file is removed.
    Workbook workbook(QFile::encodeName(building.fileName()));
    if (workbook.get() == nullptr) {
        SetError(error, QStringLiteral("the workbook could not be created"));
        return false;
    }
    const lxw_error filled = FillStatement(workbook.get(), owner, sheets);
    const lxw_error closed = workbook.close();
    if (filled != LXW_NO_ERROR || closed != LXW_NO_ERROR) {
        // The fill's first error is reported in preference to the close's.
        SetError(error, QString::fromUtf8(lxw_strerror(filled != LXW_NO_ERROR ? filled : closed)));
        return false;
    }
    // The temporary name was made private to the user; the statement is an ordinary document.
    QFile::setPermissions(building.fileName(), QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ReadGroup | QFile::ReadOther);
    if (!MoveIntoPlace(building.fileName(), target.absoluteFilePath(), error)) {
        return false;
    }
    // Auto-removal is turned off only after a successful move, when the temporary name no longer
    // exists; every earlier return deletes the partial file.
    building.setAutoRemove(false);
    return true;
}

bool ExportOwnerStatement(const PropertyOwner& owner, const QString& target,
                          StatementResult* result, QString* error) {
    std::vector<OwnerSheet> sheets;
    // The sheets are read before any path or folder is touched, so a failed read creates nothing.
    if (!ReadOwnerSheets(owner.afm, &sheets, error)) {
        return false;
    }
    // An empty target means the default name under the working folder's Exports/ folder, dated
    // today.
    const QString path =
        target.isEmpty()
            ? data::WorkingFolder::Resolve(StatementFileName(owner.afm, QDate::currentDate()))
            : QFileInfo(target).absoluteFilePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        SetError(error, QStringLiteral("the folder of %1 cannot be created").arg(path));
        return false;
    }
    if (!WriteStatementWorkbook(path, owner, sheets, error)) {
        return false;
    }
    if (result != nullptr) {
        result->file = path;
        // rows counts every sheet written, including those whose amounts were blank.
        result->rows = static_cast<int>(sheets.size());
    }
    return true;
}

}  // namespace korvel::lists
