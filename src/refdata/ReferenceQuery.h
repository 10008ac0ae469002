#pragma once

#include "data/SqlConnection.h"

#include <QSqlQuery>
#include <QString>

#include <memory>

// The prepared look-ups of the reference tables: a statement that does not fit the table, or a
// look-up that cannot be read, is a reference-data error that tells the user which table failed.
namespace korvel::refdata {

// A forward-only query on `connection` prepared with `statement`; raises ReferenceDataError
// when the table does not have the expected form.
std::unique_ptr<QSqlQuery> PrepareReferenceQuery(data::SqlConnection& connection,
                                                 const QString& statement);

// Runs a prepared look-up with its bound values; raises ReferenceDataError when the table
// cannot be read.
void RunReferenceQuery(QSqlQuery& query);

}  // namespace korvel::refdata
