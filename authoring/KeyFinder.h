#pragma once

#include "authoring/KeyArgument.h"
#include "core/Key.h"
#include "core/KeyCodec.h"
#include "core/KeyStorage.h"
#include "core/platform/FileSystem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace keyvane::authoring {

// A save of the game's settings made after changing one key, and the key given, if any.
struct ChangedSave {
    std::string path;
    std::optional<KeyArgument> key;
};

// One way a place may store a key: its encoding, its width, and what the base and the save
// hold there.
struct KeyFit {
    KeyStorage storage;
    std::uint32_t oldValue = 0;
    std::uint32_t newValue = 0;
    Key oldKey;
    Key newKey;
};

// A place where the base holds a key and a save another: the preferred fit first, then one
// fit of each other encoding that fits.
struct KeyPlace {
    std::int64_t offset = 0;
    std::vector<KeyFit> fits;
};

struct SaveFindings {
    std::vector<KeyPlace> places; // the first MaxListedPlaces
    std::size_t placeCount = 0;
};

// Bytes from `first` to `last` that changed in every save.
struct ChangedRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
};

struct FindResult {
    std::vector<SaveFindings> saves;       // in the order given
    std::vector<ChangedRange> unexplained; // changed in every save, in no place: the first MaxListedRanges
    std::int64_t unexplainedBytes = 0;
    std::vector<std::int64_t> sizes; // the base's, the same-save's if any, then each save's
    std::int64_t comparedSize = 0;
};

inline constexpr std::size_t MaxListedPlaces = 16;
inline constexpr std::size_t MaxListedRanges = 16;
// Files are read in blocks of this size, all at once.
inline constexpr std::size_t FindBlockSize = std::size_t{1} << 20;

// Compares each save with the base in one pass over all files and finds the places that
// hold a key in the base and the save's key (any key, where none is given) in the save, in
// every encoding and width. A place is one candidate however many ways it fits: the default
// encoding first, then the others in their order, each at the widest width whose extra
// bytes are zero in every file. Bytes that differ between the base and `same` (the settings
// saved twice unchanged), and, with two saves or more, bytes that changed in every save (a
// counter, a checksum), are in no place.
[[nodiscard]] FindResult findKeyPlaces(FileSystem& files, const KeyCodec& codec, const std::string& base,
                                       const std::optional<std::string>& same, const std::vector<ChangedSave>& saves);

} // namespace keyvane::authoring
