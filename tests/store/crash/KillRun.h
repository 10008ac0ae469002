#pragma once

#include <QString>
#include <QStringList>

// The crash-safety run: a child saving sheets and owners through the store code is killed
// (SIGKILL) at random moments; after each kill the two table files must pass PRAGMA
// integrity_check, every row the child reported saved must be there and whole, and every row
// that is there must be whole (no half-written row).
namespace korvel::store::crash {

struct KillRunResult {
    int kills = 0;
    qint64 sheetsReported = 0;
    qint64 ownersReported = 0;
    qint64 rowsChecked = 0;
    double seconds = 0.0;
    QStringList failures;  // empty when every check held
};

// Runs `kills` kills in the working folder `folder` (templates are put in place first). The
// kill comes a random 0..`maxDelayMs` milliseconds after the child's first reported save.
KillRunResult RunKillTest(const QString& folder, int kills, unsigned seed, int maxDelayMs = 150);

}  // namespace korvel::store::crash
