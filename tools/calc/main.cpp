// korvel-calc: the batch calculator. Reads one JSON object per line on standard input and
// answers one JSON object per line on standard output, in the same order. The commands export,
// import and revalue work on a whole working folder instead.

#include "CalcProtocol.h"
#include "UserDataCommands.h"

#include "data/UserStore.h"
#include "data/WorkingFolder.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Shared by Usage, which writes to standard error, and Help, which writes to standard output.
constexpr const char* kUsage =
    "Usage: korvel-calc [--home FOLDER | --refdata FOLDER] [--store STORE]\n"
    "       korvel-calc export [--home FOLDER] [--store STORE]\n"
    "       korvel-calc import [--home FOLDER] [--store STORE] [--replace]\n"
    "       korvel-calc revalue [--home FOLDER] [--store STORE] --date YYYY/MM/DD [--xlsx FILE]\n";

// Status 2 marks a command-line mistake, apart from the status 1 of a failed run.
int Usage() {
    std::fprintf(stderr, "%sTry 'korvel-calc --help' for more information.\n", kUsage);
    return 2;
}

int Help() {
    std::printf("%s", kUsage);
    std::printf(
        "Without a command, reads one JSON object per line on standard input and answers one\n"
        "JSON object per line on standard output, in the same order. Every input names its\n"
        "operation in \"op\".\n"
        "\n"
        "  export            write the owners and stored worksheets as JSON Lines\n"
        "  import            read them back in one transaction (--replace: over existing rows)\n"
        "  revalue           recompute every stored worksheet at a new calculation date\n"
        "  --home FOLDER     the working folder (user tables and reference sets)\n"
        "  --refdata FOLDER  the same, under its older name\n"
        "  --store STORE     where the owners and worksheets live: \"sqlite\" (the working\n"
        "                    folder's files) or postgresql://USER@HOST:PORT/DATABASE; the\n"
        "                    password comes from $PGPASSWORD or ~/.pgpass, never from here.\n"
        "                    Default: the working folder's setting (userstore.ini)\n"
        "  --version         print the version and exit\n"
        "  --help            print this help and exit\n"
        "\n"
        "Example: echo '{\"op\":\"money\",\"value\":1234.5}' | korvel-calc\n"
        "The operations and their fields: /usr/share/doc/korvel/calc-protocol.md\n");
    return 0;
}

int ServeLines() {
    // Unsyncing speeds up the iostreams; this loop writes only through std::cout.
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        // Strips a carriage return, so lines with Windows line endings parse the same as plain
        // ones.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const QByteArray answer =
            korvel::calc::ServeLine(QByteArray(line.data(), static_cast<qsizetype>(line.size())));
        // Each answer is followed by a newline and flushed at once, so a caller waiting on one
        // answer before sending the next line is not left stuck.
        std::cout.write(answer.constData(), answer.size());
        std::cout.put('\n');
        std::cout.flush();
    }
    // End of input gives status 0; only a read error gives 1.
    return std::cin.bad() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Printing draws pages with the toolkit's fonts; the calculator shows no window, so it runs
    // on the window-less platform unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // A platform chosen in the environment is left as it is.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // --version and --help count only as the sole argument; with anything else after them they
    // reach the option loop and end in Usage.
    if (arguments.size() == 2 && arguments[1] == QLatin1String("--version")) {
        std::printf("korvel-calc %s\n", KORVEL_VERSION);
        return 0;
    }
    if (arguments.size() == 2 && arguments[1] == QLatin1String("--help")) {
        return Help();
    }
    qsizetype first = 1;
    QString command;
    // A first argument not starting with '-' is taken as the command, and any word other than the
    // three known ones is a usage error.
    if (arguments.size() > 1 && !arguments[1].startsWith(u'-')) {
        command = arguments[1];
        first = 2;
        if (command != QLatin1String("export") && command != QLatin1String("import") &&
            command != QLatin1String("revalue")) {
            return Usage();
        }
    }
    bool replace = false;
    QString date;
    QString workbook;
    for (qsizetype i = first; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // An option that needs a value but comes last matches no branch below and falls to Usage.
        const bool hasValue = i + 1 < arguments.size();
        // The working folder holds the user tables and the reference sets alike.
        if ((argument == QLatin1String("--home") || argument == QLatin1String("--refdata")) &&
            hasValue) {
            // The pre-increment consumes the option's value, so the loop resumes after it.
            korvel::data::WorkingFolder::Use(arguments[++i]);
        } else if (argument == QLatin1String("--store") && hasValue) {
            const QString store = arguments[++i];
            korvel::data::UserStoreConfig config;
            // "sqlite" keeps the default configuration; any other text must parse as a server
            // address, or the run stops with status 2.
            if (store != QLatin1String("sqlite")) {
                QString error;
                const std::optional<korvel::data::ServerAddress> server =
                    korvel::data::ParseServerAddress(store, &error);
                if (!server) {
                    std::fprintf(stderr, "korvel-calc: %s\n", qPrintable(error));
                    return 2;
                }
                config.engine = korvel::data::StoreEngine::PostgreSQL;
                config.server = *server;
            }
            korvel::data::UseUserStore(config);
        } else if (command == QLatin1String("import") && argument == QLatin1String("--replace")) {
            replace = true;
        } else if (command == QLatin1String("revalue") && argument == QLatin1String("--date") &&
                   hasValue) {
            date = arguments[++i];
        } else if (command == QLatin1String("revalue") && argument == QLatin1String("--xlsx") &&
                   hasValue) {
            workbook = arguments[++i];
        } else {
            return Usage();
        }
    }
    if (command == QLatin1String("export")) {
        return korvel::calc::RunExport();
    }
    if (command == QLatin1String("import")) {
        return korvel::calc::RunImport(replace);
    }
    if (command == QLatin1String("revalue")) {
        // revalue needs --date, while --xlsx stays optional.
        return date.isEmpty() ? Usage() : korvel::calc::RunRevalue(date, workbook);
    }
    // Without a command the line protocol runs.
    return ServeLines();
}
