#include "core/KeyCodec.h"
#include "core/KeyTable.h"
#include "tests/support/FakePlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace keyvane {
namespace {

constexpr Key plain(std::uint8_t scanCode)
{
    return {scanCode, false};
}

constexpr Key extended(std::uint8_t scanCode)
{
    return {scanCode, true};
}

// The value a capture of each key stores, in each encoding, on a US layout.
struct ReferenceRow {
    const char* name;
    Key key;
    std::uint32_t scanCode, plainScanCode, virtualKey, virtualKeySided, hidUsage, sdl1Key;
};

const ReferenceRow References[] = {
    {"A", plain(0x1E), 0x1E, 0x1E, 0x41, 0x41, 0x04, 0x61},
    {"Space", plain(0x39), 0x39, 0x39, 0x20, 0x20, 0x2C, 0x20},
    {"Up", extended(0x48), 0xC8, 0x48, 0x26, 0x26, 0x52, 0x0111},
    {"Left Ctrl", plain(0x1D), 0x1D, 0x1D, 0x11, 0xA2, 0xE0, 0x0132},
    {"Right Ctrl", extended(0x1D), 0x9D, 0x1D, 0x11, 0xA3, 0xE4, 0x0131},
    {"Left Shift", plain(0x2A), 0x2A, 0x2A, 0x10, 0xA0, 0xE1, 0x0130},
    {"Right Shift", plain(0x36), 0x36, 0x36, 0x10, 0xA1, 0xE5, 0x012F},
    {"Left Alt", plain(0x38), 0x38, 0x38, 0x12, 0xA4, 0xE2, 0x0134},
    {"Right Alt", extended(0x38), 0xB8, 0x38, 0x12, 0xA5, 0xE6, 0x0133},
    {"Num Enter", extended(0x1C), 0x9C, 0x1C, 0x0D, 0x0D, 0x58, 0x010F},
    {"Keypad 8", plain(0x48), 0x48, 0x48, 0x68, 0x68, 0x60, 0x0108},
    {"F1", plain(0x3B), 0x3B, 0x3B, 0x70, 0x70, 0x3A, 0x011A},
    {"Num Lock", plain(0x45), 0x45, 0x45, 0x90, 0x90, 0x53, 0x012C},
    {"Pause", extended(0x45), 0xC5, 0x45, 0x13, 0x13, 0x48, 0x0013},
    {"Num /", extended(0x35), 0xB5, 0x35, 0x6F, 0x6F, 0x54, 0x010B},
    {"Num *", plain(0x37), 0x37, 0x37, 0x6A, 0x6A, 0x55, 0x010C},
    {"Left Windows", extended(0x5B), 0xDB, 0x5B, 0x5B, 0x5B, 0xE3, 0x0137},
    {"Delete", extended(0x53), 0xD3, 0x53, 0x2E, 0x2E, 0x4C, 0x7F},
    {"Print Screen", extended(0x37), 0xB7, 0x37, 0x2C, 0x2C, 0x46, 0x013C},
    {"the key beside left Shift", plain(0x56), 0x56, 0x56, 0xE2, 0xE2, 0x64, 0x3C},
    {"F12", plain(0x58), 0x58, 0x58, 0x7B, 0x7B, 0x45, 0x0125},
};

std::uint32_t referenceValue(const ReferenceRow& row, KeyEncoding encoding)
{
    switch (encoding) {
    case KeyEncoding::ScanCode:
        return row.scanCode;
    case KeyEncoding::PlainScanCode:
        return row.plainScanCode;
    case KeyEncoding::VirtualKey:
        return row.virtualKey;
    case KeyEncoding::VirtualKeySided:
        return row.virtualKeySided;
    case KeyEncoding::HidUsage:
        return row.hidUsage;
    case KeyEncoding::Sdl1Key:
        return row.sdl1Key;
    }
    return 0;
}

TEST(KeyCodec, StoresTheReferenceValueOfEveryKeyInEveryEncoding)
{
    const testing::UsKeyNames us;
    const KeyCodec codec(us);
    for (const ReferenceRow& row : References) {
        for (const KeyEncoding encoding : AllKeyEncodings) {
            SCOPED_TRACE(std::string(row.name) + " in " + std::string(nameOf(encoding)));
            EXPECT_EQ(codec.valueOf(row.key, encoding), referenceValue(row, encoding));
        }
    }
}

TEST(KeyCodec, AValueStandsForTheKeyThatStoresIt)
{
    const testing::UsKeyNames us;
    const KeyCodec codec(us);
    // Where two keys store one value, the value stands for the left-hand or main one, and a
    // plain scan code for the arrow or editing key rather than the keypad's.
    const std::map<std::pair<KeyEncoding, std::uint32_t>, Key> shared{
        {{KeyEncoding::PlainScanCode, 0x48}, extended(0x48)}, // Up and keypad 8
        {{KeyEncoding::PlainScanCode, 0x1D}, plain(0x1D)},    // both Ctrl keys
        {{KeyEncoding::PlainScanCode, 0x45}, plain(0x45)},    // Num Lock and Pause
        {{KeyEncoding::PlainScanCode, 0x1C}, plain(0x1C)},    // both Enter keys
        {{KeyEncoding::PlainScanCode, 0x35}, plain(0x35)},    // / and Num /
        {{KeyEncoding::PlainScanCode, 0x37}, plain(0x37)},    // Num * and Print Screen
        {{KeyEncoding::PlainScanCode, 0x38}, plain(0x38)},    // both Alt keys
        {{KeyEncoding::PlainScanCode, 0x53}, extended(0x53)}, // Num . and Delete
        {{KeyEncoding::PlainScanCode, 0x5B}, extended(0x5B)}, // the Windows key, which has no plain twin
        {{KeyEncoding::VirtualKey, 0x11}, plain(0x1D)},       {{KeyEncoding::VirtualKey, 0x10}, plain(0x2A)},
        {{KeyEncoding::VirtualKey, 0x12}, plain(0x38)},       {{KeyEncoding::VirtualKey, 0x0D}, plain(0x1C)},
        {{KeyEncoding::VirtualKeySided, 0x0D}, plain(0x1C)},
    };
    for (const ReferenceRow& row : References) {
        for (const KeyEncoding encoding : AllKeyEncodings) {
            SCOPED_TRACE(std::string(row.name) + " in " + std::string(nameOf(encoding)));
            const std::uint32_t value = referenceValue(row, encoding);
            const auto found = shared.find({encoding, value});
            EXPECT_EQ(codec.keyOf(value, encoding), found != shared.end() ? found->second : row.key);
        }
    }
}

TEST(KeyCodec, EveryKeyOfTheTableStoresAValueThatStandsForItOrItsTwin)
{
    const testing::UsKeyNames us;
    const KeyCodec codec(us);
    for (const KeyFacts& row : KeyTable) {
        for (const KeyEncoding encoding : AllKeyEncodings) {
            SCOPED_TRACE(std::string(row.usName) + " (" + std::to_string(slotOf(row.key)) + ") in " +
                         std::string(nameOf(encoding)));
            const auto value = codec.valueOf(row.key, encoding);
            if (!value) {
                // Keys outside the code tables (media keys, Help) store only scan codes.
                if (codec.valueOf(row.key, KeyEncoding::HidUsage)) {
                    EXPECT_EQ(encoding, KeyEncoding::Sdl1Key) << "only SDL 1.2 lacks keys (F16 to F24)";
                }
                continue;
            }
            const auto key = codec.keyOf(*value, encoding);
            ASSERT_TRUE(key.has_value()) << std::hex << *value;
            EXPECT_EQ(codec.valueOf(*key, encoding), value) << "the twin stores the same value";
            // The twin is the first key of the table that stores the value.
            const auto* first = std::ranges::find_if(
                KeyTable, [&](const KeyFacts& other) { return codec.valueOf(other.key, encoding) == value; });
            EXPECT_EQ(*key, first->key);
        }
    }
}

TEST(KeyCodec, APlainScanCodeThatTwoKeysShareStandsForTheKeyPlayersMean)
{
    // Games that drop the E0 prefix read the arrows and the keys above them as the keypad's
    // digits, and players know them as the arrows; the other pairs keep the main key.
    const testing::UsKeyNames us;
    const KeyCodec codec(us);
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0x47, "Home"},    {0x48, "Up"},    {0x49, "Page Up"},      {0x4B, "Left"},     {0x4D, "Right"},
        {0x4F, "End"},     {0x50, "Down"},  {0x51, "Page Down"},    {0x52, "Insert"},   {0x53, "Delete"},
        {0x4A, "Num -"},   {0x4C, "Num 5"}, {0x4E, "Num +"},        {0x1C, "Enter"},    {0x1D, "Ctrl"},
        {0x38, "Alt"},     {0x35, "/"},     {0x37, "Num *"},        {0x45, "Num Lock"}, {0x46, "Scroll Lock"},
        {0x54, "Sys Req"}, {0x56, "\\"},    {0x5B, "Left Windows"},
    };
    for (const auto& [value, name] : cases) {
        const auto key = codec.keyOf(value, KeyEncoding::PlainScanCode);
        ASSERT_TRUE(key.has_value()) << std::hex << value;
        EXPECT_EQ(usKeyName(*key), name) << std::hex << value;
    }
}

