#pragma once

#include <QString>
#include <QStringList>

namespace korvel::updates {

// Starts a verified installer and ends the application so that the installer can replace it.
// Everything that starts the installer goes through here, so tests can see the request without
// running anything.
class InstallerStarter {
public:
    virtual ~InstallerStarter() = default;
    // Starts the program at `path` with a normal window and asks the application to end;
    // false when the program could not be started (the application then goes on).
    virtual bool startAndExit(const QString& path) = 0;
};

// The starter in use: the one that starts a detached process, unless a recording starter lives.
InstallerStarter& CurrentInstallerStarter();

// Replaces the starter for as long as it lives (tests): records the paths it was asked to start
// and starts nothing.
class RecordingInstallerStarter final : public InstallerStarter {
public:
    RecordingInstallerStarter();
    ~RecordingInstallerStarter() override;
    RecordingInstallerStarter(const RecordingInstallerStarter&) = delete;
    RecordingInstallerStarter& operator=(const RecordingInstallerStarter&) = delete;

    bool startAndExit(const QString& path) override;

    const QStringList& started() const { return started_; }
    void failNext() { failNext_ = true; }

private:
    InstallerStarter* previous_;
    QStringList started_;
    bool failNext_ = false;
};

}  // namespace korvel::updates
