/*
 * A crash-safety harness around saving. It starts a child process that saves sheets and owners
 * into folder, and kills it a random time after its first output. After each kill it checks both
 * SQLite files with integrity_check. It then checks every new row against the record KillSheet or
 * KillOwner rebuilds from that row's description or tax number, and confirms that each row the
 * child reported saved is there. lastAA and lastCode carry over between rounds, so each round
 * checks only rows added since the last one. A final pass checks all rows from the start. The seed
 * fixes the sequence of kill delays, so a failing run can be repeated.
 */
#include "KillRun.h"

#include "KillRecords.h"

#include "common/Dates.h"
#include "data/SqlConnection.h"
#include "data/UserTables.h"
#include "data/WorkingFolder.h"
#include "store/StoredSheets.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <map>
#include <random>
#include <set>

namespace korvel::store::crash {
namespace {

QString IntegrityOf(const QString& path) {
    // A file not yet created counts as sound, since nothing has been written to it.
    if (!QFile::exists(path)) {
        return QStringLiteral("ok");
    }
    // As the next user of the file opens it: a writing connection, which rolls back what the
    // killed save left half done.
    data::SqlConnection connection(path, data::SqlConnection::Mode::ReadWrite);
    QSqlQuery query(connection.database());
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next()) {
        return QStringLiteral("integrity_check could not run on %1").arg(path);
    }
    // The first row of integrity_check is "ok" for a sound SQLite database; otherwise the first
    // problem found is returned.
    return query.value(0).toString();
}

// Checks the sheet rows with AA above `*lastAA` against the rows the child would have written;
// every AA in `reported` must be among them. Moves `*lastAA` on.
void CheckSheets(const QString& path, int* lastAA, const std::set<int>& reported,
                 KillRunResult& result) {
    if (!QFile::exists(path)) {
        // A missing store is acceptable only when the child reported no sheet saved.
        if (!reported.empty()) {
            result.failures.append(QStringLiteral("sheets reported but no store"));
        }
        return;
    }
    // Recovers run and i from the description KillSheetDescription writes; for example, "Φύλλο
    // 3-7" rebuilds KillSheet(3, 7).
    const QRegularExpression pattern(QStringLiteral("^Φύλλο (\\d+)-(\\d+)$"));
    data::SqlConnection connection(path, data::SqlConnection::Mode::ReadOnly);
    QSqlQuery query(connection.database());
    query.prepare(QStringLiteral(
        "SELECT EntType, AA, EntypoDescr, IdioktitisAFM, IdioktitisName, AntikeimenikiAxia,"
        " ForologiteaAxiaEnfia, KyriosForosEnfia, CalcDate, Details FROM EntosAS WHERE AA > ?"
        " ORDER BY AA"));
    query.addBindValue(*lastAA);
    if (!query.exec()) {
        result.failures.append(QStringLiteral("sheet store cannot be read"));
        return;
    }
    std::set<int> found;
    while (query.next()) {
        ++result.rowsChecked;
        const int aa = query.value(1).toInt();
        found.insert(aa);
        *lastAA = std::max(*lastAA, aa);
        const QRegularExpressionMatch match = pattern.match(query.value(2).toString());
        if (!match.hasMatch()) {
            result.failures.append(QStringLiteral("sheet %1 has a damaged description").arg(aa));
            continue;
        }
        const sheets::SheetRecord expected =
            KillSheet(match.captured(1).toInt(), match.captured(2).toInt());
        // Listed in the SELECT's column order. The date is compared after SwapDateOrder, and
        // Details is compared as the record's bytes.
        const QVariantList want = {expected.entType,
                                   aa,
                                   expected.entypoDescr,
                                   expected.details.ownerAfm(),
                                   expected.details.ownerSurname(),
                                   expected.details.result(0),
                                   expected.details.result(1),
                                   expected.details.result(2),
                                   SwapDateOrder(expected.details.calcDate()),
                                   expected.details.toByteArray()};
        for (int column = 0; column < want.size(); ++column) {
            // Only the first mismatching column of a row is reported.
            if (query.value(column) != want[column]) {
                result.failures.append(
                    QStringLiteral("sheet %1 is not whole (column %2)").arg(aa).arg(column));
                break;
            }
        }
    }
    // found holds only rows above the old lastAA, so a reported AA at or below it would be counted
    // as missing.
    for (const int aa : reported) {
        if (found.count(aa) == 0) {
            result.failures.append(QStringLiteral("sheet %1 was reported saved but is missing").arg(aa));
        }
    }
}

void CheckOwners(const QString& path, int* lastCode, const std::map<int, QString>& reported,
                 KillRunResult& result) {
    if (!QFile::exists(path)) {
        if (!reported.empty()) {
            result.failures.append(QStringLiteral("owners reported but no register"));
        }
        return;
    }
    const QRegularExpression pattern(QStringLiteral("^K(\\d+)-(\\d+)$"));
    data::SqlConnection connection(path, data::SqlConnection::Mode::ReadOnly);
    QSqlQuery query(connection.database());
    query.prepare(QStringLiteral(
        "SELECT Code, AFM, BigName, HOdos, IsActive FROM Contacts WHERE Code > ? ORDER BY Code"));
    query.addBindValue(*lastCode);
    if (!query.exec()) {
        result.failures.append(QStringLiteral("owner register cannot be read"));
        return;
    }
    std::map<int, QString> found;
    while (query.next()) {
        ++result.rowsChecked;
        const int code = query.value(0).toInt();
        *lastCode = std::max(*lastCode, code);
        const QString afm = query.value(1).toString();
        found[code] = afm;
        const QRegularExpressionMatch match = pattern.match(afm);
        // Built even when the pattern fails; that row is then reported by the hasMatch test
        // regardless of the other columns.
        const owners::OwnerRecord expected =
            KillOwner(match.captured(1).toInt(), match.captured(2).toInt());
        if (!match.hasMatch() || query.value(2).toString() != expected.bigName ||
            query.value(3).toString() != expected.hOdos || query.value(4).toInt() != 1) {
            result.failures.append(QStringLiteral("owner %1 is not whole").arg(code));
        }
    }
    for (const auto& [code, afm] : reported) {
        const auto it = found.find(code);
        // A reported owner must be present under its code with the same AFM that KillOwner
        // rebuilds.
        if (it == found.end() || it->second != afm) {
            result.failures.append(
                QStringLiteral("owner %1 was reported saved but is missing").arg(code));
        }
    }
}

}  // namespace

