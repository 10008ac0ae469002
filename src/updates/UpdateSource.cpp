/*
 * Reads, writes and checks the update source, which is kept as two trimmed values in an INI file
 * in the working folder. The environment variable overrides the saved address.
 * UpdateSourceConfigured combines that choice with UpdateAddressProblem, so an address in force
 * that fails validation counts as no source at all.
 */
#include "updates/UpdateSource.h"

#include "data/WorkingFolder.h"

#include <QSettings>
#include <QUrl>

namespace korvel::updates {
namespace {

const char* const kAddressKey = "UpdateSource/Address";
const char* const kSigningKeyKey = "UpdateSource/SigningKey";

QString SettingsPath() { return data::WorkingFolder::Resolve(UpdateSourceFileName()); }

}  // namespace

UpdateSource SavedUpdateSource() {
    // A missing file or key reads as an empty string, which gives the empty source.
    const QSettings settings(SettingsPath(), QSettings::IniFormat);
    UpdateSource source;
    source.address = settings.value(QLatin1String(kAddressKey)).toString().trimmed();
    source.signingKeyPath = settings.value(QLatin1String(kSigningKeyKey)).toString().trimmed();
    return source;
}

bool SaveUpdateSource(const UpdateSource& source, QString* error) {
    // QSettings writes the file anew and moves it into place, so a failed save leaves the
    // previous settings whole.
    QSettings settings(SettingsPath(), QSettings::IniFormat);
    settings.setValue(QLatin1String(kAddressKey), source.address.trimmed());
    settings.setValue(QLatin1String(kSigningKeyKey), source.signingKeyPath.trimmed());
    settings.sync();
    // status() reflects the sync just made, so a write failure is reported here.
    if (settings.status() == QSettings::NoError) {
        return true;
    }
    if (error != nullptr) {
        *error = QStringLiteral("δεν ήταν δυνατή η εγγραφή του αρχείου «%1»").arg(SettingsPath());
    }
    return false;
}

QString UpdateSourceAddress() {
    // A variable holding only spaces counts as unset and falls through to the saved address.
    const QString fromEnvironment = qEnvironmentVariable("KORVEL_UPDATE_URL").trimmed();
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    return SavedUpdateSource().address;
}

bool UpdateSourceConfigured() {
    const QString address = UpdateSourceAddress();
    // An address in force that is malformed also makes this false, so the start-up check and the
    // introductory note are skipped as if no address were set.
    return !address.isEmpty() && !UpdateAddressProblem(address);
}

std::optional<QString> UpdateAddressProblem(const QString& address) {
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty() || url.hasQuery() || url.hasFragment() ||
        !url.userInfo().isEmpty()) {
        return QStringLiteral(
                   "Η διεύθυνση «%1» δεν είναι διεύθυνση διακομιστή ενημερώσεων. Γράψτε τη "
                   "μορφή http://διακομιστής ή https://διακομιστής, με θύρα και διαδρομή αν "
                   "χρειάζονται.")
            .arg(trimmed);
    }
    return std::nullopt;
}

QString NoUpdateSourceMessage() {
    return QStringLiteral(
        "Δεν έχει οριστεί πηγή ενημερώσεων, οπότε ο έλεγχος για νέα έκδοση δεν μπορεί να γίνει.\r\n"
        "Ορίστε τη διεύθυνση του διακομιστή ενημερώσεων στις Ρυθμίσεις, Γενικές Ρυθμίσεις, "
        "«Πηγή ενημερώσεων».");
}

}  // namespace korvel::updates
