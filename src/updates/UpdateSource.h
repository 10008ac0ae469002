#pragma once

#include <QString>

#include <optional>

// Where new versions come from: the address of the update server and the public key that signs
// its installers. Both are settings of the installation, kept in the working folder's file
// "UpdateSource.ini" and edited on the settings page; no address is built into the application.
// Without an address no new-version check runs: the start-up check is skipped without a word and
// the new-version tool says where the address is set.
namespace korvel::updates {

struct UpdateSource {
    QString address;         // "http://host[:port][/path]"; empty: no source set
    QString signingKeyPath;  // the PEM public key; empty: the key shipped with the application
};

// The settings file, relative to the working folder.
inline QString UpdateSourceFileName() { return QStringLiteral("UpdateSource.ini"); }

// The source saved in the working folder (both parts empty when none is saved).
UpdateSource SavedUpdateSource();

// Saves the source, replacing the file whole; false with `error` set when it cannot be written.
bool SaveUpdateSource(const UpdateSource& source, QString* error = nullptr);

// The address in force: $KORVEL_UPDATE_URL when set, else the saved one; empty when none.
QString UpdateSourceAddress();

// True when an address is in force.
bool UpdateSourceConfigured();

// Why a typed address cannot serve as the update source (a Greek sentence), nothing when it can.
// An empty address is accepted: it means that no source is set.
std::optional<QString> UpdateAddressProblem(const QString& address);

// The message of the new-version tool while no source is set: what is missing and where to set it.
QString NoUpdateSourceMessage();

}  // namespace korvel::updates
