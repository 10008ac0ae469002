#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reading a file named by outside input (a tool's argument, a line of a batch, a reference
// source): only a regular file is read, never a pipe, a device or a folder, and never more than
// a limit, so that a wrong name can neither hang the reader nor fill the memory.
namespace korvel {

// The whole content of the regular file at `path` when it holds at most `sizeLimit` bytes;
// nullopt with the reason (in Greek, naming the file) otherwise. Opening never waits for a
// writer, so a named pipe is refused at once.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 sizeLimit,
                                          QString* error = nullptr);

}  // namespace korvel
