// Operations of the saved-sheet lists: the owner's statement of property values.

#include "CalcProtocol.h"

#include "lists/PropertyStatement.h"

#include <QJsonObject>

namespace korvel::calc {
namespace {

// {"op":"statement","afm":"...","file":"..."}: writes the statement of the register's owner with
// that tax number, at `file` or, without it, into Exports/ of the working folder.
QJsonObject Statement(const QJsonObject& input) {
    const QString afm = RequireString(input, "afm");
    const QString file = StringOr(input, "file");
    lists::PropertyOwner owner;
    QString error;
    if (!lists::FindOwnerByAfm(afm, &owner, &error)) {
        throw CalcError(error.isEmpty()
                            ? QStringLiteral("no owner of the register has the tax number \"%1\"")
                                  .arg(afm)
                            : error);
    }
    lists::StatementResult result;
    if (!lists::ExportOwnerStatement(owner, file, &result, &error)) {
        throw CalcError(lists::StatementFailureText() + QStringLiteral(": ") + error);
    }
    return {{QStringLiteral("file"), result.file}, {QStringLiteral("rows"), result.rows}};
}

const OpRegistration kStatement("statement", Statement);

}  // namespace
}  // namespace korvel::calc
