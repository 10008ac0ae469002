// korvel-calc: the batch calculator. Reads one JSON object per line on standard input and
// answers one JSON object per line on standard output, in the same order.

#include "CalcProtocol.h"

#include "data/WorkingFolder.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: korvel-calc [--refdata FOLDER]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Printing draws pages with the toolkit's fonts; the calculator shows no window, so it runs
    // on the window-less platform unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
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
