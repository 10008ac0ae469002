#include "refdata/ReferenceBuilder.h"

namespace korvel::refdata {

BuildResult BuildReferenceSets(const QString& sourceFolder, const QString& outFolder) {
    BuildResult result;
    result.error = QStringLiteral("Η κατασκευή των συνόλων αναφοράς από %1 στο %2 δεν είναι ακόμη διαθέσιμη.")
                       .arg(sourceFolder, outFolder);
    return result;
}

}  // namespace korvel::refdata
