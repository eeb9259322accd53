#include "tests/cli/games/DescentPilot.h"

#include "tests/cli/games/Fields.h"
#include "tests/cli/games/NamedValues.h"

#include <stdexcept>
#include <vector>

namespace keyvane::testing::games {
namespace {

constexpr std::uint32_t SaveFileId = 0x44504C52; // 'DPLR' as Watcom C stores it
constexpr std::uint16_t SavedGameVersion = 7;
constexpr std::uint16_t PlayerStructVersion = 17;
constexpr std::size_t MaxMessageLen = 35;
constexpr std::size_t ControlMaxTypes = 7;
constexpr std::size_t MaxControls = 50;
constexpr std::size_t NumKeyControls = 46;
constexpr std::size_t ShortnameSize = 9;
constexpr std::size_t HliSize = ShortnameSize + 1;
constexpr std::size_t SaveInfoSize = 4 + 2 + 2 + 4 + 4 + 4;

// The missions a pilot may have played, the built-in one first (its shortname is empty).
constexpr std::array<std::string_view, 8> Missions{"",     "DESTSAT",  "CHAOS", "ACHERON",
                                                   "MAZE", "GAUNTLET", "PYRO",  "OUTPOST"};

// A player's own multiplayer macros.
constexpr std::array<std::string_view, 4> Macros{"Why can't we all just get along?", "Hey, I got a present for ya",
                                                 "Got a hole in your shields?", "Missed me!"};

// default_kconfig_settings of kconfig.c: the keyboard's row, then the rows of the other
// controls from the joystick on, each padded with FF to MAX_CONTROLS.
const std::vector<std::vector<std::uint8_t>>& defaultRows()
{
    static const std::vector<std::vector<std::uint8_t>> rows{
        {0xC8, 0x48, 0xD0, 0x50, 0xCB, 0x4B, 0xCD, 0x4D, 0x38, 0xFF, 0xFF, 0x4F, 0xFF, 0x51, 0xFF, 0x4A,
         0xFF, 0x4E, 0xFF, 0xFF, 0x10, 0x47, 0x12, 0x49, 0x1D, 0x9D, 0x39, 0xFF, 0x21, 0xFF, 0x1E, 0xFF,
         0x2C, 0xFF, 0x30, 0xFF, 0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0xFF},
        {0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
         0x01, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF},
        {0x05, 0x0C, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x0F, 0x13, 0x0B, 0xFF, 0x06, 0x08,
         0x01, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF},
        {0x00, 0x01, 0xFF, 0xFF, 0x02, 0xFF, 0x07, 0x0F, 0x13, 0x0B, 0xFF, 0xFF, 0xFF, 0x01, 0x00,
         0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x03, 0xFF, 0x03, 0xFF},
        {0x03, 0x00, 0x01, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
         0x01, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF},
        {0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
         0x01, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF},
        {0x00, 0x01, 0xFF, 0xFF, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
         0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF},
    };
    return rows;
}

// key.h's KEY_ names of the keys that are no letter or digit.
constexpr std::array KeyNames{
    NamedValue{0x01, "ESC"},      NamedValue{0x0C, "MINUS"},     NamedValue{0x0D, "EQUAL"},
    NamedValue{0x0E, "BACKSP"},   NamedValue{0x0F, "TAB"},       NamedValue{0x1C, "ENTER"},
    NamedValue{0x1D, "LCTRL"},    NamedValue{0x2A, "LSHIFT"},    NamedValue{0x36, "RSHIFT"},
    NamedValue{0x38, "LALT"},     NamedValue{0x39, "SPACEBAR"},  NamedValue{0x3A, "CAPSLOCK"},
    NamedValue{0x45, "NUMLOCK"},  NamedValue{0x46, "SCROLLOCK"}, NamedValue{0x47, "PAD7"},
    NamedValue{0x48, "PAD8"},     NamedValue{0x49, "PAD9"},      NamedValue{0x4A, "PADMINUS"},
    NamedValue{0x4B, "PAD4"},     NamedValue{0x4C, "PAD5"},      NamedValue{0x4D, "PAD6"},
    NamedValue{0x4E, "PADPLUS"},  NamedValue{0x4F, "PAD1"},      NamedValue{0x50, "PAD2"},
    NamedValue{0x51, "PAD3"},     NamedValue{0x52, "PAD0"},      NamedValue{0x53, "PADPERIOD"},
    NamedValue{0x57, "F11"},      NamedValue{0x58, "F12"},       NamedValue{0x9C, "PADENTER"},
    NamedValue{0x9D, "RCTRL"},    NamedValue{0xB8, "RALT"},      NamedValue{0xC7, "HOME"},
    NamedValue{0xC8, "UP"},       NamedValue{0xC9, "PAGEUP"},    NamedValue{0xCB, "LEFT"},
    NamedValue{0xCD, "RIGHT"},    NamedValue{0xCF, "END"},       NamedValue{0xD0, "DOWN"},
    NamedValue{0xD1, "PAGEDOWN"}, NamedValue{0xD2, "INSERT"},    NamedValue{0xD3, "DELETE"},
};

// Rows of the keyboard: the scan code of each row's first key.
struct KeyRow {
    GameValue first;
    std::string_view keys;
};
constexpr std::array KeyRows{KeyRow{0x02, "1234567890"}, KeyRow{0x10, "QWERTYUIOP"}, KeyRow{0x1E, "ASDFGHJKL"},
                             KeyRow{0x2C, "ZXCVBNM"}};

// key.h's name of a key, or why no key press gives the value.
std::string descentKeyName(GameValue value)
{
    if (const auto name = nameIn(KeyNames, value)) {
        return "KEY_" + std::string(*name);
    }
    for (const KeyRow& row : KeyRows) {
        if (value >= row.first && value < row.first + row.keys.size()) {
            return "KEY_" + std::string(1, row.keys[value - row.first]);
        }
    }
    if (value >= 0x3B && value <= 0x44) {
        return "KEY_F" + std::to_string(value - 0x3A);
    }
    return "(no key " + hexValue(value) + ")";
}

} // namespace

DescentPilot::DescentPilot(std::size_t missionsPlayed)
    : GameFile({defaultRows().front().begin(), defaultRows().front().begin() + NumKeyControls}, descentKeyName),
      missionsPlayed_(missionsPlayed)
{
}

std::string DescentPilot::written(const std::vector<GameValue>& keys) const
{
    if (keys.size() != NumKeyControls || missionsPlayed_ > Missions.size()) {
        throw std::logic_error("a pilot holds 46 keys and here at most 8 missions");
    }
    FieldWriter file;
    file.integer<std::uint32_t>(SaveFileId);
    file.integer<std::uint16_t>(SavedGameVersion);
    file.integer<std::uint16_t>(PlayerStructVersion);
    file.integer<std::int32_t>(static_cast<std::int32_t>(missionsPlayed_)); // n_highest_levels
    file.integer<std::int32_t>(1);                                          // default_difficulty_level
    file.integer<std::int32_t>(1);                                          // default_leveling_on
    for (std::size_t i = 0; i < missionsPlayed_; ++i) {
        file.text(Missions[i], ShortnameSize);
        file.integer<std::uint8_t>(static_cast<std::uint8_t>(i + 3)); // the highest level reached
    }
    for (const std::string_view macro : Macros) {
        file.text(macro, MaxMessageLen);
    }
    for (std::size_t row = 0; row < ControlMaxTypes; ++row) {
        std::vector<std::uint8_t> values = defaultRows()[row];
        if (row == 0) {
            for (std::size_t i = 0; i < NumKeyControls; ++i) {
                if (keys[i] > 0xFF) {
                    throw std::logic_error("an item's byte holds no " + hexValue(keys[i]));
                }
                values[i] = static_cast<std::uint8_t>(keys[i]);
            }
        }
        values.resize(MaxControls, 0xFF);
        for (const std::uint8_t value : values) {
            file.integer<std::uint8_t>(value);
        }
    }
    file.integer<std::uint8_t>(0); // Config_control_type: the keyboard
    file.integer<std::uint8_t>(8); // Config_joystick_sensitivity
    return file.take();
}

std::vector<GameValue> DescentPilot::keysRead(std::string_view file) const
{
    FieldReader pilot(file);
    if (pilot.integer<std::uint32_t>() != SaveFileId) {
        throw std::runtime_error("Invalid player file");
    }
    pilot.skip(2 + 2);
    const auto missions = pilot.integer<std::int32_t>();
    if (missions < 0) {
        throw std::runtime_error("a pilot file with a negative count of missions");
    }
    pilot.skip(SaveInfoSize - 12 + static_cast<std::size_t>(missions) * HliSize + 4 * MaxMessageLen);
    std::vector<GameValue> keys;
    for (std::size_t i = 0; i < NumKeyControls; ++i) {
        keys.push_back(pilot.integer<std::uint8_t>());
    }
    return keys;
}

} // namespace keyvane::testing::games
