#pragma once

#include <QString>
#include <QStringList>

// Where the reference tables of the dated sets lie and how their SQLite files are laid out.
// Every table file holds one table of the same name as the file's stem (Zones_2018.DB holds a
// table "Zones" too). Relative names are resolved against the working folder.
//
// What is stored in a coded form:
// - Dromoi.F2, the street name, is stored through EncodeName (NameEncoding.h);
// - DBSqr.F3..F8, the road codes of the block's sides, are stored through ScrambleRoadCode, and
//   DBSqr.F9..F33 (zone codes, side coefficients ×100, ΣΑΟ codes) through ScrambleBlockValue
//   keyed by the row's block code F2 (Scrambling.h). F1 and F2 are stored plain.
// Every other column holds its value plainly.
namespace korvel::refdata::schema {

// ---- The dated sets and their files ----

inline QString Set2011Folder() { return QStringLiteral("DBCnst11"); }
inline QString Set2016Folder() { return QStringLiteral("DBCnst16"); }
inline QString Set2022Folder() { return QStringLiteral("DBCnst22"); }
inline QStringList DatedSetFolders() { return {Set2011Folder(), Set2016Folder(), Set2022Folder()}; }

// Files at set level ("DBCnst16/Zones.DB"). Zones_2018.DB exists in DBCnst16/ only.
inline QString ZonesFileName() { return QStringLiteral("Zones.DB"); }
inline QString Zones2018FileName() { return QStringLiteral("Zones_2018.DB"); }
inline QString TsaoFileName() { return QStringLiteral("TSAO.DB"); }
inline QString DimoiFileName() { return QStringLiteral("Dimoi.DB"); }
// The TO/K coefficient file, a text file of DBCnst16/ only.
inline QString CoefficientFileName() { return QStringLiteral("TOK2002.TXT"); }

// Files of one municipality, in the set's sub-folder named by the program code written with
// four digits ("DBCnst16/0123/Dromoi.DB").
inline QString StreetsFileName() { return QStringLiteral("Dromoi.DB"); }
inline QString BlocksFileName() { return QStringLiteral("DBSqr.DB"); }
// The four-digit folder name of a program code: 7 gives "0007", 1234 gives "1234".
inline QString MunicipalityFolderName(int programCode) {
    return QStringLiteral("%1").arg(programCode, 4, 10, QLatin1Char('0'));
}

// The table of the special ΣΟ rules (markers −1 and −2/−3), shared by all sets.
inline QString RulesFolder() { return QStringLiteral("Rules"); }
inline QString SpecialSoFileName() { return QStringLiteral("SpecialSO.db"); }
inline QString SpecialSoRelativeName() { return QStringLiteral("Rules/SpecialSO.db"); }

// ---- Zones.DB / Zones_2018.DB: table "Zones" ----
// Primary key (DimCode, Zone); index "ZoneCodeIdx" on Code.
// DimCode INTEGER (16 bits), Zone TEXT (≤ 15), Code INTEGER (16 bits), Linear TEXT (≤ 1),
// ZonePrice REAL (whole euros per m²), ZSE INTEGER (ΣΕ ×100), ZSO INTEGER (ΣΟ ×100, or the
// negative special-ΣΟ marker), TSO INTEGER (the marker's companion value).
inline constexpr const char* kZonesTable = "Zones";
inline constexpr const char* kZoneCodeIndex = "ZoneCodeIdx";

// ---- TSAO.DB: table "TSAO" ----
// Primary key (DimCode, SAO); index "SAOCodeIdx" on Code.
// DimCode INTEGER, SAO TEXT (≤ 7), Code INTEGER, SAOPrice INTEGER (Τ.Σ.Α.Ο. ×100).
inline constexpr const char* kTsaoTable = "TSAO";
inline constexpr const char* kSaoCodeIndex = "SAOCodeIdx";

// ---- Dimoi.DB: table "Dimoi" ----
// Primary key ASCode. ASCode INTEGER, Periferia, PerEnotita, Dimos, DimEnotita, Oikismos TEXT,
// ProgramCode INTEGER; in DBCnst22/ also KalPeriferia, KalPerEnotita, KalDimos, KalKoinotita,
// KalDimEnotita, KalOikismos TEXT. The later set's rows keep the plain names as well.
inline constexpr const char* kDimoiTable = "Dimoi";
inline QStringList DimoiNameColumns() {
    return {QStringLiteral("Periferia"), QStringLiteral("PerEnotita"), QStringLiteral("Dimos"),
            QStringLiteral("DimEnotita"), QStringLiteral("Oikismos")};
}
inline QStringList DimoiLaterNameColumns() {
    return {QStringLiteral("KalPeriferia"), QStringLiteral("KalPerEnotita"),
            QStringLiteral("KalDimos"),     QStringLiteral("KalKoinotita"),
            QStringLiteral("KalDimEnotita"), QStringLiteral("KalOikismos")};
}

// ---- <program code>/Dromoi.DB: table "Dromoi" ----
// Primary key (F1, F2); index "DromCodeIdx" on (F1, F3); index "F3" on F3.
// F1 INTEGER (ASCode), F2 TEXT (≤ 100, the street name through EncodeName), F3 INTEGER (road
// code, plain: the same road code that DBSqr stores scrambled).
inline constexpr const char* kStreetsTable = "Dromoi";
inline constexpr const char* kStreetCodeIndex = "DromCodeIdx";
inline constexpr const char* kStreetF3Index = "F3";

// ---- <program code>/DBSqr.DB: table "DBSqr" ----
// Primary key (F1, F2); indexes "Dr1Idx".."Dr6Idx" on (F1, F3) .. (F1, F8), over the stored
// (scrambled) road codes. F1..F33 INTEGER, 16 bits each, stored as described above.
inline constexpr const char* kBlocksTable = "DBSqr";
inline constexpr int kBlockFieldCount = 33;
// The index of the road code of side 1..6: "Dr1Idx".."Dr6Idx".
inline QString SideRoadIndexName(int side) { return QStringLiteral("Dr%1Idx").arg(side); }

// ---- Rules/SpecialSO.db: table "SpecialSO" ----
// The official rules of the special ΣΟ markers. Primary key (Marker, ASCode, Seq).
// Marker INTEGER (1 for the marker −1, 2 for −2 and −3), ASCode INTEGER, Seq INTEGER (rows of
// one marker and area code are tried in rising Seq), Prefix TEXT (the beginning of the zone
// name; empty matches every zone), TsaoMin REAL and TsaoMax REAL (inclusive bounds on
// Τ.Σ.Α.Ο.; NULL is unbounded), Value REAL (the ΣΟ the row gives).
inline constexpr const char* kSpecialSoTable = "SpecialSO";
inline constexpr int kSpecialSoMarkerMinusOne = 1;
inline constexpr int kSpecialSoMarkerMinusTwoOrThree = 2;

// ---- Rules/SpecialSAO.db: table "SpecialSAO" ----
// The catalogue of the special Σ.Α.Ο. cases, one row per source row (SpecialSaoCatalogue.h).
// Primary key Line (the row's line in the source file). Kind TEXT, ASFrom INTEGER, ASTo
// INTEGER, Key TEXT, Family INTEGER, Panel TEXT, Seq INTEGER, Text TEXT, Threshold INTEGER
// (NULL: none), Value REAL (NULL: none).
inline QString SpecialSaoRelativeName() { return QStringLiteral("Rules/SpecialSAO.db"); }
inline constexpr const char* kSpecialSaoTable = "SpecialSAO";

// The schema version every built file carries in PRAGMA user_version.
inline constexpr int kReferenceSchemaVersion = 1;

}  // namespace korvel::refdata::schema
