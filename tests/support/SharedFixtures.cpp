#include "support/SharedFixtures.h"

#include <utility>
#include <vector>

namespace korvel::test {
namespace {

// Never destroyed: a fixture may register while static objects are already being destroyed.
std::vector<std::function<void()>>& Releases() {
    static auto* const releases = new std::vector<std::function<void()>>;
    return *releases;
}

}  // namespace

void ReleaseWhenTestsEnd(std::function<void()> release) {
    Releases().push_back(std::move(release));
}

void ReleaseSharedFixtures() {
    std::vector<std::function<void()>>& releases = Releases();
    while (!releases.empty()) {
        const std::function<void()> release = std::move(releases.back());
        releases.pop_back();
        release();
    }
}

}  // namespace korvel::test
