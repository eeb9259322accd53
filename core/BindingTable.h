#pragma once

#include "core/Configuration.h"
#include "core/EntryPlacement.h"
#include "core/Key.h"
#include "core/KeyCodec.h"
#include "core/KeyStorage.h"
#include "core/UserMessages.h"
#include "core/platform/FileSystem.h"
#include "core/platform/KeyboardLayout.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace keyvane {

// Where an entry stands in an edit; how each state looks is the row view's business.
enum class EntryState {
    AsRead,   // holds what the file held at the load
    Waiting,  // a capture waits for its key
    Captured, // a capture gave it its value
    LostKey,  // another entry took its key: it keeps its old value, and nothing is written
    Unbound,  // another entry took its key and left it the game's "no key" value, which is written
};

struct BindingEntry {
    std::string label;
    std::int32_t offset = 0;
    KeyStorage storage;
    EntryState state = EntryState::AsRead;
    std::uint32_t value = 0;     // as read, or as a capture will write it
    std::uint32_t fileValue = 0; // what the file holds at the entry's place, as last read or written
};

// Refused: an entry lost its key. Kept: the user chose to write nothing, asked about
// another program's change to the file since it was read or about entries that hold values
// standing for no key.
enum class WriteOutcome { Refused, Written, Kept };

struct WriteResult {
    WriteOutcome outcome = WriteOutcome::Refused;
    std::optional<UserMessage> message; // shown by the shell; after Written the window closes
};

// Asked, with a yes-or-no question, whether to write all the same: over what another program
// wrote, or into a file that the entries' values say may not fit "Keyvane.ini".
using ConfirmOverwrite = std::function<bool(const UserMessage& question)>;

// The bindings of one target file and the rules the user meets: a click arms a capture,
// the next key-down ends it by assigning that key, any other entry that would store the
// same value loses its key (or, where "Taken" says so, is left unbound), and the table is
// written back only when no entry has lost its key. A shell renders the entries (RowView) and forwards clicks and
// key-downs here; a command line assigns keys directly. Entries are counted from 0.
class BindingTable {
  public:
    BindingTable(FileSystem& files, const KeyboardLayout& layout);

    // Reads "Count" and every entry, and the stored values from the target file; the
    // entries of a moving block are placed by the count the file holds. Throws
    // ConfigurationError, ConversionError, FileOpenError or FileIoError; the table is then
    // left as it was.
    void load(const Configuration& configuration, std::string targetFileName);

    // The entry waits for a key: the capture starts.
    void startCapture(std::size_t index);

    // A key went down (system keys, pressed with Alt, alike). It ends a pending capture by
    // assigning the key to the waiting entry; without one it changes nothing. The shell
    // still hands the key on to its window as usual.
    [[nodiscard]] std::optional<UserMessage> keyDown(Key key);

    // The entry takes the key: it will store the key's value in its own storage, and every
    // other entry holding that value the same way loses its key, or is left unbound by
    // "Taken=Unbind". A key the entry's storage
    // cannot hold leaves the entry as it was and gives the message that says so. A pending
    // capture ends first, its entry as it was before the click.
    [[nodiscard]] std::optional<UserMessage> assign(std::size_t index, Key key);

    // The write-back: refused while an entry has lost its key; otherwise every byte of every
    // entry is written, all or nothing. Two things are asked first, each with the file
    // released, and nothing is written unless `confirm` says yes (without `confirm`, nothing
    // is written then): whether to write while entries hold unknown values (asked once for
    // the table; see entriesWithUnknownValues), and whether to write over another program's
    // change since the load, to an entry's bytes or to the count that places a moving block.
    // The entries are always written where the block lies at the write. A failure throws,
    // with the file as it was.
    [[nodiscard]] WriteResult save(const ConfirmOverwrite& confirm = {});

    // The entries, other than those the user has given a key, whose values stand for no key
    // Keyvane knows and are not the game's "no key" value: "Keyvane.ini" probably does not
    // fit the file, and a write would go to the wrong places.
    [[nodiscard]] std::vector<std::size_t> entriesWithUnknownValues() const;
    // The user agreed to write all the same: save asks no more about them.
    void acceptUnknownValues() noexcept { unknownValuesAccepted_ = true; }

    [[nodiscard]] std::size_t entryCount() const noexcept { return entries_.size(); }
    [[nodiscard]] std::span<const BindingEntry> entries() const noexcept { return entries_; }
    [[nodiscard]] const BindingEntry& entry(std::size_t index) const;
    // The entry waiting for a key.
    [[nodiscard]] std::optional<std::size_t> captureIndex() const noexcept
    {
        return capture_ ? std::optional(capture_->index) : std::nullopt;
    }
    [[nodiscard]] const std::string& targetFileName() const noexcept { return targetFileName_; }
    // Every button of the window (key buttons, write, cancel, help) is enabled unless a
    // capture is pending.
    [[nodiscard]] bool buttonsEnabled() const noexcept { return !capture_; }

    // The key an entry's value stands for; nothing for the game's "no key" value and for
    // a value that stands for no key.
    [[nodiscard]] std::optional<Key> keyOf(const BindingEntry& entry) const
    {
        return keyOf(entry.value, entry.storage);
    }
    // The name of the key a value stored that way stands for, which is the key the game
    // will read; "" for none. Every name of a binding's key comes from here.
    [[nodiscard]] std::string keyNameOf(std::uint32_t value, const KeyStorage& storage) const;
    [[nodiscard]] std::string keyNameOf(const BindingEntry& entry) const
    {
        return keyNameOf(entry.value, entry.storage);
    }
    [[nodiscard]] const KeyCodec& codec() const noexcept { return codec_; }

  private:
    // A pending capture, and its entry's state before the click, for a key it cannot store.
    struct Capture {
        std::size_t index = 0;
        EntryState before = EntryState::AsRead;
    };

    [[nodiscard]] std::optional<Key> keyOf(std::uint32_t value, const KeyStorage& storage) const;
    void checkIndex(std::size_t index) const;
    void endCapture();
    void sweep(std::size_t capturedIndex);
    // Asked once for the table, before its first write.
    [[nodiscard]] bool mayWriteUnknownValues(const ConfirmOverwrite& confirm);
    // The entries move to their places in a placement without problems, made under the
    // write's lock: in a moving block, where the block lies now.
    void takePlaces(const Placement& placement);
    // What the file holds now at every entry's place.
    [[nodiscard]] std::vector<std::string> readCurrent(OpenFile& file) const;
    // The question about another program's change, asked before writing over it.
    [[nodiscard]] std::optional<UserMessage> changesSinceRead(OpenFile& file, std::vector<std::string>& current) const;
    void writeAllOrNothing(OpenFile& file, const std::vector<std::string>& originals);
    // After a write: where entries overlap, the later one's bytes are what the file holds.
    void takeWrittenValues();

    FileSystem& files_;
    KeyCodec codec_;
    std::string targetFileName_;
    std::vector<BindingEntry> entries_;
    std::optional<Capture> capture_;
    TakenKeyRule takenKeyRule_ = TakenKeyRule::Refuse;
    // Where "Keyvane.ini" puts the entries, and the moving block, if any, with where it lay
    // as last read or written.
    std::vector<EntryAddress> addresses_;
    std::optional<KeyBlock> block_;
    BlockPlace blockPlace_;
    bool unknownValuesAccepted_ = false;
};

} // namespace keyvane
