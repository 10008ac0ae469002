#pragma once

#include <QIODevice>
#include <QString>

#include <functional>

// The backup of the user's own data (the owner register and the sheet store with every sheet's
// Details image) as JSON Lines, and its restore. The first line names the format and how many
// owners and sheets follow; then one line per owner ({"owner": {column: value, ...}}) in code
// order and one per sheet ({"sheet": {..., "Details": base64}}) in AA order. A restore reads
// and checks every line before it writes anything, and writes both tables in one transaction,
// so a damaged copy changes nothing and a restored folder holds byte for byte the same rows.
namespace korvel::store {

// Called as lines are written or rows restored: how many of how many.
using ExchangeProgress = std::function<void(qint64 done, qint64 total)>;

struct ExportOutcome {
    bool ok = false;
    qint64 owners = 0;
    qint64 sheets = 0;
    QString error;
};

// Writes the working folder's owners and sheets to `output`. Missing tables count as empty.
ExportOutcome ExportUserData(QIODevice& output, const ExchangeProgress& progress = {});

enum class ImportMode {
    IntoEmpty,  // refuses when the working folder already holds owners or sheets
    Replace,    // the owners and sheets held are replaced by those of the copy
};

struct ImportOutcome {
    bool ok = false;
    qint64 owners = 0;
    qint64 sheets = 0;
    qint64 line = 0;  // the damaged line, when a line was refused
    QString error;    // what is wrong, for the user
};

// Reads a copy written by ExportUserData from `input` into the working folder, one transaction
// over both tables; owner codes and sheet numbers are kept.
ImportOutcome ImportUserData(QIODevice& input, ImportMode mode,
                             const ExchangeProgress& progress = {});

// True when the working folder's register or store holds at least one row.
bool WorkingFolderHoldsUserData(QString* error = nullptr);

}  // namespace korvel::store
