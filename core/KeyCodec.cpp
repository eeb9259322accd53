#include "core/KeyCodec.h"

#include "core/KeyTable.h"

namespace keyvane {
namespace {

using KeyByPlainScanCode = std::array<Key, ScanCodeBits + 1>;

// Where keys share a plain scan code, the table's order says which one the code stands for.
constexpr KeyByPlainScanCode KeysByPlainScanCode = [] {
    KeyByPlainScanCode keys{};
    for (std::size_t code = 0; code < keys.size(); ++code) {
        keys[code] = {static_cast<std::uint8_t>(code), false};
    }
    for (std::size_t i = KeyTable.size(); i-- > 0;) {
        const Key key = KeyTable[i].key;
        keys[key.scanCode & ScanCodeBits] = key;
    }
    return keys;
}();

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

std::uint16_t KeyCodec::layoutValue(Key key, KeyEncoding encoding) const
{
    switch (encoding) {
    case KeyEncoding::VirtualKey:
    case KeyEncoding::VirtualKeySided:
        return layout_.virtualKey(key).value_or(0);
    case KeyEncoding::Sdl1Key: {
        const auto typed = layout_.typedCharacter(key);
        return typed ? sdl1KeyOfCharacter(*typed) : 0;
    }
    case KeyEncoding::ScanCode:
    case KeyEncoding::PlainScanCode:
    case KeyEncoding::HidUsage:
        break;
    }
    return 0;
}

const KeyCodec::Tables& KeyCodec::tables() const
{
    if (tables_) {
        return *tables_;
    }
    auto tables = std::make_unique<Tables>();
    for (const KeyFacts& row : KeyTable) {
        if (row.naming != KeyNaming::Character) {
            continue;
        }
        for (const EncodingFacts& encoding : EncodingTable) {
            if (encoding.followsLayout) {
                tables->layoutValues[indexOf(encoding.encoding)][slotOf(row.key)] =
                    layoutValue(row.key, encoding.encoding);
            }
        }
    }
    // Earlier rows win: the table lists main keys before their aliases.
    for (const KeyEncoding encoding : AllKeyEncodings) {
        KeyByValue& keys = tables->keyByValue[indexOf(encoding)];
        for (const KeyFacts& row : KeyTable) {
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
    const KeyFacts* row = factsOf(key);
    if (row == nullptr) {
        return 0;
    }
    if (factsOf(encoding).followsLayout) {
        if (const std::uint16_t typed = tables.layoutValues[indexOf(encoding)][slotOf(key)]; typed != 0) {
            return typed;
        }
    }
    switch (encoding) {
    case KeyEncoding::VirtualKeySided:
        return row->sidedVirtualKey != 0 ? row->sidedVirtualKey : row->virtualKey;
    case KeyEncoding::VirtualKey:
        return row->virtualKey;
    case KeyEncoding::HidUsage:
        return row->hidUsage;
    case KeyEncoding::Sdl1Key:
        return row->sdl1Key;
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
        return scanCodeByteOf(key);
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

std::optional<std::uint32_t> KeyCodec::valueOf(Key key, const KeyStorage& storage) const
{
    const Key stored = storage.sides == KeySides::Merged ? mainTwinOf(key) : key;
    const auto value = valueOf(stored, storage.encoding);
    if (!value || *value == storage.unbound || *value > largestValue(storage.bytes)) {
        return std::nullopt;
    }
    return value;
}

std::optional<Key> KeyCodec::keyOf(std::uint32_t value, KeyEncoding encoding) const
{
    if (value >= factsOf(encoding).valueLimit) {
        return std::nullopt;
    }
    switch (encoding) {
    case KeyEncoding::ScanCode:
        if ((value & ScanCodeBits) == 0) {
            return std::nullopt;
        }
        return keyOfScanCodeByte(static_cast<std::uint8_t>(value));
    case KeyEncoding::PlainScanCode:
        if (value == 0) {
            return std::nullopt;
        }
        return KeysByPlainScanCode[value];
    default:
        break;
    }
    return tables().keyByValue[indexOf(encoding)][value];
}

bool KeyCodec::isUnknownValue(std::uint32_t value, const KeyStorage& storage) const
{
    if (value == storage.unbound) {
        return false;
    }
    const auto key = keyOf(value, storage.encoding);
    const KeyFacts* facts = key ? factsOf(*key) : nullptr;
    return facts == nullptr || facts->naming == KeyNaming::None;
}

} // namespace keyvane
