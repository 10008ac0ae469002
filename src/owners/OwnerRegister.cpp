/*
 * Reads and writes the owner register's Contacts table through Qt SQL. Every select is built from
 * OwnerColumnNames and decoded position by position by OwnerFromQuery, so reads always return
 * whole OwnerRecords. SaveOwner makes sure the register exists, opens it for writing and checks
 * the tax number. It then runs SaveOwnerOnce, which inside one transaction locks the table, checks
 * the tax number against other owners, picks the code and writes the row, retrying when another
 * seat's transaction gets in the way. Owner rows are not deleted here: DeactivateOwner and
 * ReactivateOwner only change IsActive.
 */
#include "owners/OwnerRegister.h"

#include "data/DataModules.h"
#include "data/SqlConnection.h"
#include "data/UserTables.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace korvel::owners {
namespace {

using data::SqlConnection;
using data::TfiFiles;

QString SelectOwnersText() {
    // The column order in this select is the order that OwnerFromQuery reads by position.
    return QStringLiteral("SELECT %1 FROM Contacts").arg(OwnerColumnNames().join(u", "));
}

OwnerRecord OwnerFromQuery(const QSqlQuery& query) {
    OwnerRecord owner;
    // Positions 0 to 3 are the integer columns that OwnerColumnNames puts first; the text columns
    // follow from position 4 in OwnerTextColumns order.
    owner.code = query.value(0).toInt();
    owner.isActive = query.value(1).toInt();
    owner.custType = query.value(2).toInt();
    owner.nomikiMorfi = query.value(3).toInt();
    int position = 4;
    for (const OwnerTextColumn& column : OwnerTextColumns()) {
        owner.*column.member = query.value(position++).toString();
    }
    return owner;
}

void SetError(QString* error, const QString& text) {
    if (error != nullptr) {
        *error = text;
    }
}

// The columns the owner form writes, by person type; the father's surname and the second
// address group are never written by the form.
QStringList WrittenTextColumns(int custType) {
    if (custType == kLegalPerson) {
        return {QStringLiteral("AFM"),    QStringLiteral("BigName"),     QStringLiteral("Drast"),
                QStringLiteral("DOY"),    QStringLiteral("HPhone"),      QStringLiteral("MobilePhone"),
                QStringLiteral("Fax"),    QStringLiteral("Email"),       QStringLiteral("HNomos"),
                QStringLiteral("HDimos"), QStringLiteral("HDimDiam"),    QStringLiteral("HOdos"),
                QStringLiteral("HNum"),   QStringLiteral("HZip")};
    }
    return {QStringLiteral("AFM"),      QStringLiteral("BigName"), QStringLiteral("Name"),
            QStringLiteral("FName"),    QStringLiteral("HNomos"),  QStringLiteral("HDimos"),
            QStringLiteral("HDimDiam"), QStringLiteral("HOdos"),   QStringLiteral("HNum"),
            QStringLiteral("HZip"),     QStringLiteral("HPhone"),  QStringLiteral("MobilePhone"),
            QStringLiteral("Fax"),      QStringLiteral("Email")};
}

// A linear lookup by name; a name missing from OwnerTextColumns gives a null string, which
// WriteOwnerRow stores as empty text.
QString TextOf(const OwnerRecord& owner, const QString& column) {
    for (const OwnerTextColumn& text : OwnerTextColumns()) {
        if (column == QLatin1String(text.column)) {
            return owner.*text.member;
        }
    }
    return QString();
}

// Writes the owner's row (insert or update by code) with bound values only.
bool WriteOwnerRow(QSqlDatabase& database, const OwnerRecord& owner, int code, bool insert,
                   QString* error, QSqlError* failure) {
    // Both lists hold 14 columns, so each statement writes 17 columns in all, counting IsActive,
    // CustType and NomikiMorfi.
    const QStringList textColumns = WrittenTextColumns(owner.custType);
    QStringList columns = {QStringLiteral("IsActive"), QStringLiteral("CustType"),
                           QStringLiteral("NomikiMorfi")};
    columns.append(textColumns);

    QString statement;
    if (insert) {
        QStringList marks;
        // One more mark than there are columns, for Code: 17 columns give 18 marks.
        for (qsizetype i = 0; i <= columns.size(); ++i) {
            marks.append(QStringLiteral("?"));
        }
        statement = QStringLiteral("INSERT INTO Contacts (Code, %1) VALUES (%2)")
                        .arg(columns.join(u", "), marks.join(u", "));
    } else {
        // On update, columns outside the written list, such as FBigName, keep their stored value.
        QStringList assignments;
        for (const QString& column : columns) {
            assignments.append(column + QStringLiteral(" = ?"));
        }
        statement = QStringLiteral("UPDATE Contacts SET %1 WHERE Code = ?")
                        .arg(assignments.join(u", "));
    }

    QSqlQuery query(database);
    if (!query.prepare(statement)) {
        SetError(error, query.lastError().text());
        return false;
    }
    // Values are bound in statement order: Code first on insert, then IsActive, CustType,
    // NomikiMorfi and the texts, and Code last on update for the WHERE clause.
    if (insert) {
        query.addBindValue(code);
    }
    // Every save writes IsActive 1 and NomikiMorfi 0, and any CustType other than kLegalPerson is
    // stored as kNaturalPerson.
    query.addBindValue(1);
    query.addBindValue(owner.custType == kLegalPerson ? kLegalPerson : kNaturalPerson);
    query.addBindValue(0);
    for (const QString& column : textColumns) {
        const QString value = TextOf(owner, column);
        // The columns are NOT NULL: a field never filled in is stored as the empty text.
        query.addBindValue(value.isNull() ? QStringLiteral("") : value);
    }
    if (!insert) {
        query.addBindValue(code);
    }
    // failure must not be null; it receives the driver's error so the caller can recognise a clash
    // with another seat.
    if (!query.exec()) {
        SetError(error, query.lastError().text());
        *failure = query.lastError();
        return false;
    }
    return true;
}

// One attempt at the save, in one transaction. On the server the register is locked against
// other writers first, so that two seats never read the same "last code" nor both find a tax
// number free; `retry` tells a failure caused by another seat's transaction.
OwnerSaveOutcome SaveOwnerOnce(QSqlDatabase& database, const OwnerRecord& owner, bool* retry) {
    OwnerSaveOutcome outcome;
    data::TransactionGuard transaction(database, data::TransactionGuard::Kind::Writing);
    if (!transaction.started()) {
        outcome.storageError = database.lastError().text();
        return outcome;
    }
    if (!data::LockForWriting(database, QStringLiteral("Contacts"), &outcome.storageError)) {
        return outcome;
    }
    // The holder is looked up among all owners, deactivated ones included, so a deactivated
    // owner's tax number still counts as taken.
    const int holder = FindOwnerCodeByAFM(database, owner.afm);
    int code = owner.code;
    // A non-zero code means an edit: the tax number may still be this owner's own, but it must not
    // belong to another code, and the owner's row must still exist.
    if (code != 0) {
        if (holder > 0 && holder != code) {
            outcome.result = OwnerSaveResult::AFMChanged;
            return outcome;
        }
        if (!ReadOwner(database, code)) {
            outcome.result = OwnerSaveResult::OwnerNotFound;
            return outcome;
        }
    } else {
        if (holder > 0) {
            outcome.result = OwnerSaveResult::AFMGiven;
            return outcome;
        }
        // The code is read under the lock taken above, so it is MAX(Code) + 1 at the moment of
        // writing.
        code = NextOwnerCode(database);
    }
    QSqlError failure;
    // owner.code == 0 chooses insert, and the code written is the one chosen above.
    if (!WriteOwnerRow(database, owner, code, owner.code == 0, &outcome.storageError, &failure)) {
        *retry = data::IsConcurrencyFailure(failure);
        return outcome;
    }
    if (!transaction.commit()) {
        outcome.storageError = database.lastError().text();
        *retry = data::IsConcurrencyFailure(database.lastError());
        return outcome;
    }
    outcome.result = OwnerSaveResult::Saved;
    outcome.code = code;
    return outcome;
}

}  // namespace

