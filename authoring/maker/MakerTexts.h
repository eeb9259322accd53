#pragma once

#include "authoring/IniChecker.h"
#include "authoring/KeyFinder.h"
#include "authoring/TableRanking.h"
#include "authoring/TableScan.h"

#include "core/Key.h"
#include "core/KeyStorage.h"
#include "core/UserMessages.h"
#include "core/platform/KeyboardLayout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keyvane::authoring {

// The words of the window "Make a Keyvane.ini", the same in both programs. A "&" marks the
// letter that Alt takes to the control, as both toolkits read it.
namespace maker_words {
inline constexpr std::string_view WindowTitle = "Make a Keyvane.ini";

inline constexpr std::string_view GameFilePage = "The game's file";
inline constexpr std::string_view GameFileHelp =
    "Pick the file in which the game keeps its keys: its settings file, or the game's program itself when its keys "
    "are built in. Keyvane.ini is saved beside it.";
inline constexpr std::string_view GameFileLabel = "&Game's file:";
inline constexpr std::string_view BrowseButton = "B&rowse...";
inline constexpr std::string_view PickGameFileTitle = "Pick the game's file";
// As "FilterName" writes one: every file, a program without an extension included.
inline constexpr std::string_view PickGameFileFilter = "All files (*.*)|*.*";

inline constexpr std::string_view WayPage = "How to find the keys";
inline constexpr std::string_view LearnWay = "&With the game open: change a key in the game, save, and compare";
inline constexpr std::string_view ScanWay = "&From the keys the game uses now, for keys built into its program";

inline constexpr std::string_view LearnPage = "With the game open";
inline constexpr std::string_view CompareButton = "&Compare";
inline constexpr std::string_view CandidatesLabel = "C&hanged places:";
inline constexpr std::string_view ActionLabel = "&Action:";
inline constexpr std::string_view KeySetLabel = "&Key you set:";
inline constexpr std::string_view AddButton = "A&dd";
inline constexpr std::string_view SkipButton = "Ski&p this save";

inline constexpr std::string_view ScanPage = "From the keys the game uses now";
inline constexpr std::string_view ScanHelp =
    "Press the keys the game uses now, one after another, in the order of the game's actions (as its manual lists "
    "them, say). Click a key to press it again; ? stands for an action whose key you do not know. Then click Find.";
inline constexpr std::string_view AddKeyButton = "Add a &key";
// "Add a key" while it takes every key pressed: no letter for Alt, which would be a key.
inline constexpr std::string_view DoneButton = "Done";
inline constexpr std::string_view AddUnknownButton = "Add an &unknown key (?)";
inline constexpr std::string_view UnknownKeyButton = "?";
inline constexpr std::string_view RemoveKeyButton = "Remove the &last key";
inline constexpr std::string_view FindButton = "F&ind";
inline constexpr std::string_view TablesLabel = "Ta&bles that hold the keys:";
inline constexpr std::string_view UseTableButton = "Use &this table";

inline constexpr std::string_view EntriesPage = "Entries and captions";
inline constexpr std::string_view EntriesHelp =
    "The entries found, one per action. Give each the name the window will show; the captions are those of "
    "Keyvane's window for this game. Save writes Keyvane.ini beside the game's file and opens it in Keyvane.";
inline constexpr std::string_view EntriesLabel = "&Entries:";
inline constexpr std::array EntryColumns{std::string_view("Label"), std::string_view("Offset"),
                                         std::string_view("Storage"), std::string_view("Key")};
inline constexpr std::string_view RemoveEntryButton = "Remo&ve the entry";
inline constexpr std::string_view SaveButton = "&Save";
} // namespace maker_words

// How a storage keeps a key, in a player's words: "1 byte, scan codes".
[[nodiscard]] std::string storageWords(const KeyStorage& storage);

// A key's name in the user's layout, or words for a key without one.
[[nodiscard]] std::string keyWords(const KeyboardLayout& layout, Key key);

// What the learn way says while it waits for a save: the copy kept, and the last action added.
[[nodiscard]] std::string copyKeptWords(const std::string& fileName, const std::string& lastAdded);

// A place that changed, stored as `fit` says, as the learn way lists it: "offset $00000024:
// was Space, now J (1 byte, scan codes)".
[[nodiscard]] std::string placeWords(const KeyboardLayout& layout, std::int64_t offset, const KeyFit& fit);

// What the learn way says after a compare: what changed, and what to do next. `keySet`
// names the key the user pressed, if any.
[[nodiscard]] std::string compareWords(const SaveFindings& findings, const std::string& fileName,
                                       const std::optional<std::string>& keySet, bool chosen);

// A compare's warnings: files of different lengths, bytes that went up by one as a counter
// does, other bytes that changed without holding a key (a checksum, say).
[[nodiscard]] std::vector<std::string> compareWarnings(const FindResult& result, const std::string& fileName);

// A table found, as the scan way lists it: where, how the keys lie and how they are stored.
[[nodiscard]] std::string tableWords(const TableCandidate& candidate);

// What the scan way says after a search: the best, or why there is no clear one.
[[nodiscard]] std::string scanVerdictWords(const TableScanResult& result, const std::string& fileName);

// The first comment line of a "Keyvane.ini" made in the window.
[[nodiscard]] std::string madeIniComment(const std::string& fileName);

// A file that cannot be the game's, with the problem that chooseGameFile names.
[[nodiscard]] UserMessage gameFileProblemMessage(const std::string& problem);
// Save with no entry: nothing is written.
[[nodiscard]] UserMessage nothingToSaveMessage();
// The question before Save replaces a "Keyvane.ini".
[[nodiscard]] UserMessage replaceIniMessage(const std::string& iniPath);
// What the check found in the "Keyvane.ini" just saved.
[[nodiscard]] UserMessage savedWithFindingsMessage(const std::string& fileName, const std::vector<Finding>& findings);
// A table that "Keyvane.ini" cannot address.
[[nodiscard]] UserMessage tableOutOfReachMessage(std::size_t table);

// A caption as a screen reader says it: without the "&".
[[nodiscard]] std::string spokenWords(std::string_view caption);

// What the scan way says while "Add a key" takes every key pressed.
[[nodiscard]] std::string keyRunWords();
// The name a screen reader says for "Done" while it takes keys: the key taken last, as its
// button is named ("Key 3: Left"), so that each key pressed is heard.
[[nodiscard]] std::string keyRunDoneName(const std::optional<std::string>& lastTaken);

// The question before the window closes with entries not saved.
[[nodiscard]] UserMessage unsavedEntriesQuestion(std::size_t entryCount);

// What the scan way says before a search.
[[nodiscard]] std::string scanKeysWords(std::size_t keyCount, bool canFind);

} // namespace keyvane::authoring
