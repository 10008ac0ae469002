#pragma once

#include <QString>
#include <QStringList>

namespace korvel::data {

// Prepares the working folder: creates its folders, makes the empty table templates that are
// missing, and copies in every shipped file (demo reference sets, the TO/K file) that is not
// there yet. Nothing present is overwritten, so the user's tables and any official reference
// sets loaded later are kept. Returns the problems met; an empty list means success.
QStringList InstallWorkingFolder();

// The folders a working folder always has.
QStringList WorkingFolderLayout();

}  // namespace korvel::data
