// The binding table driven by random sequences of loads, capture starts, key-downs and
// write-backs on a real temporary file. After every step the table is compared with a
// plain model of the rules, and the file with what it must hold: nothing written while an
// entry shows "No Key", after a write every configured byte is the encoding of its entry's
// held value and every other byte is as before, and the size never changes.
#include "core/BindingTable.h"
#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/KeyCodec.h"
#include "core/platform/FileSystem.h"
#include "core/platform/KeyboardLayout.h"
#include "core/platform/ProfileReader.h"
#include "tests/support/TempDir.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using keyvane::BindingTable;
using keyvane::StateColour;

constexpr int MaxSteps = 48;
constexpr std::size_t MaxFileSize = 600;
constexpr int MaxEntries = 12;

[[noreturn]] void failure(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

struct ModelEntry {
    std::int32_t heldValue = 0;
    std::string caption;
    StateColour colour = StateColour::Window;
};

// The rules written out plainly; element 0 unused, as in the table.
struct Model {
    std::vector<ModelEntry> entries{1};
    std::vector<std::int32_t> offsets{0};
    std::int32_t captureIndex = -1;

    [[nodiscard]] std::int32_t count() const { return static_cast<std::int32_t>(entries.size()) - 1; }
    [[nodiscard]] bool isEntry(std::int32_t n) const { return n >= 1 && n <= count(); }
};

struct Configured {
    std::string ini;
    std::vector<std::int64_t> offsets; // as configured, before the 32-bit wrap
};

// A Keyvane.ini whose offsets mostly lie inside the file and share places now and then.
Configured makeConfiguration(FuzzedDataProvider& input, std::size_t fileSize)
{
    Configured configured;
    const int count = input.ConsumeIntegralInRange(1, MaxEntries);
    configured.ini = "[Settings]\nCount=" + std::to_string(count) + "\n";
    for (int n = 1; n <= count; ++n) {
        std::int64_t offset = input.ConsumeIntegralInRange<std::int64_t>(0, static_cast<std::int64_t>(fileSize) - 1);
        if (input.ConsumeIntegralInRange(0, 31) == 0) {
            offset = input.ConsumeIntegralInRange<std::int64_t>(0, 0xFFFFFFFF); // anywhere, outside too
        }
        char digits[16];
        std::snprintf(digits, sizeof digits, input.ConsumeBool() ? "%llx" : "%08llX",
                      static_cast<unsigned long long>(offset));
        configured.ini += "Lbl" + std::to_string(n) + "=Entry " + std::to_string(n) + "\nAdress" + std::to_string(n) +
                          "=" + digits + "\n";
        configured.offsets.push_back(offset);
    }
    return configured;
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
        bool inside = true;
        for (const std::int64_t offset : configured_.offsets) {
            inside = inside && offset < static_cast<std::int64_t>(file_.size());
        }
        try {
            table_.load(keyvane::Configuration(keyvane::systemProfileReader(), iniPath_), targetPath_);
        } catch (const keyvane::ConfigurationError&) {
            if (inside) {
                failure("a load with every offset inside the file was refused");
            }
            return; // the table stays as it was, and so does the model
        }
        if (!inside) {
            failure("a load with an offset outside the file succeeded");
        }
        model_ = Model{};
        for (const std::int64_t offset : configured_.offsets) {
            const auto keyByte = static_cast<std::uint8_t>(file_[static_cast<std::size_t>(offset)]);
            const std::int32_t keyValue = keyvane::decodeKeyByte(keyByte);
            model_.entries.push_back({keyValue + 1, keyvane::keyName(names(), keyValue), StateColour::Window});
            model_.offsets.push_back(static_cast<std::int32_t>(offset));
        }
    }

    void click(std::int32_t n)
    {
        try {
            table_.startCapture(n);
        } catch (const std::out_of_range&) {
            if (model_.isEntry(n)) {
                failure("a click on entry " + std::to_string(n) + " was refused");
            }
            return;
        }
        if (!model_.isEntry(n)) {
            failure("a click on the missing entry " + std::to_string(n) + " was taken");
        }
        model_.captureIndex = n;
        model_.entries[static_cast<std::size_t>(n)].caption = keyvane::WaitingCaption;
        model_.entries[static_cast<std::size_t>(n)].colour = StateColour::Lime;
    }

    void keyDown(std::int32_t lParam)
    {
        table_.keyDown(lParam);
        if (!model_.isEntry(model_.captureIndex)) {
            return; // no capture: no change
        }
        ModelEntry& captured = model_.entries[static_cast<std::size_t>(model_.captureIndex)];
        captured.heldValue = keyvane::heldValueFromKeyDown(lParam);
        captured.caption = keyvane::keyName(names(), captured.heldValue);
        captured.colour = StateColour::SkyBlue;
        const std::uint8_t capturedByte = keyvane::encodeKeyByte(captured.heldValue);
        for (std::int32_t i = 1; i <= model_.count(); ++i) {
            ModelEntry& other = model_.entries[static_cast<std::size_t>(i)];
            const bool holdsKey = other.caption != keyvane::NoKeyCaption && other.caption != keyvane::WaitingCaption;
            if (i != model_.captureIndex && holdsKey && keyvane::encodeKeyByte(other.heldValue) == capturedByte) {
                other.caption = keyvane::NoKeyCaption;
                other.colour = StateColour::Red;
            }
        }
        model_.captureIndex = -1;
    }

    void write()
    {
        bool noKey = false;
        for (std::int32_t i = 1; i <= model_.count(); ++i) {
            noKey = noKey || model_.entries[static_cast<std::size_t>(i)].caption == keyvane::NoKeyCaption;
        }
        keyvane::WriteResult result{};
        try {
            result = table_.save();
        } catch (const keyvane::FileOpenError&) {
            if (model_.count() > 0) {
                failure("the write-back of a loaded table could not open the file");
            }
            return; // nothing loaded yet: there is no target to open
        }
        if (noKey) {
            if (result.outcome != keyvane::WriteOutcome::Refused) {
                failure("a write-back went ahead while an entry showed \"No Key\"");
            }
            return;
        }
        if (result.outcome != keyvane::WriteOutcome::Written) {
            failure("a write-back was refused with no entry showing \"No Key\"");
        }
        // In entry order: of two entries sharing an offset the later one's byte stays.
        for (std::int32_t j = 1; j <= model_.count(); ++j) {
            file_[static_cast<std::size_t>(model_.offsets[static_cast<std::size_t>(j)])] =
                static_cast<char>(keyvane::encodeKeyByte(model_.entries[static_cast<std::size_t>(j)].heldValue));
        }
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
        if (table_.entryCount() != model_.count() || table_.captureIndex() != model_.captureIndex ||
            table_.buttonsEnabled() != (model_.captureIndex == -1) ||
            (model_.count() > 0 && table_.keyAddresses() != model_.offsets)) {
            failure(std::string("the table's state differs from the rules after ") + step);
        }
        for (std::int32_t n = 1; n <= model_.count(); ++n) {
            const keyvane::BindingEntry& got = table_.entry(n);
            const ModelEntry& expected = model_.entries[static_cast<std::size_t>(n)];
            if (got.heldValue != expected.heldValue || got.caption != expected.caption ||
                got.colour != expected.colour) {
                failure(std::string("entry ") + std::to_string(n) + " differs from the rules after " + step);
            }
        }
    }

  private:
    static const keyvane::KeyboardLayout& names() { return keyvane::systemKeyboardLayout(); }

    std::string file_; // what the file must hold
    Configured configured_;
    std::string iniPath_;
    std::string targetPath_;
    BindingTable table_{keyvane::systemFileSystem(), keyvane::systemKeyboardLayout()};
    Model model_;
};

std::int32_t anyKeyDownParameter(FuzzedDataProvider& input)
{
    if (input.ConsumeBool()) {
        return input.ConsumeIntegral<std::int32_t>();
    }
    // A plausible key-down: a repeat count, a scan code, the extended and Alt flags.
    const auto scanCode = input.ConsumeIntegral<std::uint8_t>();
    const std::uint32_t flags = input.ConsumeBool() ? 0x01000000u : 0u;
    const std::uint32_t alt = input.ConsumeBool() ? 0x20000000u : 0u;
    return static_cast<std::int32_t>(flags | alt | (std::uint32_t{scanCode} << 16) | 1u);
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
    Configured configured = makeConfiguration(input, fileSize);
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
            run.click(input.ConsumeIntegralInRange(-1, MaxEntries + 1));
            run.checkAfterStep("a click");
            break;
        case 4:
        case 5:
        case 6:
        case 7:
            run.keyDown(anyKeyDownParameter(input));
            run.checkAfterStep("a message");
            break;
        default:
            run.write();
            run.checkAfterStep("a write-back");
            break;
        }
    }
    return 0;
}
