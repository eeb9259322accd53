#pragma once

#include "core/Configuration.h"
#include "core/UserMessages.h"
#include "core/platform/FileSystem.h"
#include "core/platform/KeyNameSource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keyvane {

inline constexpr std::string_view WaitingCaption = "???";
inline constexpr std::string_view NoKeyCaption = "No Key";

// The background of an entry's label: the window's own colour until the entry's first
// capture, then the colour of its latest state.
enum class StateColour { Window, Lime, SkyBlue, Red };

struct RgbColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

// Nothing for StateColour::Window: the shell paints the window's own colour.
[[nodiscard]] std::optional<RgbColour> rgbOf(StateColour colour) noexcept;

struct BindingEntry {
    std::string label;
    std::int32_t heldValue = 0; // a key value plus a repeat count
    std::string caption;        // a key name, "???" or "No Key"
    StateColour colour = StateColour::Window;
};

enum class WriteOutcome { Refused, Written };

struct WriteResult {
    WriteOutcome outcome = WriteOutcome::Refused;
    UserMessage message; // shown by the shell; after Written the window closes
};

// The bindings of one target file and the rules the user meets: a click arms a capture,
// the next key-down ends it, any other entry that would write the same key byte loses its
// key, and the table is written back only when no entry has lost its key. A shell renders the entries
// and forwards clicks and key-downs here.
class BindingTable {
  public:
    BindingTable(FileSystem& files, const KeyNameSource& keyNames);

    // Reads "Count" and every entry, and the key bytes from the target file. Throws
    // ConfigurationError, ConversionError, FileOpenError or FileIoError; the table is then
    // left as it was.
    void load(const Configuration& configuration, std::string targetFileName);

    // Entry n waits for a key: the capture starts.
    void startCapture(std::int32_t entryNumber);

    // A key went down, with its key value (system keys, pressed with Alt, alike). It ends
    // a pending capture; without one it changes nothing. The shell still hands the key on
    // to its window as usual.
    void keyDown(std::int32_t keyValue);

    // The write-back: refused while an entry shows "No Key"; otherwise every entry's byte
    // is written, all or nothing. A failure throws, with the file as it was.
    [[nodiscard]] WriteResult save();

    [[nodiscard]] std::int32_t entryCount() const noexcept { return static_cast<std::int32_t>(entries_.size()) - 1; }
    // The entry waiting for a key, or -1.
    [[nodiscard]] std::int32_t captureIndex() const noexcept { return captureIndex_; }
    [[nodiscard]] const std::string& targetFileName() const noexcept { return targetFileName_; }
    // Offsets of the key bytes, indexed from 1.
    [[nodiscard]] const std::vector<std::int32_t>& keyAddresses() const noexcept { return keyAddresses_; }
    // Entry n, 1 <= n <= entryCount().
    [[nodiscard]] const BindingEntry& entry(std::int32_t n) const;
    // Every button of the window (key buttons, write, cancel, help) is enabled unless a
    // capture is pending.
    [[nodiscard]] bool buttonsEnabled() const noexcept { return captureIndex_ == -1; }

  private:
    [[nodiscard]] bool isEntry(std::int32_t n) const noexcept { return n >= 1 && n <= entryCount(); }
    void writeAllOrNothing(OpenFile& file) const;

    FileSystem& files_;
    const KeyNameSource& keyNames_;
    std::string targetFileName_;
    std::vector<BindingEntry> entries_{1};      // element 0 is unused
    std::vector<std::int32_t> keyAddresses_{0}; // element 0 is unused
    std::int32_t captureIndex_ = -1;
};

} // namespace keyvane
