#include "authoring/ScanSession.h"

#include "authoring/FileNames.h"
#include "authoring/TableReport.h"

#include <stdexcept>

namespace keyvane::authoring {

ScanSession::ScanSession(FileSystem& files, const KeyCodec& codec) : files_(files), codec_(codec) {}

void ScanSession::setKey(std::size_t index, std::optional<Key> key)
{
    if (index > keys_.size()) {
        throw std::out_of_range("no such key");
    }
    if (index == keys_.size()) {
        keys_.push_back(key);
    } else {
        keys_[index] = key;
    }
    result_.reset();
}

void ScanSession::removeKey(std::size_t index)
{
    if (index >= keys_.size()) {
        throw std::out_of_range("no such key");
    }
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
    result_.reset();
}

void ScanSession::clear()
{
    keys_.clear();
    result_.reset();
}

TableScanRequest ScanSession::request() const
{
    TableScanRequest request;
    for (const std::optional<Key>& key : keys_) {
        request.keys.push_back(key ? WantedKey(keyArgumentOf(*key)) : WantedKey());
    }
    return request;
}

bool ScanSession::canFind() const
{
    return !requestProblem(request());
}

void ScanSession::find(const std::string& file)
{
    result_ = scanForKeyTable(files_, codec_, file, request());
    searchedFile_ = file;
}

std::vector<FoundEntry> ScanSession::take(std::size_t candidate) const
{
    if (!result_ || candidate >= result_->candidates.size()) {
        throw std::out_of_range("no such table");
    }
    const TableCandidate& table = result_->candidates[candidate];
    const std::vector<WantedKey> wanted = request().keys;
    const std::vector<DraftItem> items =
        tableDraftItems(table, wanted, tableLabels(wanted, {}), fileNameOf(searchedFile_));
    std::vector<FoundEntry> entries;
    for (std::size_t key = 0; key < items.size(); ++key) {
        entries.push_back({items[key], table.fit().keys[table.slotOfKey[key]]});
    }
    return entries;
}

} // namespace keyvane::authoring
