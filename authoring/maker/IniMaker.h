#pragma once

#include "authoring/DraftIni.h"
#include "authoring/IniChecker.h"
#include "authoring/LearnSession.h"
#include "authoring/ScanSession.h"

#include "core/IniSchema.h"
#include "core/Key.h"
#include "core/KeyCodec.h"
#include "core/UserMessages.h"
#include "core/platform/FileSystem.h"
#include "core/platform/KeyboardLayout.h"
#include "core/platform/ProfileReader.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace keyvane::authoring {

// What a key press goes to while a capture waits: the key the user set in the game (the
// learn way), or one of the keys the game uses now (the scan way; at the end: a new one).
enum class KeyField : std::uint8_t { KeySet, ScanKey };

struct KeyCapture {
    KeyField field = KeyField::KeySet;
    std::size_t index = 0;
    friend bool operator==(const KeyCapture&, const KeyCapture&) = default;
};

// A button that shows a key and takes a new one when clicked.
struct KeyButtonView {
    std::string caption;        // the key's name, "???" while it waits, "?" for a key not known
    std::string accessibleName; // for screen readers: "Key 2: Down"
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
    bool canSetKey = false; // after a compare
    bool canCompare = false;
    bool canAdd = false;
    bool canSkip = false;
};

// What the scan way shows now.
struct ScanView {
    std::string status;
    std::vector<KeyButtonView> keys; // with a new one while its capture waits
    std::vector<std::string> tables; // the tables found, best first, in words
    bool canFind = false;
    bool canRemoveKey = false;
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

enum class MakerSaveOutcome {
    Saved,   // written and checked: the main window may open on it
    Kept,    // the user chose not to replace a Keyvane.ini: nothing written
    Refused, // nothing to save
};

struct MakerSaveResult {
    MakerSaveOutcome outcome = MakerSaveOutcome::Refused;
    std::string iniPath;
    std::vector<Finding> findings;      // of the check against the game's file
    std::optional<UserMessage> message; // for the shell to show: the findings, or why nothing was saved
};

// Why a file cannot be the game's file, in words (it is missing, a folder, empty or cannot
// be read); nothing for one that can. The rule for a game's file given on a command line too.
[[nodiscard]] std::optional<std::string> gameFileProblem(FileSystem& files, const std::string& path);

// Asked with a yes-or-no question whether to replace a "Keyvane.ini".
using ConfirmReplace = std::function<bool(const UserMessage& question)>;

// The session of the window "Make a Keyvane.ini", with no window in it: the game's file,
// the learn and the scan ways of finding its keys, the entries found, the captions, and
// Save. State is kept here and every text the user sees is made here; a shell renders the
// views and forwards the user's clicks, edits and key presses. Entries count from 0.
class IniMaker {
  public:
    IniMaker(FileSystem& files, const ProfileReader& profiles, const KeyboardLayout& layout);

    // The game's file. A problem in words (and nothing changes), or nothing when it is
    // taken; another file than before starts afresh.
    [[nodiscard]] std::optional<std::string> chooseGameFile(const std::string& path);
    [[nodiscard]] const std::optional<std::string>& gameFile() const noexcept { return gameFile_; }

    // The learn way. Keeps a copy of the game's file unless one is kept.
    void startLearning();
    // Cheap: whether the game's file changed since the last compare; a shell asks on a
    // timer and compares when it says so.
    [[nodiscard]] bool gameFileChanged();
    void compare();
    void chooseCandidate(std::size_t candidate);
    void setActionLabel(std::string label);
    [[nodiscard]] const std::string& actionLabel() const noexcept { return actionLabel_; }
    // Adds the place to take as an entry labelled with the action, and keeps a new copy.
    void addLearnedEntry();
    void skipSave();
    [[nodiscard]] LearnView learnView() const;

    // The scan way.
    void setScanKeyUnknown(std::size_t index); // at the end: adds a "?"
    void removeLastScanKey();
    void findTables();
    // The entries of a table found take the place of those of a table used before; a
    // message where the table cannot be used.
    [[nodiscard]] std::optional<UserMessage> useTable(std::size_t table);
    [[nodiscard]] ScanView scanView() const;

    // A capture: the next key press goes to `capture`'s field.
    void startCapture(KeyCapture capture);
    // A key went down. It ends a pending capture; without one it changes nothing.
    void keyDown(Key key);
    [[nodiscard]] const std::optional<KeyCapture>& capture() const noexcept { return capture_; }
    // Every control but the waiting key button takes clicks unless a capture waits.
    [[nodiscard]] bool controlsEnabled() const noexcept { return !capture_; }

    // The entries found: learned ones, then those of the table used.
    [[nodiscard]] std::vector<EntryRow> entryRows() const;
    void relabel(std::size_t entry, std::string label);
    void removeEntry(std::size_t entry);

    // The captions of Keyvane's window, with today's defaults to start with.
    [[nodiscard]] const std::vector<CaptionRow>& captions() const noexcept { return captions_; }
    void setCaption(std::size_t caption, std::string value);

    // Where Save writes: "Keyvane.ini" beside the game's file.
    [[nodiscard]] std::string iniPath() const;
    // The text Save writes.
    [[nodiscard]] std::string draft() const;
    // Writes the draft (asking `confirm` before it replaces a "Keyvane.ini") and checks it
    // against the game's file as keyvane-cli check does. A failure to write throws.
    [[nodiscard]] MakerSaveResult save(const ConfirmReplace& confirm);

  private:
    [[nodiscard]] std::string shownGameFile() const;
    [[nodiscard]] KeyButtonView keyButton(const std::string& name, std::optional<Key> key, bool waiting,
                                          bool known) const;
    [[nodiscard]] std::vector<DraftItem> learnedItems() const;
    [[nodiscard]] std::vector<DraftItem> draftItemsInOrder() const;
    void requireGameFile() const;

    FileSystem& files_;
    const ProfileReader& profiles_;
    KeyCodec codec_;
    std::optional<std::string> gameFile_;
    std::optional<LearnSession> learn_;
    ScanSession scan_;
    std::string actionLabel_;
    std::string lastAdded_;
    std::vector<LabelledFindings> learned_; // one place each
    std::vector<FoundEntry> scanned_;
    std::vector<CaptionRow> captions_;
    std::optional<KeyCapture> capture_;
};

} // namespace keyvane::authoring
