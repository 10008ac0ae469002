/*
 * Stores the start-up version check switch as a marker file in the working folder: the check is
 * off while the file exists. Switching off writes the file through QSaveFile, switching on deletes
 * it, and the query only tests whether the file exists.
 */
#include "updates/AutomaticCheckSetting.h"

#include "data/WorkingFolder.h"

#include <QFile>
#include <QSaveFile>

namespace korvel::updates {
namespace {

QString MarkerPath() {
    return data::WorkingFolder::Resolve(data::WorkingFolder::AutoCheckMarker());
}

}  // namespace

bool AutomaticCheckEnabled() { return !QFile::exists(MarkerPath()); }

bool SwitchOffAutomaticCheck(const QString& line, QString* error) {
    QSaveFile marker(MarkerPath());
    if (marker.open(QIODevice::WriteOnly)) {
        marker.write(line.toUtf8() + "\r\n");
        // QSaveFile replaces the target only on commit, so a failed write leaves any earlier
        // marker untouched.
        if (marker.commit()) {
            return true;
        }
    }
    if (error != nullptr) {
        *error = marker.errorString();
    }
    return false;
}

bool SwitchOnAutomaticCheck(QString* error) {
    QFile marker(MarkerPath());
    // A missing marker already means on, so this succeeds without touching the disk.
    if (!marker.exists() || marker.remove()) {
        return true;
    }
    if (error != nullptr) {
        *error = marker.errorString();
    }
    return false;
}

QString SettingNotSavedMessage(const QString& error) {
    return QStringLiteral(
               "Η ρύθμιση του αυτόματου ελέγχου νέας έκδοσης δεν ήταν δυνατό να αποθηκευτεί "
               "στον φάκελο εργασίας της εφαρμογής.\r\nΕλέγξτε ότι ο φάκελος είναι προσβάσιμος "
               "για εγγραφή και δοκιμάστε ξανά.\r\n(") +
           error + u')';
}

}  // namespace korvel::updates
