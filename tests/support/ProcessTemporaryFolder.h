#pragma once

#include <QFile>
#include <QTemporaryDir>

namespace korvel::test {

// Gives the test process a temporary folder of its own for as long as it runs, also as its
// private runtime folder, so that the scratch tables kept under it (korvel/KVTemp) never pass
// between tests running at the same time.
class ProcessTemporaryFolder {
public:
    ProcessTemporaryFolder() {
        if (folder_.isValid()) {
            qputenv("TMPDIR", QFile::encodeName(folder_.path()));
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder_.path()));
        }
    }

private:
    QTemporaryDir folder_;
};

}  // namespace korvel::test
