// The binding table driven by random sequences of loads, capture starts, key-downs and
// write-backs on a real temporary file, with every encoding, width, "no key" value and choice
// of sides a Keyvane.ini can give, for the whole file and for single entries, either rule for
// a key taken, and now and then a block of entries placed by a count in the file. After every
// step the table is compared with a plain model of the rules, and the file with what it must
// hold: nothing written while an entry has lost its key, nor without a yes while entries hold
// values that stand for no key; after a write every entry's bytes are its value in its width
// and every other byte is as before, and the size never changes.
#include "core/BindingTable.h"
#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/Key.h"
#include "core/KeyCodec.h"
#include "core/KeyStorage.h"
#include "core/KeyTable.h"
#include "core/RowView.h"
#include "core/UsKeyNames.h"
#include "core/platform/FileSystem.h"
#include "core/platform/KeyboardLayout.h"
#include "core/platform/ProfileReader.h"
#include "tests/support/TempDir.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using keyvane::BindingTable;
using keyvane::EntryState;
using keyvane::Key;
using keyvane::KeyStorage;

constexpr int MaxSteps = 48;
constexpr std::size_t MaxFileSize = 600;
constexpr std::size_t MaxEntries = 12;

[[noreturn]] void failure(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

const keyvane::KeyboardLayout& layout()
{
    return keyvane::systemKeyboardLayout();
}

// Turns keys into stored values for the model, as the codec's own tests pin them.
const keyvane::KeyCodec& codec()
{
    static const keyvane::KeyCodec codec(layout());
    return codec;
}

struct ModelEntry {
    std::int32_t offset = 0;
    KeyStorage storage;
    std::uint32_t value = 0;
    EntryState state = EntryState::AsRead;
};

// Where the entries of a block lie: from the block's start, by the count in the file.
struct ModelBlock {
    std::int64_t start = 0;
    std::int64_t countAt = 0;
    int countBytes = 1;
    std::int64_t recordSize = 1;
};

struct ModelCapture {
    std::optional<std::size_t> index;
    EntryState before = EntryState::AsRead;
};

// The rules written out plainly.
struct Model {
    std::vector<ModelEntry> entries;
    ModelCapture capture;
    bool unbindTaken = false;
    bool unknownValuesAccepted = false;
};

std::optional<Key> keyOf(const ModelEntry& entry)
{
    if (entry.value == entry.storage.unbound) {
        return std::nullopt;
    }
    return codec().keyOf(entry.value, entry.storage.encoding);
}

// What the key button shows: the name of the key the game will read, or a state's marker.
std::string captionOf(const ModelEntry& entry)
{
    if (entry.state == EntryState::Waiting) {
        return "???";
    }
    if (entry.state == EntryState::LostKey) {
        return "No Key";
    }
    if (entry.state == EntryState::Unbound) {
        return "";
    }
    const auto key = keyOf(entry);
    return key ? layout().keyName(*key) : std::string();
}

// Behind the label: the window's own colour until the first capture, then lime, sky blue
// or red.
std::optional<keyvane::RgbColour> colourOf(const ModelEntry& entry)
{
    switch (entry.state) {
    case EntryState::AsRead:
        return std::nullopt;
    case EntryState::Waiting:
        return keyvane::RgbColour{0, 255, 0};
    case EntryState::Captured:
        return keyvane::RgbColour{166, 202, 240};
    case EntryState::LostKey:
    case EntryState::Unbound:
        return keyvane::RgbColour{255, 0, 0};
    }
    return std::nullopt;
}

// A value that stands for no key players know by name, where the game's "no key" value was
// not meant: a write then asks first.
bool holdsUnknownValue(const ModelEntry& entry)
{
    if (entry.state == EntryState::Captured || entry.value == entry.storage.unbound) {
        return false;
    }
    const auto key = keyOf(entry);
    return !key || keyvane::usKeyName(*key).empty();
}

// An encoding, width or "no key" value as the file or one entry may write it; each is
// written or left out on its own, so an entry may mix its own keys with the file's.
struct StorageKeys {
    std::optional<keyvane::KeyEncoding> encoding;
    std::optional<int> bytes;
    std::optional<std::uint32_t> unbound;
    std::optional<keyvane::KeySides> sides;
};

struct ConfiguredEntry {
    std::int64_t offset = 0; // as configured, before the 32-bit wrap; in a block, from its start
    KeyStorage storage;
    bool usable = true;     // the encoding fits the width and the "no key" value fits too
    bool hasUnbound = true; // its "no key" value is written, for the file or for it
};

struct Configured {
    std::string ini;
    std::vector<ConfiguredEntry> entries;
    bool unbindTaken = false;
    std::optional<ModelBlock> block;
};

StorageKeys consumeStorageKeys(FuzzedDataProvider& input)
{
    StorageKeys keys;
    if (input.ConsumeIntegralInRange(0, 3) == 0) {
        keys.encoding = input.PickValueInArray(keyvane::AllKeyEncodings);
    }
    if (input.ConsumeIntegralInRange(0, 3) == 0) {
        keys.bytes = input.PickValueInArray(keyvane::AllowedBytes);
    }
    if (input.ConsumeIntegralInRange(0, 3) == 0) {
        // Mostly a byte, as games use 00 and FF; now and then a wider value, which may not
        // fit the entry's width.
        keys.unbound = input.ConsumeIntegralInRange(0, 7) == 0 ? input.ConsumeIntegral<std::uint32_t>()
                                                               : input.ConsumeIntegral<std::uint8_t>();
    }
    if (input.ConsumeIntegralInRange(0, 3) == 0) {
        keys.sides = input.PickValueInArray(keyvane::AllKeySides);
    }
    return keys;
}

// Written in upper, lower or mixed case, as modders do.
std::string anyCase(FuzzedDataProvider& input, std::string_view name)
{
    std::string written(name);
    const int style = input.ConsumeIntegralInRange(0, 2);
    for (char& c : written) {
        if (style == 1 && c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (style == 2 && c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return written;
}

std::string storageLines(FuzzedDataProvider& input, const StorageKeys& keys, const std::string& suffix)
{
    std::string lines;
    if (keys.encoding) {
        lines += "Encoding" + suffix + "=" + anyCase(input, keyvane::nameOf(*keys.encoding)) + "\n";
    }
    if (keys.bytes) {
        lines += "Bytes" + suffix + "=" + std::to_string(*keys.bytes) + "\n";
    }
    if (keys.unbound) {
        char digits[16];
        std::snprintf(digits, sizeof digits, input.ConsumeBool() ? "%x" : "%X", *keys.unbound);
        lines += "Unbound" + suffix + "=" + digits + "\n";
    }
    if (keys.sides) {
        lines += "Sides" + suffix + "=" + anyCase(input, keyvane::nameOf(*keys.sides)) + "\n";
    }
    return lines;
}

ConfiguredEntry withStorage(const StorageKeys& own, const StorageKeys& file)
{
    ConfiguredEntry entry;
    entry.storage.encoding = own.encoding.value_or(file.encoding.value_or(entry.storage.encoding));
    entry.storage.bytes = own.bytes.value_or(file.bytes.value_or(entry.storage.bytes));
    entry.storage.unbound = own.unbound.value_or(file.unbound.value_or(entry.storage.unbound));
    entry.storage.sides = own.sides.value_or(file.sides.value_or(entry.storage.sides));
    entry.hasUnbound = own.unbound || file.unbound;
    entry.usable = entry.storage.bytes >= keyvane::minimumBytes(entry.storage.encoding) &&
                   entry.storage.unbound <= keyvane::largestValue(entry.storage.bytes);
    return entry;
}

std::string hexLine(const char* key, std::int64_t value)
{
    char digits[24];
    std::snprintf(digits, sizeof digits, "%llX", static_cast<unsigned long long>(value));
    return std::string(key) + "=" + digits + "\n";
}

// A block whose count the file mostly holds as a small number, so that the block mostly lies
// inside the file; its start and record size mostly small too.
ModelBlock makeBlock(FuzzedDataProvider& input, std::string& file)
{
    ModelBlock block;
    const auto size = static_cast<std::int64_t>(file.size());
    block.countBytes = input.PickValueInArray(keyvane::AllowedBytes);
    block.countAt = input.ConsumeIntegralInRange<std::int64_t>(0, size - 1);
    block.start = input.ConsumeIntegralInRange<std::int64_t>(0, size - 1);
    block.recordSize = input.ConsumeIntegralInRange<std::int64_t>(1, 16);
    if (input.ConsumeIntegralInRange(0, 15) == 0) {
        block.recordSize = input.ConsumeIntegralInRange<std::int64_t>(1, 0x7FFFFFFF);
    }
    if (input.ConsumeIntegralInRange(0, 7) != 0 && block.countAt + block.countBytes <= size) {
        const auto count = input.ConsumeIntegralInRange<std::uint32_t>(0, 8);
        file.replace(static_cast<std::size_t>(block.countAt), static_cast<std::size_t>(block.countBytes),
                     keyvane::littleEndianBytes(count, block.countBytes));
    }
    return block;
}

// A Keyvane.ini whose offsets mostly lie inside the file and share places now and then.
Configured makeConfiguration(FuzzedDataProvider& input, std::string& fileBytes)
{
    const std::size_t fileSize = fileBytes.size();
    Configured configured;
    const auto count = input.ConsumeIntegralInRange<std::size_t>(1, MaxEntries);
    StorageKeys file = consumeStorageKeys(input);
    configured.unbindTaken = input.ConsumeIntegralInRange(0, 3) == 0;
    if (configured.unbindTaken && !file.unbound && input.ConsumeIntegralInRange(0, 3) != 0) {
        file.unbound = input.ConsumeBool() ? 0xFF : 0; // mostly given, as Unbind needs it
    }
    configured.ini = "[Settings]\nCount=" + std::to_string(count) + "\n" + storageLines(input, file, "");
    if (configured.unbindTaken) {
        configured.ini += "Taken=" + anyCase(input, "Unbind") + "\n";
    }
    if (input.ConsumeIntegralInRange(0, 3) == 0) {
        const ModelBlock block = makeBlock(input, fileBytes);
        configured.block = block;
        configured.ini += hexLine("BlockStart", block.start) + hexLine("BlockCountAt", block.countAt) +
                          "BlockCountBytes=" + std::to_string(block.countBytes) + "\n" +
                          hexLine("BlockRecordSize", block.recordSize);
    }
    for (std::size_t n = 1; n <= count; ++n) {
        const StorageKeys own = consumeStorageKeys(input);
        ConfiguredEntry entry = withStorage(own, file);
        entry.offset = input.ConsumeIntegralInRange<std::int64_t>(0, static_cast<std::int64_t>(fileSize) - 1);
        if (configured.block && input.ConsumeBool()) {
            entry.offset = input.ConsumeIntegralInRange<std::int64_t>(0, 24); // close to the block's start
        }
        if (input.ConsumeIntegralInRange(0, 31) == 0) {
            entry.offset = input.ConsumeIntegralInRange<std::int64_t>(0, 0xFFFFFFFF); // anywhere, outside too
        }
        char digits[16];
        std::snprintf(digits, sizeof digits, input.ConsumeBool() ? "%llx" : "%08llX",
                      static_cast<unsigned long long>(entry.offset));
        const std::string number = std::to_string(n);
        configured.ini += "Lbl" + number + "=Entry " + number + "\nAdress" + number + "=" + digits + "\n" +
                          storageLines(input, own, number);
        configured.entries.push_back(entry);
    }
    return configured;
}

std::uint32_t valueAt(const std::string& file, std::int64_t offset, int bytes)
{
    return keyvane::littleEndianValue(
        std::string_view(file).substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(bytes)));
}

constexpr std::int64_t LargestOffset = std::numeric_limits<std::int32_t>::max();

// Where the block's addresses count from in the file; nothing where it cannot be placed.
std::optional<std::int64_t> blockStart(const ModelBlock& block, const std::string& file)
{
    const auto size = static_cast<std::int64_t>(file.size());
    if (block.countAt + block.countBytes > size) {
        return std::nullopt;
    }
    const std::int64_t start =
        block.start + std::int64_t{valueAt(file, block.countAt, block.countBytes)} * block.recordSize;
    return start > LargestOffset || start >= size ? std::nullopt : std::optional(start);
}

// Where an entry lies in the file; nothing for a place the load refuses.
std::optional<std::int64_t> placeOf(const ConfiguredEntry& entry, const std::optional<ModelBlock>& block,
                                    std::optional<std::int64_t> start, std::int64_t size)
{
    // Eight digits from 80000000 on read as negative.
    if (!start || entry.offset > LargestOffset) {
        return std::nullopt;
    }
    const std::int64_t offset = *start + entry.offset;
    const std::int64_t end = offset + entry.storage.bytes;
    if (offset > LargestOffset || end > size) {
        return std::nullopt;
    }
    if (block && offset < block->countAt + block->countBytes && block->countAt < end) {
        return std::nullopt; // on the count
    }
    return offset;
}

std::string describe(std::uint32_t value, EntryState state)
{
    return std::to_string(value) + " in state " + std::to_string(static_cast<int>(state));
}

class Run {
  public:
    Run(const keyvane::testing::TempDir& folder, std::string fileBytes, Configured configured)
        : file_(std::move(fileBytes)), configured_(std::move(configured)),
          iniPath_(folder.write("Keyvane.ini", configured_.ini)), targetPath_(folder.write("game.dat", file_))
    {
    }

    void load()
    {
        const std::optional<std::int64_t> start =
            configured_.block ? blockStart(*configured_.block, file_) : std::optional<std::int64_t>(0);
        const auto size = static_cast<std::int64_t>(file_.size());
        bool loads = true;
        std::vector<std::int64_t> offsets;
        for (const ConfiguredEntry& entry : configured_.entries) {
            const auto offset = placeOf(entry, configured_.block, start, size);
            loads = loads && entry.usable && offset && (entry.hasUnbound || !configured_.unbindTaken);
            offsets.push_back(offset.value_or(0));
        }
        try {
            table_.load(keyvane::Configuration(keyvane::systemProfileReader(), iniPath_), targetPath_);
        } catch (const keyvane::ConfigurationError& error) {
            if (loads) {
                failure(std::string("a load of a usable configuration was refused: ") + error.what());
            }
            return; // the table stays as it was, and so does the model
        }
        if (!loads) {
            failure("a load with an unusable storage or a binding outside the file succeeded");
        }
        model_ = Model{};
        model_.unbindTaken = configured_.unbindTaken;
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            ModelEntry entry;
            entry.offset = static_cast<std::int32_t>(offsets[i]);
            entry.storage = configured_.entries[i].storage;
            entry.value = valueAt(file_, offsets[i], entry.storage.bytes);
            model_.entries.push_back(entry);
        }
    }

    void click(std::size_t index)
    {
        try {
            table_.startCapture(index);
        } catch (const std::out_of_range&) {
            if (index < model_.entries.size()) {
                failure("a click on entry " + std::to_string(index) + " was refused");
            }
            return;
        }
        if (index >= model_.entries.size()) {
            failure("a click on the missing entry " + std::to_string(index) + " was taken");
        }
        ModelEntry& waiting = model_.entries[index];
        if (model_.capture.index != index) {
            endCapture();
            model_.capture = {index, waiting.state};
        }
        waiting.state = EntryState::Waiting;
    }

    void keyDown(Key key)
    {
        const auto refusal = table_.keyDown(key);
        if (!model_.capture.index) {
            if (refusal) {
                failure("a key-down without a capture gave a message");
            }
            return; // no capture: no change
        }
        const std::size_t index = *model_.capture.index;
        ModelEntry& captured = model_.entries[index];
        endCapture();

        const Key stored = captured.storage.sides == keyvane::KeySides::Merged ? keyvane::mainTwinOf(key) : key;
        const auto value = codec().valueOf(stored, captured.storage.encoding);
        const bool storable =
            value && *value != captured.storage.unbound && *value <= keyvane::largestValue(captured.storage.bytes);
        if (storable == refusal.has_value()) {
            failure(storable ? "a key the entry can store was refused" : "a key the entry cannot store was taken");
        }
        if (!storable) {
            return;
        }
        captured.value = *value;
        captured.state = EntryState::Captured;
        // The game reads the value, so two entries clash on the same value stored the same
        // way, whatever each one's "no key" value.
        for (std::size_t i = 0; i < model_.entries.size(); ++i) {
            ModelEntry& other = model_.entries[i];
            if (i != index && other.state != EntryState::LostKey && other.value == captured.value &&
                other.storage.encoding == captured.storage.encoding && other.storage.bytes == captured.storage.bytes &&
                keyOf(other)) {
                // Left unbound, it holds the value the game reads as no key, and that is written.
                other.state = model_.unbindTaken ? EntryState::Unbound : EntryState::LostKey;
                if (model_.unbindTaken) {
                    other.value = other.storage.unbound;
                }
            }
        }
    }

    // A write-back whose question, if one is asked, is answered `yes` or not.
    void write(bool yes)
    {
        bool noKey = false;
        bool unknownValues = false;
        for (const ModelEntry& entry : model_.entries) {
            noKey = noKey || entry.state == EntryState::LostKey;
            unknownValues = unknownValues || holdsUnknownValue(entry);
        }
        // Only the table writes the file, so the one question there may be is about values
        // that stand for no key, asked until the first yes.
        const bool asks = !noKey && unknownValues && !model_.unknownValuesAccepted;
        int questions = 0;
        keyvane::WriteResult result{};
        try {
            result = table_.save([&](const keyvane::UserMessage&) {
                ++questions;
                return yes;
            });
        } catch (const keyvane::FileOpenError&) {
            if (!model_.entries.empty()) {
                failure("the write-back of a loaded table could not open the file");
            }
            return; // nothing loaded yet: there is no target to open
        }
        if (questions != (asks ? 1 : 0)) {
            failure("a write-back asked " + std::to_string(questions) + " questions where the rules ask " +
                    (asks ? "one" : "none"));
        }
        if (noKey) {
            if (result.outcome != keyvane::WriteOutcome::Refused) {
                failure("a write-back went ahead while an entry had lost its key");
            }
            return;
        }
        if (asks && !yes) {
            if (result.outcome != keyvane::WriteOutcome::Kept) {
                failure("a write-back went ahead after a no");
            }
            return;
        }
        model_.unknownValuesAccepted = model_.unknownValuesAccepted || asks;
        if (result.outcome != keyvane::WriteOutcome::Written) {
            failure("a write-back was refused with no entry that lost its key and every question answered yes");
        }
        // In entry order: where entries overlap, the later one's bytes stay.
        for (const ModelEntry& entry : model_.entries) {
            file_.replace(static_cast<std::size_t>(entry.offset), static_cast<std::size_t>(entry.storage.bytes),
                          keyvane::littleEndianBytes(entry.value, entry.storage.bytes));
        }
    }

    // A key that entry `index` holds, or one of its right-hand twins, which a merged storage
    // stores alike: the key-downs that clash. Any key for an entry that holds none.
    [[nodiscard]] Key keyHeldBy(std::size_t index, bool twin, Key otherwise) const
    {
        if (model_.entries.empty()) {
            return otherwise;
        }
        const auto held = keyOf(model_.entries[index % model_.entries.size()]);
        if (!held) {
            return otherwise;
        }
        for (std::size_t slot = 0; twin && slot < keyvane::KeySlots; ++slot) {
            const Key each = keyvane::keyInSlot(slot);
            if (!(each == *held) && keyvane::mainTwinOf(each) == *held) {
                return each;
            }
        }
        return *held;
    }

    void checkAfterStep(const char* step) const
    {
        const std::string now = keyvane::testing::readWholeFile(targetPath_);
        if (now.size() != file_.size()) {
            failure(std::string("the file's size changed after ") + step);
        }
        if (now != file_) {
            failure(std::string("the file does not hold the expected bytes after ") + step);
        }
        if (table_.entryCount() != model_.entries.size() || table_.captureIndex() != model_.capture.index ||
            table_.buttonsEnabled() == model_.capture.index.has_value()) {
            failure(std::string("the table's state differs from the rules after ") + step);
        }
        for (std::size_t i = 0; i < model_.entries.size(); ++i) {
            const keyvane::BindingEntry& got = table_.entry(i);
            const ModelEntry& expected = model_.entries[i];
            if (got.offset != expected.offset || got.storage != expected.storage || got.value != expected.value ||
                got.state != expected.state) {
                failure("entry " + std::to_string(i) + " differs from the rules after " + step + ": holds " +
                        describe(got.value, got.state) + ", should hold " + describe(expected.value, expected.state));
            }
            // What a shell shows of the row must be made for any state the rules reach.
            const keyvane::RowView row = keyvane::rowView(table_, i);
            if (row.caption != captionOf(expected) || row.colour != colourOf(expected)) {
                failure("the row view of entry " + std::to_string(i) + " differs from it after " + step);
            }
        }
    }

  private:
    // The entry a capture waited for is as it was before the click.
    void endCapture()
    {
        if (model_.capture.index) {
            model_.entries[*model_.capture.index].state = model_.capture.before;
            model_.capture = {};
        }
    }

    std::string file_; // what the file must hold
    Configured configured_;
    std::string iniPath_;
    std::string targetPath_;
    BindingTable table_{keyvane::systemFileSystem(), layout()};
    Model model_;
};

std::size_t anyEntryIndex(FuzzedDataProvider& input)
{
    if (input.ConsumeIntegralInRange(0, 15) == 0) {
        return std::numeric_limits<std::size_t>::max();
    }
    return input.ConsumeIntegralInRange<std::size_t>(0, MaxEntries);
}

Key anyKey(FuzzedDataProvider& input)
{
    // Scan code 0 is what a system gives for a key it has no code for; codes from 80 on
    // come from no keyboard, but the table must not trust that.
    const auto scanCode = input.ConsumeIntegral<std::uint8_t>();
    return {scanCode, input.ConsumeBool()};
}

// A key that clashes now and then, a right-hand key now and then, or any key.
Key chosenKey(FuzzedDataProvider& input, const Run& run)
{
    // Right Ctrl, Right Shift, Right Alt and Num Enter: what a merged storage stores otherwise.
    constexpr Key rightHand[] = {{0x1D, true}, {0x36, false}, {0x38, true}, {0x1C, true}};
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0: {
        const auto index = input.ConsumeIntegral<std::size_t>();
        const bool twin = input.ConsumeBool();
        return run.keyHeldBy(index, twin, anyKey(input));
    }
    case 1:
        return input.PickValueInArray(rightHand);
    default:
        return anyKey(input);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // fuzz/run.sh points TMPDIR at a memory file system, so the flush after each
    // write-back costs nothing.
    static const keyvane::testing::TempDir folder("fuzz");
    FuzzedDataProvider input(data, size);

    const std::size_t fileSize = input.ConsumeIntegralInRange<std::size_t>(1, MaxFileSize);
    std::string fileBytes = input.ConsumeBytesAsString(fileSize);
    fileBytes.resize(fileSize, '\x1E');
    Configured configured = makeConfiguration(input, fileBytes);
    Run run(folder, std::move(fileBytes), std::move(configured));

    run.load();
    run.checkAfterStep("the first load");
    for (int step = 0; step < MaxSteps && input.remaining_bytes() > 0; ++step) {
        switch (input.ConsumeIntegralInRange(0, 9)) {
        case 0:
            run.load();
            run.checkAfterStep("a load");
            break;
        case 1:
        case 2:
        case 3:
            run.click(anyEntryIndex(input));
            run.checkAfterStep("a click");
            break;
        case 4:
        case 5:
        case 6:
        case 7:
            run.keyDown(chosenKey(input, run));
            run.checkAfterStep("a key-down");
            break;
        default:
            run.write(input.ConsumeBool());
            run.checkAfterStep("a write-back");
            break;
        }
    }
    return 0;
}
