/*
 * Maps a calculation date, compared as text, onto a dated set folder and the table paths within
 * it, and opens such a table as a connection. Paths are relative and joined with a backslash. The
 * zones file follows all three cut-offs, switching within DBCnst16 to Zones_2018.DB after the 2016
 * one. TSAO and Dimoi follow only the 2018 cut-off, so they never come from DBCnst11.
 */
#include "refdata/ReferenceSets.h"

#include "data/DataModules.h"
#include "refdata/ReferenceSchema.h"

namespace korvel::refdata {
namespace {

QString InFolder(const QString& folder, const QString& fileName) {
    return folder + u'\\' + fileName;
}

bool AfterEndOf(const QString& date, const char* cutOff) {
    // Text comparison agrees with date order only for zero-padded "YYYY/MM/DD" dates; an empty
    // date is never after a cut-off.
    return date > QLatin1String(cutOff);
}

// The program code right-aligned in four places, each blank of the first three places a "0".
QString FourPlaceProgramCode(int programCode) {
    // Width 4 right-aligns with spaces: 7 gives "   7", written out as "0007"; -5 gives "  -5",
    // becoming "00-5"; five or more digits stay as they are.
    QString text = QStringLiteral("%1").arg(programCode, 4);
    for (int place = 0; place < 3 && place < text.size(); ++place) {
        if (text[place] == u' ') {
            text[place] = u'0';
        }
    }
    return text;
}

}  // namespace

QString SetFolderFor(const QString& date) {
    if (!AfterEndOf(date, kEndOf2011Period)) {
        return schema::Set2011Folder();
    }
    if (!AfterEndOf(date, kEndOf2018Period)) {
        return schema::Set2016Folder();
    }
    return schema::Set2022Folder();
}

QString ReferenceSetFolder(int programCode, const QString& date) {
    // Program code 7 on "2019/01/01" gives "DBCnst16\0007".
    return InFolder(SetFolderFor(date), FourPlaceProgramCode(programCode));
}

QString ZonesTableFor(const QString& date) {
    if (!AfterEndOf(date, kEndOf2011Period)) {
        return InFolder(schema::Set2011Folder(), schema::ZonesFileName());
    }
    if (!AfterEndOf(date, kEndOf2016Period)) {
        return InFolder(schema::Set2016Folder(), schema::ZonesFileName());
    }
    if (!AfterEndOf(date, kEndOf2018Period)) {
        return InFolder(schema::Set2016Folder(), schema::Zones2018FileName());
    }
    return InFolder(schema::Set2022Folder(), schema::ZonesFileName());
}

QString TsaoTableFor(const QString& date) {
    const QString folder =
        AfterEndOf(date, kEndOf2018Period) ? schema::Set2022Folder() : schema::Set2016Folder();
    return InFolder(folder, schema::TsaoFileName());
}

QString DimoiTableFor(const QString& date) {
    const QString folder =
        AfterEndOf(date, kEndOf2018Period) ? schema::Set2022Folder() : schema::Set2016Folder();
    return InFolder(folder, schema::DimoiFileName());
}

QString StreetsTableFor(int programCode, const QString& date) {
    return InFolder(ReferenceSetFolder(programCode, date), schema::StreetsFileName());
}

QString BlocksTableFor(int programCode, const QString& date) {
    return InFolder(ReferenceSetFolder(programCode, date), schema::BlocksFileName());
}

std::unique_ptr<data::SqlConnection> OpenReferenceSetTable(const QString& relativeName) {
    QString error;
    auto connection = data::TfiDBFiles::openReferenceTable(relativeName, &error);
    if (!connection) {
        // No connection and no error text is read as a missing file; any text the opener returns
        // goes into the message instead.
        if (error.isEmpty()) {
            throw ReferenceDataError(
                QStringLiteral("Δεν βρέθηκε ο πίνακας αναφοράς %1. Εγκαταστήστε ξανά τα "
                               "δεδομένα αναφοράς της εφαρμογής.")
                    .arg(relativeName));
        }
        throw ReferenceDataError(
            QStringLiteral("Ο πίνακας αναφοράς %1 δεν ανοίγει: %2").arg(relativeName, error));
    }
    return connection;
}

}  // namespace korvel::refdata
