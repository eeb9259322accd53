/*
 * Builds and reads back a fixed-layout config in which the keys have no marker and are found by
 * their offset alone. The writer and the reader therefore have to agree on the size of everything
 * before the keys.
 */
#include "tests/cli/games/KeenDreamsConfig.h"

#include "tests/cli/games/Fields.h"
#include "tests/cli/games/IdScanNames.h"

#include <stdexcept>

namespace keyvane::testing::games {
namespace {

constexpr std::size_t MaxScores = 10;
constexpr std::size_t MaxHighName = 57;
// 57 + 1 + 4 + 2 = 64 bytes, the sum of the three fields written per score; a change to one of
// those writes must be made here too.
constexpr std::size_t HighScoreSize = MaxHighName + 1 + 4 + 2; // name, long score, word completed

} // namespace

// KbdDefs of ID_IN.C: Ctrl, Alt, Home, Up, PgUp, Left, Right, End, Down, PgDn.
KeenDreamsConfig::KeenDreamsConfig()
    : GameFile({0x1D, 0x38, 0x47, 0x48, 0x49, 0x4B, 0x4D, 0x4F, 0x50, 0x51}, idScanName)
{
}

std::string KeenDreamsConfig::written(const std::vector<GameValue>& keys) const
{
    if (keys.size() != KeenActionCount) {
        throw std::logic_error("Keen Dreams stores 10 keys");
    }
    FieldWriter file;
    for (std::size_t i = 0; i < MaxScores; ++i) { // Scores of ID_US.C: {"",10000}
        file.text("", MaxHighName + 1);
        file.integer<std::int32_t>(10000);
        file.integer<std::uint16_t>(0);
    }
    file.integer<std::int16_t>(1); // SoundMode: sdm_PC
    file.integer<std::int16_t>(0); // MusicMode: smm_Off
    file.integer<std::int16_t>(0); // Controls[0]: ctrl_Keyboard
    for (const GameValue key : keys) {
        // Without this check the cast would silently cut a wider value, so 0x148 would be stored
        // as 0x48.
        if (key > 0xFF) {
            throw std::logic_error("a ScanCode byte holds no " + hexValue(key));
        }
        file.integer<std::uint8_t>(static_cast<std::uint8_t>(key));
    }
    return file.take();
}

std::vector<GameValue> KeenDreamsConfig::keysRead(std::string_view file) const
{
    FieldReader config(file);
    // 10 * 64 + 3 * 2 = 646 bytes of scores and modes come before the first key.
    config.skip(MaxScores * HighScoreSize + 3 * 2);
    std::vector<GameValue> keys;
    for (std::size_t i = 0; i < KeenActionCount; ++i) {
        keys.push_back(config.integer<std::uint8_t>());
    }
    return keys;
}

} // namespace keyvane::testing::games
