#pragma once

#include "authoring/DraftIni.h"
#include "authoring/TableScan.h"

#include "core/Key.h"
#include "core/KeyCodec.h"
#include "core/platform/FileSystem.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace keyvane::authoring {

// An entry found, and the key its place holds now.
struct FoundEntry {
    DraftItem item; // with its entry
    std::optional<Key> key;
};

// The scan way, from the keys the game uses now: the user gives them in the order of the
// game's actions ("?" for one not known), and the tables of the game's file that hold them
// are the candidates, best first.
class ScanSession {
  public:
    ScanSession(FileSystem& files, const KeyCodec& codec);

    // By action; nothing for "?".
    [[nodiscard]] const std::vector<std::optional<Key>>& keys() const noexcept { return keys_; }
    // Key `index`, or a new last one at keys().size(). The tables found before go.
    void setKey(std::size_t index, std::optional<Key> key);
    void removeKey(std::size_t index);
    // No keys, nothing found.
    void clear();

    // Whether there are enough known keys to look for.
    [[nodiscard]] bool canFind() const;
    // Looks for the tables in `file`.
    void find(const std::string& file);
    // The last search's, or nothing before one and after a change of the keys.
    [[nodiscard]] const std::optional<TableScanResult>& result() const noexcept { return result_; }

    // The entries of candidate `candidate` of the last search, one per key in order:
    // labelled "Key1"..., a "?" as any other.
    [[nodiscard]] std::vector<FoundEntry> take(std::size_t candidate) const;

  private:
    [[nodiscard]] TableScanRequest request() const;

    FileSystem& files_;
    const KeyCodec& codec_;
    std::vector<std::optional<Key>> keys_;
    std::optional<TableScanResult> result_;
    std::string searchedFile_;
};

} // namespace keyvane::authoring