int FindOwnerCodeByAFM(QSqlDatabase& ownerRegister, const QString& afm) {
    // An empty tax number is never looked up and counts as free.
    if (afm.isEmpty()) {
        return 0;
    }
    QSqlQuery query(ownerRegister);
    // When the same tax number appears more than once, the lowest code wins; a failed query also
    // gives 0.
    query.prepare(QStringLiteral("SELECT Code, AFM FROM Contacts WHERE AFM = ? ORDER BY Code"));
    query.addBindValue(afm);
    if (query.exec() && query.next()) {
        return query.value(0).toInt();
    }
    return 0;
}

int FindOwnerCodeByAFM(const QString& afm) {
    if (afm.isEmpty()) {
        return 0;
    }
    auto connection = TfiFiles().openOwnerRegisterForReading();
    return connection ? FindOwnerCodeByAFM(connection->database(), afm) : 0;
}

std::optional<OwnerRecord> ReadOwner(QSqlDatabase& ownerRegister, int code, OwnerFilter filter) {
    QString statement = SelectOwnersText() + QStringLiteral(" WHERE Code = ?");
    // ActiveOnly hides deactivated owners; otherwise any row with this code is returned.
    if (filter == OwnerFilter::ActiveOnly) {
        statement += QStringLiteral(" AND IsActive = 1");
    }
    QSqlQuery query(ownerRegister);
    query.prepare(statement);
    query.addBindValue(code);
    if (query.exec() && query.next()) {
        return OwnerFromQuery(query);
    }
    return std::nullopt;
}

