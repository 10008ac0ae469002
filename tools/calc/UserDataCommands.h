#pragma once

#include <QStringList>

// The commands of korvel-calc that work on a whole working folder rather than line by line:
// export, import and revalue. Each returns the process's exit status.
namespace korvel::calc {

// `export`: the owners and worksheets as JSON Lines on standard output.
int RunExport();
// `import [--replace]`: a copy from standard input, in one transaction.
int RunImport(bool replace);
// `revalue --date YYYY/MM/DD [--xlsx FILE]`: every stored worksheet re-evaluated, one line each.
int RunRevalue(const QString& date, const QString& workbookPath);

}  // namespace korvel::calc
