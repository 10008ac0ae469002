// The reference-source CSV reader: any bytes read as a source table the way the builder reads
// it (encoding, quoting, header, field counts). A refusal must name the file.

#include "FuzzSupport.h"

#include "refdata/ReferenceBuilder.h"

using namespace korvel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteScratchFile(QStringLiteral("DBCnst16/Zones.csv"), data, size);
    const refdata::BuildResult read =
        refdata::ReadSourceTable(fuzz::ScratchFolder(), QStringLiteral("DBCnst16/Zones.csv"));
    if (read.ok) {
        KORVEL_FUZZ_CHECK(read.rowCount >= 0);
    } else {
        KORVEL_FUZZ_CHECK(read.error.contains(QStringLiteral("DBCnst16/Zones.csv")));
    }
    return 0;
}
