#pragma once

#include <functional>

// Objects that all the tests of one program share (a working folder built once, say) are let go
// when the tests end, inside main() and while the application object still lives, never by the
// destruction of statics at exit, whose order is nobody's to choose.
namespace korvel::test {

// Runs `release` when the tests of the program have ended; the latest registered runs first.
void ReleaseWhenTestsEnd(std::function<void()> release);

// Called by the test entries after the tests ran.
void ReleaseSharedFixtures();

}  // namespace korvel::test
