#pragma once

#include "core/KeyStorage.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keyvane {

// Beyond this many rows the window would pass the 16-bit coordinates that window
// systems keep sizes in.
inline constexpr std::int32_t MaxEntryCount = 2000;

// Where a key of "Keyvane.ini" applies.
enum class IniKeyScope : std::uint8_t {
    File,         // once for the whole file ("Count")
    Entry,        // once per entry, the entry's number after the name ("Lbl1")
    FileAndEntry, // once for the file, and overridden by an entry's own ("Encoding", "Encoding1")
};

// What a key's value is written as.
enum class IniValueKind : std::uint8_t {
    Text,         // taken as written
    Number,       // decimal, or hexadecimal written 0x0A, $0A or x0A
    Hexadecimal,  // bare hexadecimal digits
    FileFilter,   // description and pattern pairs separated by "|"
    EncodingName, // the name of one of the encodings
    ByteWidth,    // 1, 2 or 4
    SidesName,    // the name of a choice of sides: Apart or Merged
    TakenRule,    // the name of a rule for a key taken: Refuse or Unbind
};

// One key of "Keyvane.ini", all of which sit in [Settings].
struct IniKey {
    std::string_view name; // as the file spells it; an entry's key adds the entry's number
    IniKeyScope scope = IniKeyScope::File;
    IniValueKind kind = IniValueKind::Text;
    std::optional<std::string_view> fallback; // what a missing key reads as; nothing for none
    std::string_view summary;                 // what the key says, for the help
    bool required = false;                    // a file without it is refused
};

// Every key Keyvane reads. The reader, the checker, the draft writer and the help all work
// from this table: a new key is a row here and its reading in Configuration. The fallbacks
// of the storage keys are what KeyStorage{} holds.
inline constexpr std::array IniKeys{
    IniKey{"Count", IniKeyScope::File, IniValueKind::Number, std::nullopt, "how many entries", true},
    IniKey{"Lbl", IniKeyScope::Entry, IniValueKind::Text, "Noname", "entry N's label in the window"},
    IniKey{"Adress", IniKeyScope::Entry, IniValueKind::Hexadecimal, "0",
           "entry N's offset in the game's file (from a moving block's start)"},
    IniKey{"FormName", IniKeyScope::File, IniValueKind::Text, "Keyvane", "the window's title"},
    IniKey{"OpenName", IniKeyScope::File, IniValueKind::Text, "Open file",
           "the title of the dialog that asks for the game's file"},
    IniKey{"FilterName", IniKeyScope::File, IniValueKind::FileFilter, "*.*|*.*", "the file types in that dialog"},
    IniKey{"Button1", IniKeyScope::File, IniValueKind::Text, "Cancel", "the button that closes without writing"},
    IniKey{"Button2", IniKeyScope::File, IniValueKind::Text, "OK", "the button that writes the keys"},
    IniKey{"Button3", IniKeyScope::File, IniValueKind::Text, "Help / Support", "the button that opens the help"},
    IniKey{"Encoding", IniKeyScope::FileAndEntry, IniValueKind::EncodingName, "ScanCode", "how the game numbers keys"},
    IniKey{"Bytes", IniKeyScope::FileAndEntry, IniValueKind::ByteWidth, "1", "how many bytes a binding takes"},
    IniKey{"Unbound", IniKeyScope::FileAndEntry, IniValueKind::Hexadecimal, "0",
           "the value stored for an action with no key"},
    IniKey{"Sides", IniKeyScope::FileAndEntry, IniValueKind::SidesName, "Apart",
           "Merged: Right Ctrl is stored as Ctrl, Num Enter as Enter"},
    IniKey{"Taken", IniKeyScope::File, IniValueKind::TakenRule, "Refuse",
           "Unbind: a key taken leaves its entry unbound (needs Unbound)"},
    IniKey{"BlockStart", IniKeyScope::File, IniValueKind::Hexadecimal, std::nullopt,
           "the moving block's start when its count is 0"},
    IniKey{"BlockCountAt", IniKeyScope::File, IniValueKind::Hexadecimal, std::nullopt,
           "the offset of the count that moves the block"},
    IniKey{"BlockCountBytes", IniKeyScope::File, IniValueKind::ByteWidth, std::nullopt, "the count's width in bytes"},
    IniKey{"BlockRecordSize", IniKeyScope::File, IniValueKind::Hexadecimal, std::nullopt,
           "how far the block moves per record counted"},
};

// The row of a key by its name; a name the table lacks does not compile.
consteval const IniKey& iniKey(std::string_view name)
{
    for (const IniKey& key : IniKeys) {
        if (key.name == name) {
            return key;
        }
    }
    throw "Keyvane.ini has no such key";
}

// The keys that place a moving block of entries, all given together or none.
inline constexpr std::array MovingBlockKeys{&iniKey("BlockStart"), &iniKey("BlockCountAt"), &iniKey("BlockCountBytes"),
                                            &iniKey("BlockRecordSize")};

// The name an entry's own key is written with: "Lbl" and 12 give "Lbl12".
[[nodiscard]] std::string entryKeyName(const IniKey& key, std::int32_t entry);

// A key name as written, matched to the table without regard to case: its row and, for an
// entry's key, the digits after the name as written ("012" in "Lbl012").
struct WrittenIniKey {
    const IniKey* key = nullptr;
    std::string digits; // empty for the file's key
};
[[nodiscard]] std::optional<WrittenIniKey> writtenIniKey(std::string_view name);

// Whether a key name, as written, may be an entry's own value of a key the file gives every
// entry ("Encoding12"): a quick look that spares the reader most lookups.
[[nodiscard]] bool mayOverrideForAnEntry(std::string_view name);

// A value for a key, as "Keyvane.ini" writes it.
struct IniKeyText {
    const IniKey* key = nullptr;
    std::string value;
};

// How "Keyvane.ini" writes a storage: each storage key with its value, in the table's order.
[[nodiscard]] std::vector<IniKeyText> storageKeyTexts(const KeyStorage& storage);

} // namespace keyvane
