#include "tax/Enfia.h"

namespace korvel::tax {

EnfiaResult ComputeEnfia(const EnfiaInput& input) {
    static_cast<void>(input);
    return {};
}

}  // namespace korvel::tax
