#pragma once

#include "tests/cli/games/GameFile.h"

#include <string>

namespace keyvane::testing::games {

// A scan code as the control panels of id Software's DOS games name it (the engine's
// ScanNames and ExtScanNames): the name their players see. The keyboard handler of those
// games drops the E0 prefix and keeps codes below 80, so no key press reaches a value from
// 80 on, nor 00.
[[nodiscard]] std::string idScanName(GameValue scanCode);

} // namespace keyvane::testing::games
