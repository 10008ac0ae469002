// korvel-refdata: turns a readable reference source into the reference sets the application
// reads (build SRC OUT), or writes a made-up source of full national size (synth OUT).

#include "refdata/ReferenceBuilder.h"
#include "refdata/SyntheticSource.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: korvel-refdata build SOURCE_FOLDER OUTPUT_FOLDER\n"
                 "       korvel-refdata synth OUTPUT_FOLDER\n");
    return 2;
}

void Print(FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", text.toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == QStringLiteral("build")) {
        QElapsedTimer timer;
        timer.start();
        const korvel::refdata::BuildResult result =
            korvel::refdata::BuildReferenceSets(arguments[2], arguments[3]);
        if (!result.ok) {
            Print(stderr, QStringLiteral("Η κατασκευή των δεδομένων αναφοράς σταμάτησε: %1\n"
                                         "Ο φάκελος «%2» δεν άλλαξε. Διορθώστε την πηγή και "
                                         "ξανατρέξτε την εντολή.")
                              .arg(result.error, arguments[3]));
            return 1;
        }
        Print(stdout, QStringLiteral("Γράφτηκαν %1 γραμμές στο «%2» σε %3 ms.")
                          .arg(result.rowCount)
                          .arg(arguments[3])
                          .arg(timer.elapsed()));
        return 0;
    }
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("synth")) {
        QString error;
        if (!korvel::refdata::WriteSyntheticSource(arguments[2], {}, &error)) {
            Print(stderr, error);
            return 1;
        }
        Print(stdout, QStringLiteral("Η συνθετική πηγή γράφτηκε στο «%1».").arg(arguments[2]));
        return 0;
    }
    return Usage();
}
