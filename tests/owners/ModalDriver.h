#pragma once

#include "support/ModalDriver.h"

namespace korvel::owners::test {

using korvel::test::TypeText;
using korvel::test::WhenModalShows;
using korvel::test::WhenShown;

}  // namespace korvel::owners::test
