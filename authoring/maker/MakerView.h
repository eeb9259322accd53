#pragma once

#include "core/IniSchema.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace keyvane::authoring {

// The two ways of finding a game's keys.
enum class MakerWay : std::uint8_t {
    Learn, // with the game open: its saves compared with a copy
    Scan,  // from the keys the game uses now, for keys built into its program
};

// The controls of the window "Make a Keyvane.ini" that take clicks in some states only.
// The buttons of the keys the game uses now are in ScanView, one each.
enum class MakerControl : std::uint8_t {
    Browse,
    LearnWay,
    ScanWay,
    Compare,
    Skip,
    Candidates,
    Action,
    KeySet,
    Add,
    AddKey,
    AddUnknownKey,
    RemoveKey,
    Find,
    Tables,
    UseTable,
    Entries,
    RemoveEntry,
    Captions,
    Save,
};
inline constexpr std::size_t MakerControlCount = static_cast<std::size_t>(MakerControl::Save) + 1;

// A button that shows a key and takes a new one when clicked.
struct KeyButtonView {
    std::string caption;        // the key's name, "???" while it waits, "?" for a key not known
    std::string accessibleName; // for screen readers: "Key 2: Down"
    bool takesClicks = false;
};

// What the learn way shows now.
struct LearnView {
    std::string status; // what happened, and what to do next
    std::vector<std::string> warnings;
    std::vector<std::string> candidates; // the places that changed, in words
    std::optional<std::size_t> chosen;   // the candidate Add takes, where there are several
    bool choosing = false;               // several candidates: the list takes a choice
    KeyButtonView keySet;
    bool keyWanted = false; // Keyvane cannot tell the place: the key set settles it
};

// What the scan way shows now.
struct ScanView {
    std::string status;
    std::vector<KeyButtonView> keys;          // with a new one while its capture waits
    KeyButtonView addKey;                     // "Add a key", or "Done" while it takes keys in turn
    std::vector<std::string> tables;          // the tables found, best first, in words
    std::optional<std::size_t> selectedTable; // the one "Use this table" takes
};

// A row of the table of entries found.
struct EntryRow {
    std::string label; // editable
    std::string offset;
    std::string storage;
    std::string key; // the key the game's file holds there now
};

// A caption of Keyvane's window for the game, with what it is.
struct CaptionRow {
    const IniKey* key = nullptr;
    std::string meaning;
    std::string value;
    std::string label; // "FormName: the window's title", shown and spoken beside its field
};

// Everything the window shows, and which controls take clicks: a shell renders it whole.
struct MakerView {
    MakerWay way = MakerWay::Learn;
    std::string gameFile; // as the field shows it; empty before one is chosen
    LearnView learn;
    ScanView scan;
    std::vector<EntryRow> entries;
    std::optional<std::size_t> selectedEntry;
    std::vector<CaptionRow> captions;
    std::array<bool, MakerControlCount> clickable{};

    [[nodiscard]] bool takesClicks(MakerControl control) const { return clickable[static_cast<std::size_t>(control)]; }
};

} // namespace keyvane::authoring
