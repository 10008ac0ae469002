#pragma once

#include <QString>
#include <QTemporaryDir>

#include <ostream>

namespace korvel::test {

// A throw-away working folder, used by the whole process while the object lives.
class TemporaryWorkingFolder {
public:
    TemporaryWorkingFolder();
    ~TemporaryWorkingFolder();
    TemporaryWorkingFolder(const TemporaryWorkingFolder&) = delete;
    TemporaryWorkingFolder& operator=(const TemporaryWorkingFolder&) = delete;

    QString path() const { return folder_.path(); }
    // A path inside the folder.
    QString file(const QString& relativeName) const;
    // Writes a small file (a marker) inside the folder.
    void touch(const QString& relativeName, const QByteArray& content = QByteArray()) const;

private:
    QTemporaryDir folder_;
};

// A file of the test sources (tests/...).
QString TestDataPath(const QString& relativeName);

}  // namespace korvel::test

// Failed comparisons of texts print them readably (UTF-8) instead of as raw bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
