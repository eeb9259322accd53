#pragma once

#include "tests/cli/games/GameFile.h"

namespace keyvane::testing::games {

// The keys of Wolfenstein 3-D's config file, in the order it stores them: dirscan[4]
// (di_north, di_east, di_south, di_west), then buttonscan[NUMBUTTONS] (bt_attack to
// bt_readychaingun).
enum WolfAction : std::size_t {
    WolfForward,
    WolfTurnRight,
    WolfBackward,
    WolfTurnLeft,
    WolfFire,
    WolfStrafe,
    WolfRun,
    WolfOpen,
    WolfKnife,
    WolfPistol,
    WolfMachineGun,
    WolfChainGun,
    WolfActionCount
};

// CONFIG.WL6 as WriteConfig and ReadConfig of WL_MAIN.C write and read it, built with
// Borland C++ for DOS: int, enums and boolean in 2 bytes, the structs unpadded, each key a
// plain scan code (the keyboard handler of ID_IN.C drops the E0 prefix, so Up is 48).
class WolfDosConfig final : public GameFile {
  public:
    WolfDosConfig();
    [[nodiscard]] std::string written(const std::vector<GameValue>& keys) const override;
    [[nodiscard]] std::vector<GameValue> keysRead(std::string_view file) const override;
};

enum class SdlVersion { Sdl2, Sdl12 };

// Wolf4SDL's config file (WriteConfig and ReadConfig of wl_main): a 0xFEFA mark, the
// structs packed, enums and ints in 4 bytes, boolean in 1. Built for SDL 2, a key is its
// SDL_Scancode (the USB HID usage); for SDL 1.2 its SDLKey. Its input code turns right
// Shift, Ctrl and Alt and the keypad's Enter into the left and main ones before it stores or
// looks up a key, so those values are never pressed.
class Wolf4SdlConfig final : public GameFile {
  public:
    explicit Wolf4SdlConfig(SdlVersion version);
    [[nodiscard]] std::string written(const std::vector<GameValue>& keys) const override;
    [[nodiscard]] std::vector<GameValue> keysRead(std::string_view file) const override;
};

} // namespace keyvane::testing::games
