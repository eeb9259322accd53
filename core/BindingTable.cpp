#include "core/BindingTable.h"

#include "core/Errors.h"
#include "core/FileRange.h"
#include "core/HexText.h"
#include "core/platform/Paths.h"

#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace keyvane {
namespace {

std::string entryText(std::size_t index, const std::string& label)
{
    return "Entry " + std::to_string(index + 1) + " (\"" + label + "\")";
}

std::string outsideFileMessage(std::size_t index, const BindingEntry& entry, std::int64_t size,
                               const std::string& fileName)
{
    const std::string where = entry.storage.bytes == 1
                                  ? ", which lies outside \""
                                  : ", so its " + std::to_string(entry.storage.bytes) + " bytes end outside \"";
    return entryText(index, entry.label) + " has the offset " + hexText(entry.offset) + where +
           shownFileName(fileName) + "\" (" + std::to_string(size) + " bytes).";
}

// An offset of eight digits with the top bit set reads as negative: saying it lies outside
// a file of more than 2 GiB would only puzzle.
std::string negativeOffsetMessage(std::size_t index, const BindingEntry& entry)
{
    return entryText(index, entry.label) + " has the offset " + hexText(entry.offset) +
           ", which is negative: eight digits from 80000000 on read as negative numbers, so the largest offset is " +
           hexText(std::numeric_limits<std::int32_t>::max()) + ".";
}

bool liesInside(const BindingEntry& entry, std::int64_t size)
{
    return entry.offset >= 0 && std::int64_t{entry.offset} + entry.storage.bytes <= size;
}

} // namespace

BindingTable::BindingTable(FileSystem& files, const KeyboardLayout& layout) : files_(files), codec_(layout) {}

const BindingEntry& BindingTable::entry(std::size_t index) const
{
    checkIndex(index);
    return entries_[index];
}

void BindingTable::checkIndex(std::size_t index) const
{
    if (index >= entries_.size()) {
        throw std::out_of_range("no binding entry " + std::to_string(index + 1));
    }
}

std::optional<Key> BindingTable::keyOf(std::uint32_t value, const KeyStorage& storage) const
{
    if (value == storage.unbound) {
        return std::nullopt;
    }
    return codec_.keyOf(value, storage.encoding);
}

std::string BindingTable::keyNameOf(std::uint32_t value, const KeyStorage& storage) const
{
    const auto key = keyOf(value, storage);
    return key ? codec_.layout().keyName(*key) : std::string();
}

void BindingTable::load(const Configuration& configuration, std::string targetFileName)
{
    const auto count = static_cast<std::size_t>(configuration.entryCount());
    std::vector<BindingEntry> entries;
    entries.reserve(count);
    const StorageTexts storageTexts = configuration.fileStorageTexts();

    // One open for the whole load: the size check and the reads see the same file.
    const auto file = files_.openExclusive(targetFileName, FileMode::Read);
    const std::int64_t size = file->size();
    for (std::size_t index = 0; index < count; ++index) {
        const auto number = static_cast<std::int32_t>(index + 1);
        BindingEntry entry;
        entry.label = configuration.label(number);
        entry.offset = configuration.address(number);
        entry.storage = configuration.keyStorage(number, storageTexts);
        if (entry.offset < 0) {
            throw ConfigurationError(negativeOffsetMessage(index, entry));
        }
        if (!liesInside(entry, size)) {
            throw ConfigurationError(outsideFileMessage(index, entry, size, targetFileName));
        }
        const std::string bytes = readRange(*file, entry.offset, entry.storage.bytes);
        if (bytes.size() != static_cast<std::size_t>(entry.storage.bytes)) {
            throw ConfigurationError(outsideFileMessage(index, entry, file->size(), targetFileName));
        }
        entry.value = littleEndianValue(bytes);
        entry.fileValue = entry.value;
        entries.push_back(std::move(entry));
    }

    entries_ = std::move(entries);
    targetFileName_ = std::move(targetFileName);
    capture_.reset();
}

void BindingTable::startCapture(std::size_t index)
{
    checkIndex(index);
    BindingEntry& waiting = entries_[index];
    // A second click on a waiting entry keeps the state it had before the first.
    if (!capture_ || capture_->index != index) {
        endCapture();
        capture_ = Capture{index, waiting.state};
    }
    waiting.state = EntryState::Waiting;
}

void BindingTable::endCapture()
{
    if (capture_) {
        entries_[capture_->index].state = capture_->before;
        capture_.reset();
    }
}

std::optional<UserMessage> BindingTable::keyDown(Key key)
{
    // Only a capture gives an entry a key: any other key-down (Tab to another window, say)
    // changes nothing.
    if (!capture_) {
        return std::nullopt;
    }
    return assign(capture_->index, key);
}

