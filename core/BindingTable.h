#pragma once

#include "core/Configuration.h"
#include "core/Key.h"
#include "core/KeyCodec.h"
#include "core/KeyStorage.h"
#include "core/UserMessages.h"
#include "core/platform/FileSystem.h"
#include "core/platform/KeyboardLayout.h"
#include "design/Look.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace keyvane {

inline constexpr std::string_view WaitingCaption = "???";
inline constexpr std::string_view NoKeyCaption = "No Key";

// The background of an entry's label: the window's own colour until the entry's first
// capture, then the colour of its latest state.
enum class StateColour { Window, Lime, SkyBlue, Red };

// Nothing for StateColour::Window: the shell paints the window's own colour.
[[nodiscard]] std::optional<RgbColour> rgbOf(StateColour colour) noexcept;

struct BindingEntry {
    std::string label;
    std::int32_t offset = 0;
    KeyStorage storage;
    std::uint32_t value = 0;     // the stored value: as read, or as a capture will write it
    std::uint32_t readValue = 0; // what the file held when Keyvane read it
    std::string caption;         // a key name, "???" or "No Key"
    StateColour colour = StateColour::Window;
};

// Refused: an entry shows "No Key". Kept: another program changed the file since it was
// read, and the user chose to write nothing.
enum class WriteOutcome { Refused, Written, Kept };

struct WriteResult {
    WriteOutcome outcome = WriteOutcome::Refused;
    std::optional<UserMessage> message; // shown by the shell; after Written the window closes
};

// Asked, with a yes-or-no question, whether to write over what another program wrote.
using ConfirmOverwrite = std::function<bool(const UserMessage& question)>;

// The bindings of one target file and the rules the user meets: a click arms a capture,
// the next key-down ends it, any other entry that would store the same value loses its
// key, and the table is written back only when no entry has lost its key. A shell renders
// the entries and forwards clicks and key-downs here. Entries are counted from 0.
class BindingTable {
  public:
    BindingTable(FileSystem& files, const KeyboardLayout& layout);

    // Reads "Count" and every entry, and the stored values from the target file. Throws
    // ConfigurationError, ConversionError, FileOpenError or FileIoError; the table is then
    // left as it was.
    void load(const Configuration& configuration, std::string targetFileName);

    // The entry waits for a key: the capture starts.
    void startCapture(std::size_t index);

    // A key went down (system keys, pressed with Alt, alike). It ends a pending capture;
    // without one it changes nothing. A key the entry's encoding cannot store leaves the
    // entry as it was and gives the message that says so. The shell still hands the key
    // on to its window as usual.
    [[nodiscard]] std::optional<UserMessage> keyDown(Key key);

    // The write-back: refused while an entry shows "No Key"; otherwise every byte of every
    // entry is written, all or nothing. When another program has changed an entry's bytes
    // since the load, nothing is written unless `confirm` (asked with the file released)
    // says yes; without `confirm`, nothing is written then. A failure throws, with the
    // file as it was.
    [[nodiscard]] WriteResult save(const ConfirmOverwrite& confirm = {});

    [[nodiscard]] std::size_t entryCount() const noexcept { return entries_.size(); }
    [[nodiscard]] std::span<const BindingEntry> entries() const noexcept { return entries_; }
    [[nodiscard]] const BindingEntry& entry(std::size_t index) const;
    // The entry waiting for a key.
    [[nodiscard]] std::optional<std::size_t> captureIndex() const noexcept { return capture_.index; }
    [[nodiscard]] const std::string& targetFileName() const noexcept { return targetFileName_; }
    // Every button of the window (key buttons, write, cancel, help) is enabled unless a
    // capture is pending.
    [[nodiscard]] bool buttonsEnabled() const noexcept { return !capture_.index; }

    // The key an entry's value stands for; nothing for the game's "no key" value and for
    // a value that stands for no key.
    [[nodiscard]] std::optional<Key> keyOf(const BindingEntry& entry) const
    {
        return keyOf(entry.value, entry.storage);
    }
    // The name of the key a value stored that way stands for; "" for none.
    [[nodiscard]] std::string keyNameOf(std::uint32_t value, const KeyStorage& storage) const;
    [[nodiscard]] const KeyCodec& codec() const noexcept { return codec_; }

  private:
    // A pending capture, and what its entry showed before, for a key it cannot store.
    struct Capture {
        std::optional<std::size_t> index;
        std::string caption;
        StateColour colour = StateColour::Window;
    };

    [[nodiscard]] std::optional<Key> keyOf(std::uint32_t value, const KeyStorage& storage) const;
    void sweep(std::size_t capturedIndex);
    // What the file holds now at every entry's place; throws when an entry lies outside it.
    [[nodiscard]] std::vector<std::string> readCurrent(OpenFile& file) const;
    [[nodiscard]] std::optional<UserMessage> changesSinceRead(const std::vector<std::string>& current) const;
    void writeAllOrNothing(OpenFile& file, const std::vector<std::string>& originals);

    FileSystem& files_;
    KeyCodec codec_;
    std::string targetFileName_;
    std::vector<BindingEntry> entries_;
    Capture capture_;
};

} // namespace keyvane
