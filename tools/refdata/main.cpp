// korvel-refdata: turns a readable reference source into the reference sets the application
// reads (build SRC OUT), or writes a made-up source of full national size (synth OUT).

#include "refdata/ReferenceBuilder.h"
#include "refdata/SyntheticSource.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// Entry point of korvel-refdata: main looks at the argument count and the first word, then runs
// build, which validates a source folder and writes reference sets, or synth, which writes a
// made-up source. --version and --help print to stdout and exit 0. A refused source or a failed
// synth prints the error to stderr and exits 1. Any other command line prints the usage to stderr
// and exits 2.
constexpr const char* kUsage =
    "Usage: korvel-refdata build SOURCE_FOLDER OUTPUT_FOLDER\n"
    "       korvel-refdata synth OUTPUT_FOLDER\n";

int Usage() {
    // The usage text goes to stderr with exit 2, matching the exit status the help text gives for
    // a wrong command line.
    std::fprintf(stderr, "%sTry 'korvel-refdata --help' for more information.\n", kUsage);
    return 2;
}

int Help() {
    std::printf("%s", kUsage);
    std::printf(
        "Builds the reference sets of objective property values from a readable source.\n"
        "\n"
        "  build    validate SOURCE_FOLDER and build its sets into OUTPUT_FOLDER (normally a\n"
        "           working folder); on any error the file, line and reason are printed and\n"
        "           OUTPUT_FOLDER is left as it was\n"
        "  synth    write a made-up source of national size into OUTPUT_FOLDER\n"
        "  --version  print the version and exit\n"
        "  --help     print this help and exit\n"
        "\n"
        "Exit status: 0 on success, 1 when the source is refused, 2 for a wrong command line.\n");
    return 0;
}

void Print(FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", text.toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // --version and --help are matched only as the sole argument, so combining either with other
    // words falls through to the usage.
    if (arguments.size() == 2 && arguments[1] == QStringLiteral("--version")) {
        std::printf("korvel-refdata %s\n", KORVEL_VERSION);
        return 0;
    }
    if (arguments.size() == 2 && arguments[1] == QStringLiteral("--help")) {
        return Help();
    }
    if (arguments.size() == 4 && arguments[1] == QStringLiteral("build")) {
        QElapsedTimer timer;
        // The timer covers only BuildReferenceSets, so the milliseconds printed are the build's
        // own time.
        timer.start();
        const korvel::refdata::BuildResult result =
            korvel::refdata::BuildReferenceSets(arguments[2], arguments[3]);
        if (!result.ok) {
            // The error message names the output folder as unchanged and asks the user to correct
            // the source and run the command again.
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
        // The empty braces pass a default-constructed second argument to WriteSyntheticSource; any
        // failure text it sets is printed as it stands.
        if (!korvel::refdata::WriteSyntheticSource(arguments[2], {}, &error)) {
            Print(stderr, error);
            return 1;
        }
        Print(stdout, QStringLiteral("Η συνθετική πηγή γράφτηκε στο «%1».").arg(arguments[2]));
        return 0;
    }
    return Usage();
}
