#pragma once

#include "tests/cli/games/Fields.h"

namespace keyvane::testing::games {

// The high scores a first run of Wolfenstein 3-D writes (Scores of ID_US_1.C), each
// HighScore a name[MaxHighName + 1], a long score and the words completed and episode.
void writeWolfHighScores(FieldWriter& file);
void skipWolfHighScores(FieldReader& file);

} // namespace keyvane::testing::games