std::optional<OwnerRecord> ReadOwner(int code, OwnerFilter filter) {
    auto connection = TfiFiles().openOwnerRegisterForReading();
    if (!connection) {
        return std::nullopt;
    }
    return ReadOwner(connection->database(), code, filter);
}

std::vector<OwnerRecord> ReadOwners(QSqlDatabase& ownerRegister, OwnerFilter filter,
                                    QString* error) {
    QString statement = SelectOwnersText();
    if (filter == OwnerFilter::ActiveOnly) {
        statement += QStringLiteral(" WHERE IsActive = 1");
    }
    statement += QStringLiteral(" ORDER BY Code");
    std::vector<OwnerRecord> owners;
    QSqlQuery query(ownerRegister);
    query.setForwardOnly(true);
    // On failure the empty vector is returned with the error text set; callers that must tell this
    // apart from an empty register check the text.
    if (!query.exec(statement)) {
        SetError(error, query.lastError().text());
        return owners;
    }
    while (query.next()) {
        owners.push_back(OwnerFromQuery(query));
    }
    return owners;
}

int NextOwnerCode(QSqlDatabase& ownerRegister) {
    QSqlQuery query(ownerRegister);
    // MAX over an empty table is NULL, which toInt turns into 0, so the first code is 1; codes 1,
    // 2 and 7 give 8.
    if (query.exec(QStringLiteral("SELECT MAX(Code) FROM Contacts")) && query.next()) {
        return query.value(0).toInt() + 1;
    }
    return 1;
}

bool EnsureOwnerRegister(QString* error) {
    // The steps run in order: an existing register is used as it is, then one is copied from the
    // template, and only then is an empty one created.
    if (TfiFiles::OwnerRegisterExists()) {
        return true;
    }
    if (data::CreateOwnerTableFromTemplate(error)) {
        return true;
    }
    // A working folder whose template went missing still gets a register of the same layout,
    // so that the user's first owner is not lost.
    return data::CreateEmptyOwnerRegister(TfiFiles::OwnerRegisterPath(), error);
}

