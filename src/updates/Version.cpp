/*
 * Orders version texts by plain code-unit string comparison, with no numeric parsing.
 */
#include "updates/Version.h"

namespace korvel::updates {

bool IsNewerVersion(const QString& serverVersion, const QString& current) {
    return QString::compare(serverVersion, current, Qt::CaseSensitive) > 0;
}

}  // namespace korvel::updates