std::optional<UserMessage> BindingTable::assign(std::size_t index, Key key)
{
    checkIndex(index);
    endCapture();
    BindingEntry& assigned = entries_[index];
    const auto value = codec_.valueOf(key, assigned.storage.encoding);
    if (!value || *value == assigned.storage.unbound || *value > largestValue(assigned.storage.bytes)) {
        return keyNotStorableMessage(codec_.layout().keyName(key), assigned.label, nameOf(assigned.storage.encoding));
    }
    assigned.value = *value;
    assigned.state = EntryState::Captured;
    sweep(index);
    return std::nullopt;
}

void BindingTable::sweep(std::size_t capturedIndex)
{
    // An entry that lost its key, or stores none, has none to lose.
    const BindingEntry& captured = entries_[capturedIndex];
    const StoredKey capturedKey = storedKeyOf(captured.value, captured.storage);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        BindingEntry& other = entries_[i];
        const bool clashes = storedKeyOf(other.value, other.storage) == capturedKey;
        if (i != capturedIndex && clashes && other.state != EntryState::LostKey && keyOf(other)) {
            other.state = EntryState::LostKey;
        }
    }
}

WriteResult BindingTable::save(const ConfirmOverwrite& confirm)
{
    for (const BindingEntry& entry : entries_) {
        if (entry.state == EntryState::LostKey) {
            return {WriteOutcome::Refused, writeRefusedMessage()};
        }
    }
    std::optional<UserMessage> changes;
    {
        const auto file = files_.openExclusive(targetFileName_, FileMode::ReadWrite);
        const std::vector<std::string> current = readCurrent(*file);
        changes = changesSinceRead(current);
        if (!changes) {
            writeAllOrNothing(*file, current);
            return {WriteOutcome::Written, writeDoneMessage()};
        }
    }
    // The file is released while the user thinks: the other program may be saving it.
    if (!confirm || !confirm(*changes)) {
        return {WriteOutcome::Kept, std::nullopt};
    }
    const auto file = files_.openExclusive(targetFileName_, FileMode::ReadWrite);
    writeAllOrNothing(*file, readCurrent(*file));
    return {WriteOutcome::Written, writeDoneMessage()};
}

std::vector<std::string> BindingTable::readCurrent(OpenFile& file) const
{
    const std::int64_t size = file.size();
    std::vector<std::string> current;
    current.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const BindingEntry& entry = entries_[i];
        if (!liesInside(entry, size)) {
            throw FileIoError(outsideFileMessage(i, entry, size, targetFileName_) +
                              " The file has changed since it was loaded; nothing was written.");
        }
        current.push_back(readRange(file, entry.offset, entry.storage.bytes));
    }
    return current;
}

std::optional<UserMessage> BindingTable::changesSinceRead(const std::vector<std::string>& current) const
{
    std::vector<ChangedEntry> changed;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const BindingEntry& entry = entries_[i];
        const std::uint32_t now = littleEndianValue(current[i]);
        if (now != entry.fileValue) {
            changed.push_back({i + 1, entry.label, keyNameOf(now, entry.storage), current[i]});
        }
    }
    if (changed.empty()) {
        return std::nullopt;
    }
    return targetChangedMessage(shownFileName(targetFileName_), changed);
}

void BindingTable::writeAllOrNothing(OpenFile& file, const std::vector<std::string>& originals)
{
    try {
        // In entry order, so of two entries sharing an offset the later one stays. Every
        // place was checked against the size above, under the lock; asking the size again
        // for each entry cost more than the writes.
        for (const BindingEntry& entry : entries_) {
            file.writeAt(entry.offset, littleEndianBytes(entry.value, entry.storage.bytes));
        }
        file.flush();
        takeWrittenValues();
    } catch (const KeyvaneError& writeError) {
        try {
            for (std::size_t i = entries_.size(); i-- > 0;) {
                file.writeAt(entries_[i].offset, originals[i]);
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

void BindingTable::takeWrittenValues()
{
    std::unordered_map<std::int64_t, char> lastWritten;
    lastWritten.reserve(entries_.size());
    for (const BindingEntry& entry : entries_) {
        const std::string bytes = littleEndianBytes(entry.value, entry.storage.bytes);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            lastWritten[std::int64_t{entry.offset} + static_cast<std::int64_t>(i)] = bytes[i];
        }
    }
    for (BindingEntry& entry : entries_) {
        std::string now(static_cast<std::size_t>(entry.storage.bytes), '\0');
        for (std::size_t i = 0; i < now.size(); ++i) {
            now[i] = lastWritten[std::int64_t{entry.offset} + static_cast<std::int64_t>(i)];
        }
        entry.fileValue = littleEndianValue(now);
    }
}

} // namespace keyvane
