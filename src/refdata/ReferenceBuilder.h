#pragma once

#include <QString>

// Turns a readable source of reference data (CSV tables per dated set, the TO/K text file and the
// special ΣΟ rules) into the SQLite reference sets the application reads: names encoded, block
// rows scrambled, keys and named indexes in place.
//
// Source layout: DBCnst11/, DBCnst16/, DBCnst22/ (each optional, at least one), each with
// Zones.csv (DBCnst16/ also Zones_2018.csv), TSAO.csv, Dimoi.csv and one four-digit folder per
// municipality holding Dromoi.csv and DBSqr.csv; DBCnst16/TOK2002.TXT; Rules/SpecialSO.csv and,
// when present, Rules/SpecialSAO.csv (the special Σ.Α.Ο. catalogue).
// CSV files are UTF-8, comma-separated, RFC 4180 quoting, with a header row of field names.
namespace korvel::refdata {

struct BuildResult {
    bool ok = false;
    // On failure: the source file, the line and the reason, in one Greek sentence.
    QString error;
    // On success: how many rows were written, for the tool's report.
    long long rowCount = 0;
};

// Builds every set found in `sourceFolder` into `outFolder`. The whole build happens in a
// temporary folder beside `outFolder` and moves in only when everything succeeded; on any error
// `outFolder` is left exactly as it was. Sets that the source lacks are left as they are in
// `outFolder`; a set that the source holds replaces the one in `outFolder` whole. An output that
// is the source, lies inside it or holds it is refused (links followed). Every source file must
// be a regular file inside the source (no link leading out), valid UTF-8 to its last byte, with
// no control characters in its values; hidden folders count as folders of the source. A
// staging folder left by a build that was stopped is removed by the next build.
BuildResult BuildReferenceSets(const QString& sourceFolder, const QString& outFolder);

// Reads one CSV table of a source (relative to `sourceFolder`) exactly as the build reads it:
// encoding, quoting, header and field counts; the rows read, or the file, line and reason.
// Nothing is written.
BuildResult ReadSourceTable(const QString& sourceFolder, const QString& relativeName);

}  // namespace korvel::refdata
