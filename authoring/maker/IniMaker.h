#pragma once

#include "authoring/DraftIni.h"
#include "authoring/IniChecker.h"
#include "authoring/LearnSession.h"
#include "authoring/ScanSession.h"
#include "authoring/maker/KeyCaptures.h"
#include "authoring/maker/MakerView.h"

#include "core/IniSchema.h"
#include "core/Key.h"
#include "core/KeyCodec.h"
#include "core/UserMessages.h"
#include "core/platform/FileSystem.h"
#include "core/platform/KeyboardLayout.h"
#include "core/platform/ProfileReader.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace keyvane::authoring {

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
// Asked whether to save the entries before the window closes.
using AskToSave = std::function<SaveAnswer(const UserMessage& question)>;

// What the window does when it is asked to close (Esc, its close box).
enum class MakerClose : std::uint8_t {
    Close, // nothing is lost, or the user discards it
    Save,  // the user wants the entries saved first: as a click on Save
    Stay,  // the user cancelled
};

// The session of the window "Make a Keyvane.ini", with no window in it: the game's file,
// the learn and the scan ways of finding its keys, the entries found, the captions, and
// Save. Every rule is kept here and every text the user sees is made here, down to which
// controls take clicks: a shell renders view() and hands each click, edit, key press and
// tick of its timer to one operation. Entries, tables and candidates count from 0.
class IniMaker {
  public:
    // How often a shell calls pollGameFile.
    static constexpr std::chrono::milliseconds WatchInterval{500};

    IniMaker(FileSystem& files, const ProfileReader& profiles, const KeyboardLayout& layout);

    [[nodiscard]] MakerView view() const;

    // The game's file. A problem in words (and nothing changes), or nothing when it is
    // taken; another file than before starts afresh.
    [[nodiscard]] std::optional<std::string> chooseGameFile(const std::string& path);
    [[nodiscard]] const std::optional<std::string>& gameFile() const noexcept { return gameFile_; }

    // The learn way keeps a copy of the game's file from the moment it is chosen with a
    // game's file, and keeps it while the scan way is shown.
    void chooseWay(MakerWay way);
    [[nodiscard]] MakerWay way() const noexcept { return way_; }

    // The learn way.
    // The timer's tick: on the learn way, with no capture waiting, a save of the game
    // noticed (the file changed and settled) is compared at once. True when it was.
    [[nodiscard]] bool pollGameFile();
    void compare();
    void chooseCandidate(std::size_t candidate);
    void setActionLabel(std::string label);
    [[nodiscard]] const std::string& actionLabel() const noexcept { return actionLabel_; }
    // Adds the place to take as an entry labelled with the action, and keeps a new copy.
    void addLearnedEntry();
    void skipSave();
    [[nodiscard]] LearnView learnView() const;

    // The scan way.
    // "Add a key": every key pressed from now on is a new key, in turn, until "Done" (the
    // same button) or a click elsewhere; see KeyCaptures. A click while it runs ends it.
    void addKeys();
    // "Add an unknown key (?)".
    void addUnknownKey();
    void removeLastScanKey();
    // Looks for the tables that hold the keys, and selects the best.
    void findTables();
    void selectTable(std::optional<std::size_t> table);
    // The entries of the table selected take the place of those of a table used before; a
    // message where the table cannot be used.
    [[nodiscard]] std::optional<UserMessage> useSelectedTable();
    [[nodiscard]] ScanView scanView() const;

    // A click on a key button: the next key press goes to `capture`'s field.
    void startCapture(KeyCapture capture);
    // A key went down. True when a capture took it: then it is no key for any control.
    bool keyDown(Key key);
    // A click anywhere in the window while a capture waits ends it without a key; the click
    // is for no control.
    void clickWhileCapturing();
    [[nodiscard]] const std::optional<KeyCapture>& capture() const noexcept { return captures_.waiting(); }
    // Whether "Add a key" takes the keys pressed in turn: its button ("Done") waits.
    [[nodiscard]] bool takingKeysInTurn() const noexcept { return captures_.inRun(); }

    // The entries found: learned ones, then those of the table used.
    [[nodiscard]] std::vector<EntryRow> entryRows() const;
    void selectEntry(std::optional<std::size_t> entry);
    void relabel(std::size_t entry, std::string label);
    void removeSelectedEntry();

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

    // Whether closing the window now would lose entries: some were found, and the
    // "Keyvane.ini" they make is not the one last saved.
    [[nodiscard]] bool hasUnsavedEntries() const;
    // The window is asked to close: at once when nothing would be lost, else as `ask`
    // answers.
    [[nodiscard]] MakerClose closeRequested(const AskToSave& ask) const;

  private:
    [[nodiscard]] std::string shownGameFile() const;
    [[nodiscard]] bool learning() const noexcept;
    [[nodiscard]] bool scanning() const noexcept;
    [[nodiscard]] KeyButtonView keyButton(const std::string& name, std::optional<Key> key, bool waiting,
                                          bool known) const;
    [[nodiscard]] KeyButtonView addKeyButton() const;
    [[nodiscard]] std::size_t listedTables() const;
    [[nodiscard]] std::vector<DraftItem> learnedItems() const;
    [[nodiscard]] std::vector<DraftItem> draftItemsInOrder() const;
    [[nodiscard]] std::size_t entryCount() const noexcept { return learned_.size() + scanned_.size(); }
    void requireGameFile() const;

    FileSystem& files_;
    const ProfileReader& profiles_;
    KeyCodec codec_;
    std::optional<std::string> gameFile_;
    MakerWay way_ = MakerWay::Learn;
    std::optional<LearnSession> learn_;
    ScanSession scan_;
    std::string actionLabel_;
    std::string lastAdded_;
    std::vector<LabelledFindings> learned_; // one place each
    std::vector<FoundEntry> scanned_;
    std::optional<std::size_t> selectedTable_;
    std::optional<std::size_t> selectedEntry_;
    std::vector<CaptionRow> captions_;
    KeyCaptures captures_;
    std::optional<std::string> savedDraft_;
};

} // namespace keyvane::authoring
