// The batch calculator's line reader: any line served as korvel-calc serves a line of its
// input, over the demonstration reference sets. Every line gets one answer: a JSON object on
// one line.

#include "FuzzSupport.h"

#include "CalcProtocol.h"
#include "data/WorkingFolder.h"
#include "refdata/ReferenceBuilder.h"

#include <QJsonDocument>

using namespace korvel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartApplication(argc, argv);
    const QString working = fuzz::ScratchFolder() + QStringLiteral("/work");
    const refdata::BuildResult built =
        refdata::BuildReferenceSets(QStringLiteral(KORVEL_DEMO_REFDATA), working);
    if (!built.ok) {
        std::fprintf(stderr, "demonstration sets: %s\n", qPrintable(built.error));
        std::abort();
    }
    data::WorkingFolder::Use(working);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input is a batch: lines as korvel-calc reads them, a final CR of a line dropped.
    for (QByteArray line : fuzz::Bytes(data, size).split('\n')) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        const QByteArray answer = calc::ServeLine(line);
        KORVEL_FUZZ_CHECK(!answer.contains('\n'));
        QJsonParseError parsed;
        const QJsonDocument document = QJsonDocument::fromJson(answer, &parsed);
        KORVEL_FUZZ_CHECK(parsed.error == QJsonParseError::NoError && document.isObject());
    }
    return 0;
}
