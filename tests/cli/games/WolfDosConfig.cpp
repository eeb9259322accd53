#include "tests/cli/games/IdScanNames.h"
#include "tests/cli/games/WolfConfig.h"
#include "tests/cli/games/WolfFields.h"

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

} // namespace

// dirscan and buttonscan as WL_PLAY.C starts them.
WolfDosConfig::WolfDosConfig()
    : GameFile({ScUpArrow, ScRightArrow, ScDownArrow, ScLeftArrow, ScControl, ScAlt, ScRShift, ScSpace, Sc1, Sc1 + 1,
                Sc1 + 2, Sc1 + 3},
               idScanName)
{
}

std::string WolfDosConfig::written(const std::vector<GameValue>& keys) const
{
    FieldWriter file;
    writeWolfHighScores(file);
    file.integer<std::int16_t>(2); // SoundMode: sdm_AdLib
    file.integer<std::int16_t>(1); // MusicMode: smm_AdLib
    file.integer<std::int16_t>(3); // DigiMode: sds_SoundBlaster
    file.integer<std::int16_t>(1); // mouseenabled
    file.integer<std::int16_t>(0); // joystickenabled
    file.integer<std::int16_t>(0); // joypadenabled
    file.integer<std::int16_t>(0); // joystickprogressive
    file.integer<std::int16_t>(0); // joystickport
    writeWolfKeys<std::uint16_t>(file, keys);
    writeWolfButtons<std::int16_t>(file);
    file.integer<std::int16_t>(15); // viewsize
    file.integer<std::int16_t>(5);  // mouseadjustment
    return file.take();
}

std::vector<GameValue> WolfDosConfig::keysRead(std::string_view file) const
{
    FieldReader config(file);
    skipWolfHighScores(config);
    config.skip(3 * 2 + 5 * 2); // the sound modes, the mouse and joystick switches, joystickport
    return readWolfKeys<std::uint16_t>(config);
}

} // namespace keyvane::testing::games
