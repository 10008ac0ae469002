#pragma once

#include "tax/Enfia.h"

#include <QJsonObject>
#include <QString>

#include <vector>

namespace korvel::tax::test {

// One whole-record case of the ENFIA computation, read from a data file: a name, the input fields
// and the expected outputs (only those named are checked).
struct EnfiaCase {
    QString name;
    EnfiaInput input;
    QJsonObject expected;
};

// Fills an input record from JSON fields named as the record's members; absent fields stay 0/empty.
EnfiaInput EnfiaInputFromJson(const QJsonObject& fields);

// Reads a case file of tests/tax; an unreadable file gives no cases and a test failure.
std::vector<EnfiaCase> ReadEnfiaCases(const QString& fileName);

}  // namespace korvel::tax::test