KillRunResult RunKillTest(const QString& folder, int kills, unsigned seed, int maxDelayMs) {
    KillRunResult result;
    QElapsedTimer clock;
    clock.start();
    QString error;
    // The templates are made first; if either cannot be made, its error is the only failure and no
    // child runs.
    if (!data::CreateEmptySheetStore(folder + u'/' + data::SheetStoreTemplateName(), &error) ||
        !data::CreateEmptyOwnerRegister(folder + u'/' + data::OwnerRegisterTemplateName(),
                                        &error)) {
        result.failures.append(error);
        return result;
    }
    const QString storePath = folder + u'/' + data::SheetStoreName();
    const QString registerPath = folder + u'/' + data::OwnerRegisterName();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, maxDelayMs);
    int lastAA = 0;
    int lastCode = 0;
    // Rounds stop after the first one that records any failure, so failures from later kills do
    // not pile up.
    for (int run = 0; run < kills && result.failures.isEmpty(); ++run) {
        QProcess child;
        // The child gets the folder as its home and the round number, which goes into every
        // description and tax number it saves.
        child.start(QStringLiteral(KORVEL_STORE_KILL_CHILD),
                    {QStringLiteral("--home"), folder, QStringLiteral("--run"),
                     QString::number(run)});
        if (!child.waitForStarted(30000)) {
            result.failures.append(QStringLiteral("the child does not start"));
            break;
        }
        // The kill lands while the child is saving: a random moment after its first save.
        if (!child.waitForReadyRead(60000)) {
            // Waits up to 60 s for the child's first output; with none, its stderr goes into the
            // failure.
            result.failures.append(QStringLiteral("the child saves nothing: %1")
                                       .arg(QString::fromUtf8(child.readAllStandardError())));
            break;
        }
        // uniform_int_distribution is inclusive, so the delay runs from 0 to maxDelayMs ms.
        QThread::msleep(static_cast<unsigned long>(delay(random)));
        // The child is killed outright, with no chance to finish or tidy up the save in progress.
        child.kill();
        child.waitForFinished(30000);
        ++result.kills;

        std::set<int> sheetsSaved;
        std::map<int, QString> ownersSaved;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            // Only lines of exactly four space-separated fields count. For "S" the fourth field is
            // the AA. For "O" the second and third fields are run and i, and the fourth is the
            // code.
            if (parts.size() != 4) {
                continue;
            }
            if (parts[0] == "S") {
                sheetsSaved.insert(parts[3].toInt());
            } else if (parts[0] == "O") {
                ownersSaved[parts[3].toInt()] =
                    KillOwner(parts[1].toInt(), parts[2].toInt()).afm;
            }
        }
        result.sheetsReported += static_cast<qint64>(sheetsSaved.size());
        result.ownersReported += static_cast<qint64>(ownersSaved.size());

        // The lists read the store read-only; a killed save must not keep them from it.
        if (run % 2 == 0 && QFile::exists(storePath)) {
            const QString previous = data::WorkingFolder::Path();
            data::WorkingFolder::Use(folder);
            QString listError;
            ListStoredSheets(0, QString(), &listError);
            data::WorkingFolder::Use(previous);
            if (!listError.isEmpty()) {
                result.failures.append(
                    QStringLiteral("kill %1: the store cannot be listed: %2").arg(run).arg(listError));
            }
        }
        // Both files are opened for writing here, as the next user would open them, before the
        // rows are read.
        for (const QString& path : {storePath, registerPath}) {
            const QString integrity = IntegrityOf(path);
            if (integrity != QLatin1String("ok")) {
                result.failures.append(
                    QStringLiteral("kill %1: %2: %3").arg(run).arg(path, integrity));
            }
        }
        CheckSheets(storePath, &lastAA, sheetsSaved, result);
        CheckOwners(registerPath, &lastCode, ownersSaved, result);
    }
    // Last, every row of both tables once more.
    int fromStart = 0;
    CheckSheets(storePath, &fromStart, {}, result);
    fromStart = 0;
    CheckOwners(registerPath, &fromStart, {}, result);
    result.seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    return result;
}

}  // namespace korvel::store::crash
