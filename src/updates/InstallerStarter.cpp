/*
 * Routes every installer start through one replaceable starter: by default a detached process is
 * launched and the application is asked to quit, while a living RecordingInstallerStarter takes
 * its place and only records paths.
 */
#include "updates/InstallerStarter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QProcess>

namespace korvel::updates {
namespace {

class DetachedInstallerStarter final : public InstallerStarter {
public:
    bool startAndExit(const QString& path) override {
        // The installer has passed its checks; it may need to be marked runnable first.
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner |
                                        QFileDevice::ExeUser);
        // The installer runs with its own folder as working directory; on failure nothing quits.
        if (!QProcess::startDetached(path, {}, QFileInfo(path).absolutePath())) {
            return false;
        }
        if (QCoreApplication::instance() != nullptr) {
            // Queued, so the quit happens once control returns to the event loop, after the caller
            // has seen true.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return true;
    }
};

// Returns a reference to the pointer itself, so a recording starter can swap itself in and put the
// previous one back.
InstallerStarter*& CurrentStarter() {
    static DetachedInstallerStarter detached;
    static InstallerStarter* current = &detached;
    return current;
}

}  // namespace

InstallerStarter& CurrentInstallerStarter() { return *CurrentStarter(); }

RecordingInstallerStarter::RecordingInstallerStarter() : previous_(CurrentStarter()) {
    CurrentStarter() = this;
}

RecordingInstallerStarter::~RecordingInstallerStarter() { CurrentStarter() = previous_; }

bool RecordingInstallerStarter::startAndExit(const QString& path) {
    started_.append(path);
    if (failNext_) {
        failNext_ = false;
        return false;
    }
    return true;
}

}  // namespace korvel::updates