OwnerSaveOutcome SaveOwner(const OwnerRecord& owner) {
    OwnerSaveOutcome outcome;
    if (!EnsureOwnerRegister(&outcome.storageError)) {
        return outcome;
    }
    auto connection = TfiFiles().openOwnerRegisterForWriting(&outcome.storageError);
    if (!connection) {
        return outcome;
    }
    // This is checked only after the register exists and is open, so a refused save can still
    // create the register file; a tax number of spaces only counts as missing.
    if (owner.afm.trimmed().isEmpty()) {
        outcome.result = OwnerSaveResult::MissingAFM;
        return outcome;
    }

    // A clash with another seat's save is tried again a few times before it is reported.
    constexpr int kAttempts = 4;
    // Each attempt runs its own transaction; the last attempt's outcome is returned, so after four
    // clashes the caller sees the fourth failure.
    for (int attempt = 1;; ++attempt) {
        bool retry = false;
        outcome = SaveOwnerOnce(connection->database(), owner, &retry);
        if (!retry || attempt == kAttempts) {
            return outcome;
        }
    }
}

QString OwnerSaveMessage(OwnerSaveResult result, int custType) {
    switch (result) {
        case OwnerSaveResult::MissingAFM:
            return custType == kLegalPerson
                       ? QStringLiteral("Για να καταχωρίσετε νομικό πρόσωπο πρέπει να έχετε "
                                        "συμπληρώσει τον Α.Φ.Μ.")
                       : QStringLiteral("Για να καταχωρίσετε Ιδιοκτήτη πρέπει να έχετε "
                                        "συμπληρώσει τον Α.Φ.Μ. ");
        case OwnerSaveResult::AFMGiven:
            return QStringLiteral("Ο ΑΦΜ που δώσατε υπάρχει ήδη στο αρχείο και ανήκει σε άλλο "
                                  "ιδιοκτήτη. Η Αποθήκευση δεν θα πραγματοποιηθεί");
        case OwnerSaveResult::AFMChanged:
            return QStringLiteral("Ο ΑΦΜ που τροποποιήσατε υπάρχει ήδη στο αρχείο και ανήκει σε "
                                  "άλλο ιδιοκτήτη. Η Αποθήκευση δεν θα πραγματοποιηθεί");
        case OwnerSaveResult::OwnerNotFound:
            return QStringLiteral("Δημιουργήθηκε κάποιο πρόβλημα με το αρχείο των ιδιοκτητών. Η "
                                  "Αποθήκευση δεν θα πραγματοποιηθεί");
        case OwnerSaveResult::Saved:
        // These two results have no message here; a successful save uses OwnerSavedMessage.
        case OwnerSaveResult::StorageFailure:
            break;
    }
    return QString();
}

QString OwnerSavedMessage() {
    return QStringLiteral("Η αποθήκευση του ιδιοκτήτη ολοκληρώθηκε με επιτυχία");
}

namespace {

bool SetOwnerActive(int code, bool active, QString* error) {
    auto connection = TfiFiles().openOwnerRegisterForWriting(error);
    if (!connection) {
        return false;
    }
    QSqlDatabase& database = connection->database();
    data::TransactionGuard transaction(database);
    if (!transaction.started()) {
        SetError(error, database.lastError().text());
        return false;
    }
    QSqlQuery query(database);
    query.prepare(QStringLiteral("UPDATE Contacts SET IsActive = ? WHERE Code = ?"));
    query.addBindValue(active ? 1 : 0);
    query.addBindValue(code);
    if (!query.exec()) {
        SetError(error, query.lastError().text());
        return false;
    }
    // A code that matches no row changes nothing, and the call returns an error naming the code
    // before commit.
    if (query.numRowsAffected() != 1) {
        SetError(error, QStringLiteral("Δεν υπάρχει ιδιοκτήτης με κωδικό %1 στο αρχείο των "
                                       "ιδιοκτητών.")
                            .arg(code));
        return false;
    }
    if (!transaction.commit()) {
        SetError(error, database.lastError().text());
        return false;
    }
    return true;
}

}  // namespace

// Deactivation keeps the row, but ReadOwners and ReadOwner with ActiveOnly stop returning it.
bool DeactivateOwner(int code, QString* error) { return SetOwnerActive(code, false, error); }

bool ReactivateOwner(int code, QString* error) { return SetOwnerActive(code, true, error); }

}  // namespace korvel::owners