TEST(KeyCodec, ScanCodesKeepTheirByteRules)
{
    const testing::UsKeyNames us;
    const KeyCodec codec(us);
    for (std::uint32_t byte = 1; byte < 256; ++byte) {
        if ((byte & 0x7F) == 0) {
            continue;
        }
        const auto key = codec.keyOf(byte, KeyEncoding::ScanCode);
        ASSERT_TRUE(key.has_value()) << byte;
        EXPECT_EQ(codec.valueOf(*key, KeyEncoding::ScanCode), byte);
    }
    // Scan code 0 is no key: the unbound byte, and what a system gives a key it cannot code.
    EXPECT_EQ(codec.keyOf(0x00, KeyEncoding::ScanCode), std::nullopt);
    EXPECT_EQ(codec.keyOf(0x80, KeyEncoding::ScanCode), std::nullopt);
    EXPECT_EQ(codec.valueOf(plain(0), KeyEncoding::ScanCode), std::nullopt);
    // A value wider than the encoding's stands for no key.
    EXPECT_EQ(codec.keyOf(0x11D, KeyEncoding::ScanCode), std::nullopt);
    EXPECT_EQ(codec.keyOf(0xC8, KeyEncoding::PlainScanCode), std::nullopt);
    EXPECT_EQ(codec.keyOf(0x1E, KeyEncoding::Sdl1Key), std::nullopt);
    EXPECT_EQ(codec.keyOf(0x10000, KeyEncoding::HidUsage), std::nullopt);
}

