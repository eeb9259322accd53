#include "core/KeyCodec.h"

#include "core/UsKeyCodes.h"
#include "core/UsKeyNames.h"

namespace keyvane {
namespace {

constexpr std::uint32_t ScanCodeBits = 0x7F;
constexpr std::uint32_t ExtendedBit = 0x80;

// SDL 1.2 stores a character key as the Latin-1 character it types, in lower case.
std::uint16_t sdl1KeyOfCharacter(char32_t c) noexcept
{
    const bool upperLatin1 = (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
    if (upperLatin1) {
        c += 0x20;
    }
    return c > U' ' && c <= 0xFF && (c < 0x7F || c >= 0xA0) ? static_cast<std::uint16_t>(c) : 0;
}

std::size_t indexOf(KeyEncoding encoding) noexcept
{
    return static_cast<std::size_t>(encoding);
}

} // namespace

const KeyCodec::Tables& KeyCodec::tables() const
{
    if (tables_) {
        return *tables_;
    }
    auto tables = std::make_unique<Tables>();
    for (const UsKeyCodes& row : usKeyCodeTable()) {
        if (!isCharacterKey(row.key)) {
            continue;
        }
        tables->layoutVirtualKeys[slotOf(row.key)] = layout_.virtualKey(row.key).value_or(0);
        if (const auto typed = layout_.typedCharacter(row.key)) {
            tables->layoutSdl1Keys[slotOf(row.key)] = sdl1KeyOfCharacter(*typed);
        }
    }
    // Earlier rows win: the table lists main keys before their aliases.
    for (const KeyEncoding encoding : AllKeyEncodings) {
        KeyByValue& keys = tables->keyByValue[indexOf(encoding)];
        for (const UsKeyCodes& row : usKeyCodeTable()) {
            const std::uint16_t value = tableValue(*tables, row.key, encoding);
            if (value != 0 && value < ValueLimit && !keys[value]) {
                keys[value] = row.key;
            }
        }
    }
    tables_ = std::move(tables);
    return *tables_;
}

std::uint16_t KeyCodec::tableValue(const Tables& tables, Key key, KeyEncoding encoding) noexcept
{
    const UsKeyCodes* row = usKeyCodesOf(key);
    if (row == nullptr) {
        return 0;
    }
    const std::size_t slot = slotOf(key);
    switch (encoding) {
    case KeyEncoding::VirtualKeySided:
        if (const std::uint8_t sided = sidedVirtualKeyOf(key); sided != 0) {
            return sided;
        }
        [[fallthrough]];
    case KeyEncoding::VirtualKey:
        return tables.layoutVirtualKeys[slot] != 0 ? tables.layoutVirtualKeys[slot] : row->virtualKey;
    case KeyEncoding::HidUsage:
        return row->hidUsage;
    case KeyEncoding::Sdl1Key:
        return tables.layoutSdl1Keys[slot] != 0 ? tables.layoutSdl1Keys[slot] : row->sdl1Key;
    case KeyEncoding::ScanCode:
    case KeyEncoding::PlainScanCode:
        break;
    }
    return 0;
}

std::optional<std::uint32_t> KeyCodec::valueOf(Key key, KeyEncoding encoding) const
{
    // Scan code 0 is no key: what a system reports for a key it has no scan code for.
    if (key.scanCode == 0) {
        return std::nullopt;
    }
    switch (encoding) {
    case KeyEncoding::ScanCode:
        // A scan code from 80 on wraps, as a byte's sum does.
        return (key.scanCode + (key.extended ? ExtendedBit : 0u)) & 0xFFu;
    case KeyEncoding::PlainScanCode:
        return key.scanCode & ScanCodeBits;
    default:
        break;
    }
    const std::uint16_t value = tableValue(tables(), key, encoding);
    if (value == 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<Key> KeyCodec::keyOf(std::uint32_t value, KeyEncoding encoding) const
{
    switch (encoding) {
    case KeyEncoding::ScanCode:
        if (value > 0xFF || (value & ScanCodeBits) == 0) {
            return std::nullopt;
        }
        return Key{static_cast<std::uint8_t>(value & ScanCodeBits), (value & ExtendedBit) != 0};
    case KeyEncoding::PlainScanCode:
        if (value == 0 || value > ScanCodeBits) {
            return std::nullopt;
        }
        return Key{static_cast<std::uint8_t>(value), false};
    default:
        break;
    }
    if (value >= ValueLimit) {
        return std::nullopt;
    }
    return tables().keyByValue[indexOf(encoding)][value];
}

} // namespace keyvane
