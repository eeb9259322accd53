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

// How a place's value changed: one key for another, a key given to a slot that held the
// game's "no key" value, or a slot's key taken away (the game's menu gave it to another
// action), the "no key" value left in its place.
enum class KeyChange : std::uint8_t {
    Replaced,
    Given,
    Cleared,
};

// One way a place may store a key: its encoding, its width and sides, and what the base
// and the save hold there. A given or cleared slot's "no key" value is the storage's
// `unbound`, and its key on that side is Key{}.
struct KeyFit {
    KeyStorage storage;
    std::uint32_t oldValue = 0;
    std::uint32_t newValue = 0;
    Key oldKey;
    Key newKey;
};

// A place where a save changed what the base holds: the preferred fit first, then one fit
// of each other encoding that fits, each at its widest width.
struct KeyPlace {
    std::int64_t offset = 0;
    KeyChange change = KeyChange::Replaced;
    std::vector<KeyFit> fits;
};

struct SaveFindings {
    std::optional<KeyArgument> key; // the key given for the save
    std::vector<KeyPlace> places;   // keys replaced or given, the save's candidates: the first MaxListedPlaces
    std::size_t placeCount = 0;
    std::vector<KeyPlace> cleared; // keys taken away: the first MaxListedPlaces
    std::size_t clearedCount = 0;
};

// Bytes from `first` to `last` that changed in every save.
struct ChangedRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
    // Read as one number (the lowest byte first), it went up by one in the first save: a
    // counter, most likely, whatever its bytes would mean as keys.
    bool upByOne = false;
};

struct FindResult {
    std::vector<SaveFindings> saves;       // in the order given
    std::vector<ChangedRange> unexplained; // changed in every save, in no place: the first MaxListedRanges
    std::int64_t unexplainedBytes = 0;
    std::vector<std::int64_t> sizes; // the base's, the same-save's if any, then each save's
    std::int64_t comparedSize = 0;
};

// Whether a value is one a game may store for "no key" at this width: 0, or every bit set.
[[nodiscard]] bool isNoKeyValue(std::uint32_t value, int bytes) noexcept;

inline constexpr std::size_t MaxListedPlaces = 16;
inline constexpr std::size_t MaxListedRanges = 16;
// Files are read in blocks of this size, all at once.
inline constexpr std::size_t FindBlockSize = std::size_t{1} << 20;

// Compares each save with the base in one pass over all files and finds the places that
// hold a key in the base and the save's key (any key, where none is given) in the save, in
// every encoding and width, and where a game's "no key" value (0, or every bit set, at its
// width) is given a key or left where a key was: the save's key given, or where no key is
// given, any key taken away. A place is one candidate however many ways it fits: the
// default encoding first, then the others in their order, each at the widest width whose
// extra bytes are zero (or the whole value "no key") in every file, and with the sides
// merged only where a right-hand key given is stored as its main twin. Bytes that differ
// between the base and `same` (the settings saved twice unchanged), and, with two saves or
// more, bytes that changed in every save (a counter, a checksum), are in no place.
[[nodiscard]] FindResult findKeyPlaces(FileSystem& files, const KeyCodec& codec, const std::string& base,
                                       const std::optional<std::string>& same, const std::vector<ChangedSave>& saves);

} // namespace keyvane::authoring
