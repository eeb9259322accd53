#include "core/BindingTable.h"

#include "core/Errors.h"
#include "core/FileRange.h"
#include "core/HexText.h"
#include "core/KeyCodec.h"
#include "core/platform/Paths.h"

#include <limits>
#include <stdexcept>

namespace keyvane {
namespace {

std::string outsideFileMessage(std::int32_t n, const std::string& label, std::int32_t offset, std::int64_t size,
                               const std::string& fileName)
{
    return "Entry " + std::to_string(n) + " (\"" + label + "\") has the offset " + hexText(offset) +
           ", which lies outside \"" + shownFileName(fileName) + "\" (" + std::to_string(size) + " bytes).";
}

// An entry that lost its key, or waits for one, holds none to clash with.
bool holdsKey(const BindingEntry& entry)
{
    return entry.caption != NoKeyCaption && entry.caption != WaitingCaption;
}

// An offset of eight digits with the top bit set reads as negative: saying it lies outside
// a file of more than 2 GiB would only puzzle.
std::string negativeOffsetMessage(std::int32_t n, const std::string& label, std::int32_t offset)
{
    return "Entry " + std::to_string(n) + " (\"" + label + "\") has the offset " + hexText(offset) +
           ", which is negative: eight digits from 80000000 on read as negative numbers, so the largest offset is " +
           hexText(std::numeric_limits<std::int32_t>::max()) + ".";
}

} // namespace

std::optional<RgbColour> rgbOf(StateColour colour) noexcept
{
    switch (colour) {
    case StateColour::Window:
        return std::nullopt;
    case StateColour::Lime:
        return RgbColour{0, 255, 0};
    case StateColour::SkyBlue:
        return RgbColour{166, 202, 240};
    case StateColour::Red:
        return RgbColour{255, 0, 0};
    }
    return std::nullopt;
}

BindingTable::BindingTable(FileSystem& files, const KeyNameSource& keyNames) : files_(files), keyNames_(keyNames) {}

const BindingEntry& BindingTable::entry(std::int32_t n) const
{
    if (!isEntry(n)) {
        throw std::out_of_range("no binding entry " + std::to_string(n));
    }
    return entries_[static_cast<std::size_t>(n)];
}

void BindingTable::load(const Configuration& configuration, std::string targetFileName)
{
    const std::int32_t count = configuration.entryCount();
    std::vector<BindingEntry> entries(1);
    std::vector<std::int32_t> addresses(1);
    entries.reserve(static_cast<std::size_t>(count) + 1);
    addresses.reserve(static_cast<std::size_t>(count) + 1);

    // One open for the whole load: the size check and the reads see the same file.
    const auto file = files_.openExclusive(targetFileName, FileMode::Read);
    const std::int64_t size = file->size();
    for (std::int32_t n = 1; n <= count; ++n) {
        BindingEntry entry;
        entry.label = configuration.label(n);
        const std::int32_t offset = configuration.address(n);
        if (offset < 0) {
            throw ConfigurationError(negativeOffsetMessage(n, entry.label, offset));
        }
        if (offset >= size) {
            throw ConfigurationError(outsideFileMessage(n, entry.label, offset, size, targetFileName));
        }
        const std::string keyByte = readRange(*file, offset, 1);
        if (keyByte.size() != 1) {
            throw ConfigurationError(outsideFileMessage(n, entry.label, offset, file->size(), targetFileName));
        }
        const std::int32_t keyValue = decodeKeyByte(static_cast<std::uint8_t>(keyByte[0]));
        entry.heldValue = keyValue + 1;
        entry.caption = keyName(keyNames_, keyValue);
        entries.push_back(std::move(entry));
        addresses.push_back(offset);
    }

    entries_ = std::move(entries);
    keyAddresses_ = std::move(addresses);
    targetFileName_ = std::move(targetFileName);
    captureIndex_ = -1;
}

void BindingTable::startCapture(std::int32_t entryNumber)
{
    if (!isEntry(entryNumber)) {
        throw std::out_of_range("no binding entry " + std::to_string(entryNumber));
    }
    captureIndex_ = entryNumber;
    BindingEntry& waiting = entries_[static_cast<std::size_t>(entryNumber)];
    waiting.caption = WaitingCaption;
    waiting.colour = StateColour::Lime;
}

void BindingTable::keyDown(std::int32_t keyValue)
{
    // Only a capture gives an entry a key: any other key-down (Tab to another window, say)
    // changes nothing.
    if (!isEntry(captureIndex_)) {
        return;
    }
    BindingEntry& captured = entries_[static_cast<std::size_t>(captureIndex_)];
    captured.heldValue = heldValueFromKeyDown(keyValue);
    captured.caption = keyName(keyNames_, captured.heldValue);
    captured.colour = StateColour::SkyBlue;

    // The game tells keys apart by the byte it reads, so entries clash exactly when they
    // would write the same byte; names need not be unique on every system and layout.
    const std::uint8_t capturedByte = encodeKeyByte(captured.heldValue);
    for (std::int32_t i = 1; i <= entryCount(); ++i) {
        BindingEntry& other = entries_[static_cast<std::size_t>(i)];
        if (i != captureIndex_ && holdsKey(other) && encodeKeyByte(other.heldValue) == capturedByte) {
            other.caption = NoKeyCaption;
            other.colour = StateColour::Red;
        }
    }
    captureIndex_ = -1;
}

WriteResult BindingTable::save()
{
    for (std::int32_t i = 1; i <= entryCount(); ++i) {
        if (entries_[static_cast<std::size_t>(i)].caption == NoKeyCaption) {
            return {WriteOutcome::Refused, writeRefusedMessage()};
        }
    }
    const auto file = files_.openExclusive(targetFileName_, FileMode::ReadWrite);
    writeAllOrNothing(*file);
    return {WriteOutcome::Written, writeDoneMessage()};
}

void BindingTable::writeAllOrNothing(OpenFile& file) const
{
    const std::int64_t size = file.size();
    std::string originals;
    for (std::int32_t j = 1; j <= entryCount(); ++j) {
        const std::int32_t offset = keyAddresses_[static_cast<std::size_t>(j)];
        if (offset < 0 || offset >= size) {
            const auto& label = entries_[static_cast<std::size_t>(j)].label;
            throw FileIoError(outsideFileMessage(j, label, offset, size, targetFileName_) +
                              " The file has changed since it was loaded; nothing was written.");
        }
        originals += readRange(file, offset, 1);
    }

    try {
        // In entry order, so of two entries sharing an offset the later one stays. Every
        // offset was checked against the size above, under the lock; asking the size again
        // for each byte cost more than the writes.
        for (std::int32_t j = 1; j <= entryCount(); ++j) {
            const char keyByte = static_cast<char>(encodeKeyByte(entries_[static_cast<std::size_t>(j)].heldValue));
            file.writeAt(keyAddresses_[static_cast<std::size_t>(j)], std::span(&keyByte, 1));
        }
        file.flush();
    } catch (const KeyvaneError& writeError) {
        try {
            for (std::int32_t j = entryCount(); j >= 1; --j) {
                const auto index = static_cast<std::size_t>(j);
                file.writeAt(keyAddresses_[index], std::span(&originals[index - 1], 1));
            }
            file.flush();
        } catch (const KeyvaneError& restoreError) {
            throw FileIoError(
                std::string(writeError.what()) +
                " Restoring the original bytes failed too, so the file may be damaged: " + restoreError.what());
        }
        throw FileIoError(std::string(writeError.what()) + " The file was left as it was; nothing was written.");
    }
}

} // namespace keyvane
