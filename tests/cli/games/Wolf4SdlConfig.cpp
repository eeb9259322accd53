#include "tests/cli/games/SdlKeyNames.h"
#include "tests/cli/games/WolfConfig.h"
#include "tests/cli/games/WolfFields.h"

#include <stdexcept>

namespace keyvane::testing::games {
namespace {

constexpr std::uint16_t ConfigMark = 0xFEFA;

// The right-hand keys and the keypad's Enter, which processEvent of id_in turns into their
// left-hand and main twins: a value no key press leaves in LastScan.
bool isTurnedIntoItsTwin(SdlVersion version, GameValue value)
{
    if (version == SdlVersion::Sdl2) {
        return value == 228 || value == 229 || value == 230 || value == 88; // RCTRL, RSHIFT, RALT, KP_ENTER
    }
    return value == 305 || value == 303 || value == 307 || value == 271;
}

// dirscan {sc_UpArrow, sc_RightArrow, sc_DownArrow, sc_LeftArrow} and buttonscan
// {sc_Control, sc_Alt, sc_LShift, sc_Space, sc_1, sc_2, sc_3, sc_4} of wl_play.
std::vector<GameValue> defaultKeysOf(SdlVersion version)
{
    if (version == SdlVersion::Sdl2) {
        return {82, 79, 81, 80, 224, 226, 225, 44, 30, 31, 32, 33};
    }
    return {273, 275, 274, 276, 306, 308, 304, 32, '1', '2', '3', '4'};
}

GameFile::KeyNaming keyNamingOf(SdlVersion version)
{
    return [version](GameValue value) {
        const auto name = version == SdlVersion::Sdl2 ? sdlScancodeName(value) : sdl1KeyName(value);
        if (!name) {
            return "(unknown " + hexValue(value) + ")";
        }
        return isTurnedIntoItsTwin(version, value) ? "(no key " + *name + ")" : *name;
    };
}

} // namespace

Wolf4SdlConfig::Wolf4SdlConfig(SdlVersion version) : GameFile(defaultKeysOf(version), keyNamingOf(version)) {}

std::string Wolf4SdlConfig::written(const std::vector<GameValue>& keys) const
{
    FieldWriter file;
    file.integer<std::uint16_t>(ConfigMark);
    writeWolfHighScores(file);
    file.integer<std::int32_t>(2); // SoundMode: sdm_AdLib
    file.integer<std::int32_t>(1); // MusicMode: smm_AdLib
    file.integer<std::int32_t>(2); // DigiMode: sds_SoundBlaster
    file.integer<std::int8_t>(1);  // mouseenabled
    file.integer<std::int8_t>(0);  // joystickenabled
    file.integer<std::int8_t>(0);  // the joypad switch it no longer uses
    file.integer<std::int8_t>(0);  // the progressive joystick switch it no longer uses
    file.integer<std::int32_t>(0); // the joystick port it no longer uses
    writeWolfKeys<std::uint32_t>(file, keys);
    writeWolfButtons<std::int32_t>(file);
    file.integer<std::int32_t>(19); // viewsize
    file.integer<std::int32_t>(5);  // mouseadjustment
    return file.take();
}

std::vector<GameValue> Wolf4SdlConfig::keysRead(std::string_view file) const
{
    FieldReader config(file);
    if (config.integer<std::uint16_t>() != ConfigMark) {
        throw std::runtime_error("no Wolf4SDL config: the game starts from its defaults");
    }
    skipWolfHighScores(config);
    config.skip(3 * 4 + 4 * 1 + 4); // the sound modes, the mouse and joystick switches, the port
    return readWolfKeys<std::uint32_t>(config);
}

} // namespace keyvane::testing::games
