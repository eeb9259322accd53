#pragma once

#include "tests/cli/games/GameFile.h"

namespace keyvane::testing::games {

// The keys of Keen Dreams' KbdDefs[0] (a KeyboardDef), in the order it stores them.
enum KeenAction : std::size_t {
    KeenJump,  // button0
    KeenThrow, // button1
    KeenUpLeft,
    KeenUp,
    KeenUpRight,
    KeenLeft,
    KeenRight,
    KeenDownLeft,
    KeenDown,
    KeenDownRight,
    KeenActionCount
};

// KDREAMS.CFG as USL_WriteConfig and USL_ReadConfig of ID_US.C write and read it, built
// with Borland C++ for DOS: the high scores, the sound and music modes and the control type
// (enums, 2 bytes each), then KbdDefs[0], one byte per key. A key is a plain scan code: the
// keyboard handler of ID_IN.C drops the E0 prefix, so the arrows and the keypad are one.
class KeenDreamsConfig final : public GameFile {
  public:
    KeenDreamsConfig();
    [[nodiscard]] std::string written(const std::vector<GameValue>& keys) const override;
    [[nodiscard]] std::vector<GameValue> keysRead(std::string_view file) const override;
};

} // namespace keyvane::testing::games
