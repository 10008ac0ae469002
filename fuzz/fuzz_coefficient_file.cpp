// The TO/K coefficient file: any text read as the file, then the lookups of both grids at the
// edges of their axes and at points the input chooses.

#include "FuzzSupport.h"

#include "refdata/CoefficientFile.h"

using namespace korvel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartApplication(argc, argv);
    return 0;
}

namespace {

// Reads four bytes from offset as a big-endian unsigned value, counting bytes past the end as
// zero. For example, bytes 00 00 04 D2 give 1234, and a two-byte input AB CD gives 0xABCD0000. The
// cast can turn values with the top bit set into negative ints.
int IntegerAt(const std::uint8_t* data, std::size_t size, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | (offset + i < size ? data[offset + i] : 0u);
    }
    return static_cast<int>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every input goes to the same scratch file name, truncated on each run.
    const QString path = fuzz::WriteScratchFile(QStringLiteral("TOK2002.TXT"), data, size);
    QString error;
    const std::optional<refdata::CoefficientFile> file = refdata::ReadCoefficientFile(path, &error);
    // A rejected file must come with a non-empty error; a rejection with no reason aborts.
    if (!file) {
        KORVEL_FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    const auto& tsao = refdata::TsaoAxis();
    const auto& se = refdata::SeAxis();
    const auto& zonePrice = refdata::ZonePriceAxis();
    // Probes sit below, at, and past each axis's ends, plus one point taken from input bytes 0, 4
    // and 8. Lookup results are discarded, so only crashes or sanitizer reports count.
    const int tsaoProbes[] = {0, 19, tsao.front(), tsao.front() + 1, 1000, tsao.back() - 1,
                              tsao.back(), tsao.back() + 1, 100000, -1,
                              IntegerAt(data, size, 0)};
    const int priceProbes[] = {0, zonePrice.front() - 1, zonePrice.front(), 1234,
                               zonePrice.back(), zonePrice.back() + 1, 1000000, -5,
                               IntegerAt(data, size, 4)};
    const int seProbes[] = {0, se.front(), se.front() + 1, 105, se.back(), se.back() + 1, 100000,
                            -3, IntegerAt(data, size, 8)};
    // Each of the 11 TSAO probes is paired with 9 prices and 9 SE probes, giving 198 lookups per
    // input.
    for (const int t : tsaoProbes) {
        for (const int price : priceProbes) {
            file->toValue(t, price);
        }
        for (const int s : seProbes) {
            file->kValue(t, s);
        }
    }
    return 0;
}
