#pragma once

#include "tests/cli/games/GameFile.h"

#include <array>
#include <string_view>

namespace keyvane::testing::games {

// The actions of Descent's keyboard configuration (kc_keyboard of kconfig.c), each with two
// items ("OR"), stored in that order in kconfig_settings[0].
enum DescentAction : std::size_t {
    DescentPitchForward,
    DescentPitchBackward,
    DescentTurnLeft,
    DescentTurnRight,
    DescentSlideOn,
    DescentSlideLeft,
    DescentSlideRight,
    DescentSlideUp,
    DescentSlideDown,
    DescentBankOn,
    DescentBankLeft,
    DescentBankRight,
    DescentFirePrimary,
    DescentFireSecondary,
    DescentFireFlare,
    DescentAccelerate,
    DescentReverse,
    DescentDropBomb,
    DescentRearView,
    DescentCruiseFaster,
    DescentCruiseSlower,
    DescentCruiseOff,
    DescentAutomap,
    DescentActionCount
};

// The actions as the configuration screen names them.
inline constexpr std::array<std::string_view, DescentActionCount> DescentActionNames{
    "Pitch forward", "Pitch backward", "Turn left",     "Turn right", "Slide on",  "Slide left",
    "Slide right",   "Slide up",       "Slide down",    "Bank on",    "Bank left", "Bank right",
    "Fire primary",  "Fire secondary", "Fire flare",    "Accelerate", "Reverse",   "Drop bomb",
    "Rear view",     "Cruise faster",  "Cruise slower", "Cruise off", "Automap"};

// The item of `action` in column 0 or 1: its index in the stored keys.
constexpr std::size_t descentItem(DescentAction action, std::size_t column)
{
    return 2 * static_cast<std::size_t>(action) + column;
}

// The value of an item with no key.
inline constexpr GameValue DescentNoKey = 0xFF;

// A pilot file (.plr) as write_player_file and read_player_file of playsave.c write and
// read it (Descent 1.5, saved game version 7): the save_info header with n_highest_levels
// at offset 8, one hli record (shortname[9], level_num) per mission played, the four
// multiplayer macros, then kconfig_settings, the keyboard's row first: one byte per item, a
// key as Descent's key.h numbers it (the scan code, plus 80 for a key sent with E0), FF for
// none. Its configuration screen takes a key away from any item that held it.
class DescentPilot final : public GameFile {
  public:
    explicit DescentPilot(std::size_t missionsPlayed);
    [[nodiscard]] std::string written(const std::vector<GameValue>& keys) const override;
    [[nodiscard]] std::vector<GameValue> keysRead(std::string_view file) const override;

  private:
    std::size_t missionsPlayed_;
};

} // namespace keyvane::testing::games
