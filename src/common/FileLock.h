#pragma once

#include <QString>

namespace korvel {

// True when the file exists but cannot be opened for exclusive reading and writing, for example
// because another program holds it open with a lock (a PDF viewer showing a printout).
bool IsFileLocked(const QString& fileName);

}  // namespace korvel
