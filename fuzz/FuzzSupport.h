#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What the fuzz harnesses share: the application object and a scratch folder of the process.
// Both are made once in LLVMFuzzerInitialize and never destroyed: libFuzzer ends the process
// with exit(), and nothing of the run may depend on the order of static destruction.
namespace korvel::fuzz {

inline void StartApplication(int* argc, char*** argv) {
    if (QCoreApplication::instance() == nullptr) {
        new QCoreApplication(*argc, *argv);
    }
}

// A private folder of the process for the files a harness writes, removed when the process
// exits normally (a crash leaves it for the one who looks into the crash).
inline const QString& ScratchFolder() {
    static const QString* const folder = [] {
        QTemporaryDir directory(QDir::tempPath() + QStringLiteral("/korvel-fuzz-XXXXXX"));
        if (!directory.isValid()) {
            std::abort();
        }
        directory.setAutoRemove(false);
        auto* path = new QString(directory.path());
        std::atexit([] { QDir(ScratchFolder()).removeRecursively(); });
        return path;
    }();
    return *folder;
}

// Writes `data` to a file of the scratch folder and gives its path.
inline QString WriteScratchFile(const QString& relativeName, const std::uint8_t* data,
                                std::size_t size) {
    const QString path = ScratchFolder() + u'/' + relativeName;
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::abort();
    }
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}

inline QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The harness found something wrong without the sanitizers noticing: a crash libFuzzer keeps.
#define KORVEL_FUZZ_CHECK(condition)                                                      \
    do {                                                                                  \
        if (!(condition)) {                                                               \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                 \
        }                                                                                 \
    } while (false)

}  // namespace korvel::fuzz
