/*
 * Writes a deterministic made-up reference source into a folder, with every value derived from
 * loop indices and no randomness. WriteSyntheticSource first lays out the municipalities (area
 * code, program code, sizes, first zone code). It then writes both sets' area lists, the zone and
 * ΣΑΟ files, a street and block file pair per municipality, the coefficient file from
 * SmoothCoefficientFileText, and the special-ΣΟ rules. CSV output goes through CsvFile, whose
 * close result decides whether a failure is reported.
 */
#include "refdata/SyntheticSource.h"

#include "refdata/CoefficientFile.h"
#include "refdata/ReferenceSchema.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace korvel::refdata {
namespace {

// There are eight zone names, and that count is also the number of zone codes each municipality
// reserves.
const QStringList& Letters() {
    static const QStringList letters{
        QStringLiteral("Α"), QStringLiteral("Β"), QStringLiteral("Γ"), QStringLiteral("Δ"),
        QStringLiteral("Ε"), QStringLiteral("ΣΤ"), QStringLiteral("Ζ"), QStringLiteral("Η")};
    return letters;
}

const QStringList& SaoDesignations() {
    static const QStringList designations{QStringLiteral("XII"), QStringLiteral("XVIII"),
                                          QStringLiteral("XXIV"), QStringLiteral("XXXII")};
    return designations;
}

const QStringList& StreetWords() {
    static const QStringList words{
        QStringLiteral("ΑΘΗΝΑΣ"),     QStringLiteral("ΕΡΜΟΥ"),       QStringLiteral("ΠΑΤΗΣΙΩΝ"),
        QStringLiteral("ΣΤΑΔΙΟΥ"),    QStringLiteral("ΑΚΑΔΗΜΙΑΣ"),   QStringLiteral("ΙΠΠΟΚΡΑΤΟΥΣ"),
        QStringLiteral("ΘΗΣΕΩΣ"),     QStringLiteral("ΚΟΡΑΗ"),       QStringLiteral("ΜΑΡΝΗ"),
        QStringLiteral("ΑΓ. ΝΙΚΟΛΑΟΥ"), QStringLiteral("ΕΛΕΥΘΕΡΙΑΣ"), QStringLiteral("ΚΑΝΑΡΗ")};
    return words;
}

// Writes CSV lines; fields here never need quoting except names with commas, which we avoid.
class CsvFile {
public:
    // Opens with truncation and queues the header at once. A failed open only leaves ok_ false, so
    // later lines are buffered and dropped, and close reports false.
    CsvFile(const QString& path, const QString& header) : file_(path) {
        ok_ = file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
        line(header);
    }
    void line(const QString& text) {
        buffer_ += text.toUtf8();
        buffer_ += '\n';
        // Output is written in chunks of just over 1 MiB. Whatever remains is written only by
        // close, so close must be called to get the tail onto disk.
        if (buffer_.size() > (1 << 20)) {
            flush();
        }
    }
    bool close() {
        flush();
        file_.close();
        return ok_;
    }

private:
    // A short or failed write clears ok_ for good, and the buffer is cleared either way.
    void flush() {
        if (ok_ && file_.write(buffer_) != buffer_.size()) {
            ok_ = false;
        }
        buffer_.clear();
    }
    QFile file_;
    QByteArray buffer_;
    bool ok_ = false;
};

QString Row(std::initializer_list<QString> fields) { return QStringList(fields).join(u','); }
QString N(long long value) { return QString::number(value); }

struct Municipality {
    int areaCode = 0;
    int programCode = 0;
    int blocks = 0;
    int streets = 0;
    int firstZoneCode = 0;
};

}  // namespace

