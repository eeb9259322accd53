#pragma once

#include "core/Key.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace keyvane::authoring {

// What a key press goes to while a capture waits: the key the user set in the game (the
// learn way), or one of the keys the game uses now (the scan way; at the end: a new one).
enum class KeyField : std::uint8_t { KeySet, ScanKey };

struct KeyCapture {
    KeyField field = KeyField::KeySet;
    std::size_t index = 0;
    friend bool operator==(const KeyCapture&, const KeyCapture&) = default;
};

// The key that ends a run of keys from the keyboard, pressed twice in a row.
inline constexpr Key RunEndKey{0x01, false}; // Esc

// The window's captures: none, one key button waiting for a key, or a run of new keys
// ("Add a key") that takes every key pressed in turn, each as the next new key, until it
// is ended: by a click, or by Esc pressed twice in a row, since every other key is taken.
class KeyCaptures {
  public:
    void startOne(KeyCapture capture);
    // New keys of the scan way from `next` on.
    void startRun(std::size_t next);
    void end() noexcept;

    [[nodiscard]] const std::optional<KeyCapture>& waiting() const noexcept { return waiting_; }
    [[nodiscard]] bool inRun() const noexcept { return inRun_; }
    // The keys a run has taken so far.
    [[nodiscard]] std::size_t takenInRun() const noexcept { return takenInRun_; }

    // Whether `key` ends the run rather than being taken: Esc right after an Esc the run
    // took, which is then no key of the game either.
    [[nodiscard]] bool endsRun(Key key) const noexcept;
    // The key went where waiting() said: a single capture ends, a run waits for the next.
    void taken(Key key);

  private:
    std::optional<KeyCapture> waiting_;
    bool inRun_ = false;
    std::size_t takenInRun_ = 0;
    std::optional<Key> lastTaken_;
};

} // namespace keyvane::authoring
