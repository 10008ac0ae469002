#pragma once

#include "data/SqlConnection.h"

#include <QString>

#include <memory>

// The two data modules that live for the whole run and own the access to every table: the
// user's tables (TfiFiles) and the reference tables with the scratch block table (TfiDBFiles).
// Windows never open table files on their own; they ask these modules for a connection, use it
// and let it go.
namespace korvel::data {

class TfiFiles {
public:
    // The sheet store and the owner register as files of the working folder.
    static QString SheetStorePath();
    static QString OwnerRegisterPath();
    // True when the tables are there to be read: the files exist, or the tables live on the
    // office's server (CurrentUserStore()), where they are made on first use.
    static bool SheetStoreExists();
    static bool OwnerRegisterExists();
    // True when the user tables live on the office's database server instead of the files.
    static bool UsesServer();
    // A session on the server holding both user tables (null with `error` when the tables are
    // files, or the server cannot be reached). The openers below return the same on a server.
    static std::unique_ptr<SqlConnection> openUserTables(QString* error = nullptr);

    // Opens the sheet store for reading; null when the file is missing or cannot be opened
    // (`error` says why in the second case).
    std::unique_ptr<SqlConnection> openSheetStoreForReading(QString* error = nullptr) const;
    // Opens the sheet store for writing, first creating it from its template when it is missing.
    std::unique_ptr<SqlConnection> openSheetStoreForWriting(QString* error = nullptr) const;

    std::unique_ptr<SqlConnection> openOwnerRegisterForReading(QString* error = nullptr) const;
    std::unique_ptr<SqlConnection> openOwnerRegisterForWriting(QString* error = nullptr) const;
};

// Connects to the server as the settings window's connection test does: with the password given
// (empty: the one kept in the secret store, else $PGPASSWORD or ~/.pgpass), making the tables on
// first use. False with the reason in `error`.
bool CheckServerConnection(const ServerAddress& server, const QString& password,
                           QString* error = nullptr);

class TfiDBFiles {
public:
    // Prepares the temporary folder and the working copy of the scratch block table: the
    // folder's "TempSqr.db" is reused when present, else copied in from DBCnst16/; without a
    // usable temporary folder the table of DBCnst16/ is used in place.
    TfiDBFiles();

    const QString& temporaryFolder() const { return temporaryFolder_; }
    const QString& scratchBlockTablePath() const { return scratchBlockTablePath_; }

    // Opens the scratch block table (the list of blocks of the street being searched).
    std::unique_ptr<SqlConnection> openScratchBlockTable(QString* error = nullptr) const;

    // Opens a reference table of the working folder read-only ("DBCnst16/Zones.DB");
    // null with `error` when it is missing or unreadable.
    static std::unique_ptr<SqlConnection> openReferenceTable(const QString& relativeName,
                                                             QString* error = nullptr);

private:
    QString temporaryFolder_;
    QString scratchBlockTablePath_;
};

}  // namespace korvel::data