TEST(KeyCodec, KeysAnEncodingHasNoCodeForStoreNothing)
{
    const testing::UsKeyNames us;
    const KeyCodec codec(us);
    const Key volumeUp = extended(0x30); // a media key: no virtual key in the table
    for (const KeyEncoding encoding : {KeyEncoding::VirtualKey, KeyEncoding::HidUsage, KeyEncoding::Sdl1Key}) {
        EXPECT_EQ(codec.valueOf(volumeUp, encoding), std::nullopt) << nameOf(encoding);
    }
    EXPECT_EQ(codec.valueOf(plain(0x6C), KeyEncoding::Sdl1Key), std::nullopt) << "F21: SDL 1.2 stops at F15";
    EXPECT_EQ(codec.valueOf(plain(0x6C), KeyEncoding::HidUsage), 0x70u);
}

// A French (AZERTY) layout's character keys, as the system reports them.
class FrenchLayout final : public KeyboardLayout {
  public:
    std::string keyName(Key key) const override { return usKeyName(key); }
    std::optional<char32_t> typedCharacter(Key key) const override
    {
        if (key.extended) {
            return std::nullopt;
        }
        switch (key.scanCode) {
        case 0x02:
            return U'&';
        case 0x10:
            return U'a';
        case 0x1E:
            return U'q';
        case 0x27:
            return U'm';
        case 0x03:
            return U'\u00E9'; // é
        default:
            return std::nullopt;
        }
    }
};

TEST(KeyCodec, CharacterKeysFollowTheLayoutInTheEncodingsThatNameCharacters)
{
    const FrenchLayout french;
    const KeyCodec codec(french);
    const Key leftOfZ = plain(0x10); // Q on a US keyboard, A on a French one
    EXPECT_EQ(codec.valueOf(leftOfZ, KeyEncoding::VirtualKey), 0x41u);
    EXPECT_EQ(codec.valueOf(leftOfZ, KeyEncoding::VirtualKeySided), 0x41u);
    EXPECT_EQ(codec.valueOf(leftOfZ, KeyEncoding::Sdl1Key), 0x61u);
    EXPECT_EQ(codec.keyOf(0x41, KeyEncoding::VirtualKey), leftOfZ);
    EXPECT_EQ(codec.keyOf(0x61, KeyEncoding::Sdl1Key), leftOfZ);
    // The places stay.
    EXPECT_EQ(codec.valueOf(leftOfZ, KeyEncoding::ScanCode), 0x10u);
    EXPECT_EQ(codec.valueOf(leftOfZ, KeyEncoding::HidUsage), 0x14u);

    const Key one = plain(0x02); // types & on a French keyboard
    EXPECT_EQ(codec.valueOf(one, KeyEncoding::VirtualKey), 0x31u) << "Windows keeps the digit's code";
    EXPECT_EQ(codec.valueOf(one, KeyEncoding::Sdl1Key), 0x26u) << "SDL 1.2 stores the character";
    EXPECT_EQ(codec.valueOf(plain(0x03), KeyEncoding::Sdl1Key), 0xE9u) << "a Latin-1 character";
    EXPECT_EQ(codec.valueOf(plain(0x27), KeyEncoding::VirtualKey), 0x4Du) << "M right of L";
    EXPECT_EQ(codec.valueOf(plain(0x1A), KeyEncoding::Sdl1Key), 0x5Bu) << "a dead key keeps the US code";
    // Keys that type no character are the same on every layout.
    EXPECT_EQ(codec.valueOf(extended(0x48), KeyEncoding::VirtualKey), 0x26u);
    EXPECT_EQ(codec.valueOf(plain(0x39), KeyEncoding::Sdl1Key), 0x20u);
}

