// Operations of the TO/K coefficient file: the ΤΟ and Κ grid lookups.

#include "CalcProtocol.h"

#include "data/WorkingFolder.h"
#include "refdata/CoefficientFile.h"
#include "refdata/ReferenceSchema.h"

#include <QJsonObject>

namespace korvel::calc {
namespace {

// The file named by "file", or the working folder's DBCnst16/TOK2002.TXT; read once per path
// for the whole batch.
std::shared_ptr<const refdata::CoefficientFile> OpenFile(const QJsonObject& input) {
    const QString path =
        input.contains(QStringLiteral("file"))
            ? RequireString(input, "file")
            : data::WorkingFolder::Resolve(refdata::schema::Set2016Folder() + u'/' +
                                           refdata::schema::CoefficientFileName());
    QString error;
    std::shared_ptr<const refdata::CoefficientFile> file =
        refdata::CachedCoefficientFile(path, &error);
    if (!file) {
        throw CalcError(error);
    }
    return file;
}

QJsonObject Answer(std::optional<int> value) {
    return {{QStringLiteral("ok"), value.has_value()}, {QStringLiteral("value"), value.value_or(0)}};
}

OpRegistration toValueOp("TOValue", [](const QJsonObject& input) {
    return Answer(OpenFile(input)->toValue(RequireInteger(input, "tsao"), RequireInteger(input, "tz")));
});

OpRegistration kValueOp("KValue", [](const QJsonObject& input) {
    return Answer(OpenFile(input)->kValue(RequireInteger(input, "tsao"), RequireInteger(input, "se")));
});

}  // namespace
}  // namespace korvel::calc
