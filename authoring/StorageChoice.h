#pragma once

#include "authoring/KeyFinder.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace keyvane::authoring {

// A save's findings under the label its entry gets.
struct LabelledFindings {
    std::string label;
    std::string source; // what the evidence names the save by: its file, or the action learned from it
    SaveFindings findings;
    // The user took the save's place for the action (learn): a key given to an empty slot
    // needs no more to be a binding.
    bool confirmed = false;
};

// Why a draft stores its keys as it does.
enum class ChoiceReason : std::uint8_t {
    Encoding,   // the save's key, stored so, fits no other encoding that fits other saves
    Sides,      // the save's right-hand key is stored as its main twin's value
    Undecided,  // other storages explain every save as well: the preferred one is taken
    Unbound,    // the save's slot, given a key or cleared, shows the game's "no key" value
    OwnStorage, // the save fits no storage the others share: its entry stores its key its own way
};

struct StorageReason {
    ChoiceReason reason = ChoiceReason::Encoding;
    std::size_t save = 0;           // the save that shows it
    KeyFit fit;                     // that save's place as the storage chosen for it sees it
    bool cleared = false;           // Unbound: the fit is of a slot the save cleared
    bool oldKeyDecides = false;     // Encoding: the key the base held there rules the others out
    std::vector<KeyStorage> others; // Undecided: the encodings and sides that explain every save as well
};

// How a draft stores its keys: for each save, its place's fit as its entry stores the key
// (nothing: the save gets no entry), and the reasons, in the order a reader needs them.
struct StorageChoice {
    std::vector<std::optional<KeyFit>> entries;
    std::vector<StorageReason> reasons;
};

// Chooses one storage (encoding, width, sides and "no key" value) for every save whose
// single candidate is a binding, where one explains them all: the sides apart before
// merged, then the encodings in their order, then the widest width, "no key" as the saves
// show it. Where none explains them all, the storage that explains the most is taken
// where it fits, each at its own width, and each other save takes its own preferred one.
// A key replaced is a binding; a key given to an empty slot is one where the key was given,
// the user confirmed it, the same save took that key from another slot, or it fits the
// storage chosen for the others.
[[nodiscard]] StorageChoice chooseStorage(const std::vector<LabelledFindings>& saves, const KeyCodec& codec);

// Of a place's fits, the first that stores keys as an entry of the choice does (the same
// encoding and sides), where there is one; else the preferred one. A place is told in the
// storage its entry would show.
[[nodiscard]] const KeyFit& fitAsChosen(const KeyPlace& place, const StorageChoice& choice);

// Whether a save has a place for an entry: a single candidate, or, with none, a single slot
// it cleared (the action's key taken away in the game's menu).
[[nodiscard]] bool hasEntryPlace(const SaveFindings& findings) noexcept;

// The place of a save with an entry: its single candidate, or the single slot it cleared.
[[nodiscard]] const KeyPlace& entryPlace(const LabelledFindings& save);

} // namespace keyvane::authoring
