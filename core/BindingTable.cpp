#include "core/BindingTable.h"

#include "core/Errors.h"
#include "core/FileRange.h"
#include "core/ValueWords.h"
#include "core/platform/Paths.h"

#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace keyvane {
namespace {

// At a write, an entry without a place means that the file has changed since the load,
// which placed them all.
void refuseProblems(const Placement& placement)
{
    if (!placement.problems.empty()) {
        throw FileIoError(placement.problems.front().text +
                          " The file has changed since it was loaded; nothing was written.");
    }
}

// An entry as a question names it, with what `value` stands for.
ChangedEntry questionEntry(const KeyCodec& codec, std::size_t index, const BindingEntry& entry, std::uint32_t value)
{
    // The words of an unknown value are its bytes already.
    const bool unknown = meaningOf(codec, value, entry.storage) == ValueMeaning::Unknown;
    return {index + 1, entry.label, valueWords(codec, value, entry.storage),
            unknown ? std::string() : littleEndianBytes(value, entry.storage.bytes)};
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
    const StorageTexts storageTexts = configuration.fileStorageTexts();
    const TakenKeyRule takenKeyRule = configuration.takenKeyRule(count, storageTexts);
    const std::optional<KeyBlock> block = configuration.keyBlock();

    // One open for the whole load: the placement and the reads see the same file.
    const auto file = files_.openExclusive(targetFileName, FileMode::Read);
    std::vector<BindingEntry> entries(entryCount);
    std::vector<EntryAddress> addresses;
    addresses.reserve(entryCount);
    for (std::size_t index = 0; index < entryCount; ++index) {
        const auto number = static_cast<std::int32_t>(index + 1);
        BindingEntry& entry = entries[index];
        entry.label = configuration.label(number);
        const std::int32_t address = configuration.address(number);
        entry.storage = configuration.keyStorage(number, storageTexts);
        addresses.push_back({index + 1, entry.label, address, entry.storage.bytes});
    }
    const Placement placement = placeEntries(addresses, block, *file, targetFileName);
    if (!placement.problems.empty()) {
        const PlacementProblem& first = placement.problems.front();
        throw ConfigurationError(first.text, first.key);
    }
    for (std::size_t index = 0; index < entryCount; ++index) {
        BindingEntry& entry = entries[index];
        entry.offset = placement.places[index]->offset;
        entry.value = littleEndianValue(readWholeRange(*file, entry.offset, entry.storage.bytes));
        entry.fileValue = entry.value;
    }

    entries_ = std::move(entries);
    targetFileName_ = std::move(targetFileName);
    capture_.reset();
    takenKeyRule_ = takenKeyRule;
    block_ = block;
    addresses_ = std::move(addresses);
    blockPlace_ = placement.block.value_or(BlockPlace{});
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
        named.push_back(questionEntry(codec_, i, entries_[i], entries_[i].value));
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
    const Placement now = placeEntries(addresses_, block_, *file, targetFileName_);
    refuseProblems(now);
    takePlaces(now);
    writeAllOrNothing(*file, readCurrent(*file));
    return {WriteOutcome::Written, writeDoneMessage()};
}

void BindingTable::takePlaces(const Placement& placement)
{
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].offset = placement.places[i]->offset;
    }
    blockPlace_ = placement.block.value_or(BlockPlace{});
}

std::vector<std::string> BindingTable::readCurrent(OpenFile& file) const
{
    std::vector<std::string> current;
    current.reserve(entries_.size());
    for (const BindingEntry& entry : entries_) {
        current.push_back(readWholeRange(file, entry.offset, entry.storage.bytes));
    }
    return current;
}

std::optional<UserMessage> BindingTable::changesSinceRead(OpenFile& file, std::vector<std::string>& current) const
{
    // A block that moved is asked about before anything else: the entries go where it lies now.
    const Placement now = placeEntries(addresses_, block_, file, targetFileName_);
    if (now.block && now.block->count != blockPlace_.count) {
        return blockMovedMessage(shownFileName(targetFileName_), block_->countAt, blockPlace_.count, now.block->count);
    }
    refuseProblems(now);
    current = readCurrent(file);
    std::vector<ChangedEntry> changed;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const BindingEntry& entry = entries_[i];
        const std::uint32_t value = littleEndianValue(current[i]);
        if (value != entry.fileValue) {
            changed.push_back(questionEntry(codec_, i, entry, value));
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
