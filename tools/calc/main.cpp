// korvel-calc: the batch calculator. Reads one JSON object per line on standard input and
// answers one JSON object per line on standard output, in the same order.

#include "CalcProtocol.h"

#include "data/WorkingFolder.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: korvel-calc [--refdata FOLDER] [--home FOLDER]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // --home names the working folder whose user tables are read and written; it is the
        // same folder that --refdata names for the reference sets.
        if ((arguments[i] == QStringLiteral("--refdata") ||
             arguments[i] == QStringLiteral("--home")) &&
            i + 1 < arguments.size()) {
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
