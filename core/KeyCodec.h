#pragma once

#include "core/Key.h"
#include "core/KeyStorage.h"
#include "core/platform/KeyboardLayout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace keyvane {

// Turns keys into the values games store and back, in every encoding. The encodings that
// follow the layout (EncodingFacts::followsLayout) name what a character key types, so for
// those keys their values follow the layout in use, as the key names do; the others name a
// key's place and never depend on the layout.
class KeyCodec {
  public:
    // The layout is asked once, when a value of an encoding that follows it is first needed.
    explicit KeyCodec(const KeyboardLayout& layout) : layout_(layout) {}

    // The value a key stores; nothing for a key the encoding has no code for.
    [[nodiscard]] std::optional<std::uint32_t> valueOf(Key key, KeyEncoding encoding) const;

    // The value a binding stored that way keeps for a key: merged sides applied; nothing
    // where the encoding has no code for the key, where the code is the game's "no key"
    // value, or where it does not fit the binding's bytes.
    [[nodiscard]] std::optional<std::uint32_t> valueOf(Key key, const KeyStorage& storage) const;

    // The key a stored value stands for; nothing for a value that stands for no key. Of
    // keys that store one value, the one players mean: the left-hand or main one (both
    // Ctrl keys in `VirtualKey`), and in `PlainScanCode` the arrows, Insert, Delete, Home,
    // End, Page Up and Page Down rather than the keypad keys.
    [[nodiscard]] std::optional<Key> keyOf(std::uint32_t value, KeyEncoding encoding) const;

    // Whether a value stored that way is neither the game's "no key" value nor a key that
    // Keyvane knows by name: what a binding read at a wrong offset most often holds.
    [[nodiscard]] bool isUnknownValue(std::uint32_t value, const KeyStorage& storage) const;

    [[nodiscard]] const KeyboardLayout& layout() const noexcept { return layout_; }

  private:
    // The values of every encoding stay below this.
    static constexpr std::size_t ValueLimit =
        std::ranges::max(EncodingTable, {}, &EncodingFacts::valueLimit).valueLimit;
    using KeyByValue = std::array<std::optional<Key>, ValueLimit>;
    using ValueBySlot = std::array<std::uint16_t, KeySlots>; // 0: no code

    // The code tables in this layout, both ways.
    struct Tables {
        // Character keys' codes in this layout, in each encoding that follows it.
        std::array<ValueBySlot, AllKeyEncodings.size()> layoutValues{};
        std::array<KeyByValue, AllKeyEncodings.size()> keyByValue{};
    };

    // Made on first use: a game stored by scan code never needs them.
    [[nodiscard]] const Tables& tables() const;
    [[nodiscard]] static std::uint16_t tableValue(const Tables& tables, Key key, KeyEncoding encoding) noexcept;
    // A character key's value in an encoding that follows the layout; 0 for none.
    [[nodiscard]] std::uint16_t layoutValue(Key key, KeyEncoding encoding) const;

    const KeyboardLayout& layout_;
    mutable std::unique_ptr<const Tables> tables_;
};

} // namespace keyvane
