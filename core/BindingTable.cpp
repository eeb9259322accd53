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
std::string negativeOffsetMessage(std::size_t index, const BindingEntry& entry, std::int32_t address)
{
    return entryText(index, entry.label) + " has the offset " + hexText(address) +
           ", which is negative: eight digits from 80000000 on read as negative numbers, so the largest offset is " +
           hexText(std::numeric_limits<std::int32_t>::max()) + ".";
}

std::string pastLargestOffsetMessage(std::size_t index, const BindingEntry& entry, std::int32_t address,
                                     std::int32_t blockStart)
{
    return entryText(index, entry.label) + " has the offset " + hexText(address) +
           " in the block of entries that starts at " + hexText(blockStart) + ", which passes the largest offset " +
           hexText(std::numeric_limits<std::int32_t>::max()) + ".";
}

std::string countOverlapMessage(std::size_t index, const BindingEntry& entry, std::int32_t countAt)
{
    return entryText(index, entry.label) + " has the offset " + hexText(entry.offset) +
           ", where it shares bytes with the count at " + hexText(countAt) +
           " (\"BlockCountAt\") that places its block: writing it would move the block.";
}

const std::string_view ChangedSinceLoad = " The file has changed since it was loaded; nothing was written.";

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
    const std::int32_t count = configuration.entryCount();
    const auto entryCount = static_cast<std::size_t>(count);
    std::vector<BindingEntry> entries;
    entries.reserve(entryCount);
    const StorageTexts storageTexts = configuration.fileStorageTexts();
    const TakenKeyRule takenKeyRule = configuration.takenKeyRule(count, storageTexts);
    const std::optional<KeyBlock> block = configuration.keyBlock();
    std::vector<std::int32_t> blockAddresses;

    // One open for the whole load: the size check and the reads see the same file.
    const auto file = files_.openExclusive(targetFileName, FileMode::Read);
    const std::int64_t size = file->size();
    const BlockPlace blockPlace = block ? placeOf(*block, *file, targetFileName) : BlockPlace{};
    for (std::size_t index = 0; index < entryCount; ++index) {
        const auto number = static_cast<std::int32_t>(index + 1);
        BindingEntry entry;
        entry.label = configuration.label(number);
        const std::int32_t address = configuration.address(number);
        entry.storage = configuration.keyStorage(number, storageTexts);
        if (address < 0) {
            throw ConfigurationError(negativeOffsetMessage(index, entry, address));
        }
        entry.offset = address;
        if (block) {
            const auto offset = offsetInBlock(blockPlace.start, address);
            if (!offset) {
                throw ConfigurationError(pastLargestOffsetMessage(index, entry, address, blockPlace.start));
            }
            entry.offset = *offset;
            blockAddresses.push_back(address);
            if (overlapsCount(*block, entry.offset, entry.storage.bytes)) {
                throw ConfigurationError(countOverlapMessage(index, entry, block->countAt));
            }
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
    takenKeyRule_ = takenKeyRule;
    block_ = block;
    blockAddresses_ = std::move(blockAddresses);
    blockPlace_ = blockPlace;
    unknownValuesAccepted_ = false;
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
    const auto value = codec_.valueOf(key, assigned.storage);
    if (!value) {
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
        if (i == capturedIndex || !clashes || other.state == EntryState::LostKey || !keyOf(other)) {
            continue;
        }
        if (takenKeyRule_ == TakenKeyRule::Unbind) {
            other.value = other.storage.unbound;
            other.state = EntryState::Unbound;
        } else {
            other.state = EntryState::LostKey;
        }
    }
}

std::vector<std::size_t> BindingTable::entriesWithUnknownValues() const
{
    std::vector<std::size_t> unknown;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const BindingEntry& entry = entries_[i];
        if (entry.state != EntryState::Captured && codec_.isUnknownValue(entry.value, entry.storage)) {
            unknown.push_back(i);
        }
    }
    return unknown;
}

bool BindingTable::mayWriteUnknownValues(const ConfirmOverwrite& confirm)
{
    if (unknownValuesAccepted_) {
        return true;
    }
    const std::vector<std::size_t> unknown = entriesWithUnknownValues();
    if (unknown.empty()) {
        return true;
    }
    std::vector<ChangedEntry> named;
    for (const std::size_t i : unknown) {
        const BindingEntry& entry = entries_[i];
        named.push_back({i + 1, entry.label, {}, littleEndianBytes(entry.value, entry.storage.bytes)});
    }
    unknownValuesAccepted_ = confirm && confirm(unknownValuesQuestion(shownFileName(targetFileName_), named));
    return unknownValuesAccepted_;
}

WriteResult BindingTable::save(const ConfirmOverwrite& confirm)
{
    for (const BindingEntry& entry : entries_) {
        if (entry.state == EntryState::LostKey) {
            return {WriteOutcome::Refused, writeRefusedMessage()};
        }
    }
    // Each question is asked with the file released: the other program may be saving it.
    if (!mayWriteUnknownValues(confirm)) {
        return {WriteOutcome::Kept, std::nullopt};
    }
    std::optional<UserMessage> changes;
    {
        const auto file = files_.openExclusive(targetFileName_, FileMode::ReadWrite);
        std::vector<std::string> current;
        changes = changesSinceRead(*file, current);
        if (!changes) {
            writeAllOrNothing(*file, current);
            return {WriteOutcome::Written, writeDoneMessage()};
        }
    }
    if (!confirm || !confirm(*changes)) {
        return {WriteOutcome::Kept, std::nullopt};
    }
    const auto file = files_.openExclusive(targetFileName_, FileMode::ReadWrite);
    if (block_) {
        moveBlockTo(currentBlockPlace(*file));
    }
    writeAllOrNothing(*file, readCurrent(*file));
    return {WriteOutcome::Written, writeDoneMessage()};
}

BlockPlace BindingTable::currentBlockPlace(OpenFile& file) const
{
    try {
        return placeOf(*block_, file, targetFileName_);
    } catch (const ConfigurationError& error) {
        throw FileIoError(error.what() + std::string(ChangedSinceLoad));
    }
}

void BindingTable::moveBlockTo(const BlockPlace& place)
{
    std::vector<std::int32_t> offsets;
    offsets.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const auto offset = offsetInBlock(place.start, blockAddresses_[i]);
        if (!offset) {
            throw FileIoError(pastLargestOffsetMessage(i, entries_[i], blockAddresses_[i], place.start) +
                              std::string(ChangedSinceLoad));
        }
        offsets.push_back(*offset);
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].offset = offsets[i];
    }
    blockPlace_ = place;
}

std::vector<std::string> BindingTable::readCurrent(OpenFile& file) const
{
    const std::int64_t size = file.size();
    std::vector<std::string> current;
    current.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const BindingEntry& entry = entries_[i];
        if (!liesInside(entry, size)) {
            throw FileIoError(outsideFileMessage(i, entry, size, targetFileName_) + std::string(ChangedSinceLoad));
        }
        current.push_back(readRange(file, entry.offset, entry.storage.bytes));
    }
    return current;
}

std::optional<UserMessage> BindingTable::changesSinceRead(OpenFile& file, std::vector<std::string>& current) const
{
    if (block_) {
        const BlockPlace now = currentBlockPlace(file);
        if (now.count != blockPlace_.count) {
            return blockMovedMessage(shownFileName(targetFileName_), block_->countAt, blockPlace_.count, now.count);
        }
    }
    current = readCurrent(file);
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
