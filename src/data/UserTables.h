#pragma once

#include <QSqlDatabase>
#include <QString>

// The user's own tables (the sheet store and the owner register), their empty templates in
// ClrData/, and the scratch block table. Names are relative to the working folder.
namespace korvel::data {

inline QString SheetStoreName() { return QStringLiteral("Tables/EntosAS.db"); }
inline QString OwnerRegisterName() { return QStringLiteral("Tables/Contacts.DB"); }
inline QString SheetStoreTemplateName() { return QStringLiteral("ClrData/EntosAS.db"); }
inline QString OwnerRegisterTemplateName() { return QStringLiteral("ClrData/Contacts.DB"); }
inline QString ScratchBlockTableName() { return QStringLiteral("DBCnst16/TempSqr.db"); }
inline QString ScratchBlockFileName() { return QStringLiteral("TempSqr.db"); }

// Size of the Details image that every sheet-store row carries.
inline constexpr int kDetailsImageSize = 3442;

// Table layouts. Each brings an empty database up to the current layout (PRAGMA user_version)
// and returns false with the engine's message on failure.
bool CreateSheetStoreSchema(QSqlDatabase& database, QString* error = nullptr);
bool CreateOwnerRegisterSchema(QSqlDatabase& database, QString* error = nullptr);
bool CreateScratchBlockSchema(QSqlDatabase& database, QString* error = nullptr);

// The owner register and the sheet store in one server database, with the same columns, and
// the one-row table KorvelSchema that keeps the layout's version; created by the first seat that
// uses the database, left as found afterwards. False with the reason when the database cannot be
// brought to the layout (or is of a newer layout than this program knows).
bool CreateServerSchema(QSqlDatabase& database, QString* error = nullptr);

// Creates an empty table file at `filePath` with one of the layouts above; an existing file is
// replaced. Used to make the templates.
bool CreateEmptySheetStore(const QString& filePath, QString* error = nullptr);
bool CreateEmptyOwnerRegister(const QString& filePath, QString* error = nullptr);
bool CreateEmptyScratchBlockTable(const QString& filePath, QString* error = nullptr);

// Copies the empty template of the sheet store (owner register) from ClrData/ into Tables/,
// replacing a file of the same name. Called by a save when the table file is missing.
bool CreateSheetStoreFromTemplate(QString* error = nullptr);
bool CreateOwnerTableFromTemplate(QString* error = nullptr);

// Copies `source` over `target` through a temporary file in the target's folder, so that the
// target is either the old file or a whole copy, never half of one.
bool CopyFileReplacing(const QString& source, const QString& target, QString* error = nullptr);

}  // namespace korvel::data