QByteArray SmoothCoefficientFileText() {
    QByteArray text = "{BEGIN TO}\n";
    for (const int price : ZonePriceAxis()) {
        for (const int tsao : TsaoAxis()) {
            // Rows follow ZonePriceAxis and columns TsaoAxis. For example, price 1000 and Τ.Σ.Α.Ο.
            // 1000 give 1 × (0.25 + 0.1) + 0.02 = 0.370, right-justified to kToCellWidth.
            const double value = tsao / 1000.0 * (0.25 + 0.0001 * price) + 0.002 * price / 100.0;
            text += QByteArray::number(value, 'f', 3).rightJustified(kToCellWidth, ' ');
        }
        text += '\n';
    }
    text += "{END TO}\n{BEGIN K}\n";
    for (const int se : SeAxis()) {
        for (const int tsao : TsaoAxis()) {
            const double value = 1.0 + 0.06 * (se - 100) / 100.0 + 0.01 * tsao / 1000.0;
            // For ΣΕ 100 and Τ.Σ.Α.Ο. 1000 the value is 1.0 + 0 + 0.01 = 1.01. leftJustified pads
            // with trailing zeros up to kKCellDigits and never shortens.
            text += QByteArray::number(value, 'f', 2).leftJustified(kKCellDigits, '0');
            text += ' ';
        }
        text += '\n';
    }
    text += "{END K}\n";
    return text;
}

