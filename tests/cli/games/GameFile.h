#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace keyvane::testing::games {

// The value a game stores for one action's key, in the game's own numbering.
using GameValue = std::uint32_t;

// One kind of settings file, modelled on the game's released source: the file as the game
// writes it, and its keys as the game's loader reads them back. The model never asks
// Keyvane how keys are stored, so a write by Keyvane is checked as the game would see it.
class GameFile {
  public:
    // Names a value as the game does (see keyName).
    using KeyNaming = std::function<std::string(GameValue)>;

    // `defaultKeys`: the keys of a first run, one per action in the order the game stores them.
    GameFile(std::vector<GameValue> defaultKeys, KeyNaming keyName)
        : defaultKeys_(std::move(defaultKeys)), keyName_(std::move(keyName))
    {
    }
    GameFile(const GameFile&) = delete;
    GameFile& operator=(const GameFile&) = delete;
    GameFile(GameFile&&) = delete;
    GameFile& operator=(GameFile&&) = delete;
    virtual ~GameFile() = default;

    // The file the game writes while it holds `keys`, its other settings as a first run
    // leaves them.
    [[nodiscard]] virtual std::string written(const std::vector<GameValue>& keys) const = 0;
    // The actions' keys as the game's loader reads them from `file`.
    [[nodiscard]] virtual std::vector<GameValue> keysRead(std::string_view file) const = 0;

    [[nodiscard]] const std::vector<GameValue>& defaultKeys() const noexcept { return defaultKeys_; }
    // What a stored value means to the game: its own name of the key whose press the action
    // answers to, or, in brackets, why no key press reaches it.
    [[nodiscard]] std::string keyName(GameValue value) const { return keyName_(value); }

    // The file a first run writes.
    [[nodiscard]] std::string firstRun() const { return written(defaultKeys_); }

    // The file after the game's menu gave these actions these values.
    [[nodiscard]] std::string writtenWith(const std::vector<std::pair<std::size_t, GameValue>>& changes) const
    {
        std::vector<GameValue> keys = defaultKeys_;
        for (const auto& [action, value] : changes) {
            keys.at(action) = value;
        }
        return written(keys);
    }

    // The name of the key that triggers `action` once the game has read `file`.
    [[nodiscard]] std::string keyRead(std::string_view file, std::size_t action) const
    {
        return keyName(keysRead(file).at(action));
    }

    // Whether `file` is the game's own writing of its keys: nothing but the keys differs
    // from a first run's settings.
    [[nodiscard]] bool holdsOnlyKeys(std::string_view file) const { return written(keysRead(file)) == file; }

  private:
    std::vector<GameValue> defaultKeys_;
    KeyNaming keyName_;
};

// A value in hexadecimal, as a hex editor shows it ("C8").
std::string hexValue(GameValue value);

} // namespace keyvane::testing::games
