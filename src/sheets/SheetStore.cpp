#include "sheets/SheetStore.h"

#include "common/Dates.h"
#include "data/DataModules.h"
#include "data/SqlConnection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace korvel::sheets {
namespace {

void SetError(QString* error, const QString& text) {
    if (error != nullptr) {
        *error = text;
    }
}

void BindRowValues(QSqlQuery& query, int entType, const SheetRecord& record) {
    const DetailsImage& image = record.details;
    query.bindValue(QStringLiteral(":EntType"), entType);
    query.bindValue(QStringLiteral(":EntypoDescr"), record.entypoDescr.left(50));
    query.bindValue(QStringLiteral(":IdioktitisAFM"), image.ownerAfm());
    query.bindValue(QStringLiteral(":IdioktitisName"), image.ownerSurname());
    query.bindValue(QStringLiteral(":AntikeimenikiAxia"), image.result(0));
    query.bindValue(QStringLiteral(":ForologiteaAxiaEnfia"), image.result(1));
    query.bindValue(QStringLiteral(":KyriosForosEnfia"), image.result(2));
    query.bindValue(QStringLiteral(":CalcDate"), SwapDateOrder(image.calcDate()));
    query.bindValue(QStringLiteral(":Details"), image.toByteArray());
}

// Refreshes the owner block from the register when the register has the owner's code.
void RefreshOwner(SheetRecord& record) {
    const int code = record.details.ownerCode();
    if (code <= 0 || !data::TfiFiles::OwnerRegisterExists()) {
        return;
    }
    const auto registerConnection = data::TfiFiles().openOwnerRegisterForReading();
    if (!registerConnection) {
        return;
    }
    QSqlQuery query(registerConnection->database());
    query.prepare(QStringLiteral("SELECT * FROM Contacts WHERE Code = :code"));
    query.bindValue(QStringLiteral(":code"), code);
    if (query.exec() && query.next()) {
        RefreshOwnerFromRegister(query.record(), record.details);
    }
}

}  // namespace

SheetWrite WriteSheetRow(QSqlDatabase& store, int entType, const SheetRecord& record, int* aa,
                         QString* error) {
    QSqlQuery query(store);
    const bool isNew = *aa == 0;
    if (isNew) {
        query.prepare(QStringLiteral(
            "INSERT INTO EntosAS (EntType, EntypoDescr, IdioktitisAFM, IdioktitisName,"
            " AntikeimenikiAxia, ForologiteaAxiaEnfia, KyriosForosEnfia, CalcDate, Details)"
            " VALUES (:EntType, :EntypoDescr, :IdioktitisAFM, :IdioktitisName,"
            " :AntikeimenikiAxia, :ForologiteaAxiaEnfia, :KyriosForosEnfia, :CalcDate, :Details)"));
    } else {
        query.prepare(QStringLiteral(
            "UPDATE EntosAS SET EntType = :EntType, EntypoDescr = :EntypoDescr,"
            " IdioktitisAFM = :IdioktitisAFM, IdioktitisName = :IdioktitisName,"
            " AntikeimenikiAxia = :AntikeimenikiAxia,"
            " ForologiteaAxiaEnfia = :ForologiteaAxiaEnfia, KyriosForosEnfia = :KyriosForosEnfia,"
            " CalcDate = :CalcDate, Details = :Details WHERE AA = :AA"));
        query.bindValue(QStringLiteral(":AA"), *aa);
    }
    BindRowValues(query, entType, record);
    if (!query.exec()) {
        SetError(error, query.lastError().text());
        return SheetWrite::Failed;
    }
    if (isNew) {
        *aa = query.lastInsertId().toInt();
        return SheetWrite::Written;
    }
    return query.numRowsAffected() > 0 ? SheetWrite::Written : SheetWrite::RowMissing;
}

SheetWrite SaveSheet(const SheetRecord& record, int entType, int* aa, QString* error) {
    const auto store = data::TfiFiles().openSheetStoreForWriting(error);
    if (!store) {
        return SheetWrite::Failed;
    }
    data::TransactionGuard transaction(store->database());
    if (!transaction.started()) {
        SetError(error, store->database().lastError().text());
        return SheetWrite::Failed;
    }
    int rowNumber = *aa;
    const SheetWrite outcome = WriteSheetRow(store->database(), entType, record, &rowNumber, error);
    if (outcome != SheetWrite::Written) {
        return outcome;
    }
    if (!transaction.commit()) {
        SetError(error, store->database().lastError().text());
        return SheetWrite::Failed;
    }
    *aa = rowNumber;
    return SheetWrite::Written;
}

void ReadSheetRow(const QSqlRecord& row, SheetRecord& record) {
    record.entType = row.value(QStringLiteral("EntType")).toInt();
    record.aa = row.value(QStringLiteral("AA")).toInt();
    record.entypoDescr = row.value(QStringLiteral("EntypoDescr")).toString().left(50);
    record.details.assign(row.value(QStringLiteral("Details")).toByteArray());
    RefreshOwner(record);
}

bool LoadSheet(int aa, SheetRecord& record, QString* error) {
    const auto store = data::TfiFiles().openSheetStoreForReading(error);
    if (!store) {
        return false;
    }
    QSqlQuery query(store->database());
    query.prepare(QStringLiteral("SELECT * FROM EntosAS WHERE AA = :AA"));
    query.bindValue(QStringLiteral(":AA"), aa);
    if (!query.exec()) {
        SetError(error, query.lastError().text());
        return false;
    }
    if (!query.next()) {
        return false;
    }
    ReadSheetRow(query.record(), record);
    return true;
}

bool DescriptionInUse(const QString& description, QString* error) {
    const auto store = data::TfiFiles().openSheetStoreForReading(error);
    if (!store) {
        return false;
    }
    QSqlQuery query(store->database());
    query.prepare(QStringLiteral("SELECT 1 FROM EntosAS WHERE EntypoDescr = :descr LIMIT 1"));
    query.bindValue(QStringLiteral(":descr"), description);
    if (!query.exec()) {
        SetError(error, query.lastError().text());
        return false;
    }
    return query.next();
}

void RefreshOwnerFromRegister(const QSqlRecord& owner, DetailsImage& image) {
    const auto text = [&owner](const char* column) {
        return owner.value(QString::fromLatin1(column)).toString();
    };
    const QChar blank = u' ';
    image.setInt32(details::kOwnerCode, owner.value(QStringLiteral("Code")).toInt());
    image.setText(details::kOwnerSurname, 40, text("BigName"));
    image.setText(details::kOwnerFirstName, 15, text("Name"));
    image.setText(details::kOwnerFatherName, 15, text("FName"));
    image.setText(details::kOwnerAfm, 12, text("AFM"));
    image.setText(details::kOwnerAddress, 40, text("HOdos") + blank + text("HNum"));
    image.setText(details::kOwnerCity, 40,
                  text("HDimos") + blank + text("HDimDiam") + blank + text("HZip"));
}

}  // namespace korvel::sheets
