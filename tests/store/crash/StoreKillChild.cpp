// The child of the crash-safety run: saves sheets and owners in a loop through the store code
// of the working folder given with --home, and after each save that returned reports it on
// standard output ("S run i aa" or "O run i code"), until it is killed.

#include "KillRecords.h"

#include "data/WorkingFolder.h"
#include "owners/OwnerRegister.h"
#include "sheets/SheetStore.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// One write per line, so a line is either whole on the pipe or not there at all.
void Report(const QByteArray& line) {
    const QByteArray text = line + '\n';
    if (::write(STDOUT_FILENO, text.constData(), static_cast<size_t>(text.size())) < 0) {
        std::_Exit(3);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5 || arguments[1] != QLatin1String("--home") ||
        arguments[3] != QLatin1String("--run")) {
        std::fprintf(stderr, "usage: store_kill_child --home FOLDER --run N\n");
        return 2;
    }
    korvel::data::WorkingFolder::Use(arguments[2]);
    const int run = arguments[4].toInt();
    for (int i = 0;; ++i) {
        const korvel::sheets::SheetRecord record = korvel::store::crash::KillSheet(run, i);
        int aa = 0;
        QString error;
        if (korvel::sheets::SaveSheet(record, record.entType, &aa, &error) !=
            korvel::sheets::SheetWrite::Written) {
            std::fprintf(stderr, "%s\n", error.toUtf8().constData());
            return 1;
        }
        Report(QStringLiteral("S %1 %2 %3").arg(run).arg(i).arg(aa).toLatin1());
        if (i % 3 == 0) {
            const korvel::owners::OwnerSaveOutcome saved =
                korvel::owners::SaveOwner(korvel::store::crash::KillOwner(run, i));
            if (saved.result != korvel::owners::OwnerSaveResult::Saved) {
                std::fprintf(stderr, "%s\n", saved.storageError.toUtf8().constData());
                return 1;
            }
            Report(QStringLiteral("O %1 %2 %3").arg(run).arg(i).arg(saved.code).toLatin1());
        }
    }
}
