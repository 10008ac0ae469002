#pragma once

#include <QString>

// Folders and files that only the user who runs the application may reach. Scratch tables live
// in such a folder, so that no other user of the machine can read them, replace them or put a
// link in their place that would send the application's writes into a file of theirs.
namespace korvel::data {

// Makes `path` a private folder: every missing folder from `trustedParent` (which must exist)
// down to `path` is created with mode 0700, and each of them must then be a real folder (not a
// link), owned by the user, with no access for group or others. False when any of them is not.
bool PreparePrivateFolder(const QString& trustedParent, const QString& path);

// True when `path` is a private folder as PreparePrivateFolder leaves it.
bool IsPrivateFolder(const QString& path);

// True when `path` is a regular file (not a link) owned by the user.
bool IsOwnRegularFile(const QString& path);

}  // namespace korvel::data