bool WriteSyntheticSource(const QString& folder, const SyntheticSize& size, QString* error) {
    // Returns false so that call sites can return fail(...) directly. The message names the path
    // or file that could not be written.
    const auto fail = [&](const QString& what) {
        if (error != nullptr) {
            *error = QStringLiteral("Δεν ήταν δυνατή η εγγραφή του «%1».").arg(what);
        }
        return false;
    };
    const QString set16 = folder + u'/' + schema::Set2016Folder();
    const QString set22 = folder + u'/' + schema::Set2022Folder();
    const QString rules = folder + u'/' + schema::RulesFolder();
    for (const QString& path : {set16, set22, rules}) {
        if (!QDir().mkpath(path)) {
            return fail(path);
        }
    }

    // Municipalities: the large city first, then towns spread over the area codes.
    std::vector<Municipality> municipalities;
    int zoneCode = 1;
    // Areas per municipality, at least 1; the defaults give 15000 / 1000 = 15.
    const int step = std::max(1, size.areaCount / std::max(1, size.municipalityCount));
    for (int i = 0; i < size.municipalityCount; ++i) {
        Municipality municipality;
        // With step 15 the towns get area codes 16, 31, … 14986, each being the first area its
        // municipality owns below.
        municipality.areaCode = i == 0 ? kSyntheticCityAreaCode : 1 + i * step;
        municipality.programCode = i + 1;
        municipality.blocks = i == 0 ? size.cityBlockCount : size.townBlockCount;
        municipality.streets = i == 0 ? size.cityStreetCount : size.townStreetCount;
        municipality.firstZoneCode = zoneCode;
        // Zone codes are reserved in runs of eight, so municipality i's zones start at 1 + 8i and
        // never collide.
        zoneCode += static_cast<int>(Letters().size());
        municipalities.push_back(municipality);
    }

    // Areas of both sets.
    {
        CsvFile dimoi16(set16 + QStringLiteral("/Dimoi.csv"),
                        QStringLiteral("ASCode,Periferia,PerEnotita,Dimos,DimEnotita,Oikismos,"
                                       "ProgramCode"));
        CsvFile dimoi22(set22 + QStringLiteral("/Dimoi.csv"),
                        QStringLiteral("ASCode,Periferia,PerEnotita,Dimos,DimEnotita,Oikismos,"
                                       "ProgramCode,KalPeriferia,KalPerEnotita,KalDimos,"
                                       "KalKoinotita,KalDimEnotita,KalOikismos"));
        for (int area = 1; area <= size.areaCount; ++area) {
            // Areas are shared out in runs of step, so with step 15 area 16 belongs to
            // municipality 1. The last municipality also takes any areas past municipalityCount ×
            // step.
            const int owner = std::min(size.municipalityCount - 1, (area - 1) / step);
            const QString region = QStringLiteral("ΠΕΡΙΦΕΡΕΙΑ %1").arg(owner % 13 + 1);
            const QString unit = QStringLiteral("ΠΕΡ. ΕΝΟΤΗΤΑ %1").arg(owner % 74 + 1);
            const QString town = QStringLiteral("ΔΗΜΟΣ %1").arg(owner + 1);
            const QString community = QStringLiteral("ΚΟΙΝΟΤΗΤΑ %1").arg(area);
            const QString settlement = QStringLiteral("ΟΙΚΙΣΜΟΣ %1").arg(area);
            const QString program = N(owner + 1);
            dimoi16.line(Row({N(area), region, unit, town, community, settlement, program}));
            // The 2022 list repeats the same names in its extra columns, with the community name
            // in two of them.
            dimoi22.line(Row({N(area), region, unit, town, community, settlement, program, region,
                              unit, town, community, community, settlement}));
        }
        if (!dimoi16.close() || !dimoi22.close()) {
            return fail(QStringLiteral("Dimoi.csv"));
        }
    }

    // Zones and ΣΑΟ rows of every municipality's area code; the 2018 and 2022 prices are higher.
    const QString zoneHeader = QStringLiteral("DimCode,Zone,Code,Linear,ZonePrice,ZSE,ZSO,TSO");
    const QString saoHeader = QStringLiteral("DimCode,SAO,Code,SAOPrice");
    const struct {
        QString path;
        int priceStep;
    } zoneFiles[] = {{set16 + QStringLiteral("/Zones.csv"), 0},
                     {set16 + QStringLiteral("/Zones_2018.csv"), 50},
                     {set22 + QStringLiteral("/Zones.csv"), 100}};
    for (const auto& zoneFile : zoneFiles) {
        CsvFile zones(zoneFile.path, zoneHeader);
        for (const Municipality& municipality : municipalities) {
            for (qsizetype z = 0; z < Letters().size(); ++z) {
                // For example, the city (area code 1) zone Α costs 600 + 0 + 25 = 625 in the 2016
                // file, 675 in 2018 and 725 in 2022. The highest possible price is 600 + 1050 +
                // 975 + 100 = 2725.
                const int price = 600 + static_cast<int>(z) * 150 +
                                  (municipality.areaCode % 40) * 25 + zoneFile.priceStep;
                zones.line(Row({N(municipality.areaCode), Letters().at(z),
                                N(municipality.firstZoneCode + z), z == 7 ? QStringLiteral("Ν") : QString(),
                                N(price), N(100 + z * 5), N(z == 6 ? 0 : 70 + z * 10), N(0)}));
            }
        }
        if (!zones.close()) {
            return fail(zoneFile.path);
        }
    }
    for (const QString& path : {set16 + QStringLiteral("/TSAO.csv"), set22 + QStringLiteral("/TSAO.csv")}) {
        CsvFile sao(path, saoHeader);
        for (const Municipality& municipality : municipalities) {
            for (qsizetype s = 0; s < SaoDesignations().size(); ++s) {
                // ΣΑΟ codes 1 to 4 with prices 40, 100, 160 and 220 repeat in every municipality,
                // so a code alone matches rows of many municipalities.
                sao.line(Row({N(municipality.areaCode), SaoDesignations().at(s), N(s + 1),
                              N(40 + s * 60)}));
            }
        }
        if (!sao.close()) {
            return fail(path);
        }
    }

    // Streets and blocks of every municipality: a grid of streets, each block bounded by four.
    for (const Municipality& municipality : municipalities) {
        const QString path =
            set16 + u'/' + schema::MunicipalityFolderName(municipality.programCode);
        if (!QDir().mkpath(path)) {
            return fail(path);
        }
        CsvFile streets(path + QStringLiteral("/Dromoi.csv"), QStringLiteral("F1,F2,F3"));
        for (int street = 1; street <= municipality.streets; ++street) {
            // Names cycle through the twelve words, so street 13 takes the word at index 1.
            const QString word = StreetWords().at(street % StreetWords().size());
            streets.line(Row({N(municipality.areaCode),
                              QStringLiteral("%1 %2").arg(word).arg(street), N(street)}));
        }
        QStringList blockHeader;
        for (int field = 1; field <= schema::kBlockFieldCount; ++field) {
            blockHeader.append(QStringLiteral("F%1").arg(field));
        }
        CsvFile blocks(path + QStringLiteral("/DBSqr.csv"), blockHeader.join(u','));
        // Streets 1 to half serve as across roads and half+1 to streets as along roads. With 24
        // streets, across covers 1–12 and along covers 13–24, so every referenced street exists.
        // The along modulus needs streets − half − 1 to be positive, which means at least four
        // streets.
        const int half = std::max(2, municipality.streets / 2);
        for (int block = 1; block <= municipality.blocks; ++block) {
            const int across = (block - 1) % (half - 1) + 1;
            const int along = half + ((block - 1) / (half - 1)) % (municipality.streets - half - 1) + 1;
            // Block 1 of the city (8000 streets, half 4000) gets roads 1, 4001, 2 and 4002. The
            // last two of the six sides are always empty.
            const int roads[6] = {across, along, across + 1, along + 1, 0, 0};
            QStringList fields{N(municipality.areaCode), N(block)};
            for (const int road : roads) {
                fields.append(N(road));
            }
            const int zoneBase = municipality.firstZoneCode;
            // Offsets are taken modulo 6, so blocks use only the first six zone codes of their
            // municipality. Sides without a road get 0 in every per-side group.
            fields.append(N(zoneBase + block % 6));
            for (int side = 0; side < 6; ++side) {
                fields.append(N(roads[side] == 0 ? 0 : zoneBase + (block + side) % 6));
            }
            for (int side = 0; side < 6; ++side) {
                fields.append(N(roads[side] == 0 || (block + side) % 3 != 0 ? 0 : 105 + side * 5));
            }
            for (int side = 0; side < 6; ++side) {
                fields.append(N(roads[side] == 0 ? 0 : 1 + (block + side) % 4));
            }
            for (int side = 0; side < 6; ++side) {
                fields.append(N(roads[side] == 0 || block % 5 != 0 ? 0 : 1 + (block + side + 1) % 4));
            }
            // Each row holds 2 + 6 + 1 + 4 × 6 = 33 values.
            blocks.line(fields.join(u','));
        }
        if (!streets.close() || !blocks.close()) {
            return fail(path);
        }
    }

    QFile coefficients(set16 + u'/' + schema::CoefficientFileName());
    if (!coefficients.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        coefficients.write(SmoothCoefficientFileText()) < 0) {
        return fail(coefficients.fileName());
    }
    coefficients.close();

    CsvFile special(rules + QStringLiteral("/SpecialSO.csv"),
                    QStringLiteral("Marker,ASCode,Seq,Prefix,TsaoMin,TsaoMax,Value"));
    for (const Municipality& municipality : municipalities) {
        // Each municipality gets two marker-1 rules for zones starting with Α. The first gives
        // 0.80 while Τ.Σ.Α.Ο. is at most 1.21; otherwise the unbounded Seq 2 row gives 0.70.
        special.line(Row({N(1), N(municipality.areaCode), N(1), QStringLiteral("Α"), QString(),
                          QStringLiteral("1.21"), QStringLiteral("0.80")}));
        special.line(Row({N(1), N(municipality.areaCode), N(2), QStringLiteral("Α"), QString(),
                          QString(), QStringLiteral("0.70")}));
    }
    if (!special.close()) {
        return fail(QStringLiteral("SpecialSO.csv"));
    }
    return true;
}

}  // namespace korvel::refdata
