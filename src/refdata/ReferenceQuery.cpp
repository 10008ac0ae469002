/*
 * Turns Qt SQL failures on reference tables into ReferenceDataError: a failed prepare names the
 * table file and the driver's text, and a failed run gives the driver's text alone.
 */
#include "refdata/ReferenceQuery.h"

#include "refdata/ReferenceSets.h"

#include <QSqlError>

namespace korvel::refdata {

std::unique_ptr<QSqlQuery> PrepareReferenceQuery(data::SqlConnection& connection,
                                                 const QString& statement) {
    auto query = std::make_unique<QSqlQuery>(connection.database());
    query->setForwardOnly(true);
    // A statement that names a column or table the file lacks fails here, before any value is
    // bound.
    if (!query->prepare(statement)) {
        throw ReferenceDataError(QStringLiteral("Ο πίνακας αναφοράς %1 δεν έχει την αναμενόμενη "
                                                "μορφή: %2")
                                     .arg(connection.filePath(), query->lastError().text()));
    }
    return query;
}

void RunReferenceQuery(QSqlQuery& query) {
    if (!query.exec()) {
        throw ReferenceDataError(
            QStringLiteral("Σφάλμα ανάγνωσης πίνακα αναφοράς: %1").arg(query.lastError().text()));
    }
}

}  // namespace korvel::refdata
