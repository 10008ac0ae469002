// korvel-calc: the batch calculator. Reads one JSON object per line on standard input and
// answers one JSON object per line on standard output, in the same order.

#include "CalcProtocol.h"

#include "data/WorkingFolder.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

constexpr const char* kUsage = "Usage: korvel-calc [--refdata FOLDER]\n";

int Usage() {
    std::fprintf(stderr, "%sTry 'korvel-calc --help' for more information.\n", kUsage);
    return 2;
}

int Help() {
    std::printf("%s", kUsage);
    std::printf(
        "Reads one JSON object per line on standard input and answers one JSON object per line\n"
        "on standard output, in the same order. Every input names its operation in \"op\".\n"
        "\n"
        "  --refdata FOLDER  the working folder whose reference sets are read\n"
        "  --version         print the version and exit\n"
        "  --help            print this help and exit\n"
        "\n"
        "Example: echo '{\"op\":\"money\",\"value\":1234.5}' | korvel-calc\n"
        "The operations and their fields: /usr/share/doc/korvel/calc-protocol.md\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--version")) {
            std::printf("korvel-calc %s\n", KORVEL_VERSION);
            return 0;
        }
        if (arguments[i] == QStringLiteral("--help")) {
            return Help();
        }
        if (arguments[i] == QStringLiteral("--refdata") && i + 1 < arguments.size()) {
            korvel::data::WorkingFolder::Use(arguments[++i]);
        } else {
            return Usage();
        }
    }

    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const QByteArray answer =
            korvel::calc::ServeLine(QByteArray(line.data(), static_cast<qsizetype>(line.size())));
        std::cout.write(answer.constData(), answer.size());
        std::cout.put('\n');
        std::cout.flush();
    }
    return std::cin.bad() ? 1 : 0;
}
