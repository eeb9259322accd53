#pragma once

#include "tests/cli/games/Fields.h"
#include "tests/cli/games/WolfConfig.h"

#include <limits>
#include <stdexcept>
#include <vector>

namespace keyvane::testing::games {

// The high scores a first run of Wolfenstein 3-D writes (Scores of ID_US_1.C), each
// HighScore a name[MaxHighName + 1], a long score and the words completed and episode.
void writeWolfHighScores(FieldWriter& file);
void skipWolfHighScores(FieldReader& file);

// buttonmouse and buttonjoy as WL_PLAY.C starts them, each button an `Int`: the mouse's
// attack, strafe, use and none (bt_nobutton, -1), the joystick's attack, strafe, use, run.
template <typename Int> void writeWolfButtons(FieldWriter& file)
{
    for (const int button : {0, 1, 3, -1, 0, 1, 3, 2}) {
        file.integer<Int>(static_cast<Int>(button));
    }
}

// dirscan and buttonscan, each key an `Int`.
template <typename Int> void writeWolfKeys(FieldWriter& file, const std::vector<GameValue>& keys)
{
    if (keys.size() != WolfActionCount) {
        throw std::logic_error("Wolfenstein 3-D stores 12 keys");
    }
    for (const GameValue key : keys) {
        if (key > std::numeric_limits<Int>::max()) {
            throw std::logic_error("the game's int holds no " + hexValue(key));
        }
        file.integer<Int>(static_cast<Int>(key));
    }
}

template <typename Int> std::vector<GameValue> readWolfKeys(FieldReader& file)
{
    std::vector<GameValue> keys;
    for (std::size_t i = 0; i < WolfActionCount; ++i) {
        keys.push_back(file.integer<Int>());
    }
    return keys;
}

} // namespace keyvane::testing::games
