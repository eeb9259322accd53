#pragma once

#include "core/Key.h"
#include "core/KeyStorage.h"
#include "core/platform/KeyboardLayout.h"

#include <array>
#include <cstdint>
#include <optional>

namespace keyvane {

// Turns keys into the values games store and back, in every encoding. `ScanCode`,
// `PlainScanCode` and `HidUsage` name a key's place and never depend on the layout;
// `VirtualKey`, `VirtualKeySided` and `Sdl1Key` name what a character key types, so for
// those keys they follow the layout in use, as the key names do.
class KeyCodec {
  public:
    // The layout is asked once, here.
    explicit KeyCodec(const KeyboardLayout& layout);

    // The value a key stores; nothing for a key the encoding has no code for.
    [[nodiscard]] std::optional<std::uint32_t> valueOf(Key key, KeyEncoding encoding) const noexcept;

    // The key a stored value stands for; nothing for a value that stands for no key. Of
    // keys that store one value (both Ctrl keys in `VirtualKey`), the left-hand or main
    // one.
    [[nodiscard]] std::optional<Key> keyOf(std::uint32_t value, KeyEncoding encoding) const noexcept;

    [[nodiscard]] const KeyboardLayout& layout() const noexcept { return layout_; }

  private:
    // The values of the code-table encodings stay below this.
    static constexpr std::size_t ValueLimit = 512;
    using KeyByValue = std::array<std::optional<Key>, ValueLimit>;
    using ValueBySlot = std::array<std::uint16_t, KeySlots>; // 0: no code

    [[nodiscard]] std::uint16_t tableValue(Key key, KeyEncoding encoding) const noexcept;

    const KeyboardLayout& layout_;
    ValueBySlot layoutVirtualKeys_{}; // character keys' codes in this layout
    ValueBySlot layoutSdl1Keys_{};
    std::array<KeyByValue, AllKeyEncodings.size()> keyByValue_{};
};

} // namespace keyvane
