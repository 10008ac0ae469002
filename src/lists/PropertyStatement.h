#pragma once

#include "lists/OwnerProperties.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The owner's statement of property values ("Κατάσταση αξιών ακινήτων"): a spreadsheet with the
// owner's header block, one row per saved worksheet with its objective value, ENFIA main tax and
// taxable value as numbers, and the three totals.
namespace korvel::lists {

// The message shown when the statement could not be written.
inline QString StatementFailureText() {
    return QStringLiteral("Η δημιουργία του αρχείου excel δεν έγινε. Η διαδικασία διακόπτεται");
}

// An amount text of the store ("123.456,78 €") as a number: the euro sign and every thousands
// point removed, blanks trimmed, the rest read with the decimal comma. Empty or unreadable text
// gives none: its cell stays empty and adds nothing to the total.
std::optional<double> StatementAmount(const QString& text);

// Where the statement of the owner goes, relative to the working folder:
// "Exports/Katastasi_<tax number>_<YYYY-MM-DD>.xlsx". Characters of the tax number other than
// letters and digits become "_", so that no tax number can name another folder.
QString StatementFileName(const QString& afm, const QDate& date);

// Writes the workbook at `path`. The file appears whole or not at all: it is written under a
// temporary name in the same folder and renamed into place; on failure nothing is left behind
// and `error` says why.
bool WriteStatementWorkbook(const QString& path, const PropertyOwner& owner,
                            const std::vector<OwnerSheet>& sheets, QString* error = nullptr);

struct StatementResult {
    QString file;  // absolute path of the written workbook
    int rows = 0;  // sheet rows written
};

// Reads the owner's sheets from the store and writes the statement at `target`, or, when it is
// empty, at StatementFileName() in the working folder for today (creating Exports/).
bool ExportOwnerStatement(const PropertyOwner& owner, const QString& target,
                          StatementResult* result, QString* error = nullptr);

}  // namespace korvel::lists