TEST(KeyCodec, MergedSidesStoreARightHandKeyAsItsMainTwinInEveryEncoding)
{
    const testing::UsKeyNames us;
    const KeyCodec codec(us);
    const std::pair<Key, Key> twins[] = {{extended(0x1D), plain(0x1D)},
                                         {plain(0x36), plain(0x2A)},
                                         {extended(0x38), plain(0x38)},
                                         {extended(0x1C), plain(0x1C)}};
    for (const KeyEncoding encoding : AllKeyEncodings) {
        const KeyStorage apart{encoding, 4, 0, KeySides::Apart};
        const KeyStorage merged{encoding, 4, 0, KeySides::Merged};
        for (const auto& [rightHand, main] : twins) {
            EXPECT_EQ(codec.valueOf(rightHand, merged), codec.valueOf(main, encoding)) << nameOf(encoding);
            EXPECT_EQ(codec.valueOf(rightHand, apart), codec.valueOf(rightHand, encoding)) << nameOf(encoding);
        }
        // Keys without a twin keep their own value.
        EXPECT_EQ(codec.valueOf(extended(0x48), merged), codec.valueOf(extended(0x48), encoding)) << nameOf(encoding);
        EXPECT_EQ(codec.valueOf(extended(0x5C), merged), codec.valueOf(extended(0x5C), encoding)) << nameOf(encoding);
    }
}

TEST(KeyCodec, ABindingKeepsNoValueThatMeansNoKeyOrDoesNotFitItsBytes)
{
    const testing::UsKeyNames us;
    const KeyCodec codec(us);
    // Space is 39 as a scan code, 2C as a HID usage; Up is 0111 in SDL 1.2.
    EXPECT_EQ(codec.valueOf(plain(0x39), KeyStorage{KeyEncoding::ScanCode, 1, 0x39}), std::nullopt);
    EXPECT_EQ(codec.valueOf(plain(0x39), KeyStorage{KeyEncoding::ScanCode, 1, 0xFF}), 0x39u);
    EXPECT_EQ(codec.valueOf(extended(0x48), KeyStorage{KeyEncoding::Sdl1Key, 1, 0}), std::nullopt);
    EXPECT_EQ(codec.valueOf(extended(0x48), KeyStorage{KeyEncoding::Sdl1Key, 2, 0}), 0x0111u);
}

TEST(KeyEncodingNames, AreMatchedWithoutRegardToCase)
{
    EXPECT_EQ(keyEncodingNamed("hidusage"), KeyEncoding::HidUsage);
    EXPECT_EQ(keyEncodingNamed("SDL1KEY"), KeyEncoding::Sdl1Key);
    EXPECT_EQ(keyEncodingNamed("VirtualKeySided"), KeyEncoding::VirtualKeySided);
    EXPECT_EQ(keyEncodingNamed("VirtualKeys"), std::nullopt);
    EXPECT_EQ(keyEncodingNamed(""), std::nullopt);
    for (const KeyEncoding encoding : AllKeyEncodings) {
        EXPECT_EQ(keyEncodingNamed(nameOf(encoding)), encoding);
    }
}

TEST(KeyStorageBytes, AreLittleEndian)
{
    EXPECT_EQ(littleEndianBytes(0x0111, 4), std::string("\x11\x01\x00\x00", 4));
    EXPECT_EQ(littleEndianBytes(0x9D, 1), "\x9D");
    EXPECT_EQ(littleEndianValue(std::string("\x11\x01\x00\x00", 4)), 0x0111u);
    EXPECT_EQ(littleEndianValue(std::string("\xFF\xFF\xFF\xFF", 4)), 0xFFFFFFFFu);
    EXPECT_EQ(largestValue(2), 0xFFFFu);
    EXPECT_EQ(largestValue(4), 0xFFFFFFFFu);
}

} // namespace
} // namespace keyvane
