#include "tests/cli/games/IdScanNames.h"
#include "tests/cli/games/WolfConfig.h"
#include "tests/cli/games/WolfHighScores.h"

#include <stdexcept>

namespace keyvane::testing::games {
namespace {

// Scan codes of ID_IN.H.
constexpr GameValue ScControl = 0x1D;
constexpr GameValue ScAlt = 0x38;
constexpr GameValue ScRShift = 0x36;
constexpr GameValue ScSpace = 0x39;
constexpr GameValue Sc1 = 0x02;
constexpr GameValue ScUpArrow = 0x48;
constexpr GameValue ScRightArrow = 0x4D;
constexpr GameValue ScDownArrow = 0x50;
constexpr GameValue ScLeftArrow = 0x4B;

// bt_nobutton, bt_attack, bt_strafe, bt_run, bt_use
constexpr std::int16_t BtNoButton = -1;
constexpr std::int16_t BtAttack = 0;
constexpr std::int16_t BtStrafe = 1;
constexpr std::int16_t BtRun = 2;
constexpr std::int16_t BtUse = 3;

} // namespace

std::vector<GameValue> WolfDosConfig::defaultKeys() const
{
    // dirscan and buttonscan as WL_PLAY.C starts them.
    return {ScUpArrow, ScRightArrow, ScDownArrow, ScLeftArrow, ScControl, ScAlt,
            ScRShift,  ScSpace,      Sc1,         Sc1 + 1,     Sc1 + 2,   Sc1 + 3};
}

std::string WolfDosConfig::written(const std::vector<GameValue>& keys) const
{
    if (keys.size() != WolfActionCount) {
        throw std::logic_error("Wolfenstein 3-D stores 12 keys");
    }
    FieldWriter file;
    writeWolfHighScores(file);
    file.integer<std::int16_t>(2);     // SoundMode: sdm_AdLib
    file.integer<std::int16_t>(1);     // MusicMode: smm_AdLib
    file.integer<std::int16_t>(3);     // DigiMode: sds_SoundBlaster
    file.integer<std::int16_t>(1);     // mouseenabled
    file.integer<std::int16_t>(0);     // joystickenabled
    file.integer<std::int16_t>(0);     // joypadenabled
    file.integer<std::int16_t>(0);     // joystickprogressive
    file.integer<std::int16_t>(0);     // joystickport
    for (const GameValue key : keys) { // dirscan, then buttonscan
        if (key > 0xFFFF) {
            throw std::logic_error("a DOS int holds no " + hexValue(key));
        }
        file.integer<std::uint16_t>(static_cast<std::uint16_t>(key));
    }
    for (const std::int16_t button : {BtAttack, BtStrafe, BtUse, BtNoButton}) { // buttonmouse
        file.integer<std::int16_t>(button);
    }
    for (const std::int16_t button : {BtAttack, BtStrafe, BtUse, BtRun}) { // buttonjoy
        file.integer<std::int16_t>(button);
    }
    file.integer<std::int16_t>(15); // viewsize
    file.integer<std::int16_t>(5);  // mouseadjustment
    return file.take();
}

std::vector<GameValue> WolfDosConfig::keysRead(std::string_view file) const
{
    FieldReader config(file);
    skipWolfHighScores(config);
    config.skip(3 * 2 + 5 * 2); // the sound modes, the mouse and joystick switches, joystickport
    std::vector<GameValue> keys;
    for (std::size_t i = 0; i < WolfActionCount; ++i) {
        keys.push_back(config.integer<std::uint16_t>());
    }
    return keys;
}

std::string WolfDosConfig::keyName(GameValue value) const
{
    return idScanName(value);
}

} // namespace keyvane::testing::games
