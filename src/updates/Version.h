#pragma once

#include <QString>

namespace korvel::updates {

// The version of this build, in the form the update server answers ("ver 2.00").
inline QString BuildVersion() { return QStringLiteral("ver 2.00"); }

// True when the server's latest version is greater than `current`. The two texts are compared
// character by character from the left, by character code; a text that is a proper prefix of
// the other is the smaller. So "ver 2.01" is newer than "ver 2.00", but "ver 10.00" is not.
bool IsNewerVersion(const QString& serverVersion, const QString& current = BuildVersion());

}  // namespace korvel::updates
