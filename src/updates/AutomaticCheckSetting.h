#pragma once

#include <QString>

// The one switch of the system: whether the new-version check runs at start-up. It is off
// exactly when the marker file "autocheck.ini" exists in the working folder.
namespace korvel::updates {

// The line the settings window writes into the marker, and the one the no-connection window
// writes; only the file's existence is ever read.
inline QString SettingsMarkerLine() { return QStringLiteral("Not OK"); }
inline QString NoConnectionMarkerLine() { return QStringLiteral("NOT OK"); }

bool AutomaticCheckEnabled();

// Creates (replaces) the marker with the one line; false with `error` set on failure.
bool SwitchOffAutomaticCheck(const QString& line, QString* error = nullptr);

// Deletes the marker when present; false with `error` set when it stays.
bool SwitchOnAutomaticCheck(QString* error = nullptr);

// The message shown when the switch could not be saved.
QString SettingNotSavedMessage(const QString& error);

}  // namespace korvel::updates
