#pragma once

#include <QString>

// The working folder holds every table and file of the system (Tables/, ClrData/, the dated
// reference sets DBCnst11/, DBCnst16/, DBCnst22/, PDFS/, Upgrade/ and the marker files). Every
// table or file name of the system is a path relative to it.
namespace korvel::data {

class WorkingFolder {
public:
    // $KORVEL_HOME when set, else the user's data folder (~/.local/share/korvel); or the folder
    // chosen with Use() for this run.
    static QString Path();

    // Chooses the working folder for the rest of the run (the batch calculator's --refdata,
    // tests on throw-away folders). An empty path returns to the default.
    static void Use(const QString& path);

    // A relative name of the system ("Tables\EntosAS.db") as a path inside the working folder.
    static QString Resolve(const QString& relativeName);

    // True when the relative name exists inside the working folder.
    static bool Exists(const QString& relativeName);

    // The marker files.
    static QString AutoCheckMarker() { return QStringLiteral("autocheck.ini"); }
    static QString EditorialMarker() { return QStringLiteral("editorial.ini"); }
};

// The folder for working copies of scratch tables: "korvel/KVTemp" under the user's runtime
// folder ($XDG_RUNTIME_DIR, when it is private to the user) or else under the user's cache
// folder; empty when the user has neither. TfiDBFiles makes it private to the user (mode 0700,
// links refused) before it uses it.

QString TemporaryFolderPath();

// Where the application's own shipped data lies: the working-folder files installed on first
// start (templates, demo reference sets). $KORVEL_DATA_DIR when set, else the folder beside the
// executable (../share/korvel); a program inside the build tree falls back to the build tree's
// copy, an installed one never does.
QString ShippedDataPath();

}  // namespace korvel::data
