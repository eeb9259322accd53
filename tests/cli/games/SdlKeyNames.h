#pragma once

#include "tests/cli/games/GameFile.h"

#include <optional>
#include <string>

namespace keyvane::testing::games {

// SDL 2's name of an SDL_Scancode ("SDL_SCANCODE_LCTRL"), for the keys these tests use.
[[nodiscard]] std::optional<std::string> sdlScancodeName(GameValue scancode);
// SDL 1.2's name of an SDLKey ("SDLK_LCTRL"), for the keys these tests use.
[[nodiscard]] std::optional<std::string> sdl1KeyName(GameValue key);

} // namespace keyvane::testing::games
