#pragma once

#include "tests/cli/games/WolfConfig.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace keyvane::testing::games {

// The "Keyvane.ini" of each kind of file, as a modder writes it from the game's source.

// Wolfenstein 3-D's CONFIG.WL6: dirscan at 1DE, then buttonscan, 2 bytes a key.
[[nodiscard]] std::string wolfDosIni();
// Wolf4SDL's config: dirscan at 1E4, then buttonscan, 4 bytes a key, the sides merged.
[[nodiscard]] std::string wolf4SdlIni(SdlVersion version);
// Keen Dreams' KDREAMS.CFG: KbdDefs[0] at 286, a byte a key.
[[nodiscard]] std::string keenDreamsIni();

// How a Descent pilot's keyboard items are found.
enum class DescentPlacing {
    AfterTheMissions, // relative to the table's start, which moves with n_highest_levels
    Fixed,            // at the offsets of a pilot who played no mission
};
// A pilot's 46 keyboard items ("Fire primary", "Fire primary 2", ...), FF for no key. With
// `takeAndUnbind` an item that gives up its key is left with none, as the game's own screen
// does.
[[nodiscard]] std::string descentIni(DescentPlacing placing, bool takeAndUnbind);

// The label of a Descent item in descentIni.
[[nodiscard]] std::string descentLabel(std::size_t item);

// "Keyvane.ini" lines for entries labelled `labels`, the first at `first`, each `stride`
// bytes after the one before.
[[nodiscard]] std::string entryLines(const std::vector<std::string>& labels, std::int64_t first, std::int64_t stride);

} // namespace keyvane::testing::games
